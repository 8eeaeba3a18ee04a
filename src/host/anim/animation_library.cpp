#include "host/anim/animation_library.h"

#include "host/content/content_library.h"
#include "host/content/content_uses.h"

namespace host {

bool AnimationLibrary::Read(const std::string& file, nlohmann::json& out, Problems& p, std::string& error) {
  if (content_.ReadJson(file, out, p)) return true;
  error = p.Empty() ? "cannot be read" : p.list().front().message;
  return false;
}

void AnimationLibrary::Keep(const Problems& p) {
  if (log_) p.LogAll();
  for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
}

// A file that cannot be used at all gives its first problem as the reason; the animator says
// it in its own line, so those problems are kept but not logged a second time.
template <class T, class ReadFn>
std::shared_ptr<const T> AnimationLibrary::Load(std::map<std::string, Entry<T>>& cache, const std::string& file,
                                                std::string& error, ReadFn&& read) {
  NoteContentUse(file);
  if (auto it = cache.find(file); it != cache.end()) {
    for (const std::string& also : it->second.alsoUses) NoteContentUse(also);
    error = it->second.error;
    return it->second.asset;
  }
  Problems p;
  nlohmann::json j;
  Entry<T>& entry = cache[file];
  bool readable = Read(file, j, p, entry.error);
  if (readable) entry.asset = read(j, p);
  if (!entry.asset && entry.error.empty()) entry.error = p.Empty() ? "cannot be used" : p.list().front().Text();
  if (entry.asset) Keep(p);
  else if (readable)
    // Read but not usable: its problems say why. (Whoever names an unreadable file says so.)
    for (auto& e : p.list()) problems_.Add(e.file, e.pointer, e.message);
  error = entry.error;
  return entry.asset;
}

std::vector<std::shared_ptr<const AnimationClip>> AnimationLibrary::LoadedClips() const {
  std::vector<std::shared_ptr<const AnimationClip>> out;
  for (auto& [file, entry] : clips_)
    if (entry.asset) out.push_back(entry.asset);
  return out;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& file, std::string& error) {
  return Load(clips_, file, error, [&](const nlohmann::json& j, Problems& p) { return ReadClip(j, file, p); });
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(const std::string& file, std::string& error) {
  std::vector<std::string> clipFiles;
  auto clips = [this, &clipFiles](const std::string& f, std::string& e) {
    clipFiles.push_back(f);
    return Clip(f, e);
  };
  auto controller = Load(controllers_, file, error,
                         [&](const nlohmann::json& j, Problems& p) { return ReadController(j, file, clips, p); });
  // A controller found in the cache names its clips again, as a scene that plays it uses them.
  if (!clipFiles.empty()) controllers_[file].alsoUses = std::move(clipFiles);
  return controller;
}

void AnimationLibrary::Forget() {
  controllers_.clear();
  clips_.clear();
}

}  // namespace host
