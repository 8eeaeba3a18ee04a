#pragma once
// The content files the running scene has used: its scene file, the templates it copies, the
// art and animation files it shows. Loaders note every use, hits in their caches included, so
// that a file an earlier scene read first still counts for this one. Kept only while the
// running host is given a ContentUses (the content watch gives it one); otherwise noting a use
// costs a lookup and nothing else.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace host {

// What a file looked like on disk: whether it is there, when it was written, its size.
struct FileStamp {
  bool exists = false;
  std::filesystem::file_time_type written{};
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
  static FileStamp Of(const std::filesystem::path& file);
};

class ContentUses {
 public:
  explicit ContentUses(std::filesystem::path root) : root_(std::move(root)) {}

  // A scene is being built: the last one's files are forgotten.
  void StartScene(const std::string& sceneFile);
  void Note(const std::string& file);
  // By path relative to the content folder (absolute ones as they were given), each with its
  // stamp when the scene first used it: an edit made after that is a change.
  const std::map<std::string, FileStamp>& files() const { return files_; }
  std::filesystem::path PathOf(const std::string& file) const;

 private:
  std::filesystem::path root_;
  std::map<std::string, FileStamp> files_;
};

// Notes a use on the running host's ContentUses, if it has one.
void NoteContentUse(const std::string& file);

}  // namespace host
