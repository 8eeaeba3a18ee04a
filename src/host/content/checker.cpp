#include "host/content/checker.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "host/content/content_library.h"
#include "host/content/object_builder.h"
#include "host/content/translation_check.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace host {

namespace fs = std::filesystem;

namespace {
struct AddedCheck {
  std::string name;
  ContentCheck content;  // one of the two
  SceneCheck scene;
};
std::vector<AddedCheck>& AddedChecks() {
  static std::vector<AddedCheck> checks;
  return checks;
}
bool Added(const std::string& name) {
  return std::any_of(AddedChecks().begin(), AddedChecks().end(), [&](const AddedCheck& c) { return c.name == name; });
}
}  // namespace

void AddContentCheck(const std::string& name, ContentCheck check) {
  if (!Added(name)) AddedChecks().push_back({name, std::move(check), {}});
}

void AddSceneCheck(const std::string& name, SceneCheck check) {
  if (!Added(name)) AddedChecks().push_back({name, {}, std::move(check)});
}

std::vector<std::string> JsonFilesUnder(const fs::path& root, const std::string& sub) {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path dir = root / sub;
  if (!fs::is_directory(dir, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      out.push_back(fs::relative(it->path(), root).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<ContentProblem> CheckContent(const fs::path& dir) {
  Problems problems;
  if (!fs::is_directory(dir)) {
    problems.Add(dir.string(), "", "is not a content folder");
    return problems.list();
  }
  ContentLibrary library(dir);
  Problems own;
  const ProjectSettings& project = library.project();

  std::set<std::string> scenes;
  for (std::size_t i = 0; i < project.scenePaths.size(); ++i) {
    const std::string& rel = project.scenePaths[i];
    if (!fs::is_regular_file(dir / rel)) own.Add("project.json", "/scenes/" + std::to_string(i), "\"" + rel + "\" does not exist");
    if (!scenes.insert(project.sceneNames[i]).second)
      own.Add("project.json", "/scenes/" + std::to_string(i), "a second scene named \"" + project.sceneNames[i] + "\"");
  }
  // Designers' example scenes are scenes like any other, and so is every file the project
  // lists as a scene, wherever it lies. Each stays built, in a host of its own, for the scene
  // checks; the hosts go in the reverse order they came.
  std::set<std::string> sceneFiles;
  for (const char* sub : {"scenes", "examples"})
    for (const std::string& rel : JsonFilesUnder(dir, sub)) sceneFiles.insert(rel);
  for (const std::string& rel : project.scenePaths)
    if (fs::is_regular_file(dir / rel)) sceneFiles.insert(fs::path(rel).lexically_normal().generic_string());
  std::vector<std::unique_ptr<Host>> hosts;
  std::map<std::string, BuiltScene> built;
  struct Release {
    std::vector<std::unique_ptr<Host>>& hosts;
    ~Release() {
      while (!hosts.empty()) hosts.pop_back();
    }
  } release{hosts};
  for (const std::string& rel : sceneFiles) {
    if (rel == "project.json") {
      own.Add("project.json", "/scenes", "lists project.json itself as a scene");
      continue;
    }
    hosts.push_back(std::make_unique<Host>());
    Host& scratch = *hosts.back();
    scratch.Provide<ContentLibrary>(&library);
    BuiltScene& scene = built[rel];
    scene.rel = rel;
    scene.read = library.ReadJson(rel, scene.file, own);
    if (scene.read) scene.roots = library.BuildSceneObjects(scratch, scene.file, rel, own);
  }
  for (const std::string& rel : JsonFilesUnder(dir, "templates")) {
    Host scratch;
    scratch.Provide<ContentLibrary>(&library);
    std::string error;
    auto tree = library.GetTemplate(rel, error);
    if (!tree) {
      Problems p;
      nlohmann::json j;
      if (library.ReadJson(rel, j, p)) own.Add(rel, "", error);
      for (auto& e : p.list()) own.Add(e.file, e.pointer, e.message);
      continue;
    }
    ObjectBuilder builder(scratch, &library, own);
    builder.Build(*tree, rel, "", nullptr);
    builder.ReadFields();
  }
  for (const std::string& rel : JsonFilesUnder(dir, "assets")) {
    std::string error;
    library.GetAsset(rel, error);
  }
  for (const AddedCheck& check : AddedChecks()) {
    // A check that meets content it did not expect says so as a problem and the others still run.
    try {
      if (check.content) check.content(library, own);
      else
        for (const char* sub : {"scenes", "examples"})
          for (const std::string& rel : JsonFilesUnder(dir, sub))
            if (auto it = built.find(rel); it != built.end() && it->second.read) check.scene(it->second, own);
    } catch (const std::exception& e) {
      own.Add(dir.string(), "", "the " + check.name + " check stopped on content it cannot read: " + e.what());
    }
  }
  for (const char* sub : {"art", "i18n"})
    for (const std::string& rel : JsonFilesUnder(dir, sub)) {
      nlohmann::json j;
      library.ReadJson(rel, j, own);
    }
  CheckTranslations(dir, own);

  // The library reports what it met while loading (project, assets); merge without repeats.
  std::set<std::string> seen;
  std::vector<ContentProblem> out;
  auto add = [&](const ContentProblem& p) {
    if (seen.insert(p.Text()).second) out.push_back(p);
  };
  for (auto& p : library.problems().list()) add(p);
  for (auto& p : own.list()) add(p);
  return out;
}

}  // namespace host
