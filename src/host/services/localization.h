#pragma once
// The translation tables: one JSON file per language in a folder ("en.json", "de.json"), the
// languages the game offers listed in order in "languages.json". A table is
//   { "tokens": { "dogName": "Rex" }, "entries": { "menu.play": { "text": "Play" } } }
// An entry's payload is what it holds: a text, or (for kinds the game does not read) nothing.
// The language is the player's choice in the settings ("language": the index in
// languages.json), else the first of the system's preferred locales that has a table, else
// English. A change of language hands every enabled localized component its entry again.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/core/ref.h"

namespace host {

class LocalizedComponent;
class SettingsStore;

struct TranslationEntry {
  std::optional<std::string> text;
};

struct LanguageTable {
  std::string code;  // "en"
  std::string name;  // what a language choice shows: "English"
  std::map<std::string, std::string> tokens;
  std::map<std::string, TranslationEntry> entries;
};

class Localization {
 public:
  static constexpr const char* kLanguageKey = "language";
  static constexpr const char* kFallbackLanguage = "en";

  // What is wrong with a table: the file (under the folder), a JSON pointer, what is wrong.
  using ProblemSink = std::function<void(const std::string& file, const std::string& pointer, const std::string& what)>;
  // Loads the tables; a damaged file or entry is reported (by default, logged) with the field
  // at fault and left out. `settings` (optional) holds and remembers the player's choice.
  Localization(const std::filesystem::path& folder, SettingsStore* settings, ProblemSink problems = {});
  // For tests: tables made in code.
  Localization(std::vector<LanguageTable> tables, SettingsStore* settings);

  // Picks the language at start-up: `forced` (a command-line choice, not remembered), else
  // the setting, else `preferredLocales` ("de_AT", "fr"), else English.
  void Choose(const std::string& forced, const std::vector<std::string>& preferredLocales);
  // Switches to `code`, remembering it in the settings when asked, and re-delivers every
  // entry. An unknown language is refused with a log line.
  bool SetLanguage(const std::string& code, bool remember = true);
  const std::string& Language() const { return language_; }
  const std::vector<LanguageTable>& Tables() const { return tables_; }
  const LanguageTable* Table(const std::string& code) const;

  // The entry in the current language, or none (logged once per name and language).
  const TranslationEntry* Find(const std::string& name);
  // The entry's text, tokens formatted; `fallback` when there is none (or `name` is empty).
  std::string TextOr(const std::string& name, const std::string& fallback);
  // Replaces each {token} with its value: set in code, else the table's; unknown ones stay.
  std::string Format(const std::string& text) const;
  void SetToken(const std::string& name, const std::string& value);

  // Reads the tables again from their folder (they changed) and hands every localized
  // component its entry anew. Tables made in code stay as they are.
  void ReloadTables();

  // Localized components while they are enabled.
  void Attach(LocalizedComponent& c);
  void Detach(LocalizedComponent& c);

 private:
  void Redeliver();
  std::filesystem::path folder_;
  std::vector<LanguageTable> tables_;
  SettingsStore* settings_ = nullptr;
  std::string language_ = kFallbackLanguage;
  bool chosen_ = false;
  std::map<std::string, std::string> tokens_;
  std::set<std::pair<std::string, std::string>> reportedMissing_;
  std::vector<Ref<LocalizedComponent>> attached_;
};

// The language part of a locale name ("de_AT.UTF-8" -> "de"), in lower case.
std::string LocaleLanguage(const std::string& locale);

}  // namespace host
