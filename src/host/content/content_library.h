#pragma once
// The content folder: project settings, scenes, templates and data assets.
// Each asset is loaded once and shared by every reference for the whole run.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"
#include "host/content/project.h"
#include "host/core/asset.h"
#include "host/core/host.h"

namespace host {

class ContentLibrary : public SceneSource {
 public:
  explicit ContentLibrary(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  const ProjectSettings& project() const { return project_; }
  // Problems met while loading project, assets, templates and scenes (also logged).
  const Problems& problems() const { return problems_; }

  // Reads a JSON file under the content folder; a problem is recorded when it fails, and
  // when the file nests objects and arrays deeper than kMaxJsonNesting.
  static constexpr int kMaxJsonNesting = 512;
  bool ReadJson(const std::string& relPath, nlohmann::json& out, Problems& problems) const;

  // What is wrong with a text that must name a scene, a content file, a tag or a layer;
  // empty when it names one (object names are the scene builder's to check).
  std::string CheckName(NameKind kind, const std::string& text) const;

  Asset* GetAsset(const std::string& relPath, std::string& error);
  template <class T>
  T* GetAsset(const std::string& relPath) {
    std::string error;
    return dynamic_cast<T*>(GetAsset(relPath, error));
  }
  std::shared_ptr<const nlohmann::json> GetTemplate(const std::string& relPath, std::string& error);
  // Templates are read again when next asked for (their files changed); copies made from the
  // old trees keep them.
  void ForgetTemplates();

  int SceneCount() const override { return static_cast<int>(project_.sceneNames.size()); }
  std::string SceneName(int buildIndex) const override;
  int SceneIndex(const std::string& name) const override { return project_.SceneIndex(name); }
  bool BuildScene(Host& host, const std::string& name) override;
  // Builds a scene file's objects without bringing them into the scene (the checker's dry run).
  std::vector<SceneObject*> BuildSceneObjects(Host& host, const std::string& relPath, Problems& problems);
  // The same from a scene already read (the editor's document); `onBuilt` hears of every
  // object the file describes, with its JSON pointer.
  std::vector<SceneObject*> BuildSceneObjects(Host& host, const nlohmann::json& scene, const std::string& relPath,
                                              Problems& problems,
                                              std::function<void(const std::string&, SceneObject&)> onBuilt = {});

 private:
  bool SafeRelative(const std::string& relPath) const;

  std::filesystem::path root_;
  ProjectSettings project_;
  Problems problems_;
  std::map<std::string, std::unique_ptr<Asset>> assets_;
  std::map<std::string, std::string> assetErrors_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> templates_;
};

}  // namespace host
