/*
 * Finds wiring faults among the built objects of a scene and files each as a problem at its place
 * in the JSON. CheckMechanismWiring builds each scene file in a throwaway host, maps the live
 * components back to JSON pointers with ScenePointers, and hands the roots to CheckWiring.
 * CheckWiring flattens the trees into one component list, filters it by type for each rule, and
 * calls a report callback, which joins the component's pointer with the field path.
 */
#include "game/mechanisms/wiring_check.h"

#include <map>
#include <set>

#include "game/mechanisms/activator_binder.h"
#include "game/mechanisms/chain_checker.h"
#include "game/mechanisms/object_in_area_signal.h"
#include "game/mechanisms/on_region3d_activator.h"
#include "game/mechanisms/scenery_check.h"
#include "game/mechanisms/signal_binder.h"
#include "host/content/checker.h"
#include "host/content/content_library.h"
#include "host/content/problems.h"
#include "host/core/host.h"
#include "host/core/scene_object.h"

namespace game {

namespace {

std::vector<host::Component*> AllComponents(const std::vector<host::SceneObject*>& roots) {
  std::vector<host::Component*> out;
  for (host::SceneObject* root : roots)
    root->VisitTree(true, [&](const host::SceneObject& o) {
      for (auto& c : o.components()) out.push_back(c.get());
      return true;
    });
  return out;
}

// Matching by dynamic_cast takes in subclasses of T as well, and keeps the order of the input.
template <class T>
std::vector<T*> Of(const std::vector<host::Component*>& all) {
  std::vector<T*> out;
  for (host::Component* c : all)
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace

void CheckWiring(const std::vector<host::SceneObject*>& roots, const WiringReport& report) {
  std::vector<host::Component*> all = AllComponents(roots);

  // An empty slot is passed over; a fault needs an object that is set but offers no IActivatable.
  // The third slot is reported as /Mechanisms/2.
  for (ActivatorBinder* b : Of<ActivatorBinder>(all))
    for (std::size_t j = 0; j < b->Mechanisms.size(); ++j)
      if (host::SceneObject* o = b->Mechanisms[j].get(); o && !FirstWithContract<IActivatable>(o).get())
        report(*b, "/Mechanisms/" + std::to_string(j), "'" + o->name + "' carries no mechanism");

  // Filled by the binder loop and read by the chain loop after it, because all binders must be
  // seen before a chain can be called unserved.
  std::set<const ChainChecker*> served;
  for (SignalBinder* b : Of<SignalBinder>(all)) {
    for (std::size_t i = 0; i < b->Signals.size(); ++i)
      if (host::SceneObject* o = b->Signals[i].get(); o && !FirstWithContract<ISignal>(o).get())
        report(*b, "/Signals/" + std::to_string(i), "'" + o->name + "' carries no signal");
    ChainChecker* chain = b->Mychain.get();
    if (!chain) continue;
    served.insert(chain);
    // Empty signal slots count too, since this compares list lengths. Three signals against two
    // Conditions are reported; two signals against three Conditions pass.
    if (chain->Conditions.size() < b->Signals.size())
      report(*chain, "/Conditions",
             "has " + std::to_string(chain->Conditions.size()) + " entries, but SignalBinder on '" + b->object().name +
                 "' gives the chain " + std::to_string(b->Signals.size()) + " signals");
  }
  for (ChainChecker* chain : Of<ChainChecker>(all))
    if (!served.count(chain)) report(*chain, "", "no SignalBinder serves this chain (it has no signals)");

  for (OnRegion3DActivator* a : Of<OnRegion3DActivator>(all))
    if (a->ActivatorName.empty()) report(*a, "/ActivatorName", "must name the object that fires the region");
  for (ObjectInAreaSignal* s : Of<ObjectInAreaSignal>(all))
    if (s->objName.empty()) report(*s, "/objName", "must name the object the signal watches");

  CheckSceneryWiring(all, report);
}

namespace {

// Where each built object and component stands in its scene file. Objects are paired with
// their JSON by position; a level that failed to build keeps its parent's pointer.
// A component entry whose "type" is this type name; an entry of any other shape is not.
bool IsOfType(const nlohmann::json& entry, const char* type) {
  if (!entry.is_object()) return false;
  auto it = entry.find("type");
  return it != entry.end() && it->is_string() && it->get_ref<const std::string&>() == type;
}

class ScenePointers {
 public:
  ScenePointers(const nlohmann::json& scene, const std::vector<host::SceneObject*>& roots) {
    if (scene.is_object() && scene.contains("objects")) Pair(scene["objects"], roots, "/objects");
  }
  // Falls back to the nearest enclosing object with a known pointer, so a template's component
  // that has no override is placed at, say, /objects/3. The empty string, which points to the
  // whole document, is the last resort.
  std::string Of(const host::Component& c) const {
    auto it = components_.find(&c);
    if (it != components_.end()) return it->second;
    for (const host::SceneObject* o = &c.object(); o; o = o->parentObject())
      if (auto found = objects_.find(o); found != objects_.end()) return found->second;
    return "";
  }

 private:
  void Pair(const nlohmann::json& list, const std::vector<host::SceneObject*>& objects, const std::string& ptr) {
    // Pairing is by index, so a length mismatch could put entries on the wrong objects; the whole
    // list is then left unpaired.
    if (!list.is_array() || list.size() != objects.size()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const nlohmann::json& j = list[i];
      std::string p = ptr + "/" + std::to_string(i);
      objects_[objects[i]] = p;
      if (!j.is_object()) continue;
      // For a template entry, just the components named under its override get a pointer of their
      // own, and the children are not walked.
      if (j.contains("template")) {
        for (auto& c : objects[i]->components())
          if (j.contains("override") && j["override"].contains(c->TypeName()))
            components_[c.get()] = p + "/override/" + host::PointerToken(c->TypeName());
        continue;
      }
      if (auto comps = j.find("components"); comps != j.end() && comps->is_array()) {
        // Counts the components of each type so far, to pair the nth built one with the nth entry
        // of that type. With entries Door, Lamp, Door the second Door has nth 1; n reaches 1 at k
        // = 2, which gives /components/2.
        std::map<std::string, std::size_t> seen;
        for (auto& c : objects[i]->components()) {
          std::size_t nth = seen[c->TypeName()]++;
          for (std::size_t k = 0, n = 0; k < comps->size(); ++k)
            if (IsOfType((*comps)[k], c->TypeName()) && n++ == nth)
              components_[c.get()] = p + "/components/" + std::to_string(k);
        }
      }
      if (auto kids = j.find("children"); kids != j.end()) Pair(*kids, objects[i]->Children(), p + "/children");
    }
  }
  std::map<const host::SceneObject*, std::string> objects_;
  std::map<const host::Component*, std::string> components_;
};

}  // namespace

void CheckMechanismWiring(host::ContentLibrary& library, host::Problems& problems) {
  for (const char* folder : {"scenes", "examples"})
    for (const std::string& rel : host::JsonFilesUnder(library.root(), folder)) {
      host::Problems ignored;  // the checker's own pass reports what fails to load
      nlohmann::json j;
      if (!library.ReadJson(rel, j, ignored)) continue;
      // A fresh host for each file keeps the scenes apart; it is declared ahead of the pointer map
      // and so outlives it.
      host::Host scratch;
      scratch.Provide<host::ContentLibrary>(&library);
      std::vector<host::SceneObject*> roots = library.BuildSceneObjects(scratch, rel, ignored);
      ScenePointers where(j, roots);
      CheckWiring(roots, [&](const host::Component& c, const std::string& field, const std::string& message) {
        problems.Add(rel, where.Of(c) + field, std::string(c.TypeName()) + ": " + message);
      });
    }
}

}  // namespace game
