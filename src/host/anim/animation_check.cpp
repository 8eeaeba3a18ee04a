#include "host/anim/animation_check.h"

#include <algorithm>
#include <filesystem>

#include "host/anim/animation_library.h"
#include "host/anim/animator.h"
#include "host/content/component_registry.h"
#include "host/content/content_library.h"

namespace host {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::vector<std::string> JsonFilesUnder(const fs::path& root, const std::string& sub) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(root / sub, ec)) return out;
  for (auto it = fs::recursive_directory_iterator(root / sub, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      out.push_back(fs::relative(it->path(), root).generic_string());
  std::sort(out.begin(), out.end());
  return out;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class MethodNames : public NullFieldVisitor {
 public:
  using NullFieldVisitor::Method;
  void Method(const char* name, ArgKind, const std::function<void(const CallArg&)>&) override { names.push_back(name); }
  std::vector<std::string> names;
};

void CheckEvents(const AnimationClip& clip, Problems& problems) {
  const ComponentRegistry& registry = ComponentRegistry::Instance();
  for (const ClipEvent& e : clip.events) {
    std::string ptr = "/events/" + std::to_string(e.index);
    std::unique_ptr<Component> sample = registry.Create(e.component);
    if (!sample) {
      problems.Add(clip.file, ptr + "/component", "\"" + e.component + "\" is not a component type");
      continue;
    }
    MethodNames methods;
    sample->Describe(methods);
    if (std::find(methods.names.begin(), methods.names.end(), e.method) == methods.names.end())
      problems.Add(clip.file, ptr + "/method", e.component + " has no method \"" + e.method + "\"");
  }
}

// Animators in a scene or template file: components {"type": "Animator", "controller": ...} and
// template overrides {"Animator": {"controller": ...}}, wherever they sit in the object tree.
void CheckAnimatorsIn(const json& j, const std::string& file, const std::string& ptr, AnimationLibrary& library,
                      Problems& problems) {
  auto check = [&](const json& fields, const std::string& at) {
    auto it = fields.find("controller");
    if (it == fields.end() || !it->is_string() || it->get<std::string>().empty()) return;
    std::string error;
    if (!library.Controller(it->get<std::string>(), error))
      problems.Add(file, at + "/controller", "\"" + it->get<std::string>() + "\" cannot be used: " + error);
  };
  if (j.is_object()) {
    if (auto t = j.find("type"); t != j.end() && *t == Animator::kTypeName) check(j, ptr);
    for (auto& [k, v] : j.items()) {
      std::string at = ptr + "/" + PointerToken(k);
      if (k == Animator::kTypeName && v.is_object() && !v.contains("type")) check(v, at);
      CheckAnimatorsIn(v, file, at, library, problems);
    }
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      CheckAnimatorsIn(j[i], file, ptr + "/" + std::to_string(i), library, problems);
  }
}

}  // namespace

void CheckAnimations(ContentLibrary& content, Problems& problems) {
  AnimationLibrary library(content);
  library.SetLogging(false);
  Problems own;
  for (const std::string& file : JsonFilesUnder(content.root(), "anim")) {
    std::string error;
    bool ok = true;
    if (EndsWith(file, ".controller.json")) ok = library.Controller(file, error) != nullptr;
    else if (EndsWith(file, ".clip.json")) ok = library.Clip(file, error) != nullptr;
    else own.Add(file, "", "is neither a controller (NAME.controller.json) nor a clip (NAME.clip.json)");
    auto& said = library.problems().list();
    if (!ok && std::none_of(said.begin(), said.end(), [&](auto& p) { return p.file == file; }))
      own.Add(file, "", error);
  }
  for (const char* sub : {"scenes", "templates"})
    for (const std::string& file : JsonFilesUnder(content.root(), sub)) {
      json j;
      Problems unreadable;  // the scene checks already say so
      if (content.ReadJson(file, j, unreadable)) CheckAnimatorsIn(j, file, "", library, own);
    }
  for (auto& clip : library.LoadedClips()) CheckEvents(*clip, own);
  for (auto& p : library.problems().list()) problems.Add(p.file, p.pointer, p.message);
  for (auto& p : own.list()) problems.Add(p.file, p.pointer, p.message);
}

}  // namespace host
