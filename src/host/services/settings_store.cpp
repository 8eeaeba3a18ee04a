/*
 * Holds typed settings in a map in memory and mirrors that map to one JSON file. The constructor
 * loads the file once, and the getters then read only the map. Both setters go through Set, which
 * checks the key, changes the map and has Write store the whole map again. Load fills the map
 * entry by entry, so a file with some bad entries still yields the others.
 */
#include "host/services/settings_store.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/core/json_error.h"
#include "host/core/log.h"
#include "host/core/math.h"
#include "host/services/durable_file.h"

namespace host {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One member of the file, or nullopt with `why` filled when it has the wrong shape.
std::optional<std::variant<int, float>> ParseEntry(const json& entry, std::string& why) {
  // Exactly one member, so an entry holding both "int" and "float" is refused rather than one
  // being preferred.
  if (!entry.is_object() || entry.size() != 1) {
    why = "is not an object with one member \"int\" or \"float\"";
    return std::nullopt;
  }
  if (auto it = entry.find("int"); it != entry.end()) {
    // The parser types 3.0 as a float, so {"int": 3.0} is refused just like 2.5.
    if (it->is_number_integer()) {
      auto v = it->get<long long>();
      // Large unsigned numbers are compared as unsigned: 18446744073709551615 read as a long long
      // would become -1 and seem to fit.
      bool fits = it->is_number_unsigned()
                      ? it->get<unsigned long long>() <= std::numeric_limits<int>::max()
                      : v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
      if (fits) return static_cast<int>(v);
    }
    why = "has an \"int\" that is not a whole number in the range of int";
    return std::nullopt;
  }
  if (auto it = entry.find("float"); it != entry.end()) {
    if (it->is_number()) {
      // The parser accepts doubles, and a double can be too large for a float: 1e39 becomes
      // infinite here and is refused. A whole number passes, so {"float": 1} gives 1.0.
      float f = it->get<float>();
      if (std::isfinite(f)) return f;
    }
    why = "has a \"float\" that is not a finite number";
    return std::nullopt;
  }
  why = "is not an object with one member \"int\" or \"float\"";
  return std::nullopt;
}

}  // namespace

SettingsStore::SettingsStore(fs::path configDir) : file_(std::move(configDir) / "settings.json") {
  // Clears the whole folder of the settings file, before the file is read.
  RemoveStaleTemporaries(file_.parent_path());
  Load();
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A whole number is a number too: a size stored as 1 reads as 1.0.
  if (const int* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return std::get<float>(it->second);
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }

void SettingsStore::SetFloat(const std::string& key, float value) {
  // JSON has no form for NaN or infinity, so such a value could not survive a reload.
  if (!std::isfinite(value)) {
    Log::Error("settings: " + key + " not stored: the value is not a finite number");
    return;
  }
  Set(key, value);
}

void SettingsStore::Set(const std::string& key, Value value) {
  // A trial dump, as the library checks UTF-8 only when it writes. Once in the map, a bad key
  // would make the dump in Write throw at every later change, whichever key was being set.
  try {
    (void)json(key).dump();
  } catch (const json::type_error&) {
    Log::Error("settings: a key that is not UTF-8 was not stored");
    return;
  }
  // Replaces the type along with the value: after SetFloat on a key that held an int, GetInt gives
  // its fallback.
  values_[key] = value;
  Write();
}

void SettingsStore::DeleteAll() {
  values_.clear();
  // The file stays, holding an empty object.
  Write();
}

void SettingsStore::Write() const {
  // Made an object explicitly, because a default json is null: an empty map would be written as
  // "null", which Load rejects as not an object.
  json root = json::object();
  // The member name records the type, so a float of 1 comes back as a float. A float handed to
  // json directly would widen to a double, and 0.1 would print as 0.10000000149011612.
  for (const auto& [key, value] : values_) {
    if (std::holds_alternative<int>(value))
      root[key] = {{"int", std::get<int>(value)}};
    else
      root[key] = {{"float", host::ShortestDecimal(std::get<float>(value))}};
  }
  // Changes stay in memory if the write fails, and the next change tries again.
  if (IsReadDenied(file_)) {
    Log::Error("settings: " + file_.string() + " not written: the file there cannot be read, so it is not replaced");
    return;
  }
  std::string error = WriteFileWhole(file_, root.dump(2) + "\n");
  if (!error.empty()) Log::Error("settings: " + error);
}

void SettingsStore::Load() {
  std::error_code ec;
  // No file yet means no settings, which is not worth a log line.
  if (fs::status(file_, ec).type() == fs::file_type::not_found) return;
  if (IsReadDenied(file_)) {
    Log::Error("settings: " + file_.string() + " cannot be read: permission denied; left in place, "
               "starting with no settings");
    return;
  }

  std::string problem, why;
  std::optional<std::string> text = ReadFileWhole(file_, &why);
  json root;
  if (!text) {
    problem = "cannot be read: " + why;
  } else {
    try {
      root = json::parse(*text);
      // Valid JSON such as [1, 2] has no keys to read settings from, so it is treated like a
      // damaged file.
      if (!root.is_object()) problem = "is not a JSON object";
    } catch (const json::exception& e) {
      // Syntax, and numbers beyond the range of a double.
      problem = "is not valid JSON (" + JsonErrorText(e) + ")";
    }
  }
  if (!problem.empty()) {
    if (std::optional<fs::path> moved = MoveAsideDamaged(file_))
      Log::Error("settings: " + file_.string() + " " + problem + "; moved aside to " + moved->string() +
                 "; starting with no settings");
    else
      Log::Error("settings: " + file_.string() + " " + problem + "; starting with no settings");
    // The map is still empty here, so every getter gives its fallback until something is set.
    return;
  }

  // One bad entry costs only itself; the file is copied aside before a write drops it.
  std::vector<std::string> bad;
  // With {"a": {"int": 3}, "b": {"int": 2.5}}, "a" is stored and "b" goes on the list of bad
  // entries.
  for (const auto& [key, entry] : root.items()) {
    std::string entryWhy;
    if (std::optional<Value> value = ParseEntry(entry, entryWhy)) values_[key] = *value;
    else bad.push_back("field \"" + key + "\" " + entryWhy);
  }
  if (bad.empty()) return;
  // One copy serves all the bad entries, and it is made before the log lines so that they can name
  // it.
  std::optional<fs::path> copy = CopyAsideDamaged(file_);
  for (const std::string& line : bad)
    Log::Error("settings: " + file_.string() + ": " + line + "; left out" +
               (copy ? "; the file is kept at " + copy->string() : std::string()));
}

}  // namespace host
