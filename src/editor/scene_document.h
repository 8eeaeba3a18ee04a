#pragma once
// The file being edited: its JSON as the editor changes it, and the text it was read from, so
// that saving writes back only what changed (see preserving_writer.h). Objects are named by
// their JSON pointer in the document ("/objects/3/children/1").
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/preserving_writer.h"

namespace editor {

class SceneDocument {
 public:
  // Reads a scene or template file; nullopt with `error` naming the file when it cannot.
  static std::optional<SceneDocument> Read(const std::filesystem::path& file, std::string& error);
  // A new scene that no file holds yet.
  static SceneDocument New(const std::filesystem::path& file, Json objects = Json::array());

  const std::filesystem::path& file() const { return file_; }
  const Json& json() const { return now_; }
  Json& json() { return now_; }
  // The text a save writes: the file's own text where nothing changed.
  std::string Text() const;
  // Writes atomically (a temporary file renamed over the old one); the last good file is never
  // lost. Empty on success, else why not.
  std::string Write(const std::filesystem::path& to) const;
  // After a save the written text is what later saves preserve.
  void MarkSaved();
  bool Changed() const { return now_ != original_; }

  // The value at `pointer`, or null when there is none.
  const Json* At(const std::string& pointer) const;

 private:
  std::filesystem::path file_;
  Json original_;
  std::string originalText_;  // empty for a new file
  Json now_;
};

// One object of the document, as the scene tree lists it.
struct ObjectEntry {
  std::string pointer;  // "/objects/2/children/0"
  std::string name;     // its "name", else its template's file name
  std::string tag;
  std::string templatePath;  // set for a template copy
  int depth = 0;
};
// Every object in hierarchy order: parents before children, depth first.
std::vector<ObjectEntry> ListObjects(const Json& scene);

// The pointer of the list that holds the object, and its place in it.
bool SplitItemPointer(const std::string& pointer, std::string& listPointer, std::size_t& index);

}  // namespace editor
