#pragma once
// The stored settings: a persistent key-value store of ints and floats, kept as
// JSON in "<config>/settings.json" as {"key": {"int": 3}, "other": {"float": 0.5}}.
// A key holds one typed value; an int reads as a float too, a float as an int gives the
// fallback. Every change is written at once, whole, through a temporary file and a rename.
// A file that is not a JSON object is moved aside to "settings.json.damaged-<time>", logged,
// and the store starts empty; a bad entry is logged and left out, the good ones kept, and
// the file copied aside under the same kind of name before a write drops the bad entry.
// A file this process may not read is left alone and not written over. Temporary files of a
// killed write are removed when the store is made.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace host {

class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path configDir);

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  // A float that is not finite, or a key that is not UTF-8, cannot be stored in
  // JSON: it is refused with a log line and the old value stays.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  bool HasKey(const std::string& key) const;
  void DeleteAll();

  const std::filesystem::path& FilePath() const { return file_; }

 private:
  using Value = std::variant<int, float>;
  void Set(const std::string& key, Value value);
  void Load();
  void Write() const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace host
