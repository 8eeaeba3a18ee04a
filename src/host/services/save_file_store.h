#pragma once
// The save-file store: JSON records kept under an identifier, one file each,
// directly in the data folder. A record is written as compact UTF-8 JSON to a
// temporary file that is then renamed over the old one, so a crash leaves
// either the old record or the new one. A file that cannot be read is moved
// aside to "<identifier>.damaged-<time>" and never overwritten or deleted; a file this
// process may not read is left in place and not saved over. Temporary files that a killed
// save left behind are removed when the store is made.
//
// One store at a time writes a data folder: the store holds a lock on the folder while it
// lives. A second store on the same folder (a second copy of the game) logs one line, reads
// the records and saves nothing, so it can never write over the first copy's progress.
//
// The store has an encoding option for ciphered files; it is off and cannot be
// turned on, so a pass phrase given to Save has no effect on the file.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

class SaveFileStore {
 public:
  explicit SaveFileStore(std::filesystem::path dataDir);
  ~SaveFileStore();
  SaveFileStore(const SaveFileStore&) = delete;
  SaveFileStore& operator=(const SaveFileStore&) = delete;

  // False when another store holds the data folder: Save, KeepCopy and Erase then do nothing.
  bool writable() const { return writable_; }

  // Writes `record` to PathOf(identifier). Returns false and logs when the
  // identifier is not a plain file name or the file cannot be written; the
  // previous file is then left as it was.
  bool Save(const std::string& identifier, const nlohmann::json& record,
            const std::string& passPhrase = {});
  // The same for a record whose members must keep their order in the file.
  bool Save(const std::string& identifier, const nlohmann::ordered_json& record,
            const std::string& passPhrase = {});

  // The record saved under `identifier`, or nullopt when there is none, when
  // the identifier is refused, or when the file was damaged (it is then moved
  // aside and the log names its new path).
  std::optional<nlohmann::json> Load(const std::string& identifier);

  // Copies the file of `identifier` aside under a damaged file's name, leaving it in place,
  // and logs where: for a record that parsed but could be read only in part, before the next
  // Save writes over what was not understood. nullopt when there was nothing to copy.
  std::optional<std::filesystem::path> KeepCopy(const std::string& identifier);

  // Removes the file of `identifier`, its damaged copies and the temporary files of its killed
  // saves. Nothing else in the data folder is touched: no folder, no link, no other file.
  void Erase(const std::string& identifier);

  // The file of `identifier`; an empty path when the identifier is refused.
  std::filesystem::path PathOf(const std::string& identifier) const;

  // A plain file name that cannot reach outside the data folder or onto a
  // moved-aside damaged file: not empty, not "." or "..", no '/', '\\' or NUL,
  // and no ".damaged".
  static bool IsValidIdentifier(const std::string& identifier);

 private:
  template <class Json>
  bool SaveRecord(const std::string& identifier, const Json& record);

  // Takes the data folder's lock unless it is held already, making the folder first when
  // `create`; false when another store holds it.
  bool HoldFolder(bool create);

  std::filesystem::path dataDir_;
  int lockFd_ = -1;
  bool writable_ = true;
};

}  // namespace host
