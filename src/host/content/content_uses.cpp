/*
 * Remembers the content files a scene uses, with the stamp each had at first use; NoteContentUse
 * passes a file on to the running host's ContentUses when there is one.
 */
#include "host/content/content_uses.h"

#include "host/core/host.h"

namespace host {

namespace fs = std::filesystem;

FileStamp FileStamp::Of(const fs::path& file) {
  FileStamp s;
  std::error_code ec;
  s.written = fs::last_write_time(file, ec);
  // A file that cannot be read keeps exists false, so its later creation makes the stamps differ.
  if (ec) return s;
  s.size = fs::file_size(file, ec);
  s.exists = !ec;
  return s;
}

fs::path ContentUses::PathOf(const std::string& file) const {
  fs::path p(file);
  return p.is_absolute() ? p : root_ / p;
}

void ContentUses::StartScene(const std::string& sceneFile) {
  files_.clear();
  Note(sceneFile);
}

void ContentUses::Note(const std::string& file) {
  if (files_.find(file) == files_.end()) files_.emplace(file, FileStamp::Of(PathOf(file)));
}

void NoteContentUse(const std::string& file) {
  if (Host* h = Host::Current())
    if (ContentUses* uses = h->Get<ContentUses>()) uses->Note(file);
}

}  // namespace host
