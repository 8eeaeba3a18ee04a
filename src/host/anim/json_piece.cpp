/*
 * Wraps one JSON value while its members are read, adding mistakes to a shared problem list under
 * the value's pointer. Readers ask for members by name and step into lists with Child. Done must
 * come after the last request, as it reports the members not asked for, except "comment".
 */
#include "host/anim/json_piece.h"

#include <cstdio>

namespace host {

namespace {
// Controller and clip files name other files by path, never objects, templates or layers.
NoRefs g_noRefs;
}  // namespace

JsonPiece::JsonPiece(const nlohmann::json& j, std::string f, std::string p, Problems& probs)
    : json(j), file(std::move(f)), pointer(std::move(p)), problems(probs), reader_(j, file, pointer, g_noRefs, probs) {}

bool JsonPiece::IsObject() {
  if (json.is_object()) return true;
  problems.Add(file, pointer, "must be a JSON object");
  return false;
}

const nlohmann::json* JsonPiece::Has(const char* name) {
  if (!json.is_object()) return nullptr;
  auto it = json.find(name);
  seen_.insert(name);
  return it == json.end() ? nullptr : &*it;
}

void JsonPiece::Bad(const char* member, const std::string& message) {
  problems.Add(file, pointer + "/" + PointerToken(member), message);
}

// Both bounds are allowed. A missing, unreadable or out-of-range member leaves `out` as it was,
// and a missing one is not reported.
void JsonPiece::Number(const char* name, float& out, float min, float max) {
  const nlohmann::json* j = Has(name);
  if (!j) return;
  float v = out;
  std::size_t before = problems.list().size();
  Field(name, v);
  if (problems.list().size() != before) return;
  if (v < min || v > max) {
    char range[64];
    std::snprintf(range, sizeof range, "must be from %g to %g", min, max);
    Bad(name, range);
    return;
  }
  out = v;
}

void JsonPiece::Done() {
  if (!json.is_object()) return;
  for (auto& [k, v] : json.items())
    if (!seen_.count(k) && k != "comment") Bad(k.c_str(), "is not a member here");
}

// Checks neither `list` nor `i`: callers first make sure the member is an array and stay within
// its size.
JsonPiece JsonPiece::Child(const char* list, std::size_t i) {
  return JsonPiece(json[list][i], file, pointer + "/" + PointerToken(list) + "/" + std::to_string(i), problems);
}

}  // namespace host
