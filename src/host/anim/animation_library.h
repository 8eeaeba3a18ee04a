#pragma once
// Controller and clip files, each read once per run and shared by every animator that plays
// it. A file that cannot be used gives none and the reason; smaller faults in a file that can
// be used (a transition to no state, a key of the wrong kind) skip the broken piece, are
// logged once, and are kept in problems() for the content checker.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/anim/animation_controller.h"
#include "host/content/problems.h"

namespace host {

class ContentLibrary;

class AnimationLibrary {
 public:
  explicit AnimationLibrary(const ContentLibrary& content) : content_(content) {}

  std::shared_ptr<const AnimatorController> Controller(const std::string& file, std::string& error);
  std::shared_ptr<const AnimationClip> Clip(const std::string& file, std::string& error);

  const Problems& problems() const { return problems_; }
  // Every clip read so far (the checker looks at their events).
  std::vector<std::shared_ptr<const AnimationClip>> LoadedClips() const;
  // Files are read again when next asked for (they changed); animators keep what they play.
  void Forget();
  // Log the smaller faults as they are found (the game) or only keep them (the checker).
  void SetLogging(bool log) { log_ = log; }

 private:
  template <class T>
  struct Entry {
    std::shared_ptr<const T> asset;
    std::string error;
    std::vector<std::string> alsoUses;  // a controller's clip files
  };
  template <class T, class ReadFn>
  std::shared_ptr<const T> Load(std::map<std::string, Entry<T>>& cache, const std::string& file, std::string& error,
                                ReadFn&& read);
  bool Read(const std::string& file, nlohmann::json& out, Problems& p, std::string& error);
  void Keep(const Problems& p);

  const ContentLibrary& content_;
  std::map<std::string, Entry<AnimatorController>> controllers_;
  std::map<std::string, Entry<AnimationClip>> clips_;
  Problems problems_;
  bool log_ = true;
};

// Readers of one file's JSON, for the library and for tests. Problems name `file` and the
// JSON pointer; `clips` gives the clip a state names. None when the file cannot be used.
std::shared_ptr<AnimationClip> ReadClip(const nlohmann::json& j, const std::string& file, Problems& problems);
using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& file, std::string& error)>;
std::shared_ptr<AnimatorController> ReadController(const nlohmann::json& j, const std::string& file,
                                                   const ClipSource& clips, Problems& problems);

}  // namespace host
