#pragma once
// One JSON object of a controller or clip file, read through the content's field reader so that
// its problems read like every other file's ("file: /pointer: what is wrong").
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "host/content/json_fields.h"

namespace host {

class JsonPiece {
 public:
  JsonPiece(const nlohmann::json& j, std::string file, std::string pointer, Problems& problems);

  // False (and a problem) when the piece is not a JSON object.
  bool IsObject();
  // The member, or none; marks it as read.
  const nlohmann::json* Has(const char* name);
  void Bad(const char* member, const std::string& message);
  // A number member in [min, max]; a value outside leaves `out` alone and is a problem.
  void Number(const char* name, float& out, float min, float max);
  // The i-th element of the array member `list`.
  JsonPiece Child(const char* list, std::size_t i);
  // A member through the content's field reader (its kind checked), when present.
  template <class T>
  void Field(const char* name, T& v) {
    seen_.insert(name);
    reader_.Field(name, v);
  }
  // Reports members that nothing read (typos); "comment" is always allowed.
  void Done();

  const nlohmann::json& json;
  std::string file, pointer;
  Problems& problems;

 private:
  JsonFieldReader reader_;
  std::set<std::string> seen_;
};

}  // namespace host
