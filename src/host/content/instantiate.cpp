/*
 * Makes a copy by going through JSON. A live object is first written out by TreeWriter, which
 * numbers the tree and then encodes it, with pointers that leave the tree collected in externals;
 * a template already has its JSON tree. Both then meet in BuildFrom, which builds the objects,
 * reads their fields, places the root and brings it into the running scene. Without a running
 * host, or when no root is built, the result is null.
 */
#include "host/content/instantiate.h"

#include <map>

#include "host/content/content_library.h"
#include "host/content/json_fields.h"
#include "host/content/object_builder.h"
#include "host/content/object_header.h"
#include "host/core/asset.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace host {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Writes a live tree as the JSON a template file would hold. Objects of the tree become
// "#n"; anything outside it becomes "@k", an entry of `externals`.
struct TreeWriter {
  // Components map to the number of their object, so a reference to a component is written as that
  // object's "#n".
  std::map<const Lifetime*, int> inTree;
  std::vector<Lifetime*>& externals;
  std::map<const Lifetime*, int> externalIndex;

  explicit TreeWriter(std::vector<Lifetime*>& ext) : externals(ext) {}

  void Number(const SceneObject& o) {
    o.VisitTree(true, [&](const SceneObject& n) {
      // The map's size is the next number, so numbers are unique but have gaps: a root with two
      // components takes 0 and the next object gets 3.
      int id = static_cast<int>(inTree.size());
      inTree[&n] = id;
      for (auto& c : n.components()) inTree[c.get()] = id;
      return true;
    });
  }

  ordered_json Encode(Lifetime* p, bool isAsset) {
    if (isAsset) {
      auto* a = dynamic_cast<Asset*>(p);
      if (a && !a->path().empty()) return a->path();
    } else if (auto it = inTree.find(p); it != inTree.end()) {
      return std::string("#") + std::to_string(it->second);
    }
    // emplace keeps an existing entry, so a pointer met twice shares one number, and that number
    // is its index in externals.
    auto [it, added] = externalIndex.emplace(p, static_cast<int>(externals.size()));
    if (added) externals.push_back(p);
    return std::string("@") + std::to_string(it->second);
  }

  ordered_json Write(SceneObject& o) {
    ordered_json j;
    ObjectHeader header = ObjectHeader::Of(o);
    // Number must have run on this tree: [] would give an unvisited object 0, the root's number.
    header.id = std::to_string(inTree[&o]);
    JsonFieldWriter headerWriter(j, [this](Lifetime* t, bool asset) { return Encode(t, asset); });
    header.Describe(headerWriter);
    ordered_json comps = ordered_json::array();
    for (auto& c : o.components()) {
      if (!c->IsAlive()) continue;
      ordered_json cj;
      cj["type"] = c->TypeName();
      cj["enabled"] = c->enabled();
      JsonFieldWriter w(cj, [this](Lifetime* t, bool asset) { return Encode(t, asset); });
      c->Describe(w);
      comps.push_back(cj);
    }
    j["components"] = comps;
    ordered_json kids = ordered_json::array();
    for (SceneObject* child : o.Children())
      if (child->IsAlive() && !child->destroyRequested()) kids.push_back(Write(*child));
    if (!kids.empty()) j["children"] = kids;
    return j;
  }
};

SceneObject* Place(SceneObject* root, Vec3 position, Quat rotation, Transform* parent, bool keepPose) {
  if (!root) return nullptr;
  if (parent) root->transform().SetParent(parent, false);
  if (!keepPose) {
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
  }
  return root;
}

SceneObject* BuildFrom(const json& tree, const std::string& file, std::vector<Lifetime*> externals, Vec3 position,
                       Quat rotation, Transform* parent, bool keepPose) {
  Host* host = Host::Current();
  if (!host) return nullptr;
  Problems problems;
  ObjectBuilder builder(*host, host->Get<ContentLibrary>(), problems);
  builder.SetExternals(std::move(externals));
  SceneObject* root = builder.Build(tree, file, "", nullptr);
  builder.ReadFields();
  // Logged before the root is tested, so a failed build still says why.
  problems.LogAll();
  if (!root) return nullptr;
  Place(root, position, rotation, parent, keepPose);
  // Comes last, so the copy already has its parent and pose when it enters the scene.
  host->scene().BringIn(*root);
  return root;
}

}  // namespace

SceneObject* Instantiate(const TemplateRef& templ, Vec3 position, Quat rotation, Transform* parent) {
  if (templ.object) return Instantiate(*templ.object, position, rotation, parent);
  if (!templ.tree) {
    Log::Error("Instantiate: the template reference is empty");
    return nullptr;
  }
  return BuildFrom(*templ.tree, templ.path, {}, position, rotation, parent, false);
}

SceneObject* Instantiate(const TemplateRef& templ, Transform* parent) {
  if (templ.object) return Instantiate(*templ.object, parent);
  if (!templ.tree) {
    Log::Error("Instantiate: the template reference is empty");
    return nullptr;
  }
  // keepPose is true, so the empty position and rotation are not applied.
  return BuildFrom(*templ.tree, templ.path, {}, {}, {}, parent, true);
}

static SceneObject* CopyLive(SceneObject& original, Vec3 position, Quat rotation, Transform* parent, bool keepPose) {
  std::vector<Lifetime*> externals;
  TreeWriter writer(externals);
  writer.Number(original);
  ordered_json tree = writer.Write(original);
  // The text round trip turns ordered JSON into the plain json that BuildFrom takes.
  json plain = json::parse(tree.dump());
  return BuildFrom(plain, "copy of " + original.name, std::move(externals), position, rotation, parent, keepPose);
}

SceneObject* Instantiate(SceneObject& original, Vec3 position, Quat rotation, Transform* parent) {
  return CopyLive(original, position, rotation, parent, false);
}

SceneObject* Instantiate(SceneObject& original, Transform* parent) {
  return CopyLive(original, {}, {}, parent, true);
}

}  // namespace host
