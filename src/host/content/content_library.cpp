/*
 * Reads content files on demand and turns them into assets, template trees and scene objects.
 * Asset, template and scene files all come in through ReadJson; assets and templates are then kept
 * by relative path, while a scene file is read again for each build. A load gathers its problems
 * in a local list, which asset loads and BuildScene log and copy to problems_. BuildScene brings
 * its objects into the host's scene, while BuildSceneObjects leaves that to its caller.
 */
#include "host/content/content_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/content/asset_registry.h"
#include "host/content/content_uses.h"
#include "host/content/json_fields.h"
#include "host/content/object_builder.h"
#include "host/core/json_error.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace host {

using nlohmann::json;

// Built on first use, so types can register during static initialisation whatever the order of the
// source files.
AssetRegistry& AssetRegistry::Instance() {
  static AssetRegistry registry;
  return registry;
}

ContentLibrary::ContentLibrary(std::filesystem::path root) : root_(std::move(root)) {
  Problems p;
  project_ = ProjectSettings::Load(root_ / "project.json", p);
  p.LogAll();
  for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
}

// Compares whole path parts: "art/a..b.png" passes, while "art/../x.json" is refused although it
// would stay inside the folder.
bool ContentLibrary::SafeRelative(const std::string& rel) const {
  std::filesystem::path p(rel);
  if (rel.empty() || p.is_absolute()) return false;
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

// `out` is left as it was when the path, the file or the syntax is bad, and is reset to null when
// the file nests too deeply.
bool ContentLibrary::ReadJson(const std::string& rel, json& out, Problems& problems) const {
  if (!SafeRelative(rel)) {
    problems.Add(rel, "", "must be a path inside the content folder");
    return false;
  }
  std::ifstream in(root_ / rel, std::ios::binary);
  if (!in) {
    problems.Add(rel, "", "cannot be read (no such file?)");
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  int deepest = 0;
  // The parser passes the depth of each value as it goes, so "[[1]]" gives 2; returning true keeps
  // every value.
  json::parser_callback_t nesting = [&deepest](int depth, json::parse_event_t, json&) {
    deepest = std::max(deepest, depth);
    return true;
  };
  try {
    out = json::parse(ss.str(), nesting);
  } catch (const json::exception& e) {
    // Syntax, and numbers beyond the range of a double.
    problems.Add(rel, "", "is not valid JSON: " + JsonErrorText(e));
    return false;
  }
  // Checks and builders walk a file's tree by recursion: a file deeper than any content needs
  // is refused whole rather than left to end the game on a full stack.
  if (deepest > kMaxJsonNesting) {
    out = json();
    problems.Add(rel, "", "nests objects and arrays more than " + std::to_string(kMaxJsonNesting) + " levels deep");
    return false;
  }
  return true;
}

// A small resolver for asset files: they may name other assets and templates, never objects.
class AssetFileResolver : public RefResolver {
 public:
  explicit AssetFileResolver(ContentLibrary& lib) : lib_(lib) {}
  Lifetime* ResolveObjectRef(const std::string&) override { return nullptr; }
  Asset* ResolveAsset(const std::string& path, std::string& error) override { return lib_.GetAsset(path, error); }
  int LayerIndex(const std::string& name) override { return lib_.project().LayerIndex(name); }
  std::string CheckName(NameKind kind, const std::string& text) override { return lib_.CheckName(kind, text); }
  bool ResolveTemplate(const std::string& text, TemplateRef& out, std::string& error) override {
    auto tree = lib_.GetTemplate(text, error);
    if (!tree) return false;
    out.path = text;
    out.tree = tree;
    return true;
  }

 private:
  ContentLibrary& lib_;
};

std::string ContentLibrary::CheckName(NameKind kind, const std::string& text) const {
  switch (kind) {
    case NameKind::Scene:
      return project_.SceneIndex(text) >= 0 ? "" : "names \"" + text + "\", which is not a scene of project.json";
    case NameKind::Art: {
      // With an error code is_regular_file does not throw, and a path that SafeRelative refuses is
      // not looked up on disk.
      std::error_code ec;
      if (SafeRelative(text) && std::filesystem::is_regular_file(root_ / text, ec)) return {};
      return "names \"" + text + "\", which is not a file of the content folder";
    }
    case NameKind::Tag:
      return project_.HasTag(text) ? "" : "names \"" + text + "\", which is not a tag of project.json";
    case NameKind::Layer:
      return project_.LayerIndex(text) >= 0 ? "" : "names \"" + text + "\", which is not a layer of project.json";
    case NameKind::Object:
    case NameKind::None: return {};
  }
  return {};
}

// assets_ owns the asset and drops nothing while the library lives, so the pointer stays valid
// that long. A failure is remembered in assetErrors_: later calls give the same text without
// reading the file or listing its problems again.
Asset* ContentLibrary::GetAsset(const std::string& rel, std::string& error) {
  if (auto it = assets_.find(rel); it != assets_.end()) return it->second.get();
  if (auto it = assetErrors_.find(rel); it != assetErrors_.end()) {
    error = it->second;
    return nullptr;
  }
  Problems p;
  json j;
  std::unique_ptr<Asset> asset;
  if (ReadJson(rel, j, p)) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
      p.Add(rel, "/type", "must name an asset type");
    } else {
      asset = AssetRegistry::Instance().Create(j["type"].get<std::string>());
      if (!asset) p.Add(rel, "/type", "\"" + j["type"].get<std::string>() + "\" is not an asset type");
    }
  }
  if (!asset) {
    error = p.Empty() ? "cannot be loaded" : "asset \"" + rel + "\" cannot be loaded";
    assetErrors_[rel] = error;
    p.LogAll();
    for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
    return nullptr;
  }
  // Registered before its fields are read, so that cycles (a level that follows itself) resolve.
  Asset* raw = asset.get();
  raw->SetPath(rel);
  assets_[rel] = std::move(asset);
  AssetFileResolver resolver(*this);
  JsonFieldReader reader(j, rel, "", resolver, p);
  // When A names B and B names A, B receives A's pointer while A's fields are still being read and
  // before A's OnLoaded, so B can keep the pointer but not rely on A's values yet.
  raw->Describe(reader);
  reader.ReportUnknown({"type", "comment"});
  // Bad fields do not fail the load; the asset is still returned. Only the local list is logged,
  // as logging problems_ would repeat earlier entries.
  p.LogAll();
  for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
  raw->OnLoaded();
  return raw;
}

// A failure is not cached, so the next call tries the file again, and it is told only through
// `error`, not problems_. The tree is const because every caller shares it.
std::shared_ptr<const json> ContentLibrary::GetTemplate(const std::string& rel, std::string& error) {
  NoteContentUse(rel);
  if (auto it = templates_.find(rel); it != templates_.end()) return it->second;
  Problems p;
  json j;
  if (!ReadJson(rel, j, p)) {
    error = p.list().empty() ? "template cannot be read" : "template \"" + rel + "\" " + p.list()[0].message;
    return nullptr;
  }
  if (!j.is_object()) {
    error = "template \"" + rel + "\" must be one object";
    return nullptr;
  }
  auto tree = std::make_shared<const json>(std::move(j));
  templates_[rel] = tree;
  return tree;
}

void ContentLibrary::ForgetTemplates() { templates_.clear(); }

std::string ContentLibrary::SceneName(int i) const {
  return i >= 0 && i < static_cast<int>(project_.sceneNames.size()) ? project_.sceneNames[i] : std::string();
}

std::vector<SceneObject*> ContentLibrary::BuildSceneObjects(Host& host, const std::string& rel, Problems& p) {
  json j;
  if (!ReadJson(rel, j, p)) return {};
  return BuildSceneObjects(host, j, rel, p);
}

// Returns only the roots that could be built, so a position in the result may differ from the
// index in "objects".
std::vector<SceneObject*> ContentLibrary::BuildSceneObjects(Host& host, const json& j, const std::string& rel,
                                                            Problems& p,
                                                            std::function<void(const std::string&, SceneObject&)> onBuilt) {
  std::vector<SceneObject*> roots;
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
    p.Add(rel, "/objects", "must be an array of objects");
    return roots;
  }
  for (auto& [k, v] : j.items())
    if (k != "objects" && k != "comment") p.Add(rel, std::string("/") + PointerToken(k), "is not a member of a scene");
  ObjectBuilder builder(host, this, p);
  builder.CheckObjectNames();
  if (onBuilt) builder.OnBuilt(std::move(onBuilt));
  const json& objects = j["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (SceneObject* o = builder.Build(objects[i], rel, "/objects/" + std::to_string(i), nullptr)) roots.push_back(o);
  // Waits until every object has been built, so that a "#id" can name one further down the file.
  builder.ReadFields();
  builder.ValidateScene();
  return roots;
}

// False for an unknown name, but also for a scene with problems, which has been brought in all the
// same.
bool ContentLibrary::BuildScene(Host& host, const std::string& name) {
  int index = SceneIndex(name);
  if (index < 0) return false;
  // Must come before the build: templates are noted as they are copied, and StartScene forgets
  // what was noted before it.
  if (ContentUses* uses = host.Get<ContentUses>()) uses->StartScene(project_.scenePaths[index]);
  Problems p;
  auto roots = BuildSceneObjects(host, project_.scenePaths[index], p);
  // A scene with problems still runs with what could be built.
  p.LogAll();
  for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
  host.scene().BringIn(roots);
  return p.Empty();
}

}  // namespace host
