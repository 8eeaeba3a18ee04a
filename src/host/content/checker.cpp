/*
 * Dry-runs a whole content folder: builds the scenes and templates in scratch hosts, loads the
 * assets, runs the added checks and collects what went wrong. One ContentLibrary serves the whole
 * run, so an asset or template cached for one scene is reused by the next. Problems gather in two
 * lists, the library's and the checker's own, which are merged at the end with repeats dropped.
 */
#include "host/content/checker.h"

#include <algorithm>
#include <set>

#include "host/content/content_library.h"
#include "host/content/object_builder.h"
#include "host/content/translation_check.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace host {

namespace fs = std::filesystem;

namespace {
// A function-local static is built on first use, so a check can be added while other globals are
// still being constructed.
std::vector<std::pair<std::string, ContentCheck>>& AddedChecks() {
  static std::vector<std::pair<std::string, ContentCheck>> checks;
  return checks;
}
}  // namespace

void AddContentCheck(const std::string& name, ContentCheck check) {
  for (auto& [n, c] : AddedChecks())
    if (n == name) return;
  AddedChecks().emplace_back(name, std::move(check));
}

// A missing folder gives an empty list, and a walk that fails ends quietly with what it had.
// Directory order is unspecified, so sorting keeps the order of the problems the same from run to
// run.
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
  // lists as a scene, wherever it lies.
  std::set<std::string> sceneFiles;
  for (const char* sub : {"scenes", "examples"})
    for (const std::string& rel : JsonFilesUnder(dir, sub)) sceneFiles.insert(rel);
  // Normalised so that "scenes/./a.json" matches the "scenes/a.json" found by the walk above, and
  // the set builds the file once.
  for (const std::string& rel : project.scenePaths)
    if (fs::is_regular_file(dir / rel)) sceneFiles.insert(fs::path(rel).lexically_normal().generic_string());
  for (const std::string& rel : sceneFiles) {
    if (rel == "project.json") {
      own.Add("project.json", "/scenes", "lists project.json itself as a scene");
      continue;
    }
    Host scratch;
    scratch.Provide<ContentLibrary>(&library);
    library.BuildSceneObjects(scratch, rel, own);
  }
  for (const std::string& rel : JsonFilesUnder(dir, "templates")) {
    Host scratch;
    scratch.Provide<ContentLibrary>(&library);
    std::string error;
    auto tree = library.GetTemplate(rel, error);
    if (!tree) {
      // GetTemplate keeps its read problems to itself, so the file is read again to get them with
      // their pointers. `error` is used only when the file reads well but is not an object.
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
    // Assets the scenes already loaded come from the cache. `error` is dropped because GetAsset
    // has put the problems in the library's list.
    library.GetAsset(rel, error);
  }
  for (auto& [name, check] : AddedChecks()) {
    // A check that meets content it did not expect says so as a problem and the others still run.
    try {
      check(library, own);
    } catch (const std::exception& e) {
      own.Add(dir.string(), "", "the " + name + " check stopped on content it cannot read: " + e.what());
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
  // Two problems are the same when their Text() is equal; the first one met keeps its place.
  auto add = [&](const ContentProblem& p) {
    if (seen.insert(p.Text()).second) out.push_back(p);
  };
  for (auto& p : library.problems().list()) add(p);
  for (auto& p : own.list()) add(p);
  return out;
}

}  // namespace host
