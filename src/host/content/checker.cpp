#include "host/content/checker.h"

#include <algorithm>
#include <map>
#include <set>

#include "host/content/content_library.h"
#include "host/content/object_builder.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace host {

namespace fs = std::filesystem;

static std::vector<std::string> JsonFilesUnder(const fs::path& root, const std::string& sub) {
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

static std::map<std::string, ContentFileCheck>& FileChecks() {
  static std::map<std::string, ContentFileCheck> checks;
  return checks;
}

void AddContentFileCheck(const std::string& folder, ContentFileCheck check) { FileChecks()[folder] = std::move(check); }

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
  for (const std::string& rel : JsonFilesUnder(dir, "scenes")) {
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
  std::set<std::string> folders = {"art", "i18n"};
  for (auto& [folder, check] : FileChecks()) folders.insert(folder);
  for (const std::string& sub : folders)
    for (const std::string& rel : JsonFilesUnder(dir, sub)) {
      nlohmann::json j;
      if (!library.ReadJson(rel, j, own)) continue;
      if (auto it = FileChecks().find(sub); it != FileChecks().end()) it->second(j, rel, own);
    }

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
