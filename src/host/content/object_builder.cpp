/*
 * Turns JSON descriptions into live scene objects in passes that share the builder's lists.
 * Building creates objects, components and id tables and queues a job for each component and
 * override it accepts; reading then fills the fields from those jobs, when the ids are known;
 * validation last runs the components' own checks. Jobs hold pointers into the JSON, so the
 * caller's document must stay alive and unchanged from the build until the fields are read. Faults
 * go to the problem list, and building goes on without the faulty part.
 */
#include "host/content/object_builder.h"

#include <cmath>

#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/content/object_header.h"
#include "host/core/content_limits.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace host {

using nlohmann::json;

namespace {
constexpr int kMaxDepth = 32;  // templates within templates; deeper means a loop
// Levels of children in one object tree, templates and the parent it is built under included.
// Every walk of the tree recurses, so a deeper one would end the game on a full stack.
constexpr int kMaxTreeDepth = 100;

int TreeDepth(const SceneObject* o) {
  int depth = 0;
  for (; o; o = o->parentObject()) ++depth;
  return depth;
}
}

class ObjectBuilder::Resolver : public RefResolver {
 public:
  Resolver(ObjectBuilder& b, Scope& scope) : b_(b), scope_(scope) {}
  Lifetime* ResolveObjectRef(const std::string& text) override {
    if (text.size() > 1 && text[0] == '@') {
      std::size_t n = 0;
      try { n = std::stoul(text.substr(1)); } catch (...) { return nullptr; }
      return n < b_.externals_.size() ? b_.externals_[n] : nullptr;
    }
    // "#id", or "#id/Child/Grandchild" for an object inside a template instance.
    std::string rest = text.substr(1);
    std::size_t slash = rest.find('/');
    auto it = scope_.find(rest.substr(0, slash));
    if (it == scope_.end()) return nullptr;
    SceneObject* o = it->second;
    // For "#door/Hinge/Pin" the scope gives the object "door", then each turn takes the name after
    // one slash: "Hinge", then "Pin". A missing child makes o null, which ends the loop and is
    // returned as unresolved.
    while (o && slash != std::string::npos) {
      std::size_t next = rest.find('/', slash + 1);
      o = o->FindChild(rest.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
      slash = next;
    }
    return o;
  }
  Asset* ResolveAsset(const std::string& path, std::string& error) override {
    if (!b_.library_) {
      error = "assets cannot be loaded here";
      return nullptr;
    }
    return b_.library_->GetAsset(path, error);
  }
  int LayerIndex(const std::string& name) override {
    return b_.library_ ? b_.library_->project().LayerIndex(name) : -1;
  }
  std::string CheckName(NameKind kind, const std::string& text) override {
    if (kind == NameKind::Object) {
      if (!b_.checkObjectNames_) return {};
      bool found = false;
      for (SceneObject* root : b_.roots_)
        root->VisitTree(true, [&](const SceneObject& o) { return !(found = found || o.name == text); });
      if (found) return {};
      return "names \"" + text + "\", but the scene has no object of that name";
    }
    return b_.library_ ? b_.library_->CheckName(kind, text) : std::string();
  }
  // Fills either out.object, for a live object, or out.path and out.tree, for a template file. The
  // cast also rejects references that resolve to something other than a scene object.
  bool ResolveTemplate(const std::string& text, TemplateRef& out, std::string& error) override {
    if (!text.empty() && (text[0] == '#' || text[0] == '@')) {
      auto* o = dynamic_cast<SceneObject*>(ResolveObjectRef(text));
      if (!o) {
        error = "refers to \"" + text + "\", which is not an object of this file";
        return false;
      }
      out.object = o;
      return true;
    }
    if (!b_.library_) {
      error = "templates cannot be loaded here";
      return false;
    }
    auto tree = b_.library_->GetTemplate(text, error);
    if (!tree) return false;
    out.path = text;
    out.tree = tree;
    return true;
  }

 private:
  ObjectBuilder& b_;
  Scope& scope_;
};

// The library may be null: asset and template paths are then refused, and layer names give -1.
// scopes_ is a deque, so adding a scope at its end leaves references and job pointers to earlier
// ones valid.
ObjectBuilder::ObjectBuilder(Host& host, ContentLibrary* library, Problems& problems)
    : host_(host), library_(library), problems_(problems) {
  scopes_.emplace_back();  // the ids of the file being built
}

SceneObject* ObjectBuilder::Build(const json& object, const std::string& file, const std::string& pointer,
                                  SceneObject* parent) {
  SceneObject* root = object.is_object() && object.contains("template")
                          ? BuildInstance(object, file, pointer, parent, scopes_.front(), 0)
                          : BuildNode(object, file, pointer, parent, scopes_.front(), 0);
  if (root) roots_.push_back(root);
  return root;
}

// The header's members of an object, with the short forms written out: a single number turns
// about z, one number scales evenly, and two scale numbers leave z at 1. A short form out of
// range is reported at its member and left out.
static json HeaderMembers(const json& j, const std::string& file, const std::string& ptr, Problems& problems) {
  json h = json::object();
  for (const std::string& k : ObjectHeader::Keys())
    if (auto it = j.find(k); it != j.end()) h[k] = *it;
  for (const char* k : {"rotation", "scale"})
    if (auto it = h.find(k); it != h.end() && it->is_number() && !FitsFloat(*it)) {
      // Caught before the short form is expanded, since afterwards the number would stand at an
      // index such as /scale/0, which the file does not have.
      problems.Add(file, ptr + "/" + k, "is out of range");
      h.erase(it);
    }
  // 45 becomes [0, 0, 45].
  if (auto r = h.find("rotation"); r != h.end() && r->is_number()) *r = json::array({0, 0, *r});
  if (auto sc = h.find("scale"); sc != h.end()) {
    // 2 becomes [2, 2, 2], and [2, 3] becomes [2, 3, 1].
    if (sc->is_number()) *sc = json::array({*sc, *sc, *sc});
    else if (sc->is_array() && sc->size() == 2) sc->push_back(1);
  }
  return h;
}

// Starts from the object's present values and sets just the members that j names. A template
// instance calls this on a root whose own header is already applied, so {"position": [1, 2, 3]}
// moves the copy and keeps the template's name and scale.
void ObjectBuilder::ApplyObjectHeader(SceneObject& o, const json& j, const std::string& file,
                                      const std::string& ptr, Scope& scope) {
  json members = HeaderMembers(j, file, ptr, problems_);
  ObjectHeader header = ObjectHeader::Of(o);
  if (library_) header.layerNames = &library_->project().layers;
  Resolver resolver(*this, scope);
  JsonFieldReader reader(members, file, ptr, resolver, problems_);
  header.Describe(reader);
  header.ApplyTo(o, [&](const char* name) { return reader.Has(name); });
  // Written as a negated <= so that NaN, which fails every such comparison, is reported as well.
  if (reader.Has("scale") && !(std::fabs(header.scale.x) <= kMaxObjectScale &&
                               std::fabs(header.scale.y) <= kMaxObjectScale &&
                               std::fabs(header.scale.z) <= kMaxObjectScale))
    problems_.Add(file, ptr + "/scale", "is larger than " + std::to_string(int(kMaxObjectScale)) +
                                            " on an axis; no object's scale may be");
  if (!reader.Has("id") || !j["id"].is_string()) return;  // a wrong kind is the reader's to report
  // emplace keeps an existing entry, so of two objects with one id the first keeps it and the
  // second is reported.
  if (header.id.empty()) problems_.Add(file, ptr + "/id", "must not be empty");
  else if (!scope.emplace(header.id, &o).second)
    problems_.Add(file, ptr + "/id", "\"" + header.id + "\" is used by another object");
}

// Members of an object besides its header.
static const std::set<std::string> kNodeKeys = {"components", "children", "comment"};
static const std::set<std::string> kInstanceKeys = {"children", "template", "override", "comment"};

static void ReportOtherMembers(const json& j, const std::set<std::string>& allowed, const std::string& file,
                               const std::string& ptr, const char* what, Problems& problems) {
  for (auto& [k, v] : j.items())
    if (!allowed.count(k) && !ObjectHeader::Keys().count(k))
      problems.Add(file, ptr + "/" + PointerToken(k), std::string("is not a member of ") + what);
}

// Queues the object's own components before it builds the children, so jobs run parent first. A
// faulty component is skipped; the others are still attached.
SceneObject* ObjectBuilder::BuildNode(const json& j, const std::string& file, const std::string& ptr,
                                      SceneObject* parent, Scope& scope, int depth) {
  if (!j.is_object()) {
    problems_.Add(file, ptr, "must be an object");
    return nullptr;
  }
  // Checked before the object is created, so nothing has to be undone. With a parent at level 100
  // the new object would be at level 101 and is refused.
  if (TreeDepth(parent) >= kMaxTreeDepth) {
    problems_.Add(file, ptr, "objects nest too deeply (more than " + std::to_string(kMaxTreeDepth) +
                                 " levels of children); this object and its children are left out");
    return nullptr;
  }
  ReportOtherMembers(j, kNodeKeys, file, ptr, "an object", problems_);
  SceneObject* o = host_.scene().CreateObject("Object", parent, false);
  // An empty instance_.file means no template is being built, so objects inside a copy are not
  // announced. The callback runs before the header is applied.
  if (onBuilt_ && instance_.file.empty()) onBuilt_(ptr, *o);
  ApplyObjectHeader(*o, j, file, ptr, scope);
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) problems_.Add(file, ptr + "/components", "must be an array");
    else
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        std::string cptr = ptr + "/components/" + std::to_string(i);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          problems_.Add(file, cptr + "/type", "must name a component type");
          continue;
        }
        std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::Instance().Create(type);
        if (!comp) {
          problems_.Add(file, cptr + "/type", "\"" + type + "\" is not a component type");
          continue;
        }
        if (auto e = c.find("enabled"); e != c.end()) {
          if (e->is_boolean()) comp->SetEnabled(e->get<bool>());
          else problems_.Add(file, cptr + "/enabled", "must be true or false");
        }
        Component* raw = o->Attach(std::move(comp));
        // &c points into the JSON and &scope into scopes_. The anchor is worked out now because
        // instance_ has changed by the time the fields are read.
        jobs_.push_back({raw, &c, file, cptr, &scope, false, Anchor(file, cptr)});
      }
  }
  BuildChildren(j, file, ptr, *o, scope, depth);
  return o;
}

// depth counts nested templates, not levels of children, so it is passed on unchanged. A child
// that cannot be built is skipped and its siblings follow.
void ObjectBuilder::BuildChildren(const json& j, const std::string& file, const std::string& ptr, SceneObject& o,
                                  Scope& scope, int depth) {
  auto it = j.find("children");
  if (it == j.end()) return;
  if (!it->is_array()) {
    problems_.Add(file, ptr + "/children", "must be an array");
    return;
  }
  for (std::size_t i = 0; i < it->size(); ++i) {
    const json& c = (*it)[i];
    std::string cptr = ptr + "/children/" + std::to_string(i);
    if (c.is_object() && c.contains("template")) BuildInstance(c, file, cptr, &o, scope, depth);
    else BuildNode(c, file, cptr, &o, scope, depth);
  }
}

SceneObject* ObjectBuilder::BuildInstance(const json& j, const std::string& file, const std::string& ptr,
                                          SceneObject* parent, Scope& scope, int depth) {
  const json& t = j["template"];
  if (!t.is_string()) {
    problems_.Add(file, ptr + "/template", "must be a template path");
    return nullptr;
  }
  std::string path = t.get<std::string>();
  // A template whose root is an instance of itself creates no object on the way down, so the tree
  // depth does not grow and this limit has to end the recursion: depths 0 to 31 go on, 32 is
  // refused.
  if (depth >= kMaxDepth) {
    problems_.Add(file, ptr + "/template", "templates nest too deeply (a template that contains itself?)");
    return nullptr;
  }
  std::string error = "templates cannot be loaded here";
  auto tree = library_ ? library_->GetTemplate(path, error) : nullptr;
  if (!tree) {
    problems_.Add(file, ptr + "/template", error);
    return nullptr;
  }
  // Jobs point into this tree until ReadFields, so the builder holds it even if the library lets
  // go of it.
  keepAlive_.push_back(tree);
  // Each copy gets a fresh scope, so ids in the template clash neither with the file's nor with
  // those of another copy.
  scopes_.emplace_back();
  Scope& inner = scopes_.back();
  const bool outermost = instance_.file.empty();
  if (outermost) instance_ = {file, ptr, true};
  SceneObject* root = tree->is_object() && tree->contains("template")
                          ? BuildInstance(*tree, path, "", parent, inner, depth + 1)
                          : BuildNode(*tree, path, "", parent, inner, depth + 1);
  // Cleared before the null check, so a failed template leaves no stale place behind, and before
  // the overrides and children, which stand in the file itself and need their own place.
  if (outermost) instance_ = {};
  if (!root) return nullptr;
  if (onBuilt_ && outermost) onBuilt_(ptr, *root);
  ReportOtherMembers(j, kInstanceKeys, file, ptr, "a template instance", problems_);
  // Uses the outer scope, so the instance's id is visible to the file while the template's own ids
  // stay inside.
  ApplyObjectHeader(*root, j, file, ptr, scope);
  if (auto it = j.find("override"); it != j.end()) {
    if (!it->is_object()) problems_.Add(file, ptr + "/override", "must map component types to fields");
    else
      for (auto& [type, fields] : it->items()) {
        std::string optr = ptr + "/override/" + PointerToken(type);
        Component* target = root->GetComponentByTypeName(type);
        if (!target) {
          problems_.Add(file, optr, "the template's root has no " + type);
          continue;
        }
        if (!fields.is_object()) {
          problems_.Add(file, optr, "must be an object of fields");
          continue;
        }
        if (auto e = fields.find("enabled"); e != fields.end()) {
          if (e->is_boolean()) target->SetEnabled(e->get<bool>());
          else problems_.Add(file, optr + "/enabled", "must be true or false");
        }
        // Queued after the template's own job for this component, so the override's values are
        // read last and win. With nested instances the outer override comes after the inner one.
        jobs_.push_back({target, &fields, file, optr, &scope, true, Anchor(file, optr)});
      }
  }
  BuildChildren(j, file, ptr, *root, scope, depth);
  return root;
}

void ObjectBuilder::ReadFields() {
  for (std::size_t i = 0; i < jobs_.size(); ++i) {
    Job job = jobs_[i];
    Resolver resolver(*this, *job.scope);
    JsonFieldReader reader(*job.fields, job.file, job.pointer, resolver, problems_);
    // An override names just the fields it changes; the component's own job, read earlier, is the
    // one held to the required fields.
    if (job.isOverride) reader.SkipRequired();
    job.component->Describe(reader);
    job.component->MarkFieldsRead();
    reader.ReportUnknown({"type", "enabled", "comment"});
    // Overrides are left out so that ValidateScene checks each component once, with the overridden
    // values in place.
    if (!job.isOverride) built_.push_back(job);
  }
  jobs_.clear();
}

class ObjectBuilder::Rules : public ContentRules {
 public:
  explicit Rules(ObjectBuilder& b) : b_(b) {}
  const std::vector<SceneObject*>& Roots() const override { return b_.roots_; }
  // For the field "speed" of a Mover, a component of the file gives /objects/2/components/0/speed,
  // while one from a template gives /objects/2/override/Mover/speed. Without a field the pointer
  // stays at the component or the instance.
  void Problem(const std::string& field, const std::string& message) override {
    const Place& p = job->place;
    std::string ptr = p.pointer;
    if (p.viaTemplate) {
      if (!field.empty()) ptr += "/override/" + PointerToken(job->component->TypeName()) + "/" + PointerToken(field);
    } else if (!field.empty()) {
      ptr += "/" + PointerToken(field);
    }
    std::string who = std::string(job->component->TypeName()) + " on \"" + job->component->object().name + "\": ";
    b_.problems_.Add(p.file, ptr, who + message);
  }
  std::string CheckName(NameKind kind, const std::string& text) const override {
    return b_.library_ ? b_.library_->CheckName(kind, text) : std::string();
  }
  // Must be set before Validate runs, since Problem reads it. It points into built_, which must
  // not change meanwhile.
  const Job* job = nullptr;

 private:
  ObjectBuilder& b_;
};

// Works on what ReadFields has gathered, so calling it earlier checks nothing. Emptying the list
// at the end keeps a second call from repeating the checks.
void ObjectBuilder::ValidateScene() {
  Rules rules(*this);
  for (const Job& job : built_) {
    if (!job.component->IsAlive()) continue;
    rules.job = &job;
    job.component->Validate(rules);
  }
  built_.clear();
}

}  // namespace host
