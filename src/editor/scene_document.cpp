/*
 * Holds an edited JSON document beside the parsed original and its text, and derives the text to
 * save from all three. Read and New fill that state, Text compares the current JSON with the
 * original, and MarkSaved makes the result the new baseline. The free functions walk the object
 * tree and build or split the JSON pointers that name its objects.
 */
#include "editor/scene_document.h"

#include "host/services/durable_file.h"

namespace editor {

std::optional<SceneDocument> SceneDocument::Read(const std::filesystem::path& file, std::string& error) {
  std::string why;
  std::optional<std::string> text = host::ReadFileWhole(file, &why);
  if (!text) {
    error = file.string() + ": cannot be read: " + why;
    return std::nullopt;
  }
  SceneDocument d;
  d.file_ = file;
  try {
    d.original_ = Json::parse(*text);
  } catch (const Json::parse_error& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
  if (!d.original_.is_object()) {
    error = file.string() + ": /: must be an object";
    return std::nullopt;
  }
  d.originalText_ = std::move(*text);
  d.now_ = d.original_;
  return d;
}

// `original_` stays a null value, so Changed() is true from the start until MarkSaved.
SceneDocument SceneDocument::New(const std::filesystem::path& file, Json objects) {
  SceneDocument d;
  d.file_ = file;
  d.now_ = Json::object();
  d.now_["objects"] = std::move(objects);
  return d;
}

std::string SceneDocument::Text() const {
  if (originalText_.empty()) return WriteFresh(now_);
  return WritePreserving(now_, original_, originalText_);
}

std::string SceneDocument::Write(const std::filesystem::path& to) const { return host::WriteFileWhole(to, Text()); }

void SceneDocument::MarkSaved() {
  // Text() reads both `original_` and `originalText_`, so it must run before `original_` is
  // replaced. The two have to describe the same document, or later saves would copy text from the
  // wrong places.
  originalText_ = Text();
  original_ = now_;
}

// A malformed pointer, such as one without its leading slash, throws inside and also gives null.
// The result points into `now_`, so an edit to the document can leave it dangling.
const Json* SceneDocument::At(const std::string& pointer) const {
  try {
    Json::json_pointer p(pointer);
    return now_.contains(p) ? &now_.at(p) : nullptr;
  } catch (const Json::exception&) {
    return nullptr;
  }
}

namespace {
void ListUnder(const Json& list, const std::string& pointer, int depth, std::vector<ObjectEntry>& out) {
  if (!list.is_array()) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& o = list[i];
    if (!o.is_object()) continue;
    ObjectEntry e;
    // The index counts skipped non-objects too, so the pointer matches the item's real place in
    // the list.
    e.pointer = pointer + "/" + std::to_string(i);
    e.depth = depth;
    if (o.contains("template") && o["template"].is_string()) e.templatePath = o["template"];
    if (o.contains("name") && o["name"].is_string()) e.name = o["name"];
    else if (!e.templatePath.empty()) e.name = std::filesystem::path(e.templatePath).stem().string();
    if (o.contains("tag") && o["tag"].is_string()) e.tag = o["tag"];
    out.push_back(e);
    if (o.contains("children")) ListUnder(o["children"], e.pointer + "/children", depth + 1, out);
  }
}
}  // namespace

std::vector<ObjectEntry> ListObjects(const Json& scene) {
  std::vector<ObjectEntry> out;
  if (scene.is_object() && scene.contains("objects")) ListUnder(scene["objects"], "/objects", 0, out);
  return out;
}

// "/objects/3/children/1" gives the list "/objects/3/children" and index 1. On false, as for a
// pointer ending in a slash, neither output is touched.
bool SplitItemPointer(const std::string& pointer, std::string& listPointer, std::size_t& index) {
  std::size_t slash = pointer.rfind('/');
  if (slash == std::string::npos || slash + 1 >= pointer.size()) return false;
  try {
    index = std::stoul(pointer.substr(slash + 1));
  } catch (...) {
    return false;
  }
  listPointer = pointer.substr(0, slash);
  return true;
}

}  // namespace editor
