#pragma once
// The content files the running scene has used: its scene file, the templates it copies, the
// art and animation files it shows. Loaders note every use, hits in their caches included, so
// that a file an earlier scene read first still counts for this one. Kept only while the
// running host is given a ContentUses (the content watch gives it one); otherwise noting a use
// costs a lookup and nothing else.
#include <set>
#include <string>

namespace host {

class ContentUses {
 public:
  // A scene is being built: the last one's files are forgotten.
  void StartScene(const std::string& sceneFile) {
    files_.clear();
    files_.insert(sceneFile);
  }
  void Note(const std::string& file) { files_.insert(file); }
  // Paths relative to the content folder (absolute ones as they were given).
  const std::set<std::string>& files() const { return files_; }

 private:
  std::set<std::string> files_;
};

// Notes a use on the running host's ContentUses, if it has one.
void NoteContentUse(const std::string& file);

}  // namespace host
