/*
 * Loads one table of texts per language and hands the chosen language's entries to the attached
 * components. The constructor reads languages.json and the tables it lists, Choose picks the
 * starting language, and SetLanguage switches it. A switch, a changed token or a reload ends in
 * Redeliver, which makes the components refresh; texts are looked up through Find and filled in by
 * Format. The order of the tables matters, because the setting stores a language as its position
 * among them.
 */
#include "host/services/localization.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "host/core/log.h"
#include "host/services/durable_file.h"
#include "host/services/localized_component.h"
#include "host/services/settings_store.h"

namespace host {
namespace {

using nlohmann::json;

using Sink = Localization::ProblemSink;

// Turns both an unreadable file and bad JSON into a reported problem and nullopt. The top level
// must be an object, since the callers look up members in it.
std::optional<json> ReadJson(const std::filesystem::path& file, const Sink& Problem) {
  std::optional<std::string> bytes = ReadFileWhole(file);
  if (!bytes) {
    Problem(file.filename().string(), "", "cannot be read");
    return std::nullopt;
  }
  json j = json::parse(*bytes, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Problem(file.filename().string(), "", "is not a JSON object");
    return std::nullopt;
  }
  return j;
}

// A table keeps every good entry; a bad one is logged and left out.
std::optional<LanguageTable> ReadTable(const std::filesystem::path& path, std::string code, std::string name,
                                       const Sink& Problem) {
  std::optional<json> j = ReadJson(path, Problem);
  if (!j) return std::nullopt;
  const std::string file = path.filename().string();
  LanguageTable t{std::move(code), std::move(name), {}, {}};
  if (auto it = j->find("tokens"); it != j->end()) {
    if (!it->is_object()) Problem(file, "/tokens", "is not an object");
    else
      for (auto& [k, v] : it->items()) {
        if (v.is_string()) t.tokens[k] = v.get<std::string>();
        else Problem(file, "/tokens/" + k, "is not a string");
      }
  }
  auto entries = j->find("entries");
  // Without entries the table is still returned, with its tokens, so the language can be chosen.
  if (entries == j->end() || !entries->is_object()) {
    Problem(file, "/entries", "is missing or not an object");
    return t;
  }
  for (auto& [k, v] : entries->items()) {
    if (!v.is_object()) {
      Problem(file, "/entries/" + k, "is not an object");
      continue;
    }
    TranslationEntry e;
    if (auto text = v.find("text"); text != v.end()) {
      if (text->is_string()) e.text = text->get<std::string>();
      else Problem(file, "/entries/" + k + "/text", "is not a string");
    }
    // An entry without a text string is stored too: Find then succeeds and TextOr gives its
    // fallback.
    t.entries[k] = std::move(e);
  }
  return t;
}

}  // namespace

// Cuts a system locale down to its language, in lower case: "pt_BR.UTF-8" stops at '_' and gives
// "pt".
std::string LocaleLanguage(const std::string& locale) {
  std::string out;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

Localization::Localization(const std::filesystem::path& folder, SettingsStore* settings, ProblemSink Problem)
    : folder_(folder), settings_(settings) {
  if (!Problem)
    Problem = [folder](const std::string& file, const std::string& pointer, const std::string& what) {
      Log::Error("Translations: " + (folder / file).string() + ": " + pointer + ": " + what);
    };
  std::filesystem::path path = folder / "languages.json";
  const std::string list = "languages.json";
  // A content folder without translations (a test's) shows every text as its name.
  if (!std::filesystem::exists(path)) {
    Log::Info("No translations in " + folder.string());
    return;
  }
  std::optional<json> j = ReadJson(path, Problem);
  auto langs = j ? j->find("languages") : json::iterator{};
  if (!j || langs == j->end() || !langs->is_array()) {
    if (j) Problem(list, "/languages", "is missing or not a list");
    return;
  }
  for (std::size_t i = 0; i < langs->size(); ++i) {
    const json& l = (*langs)[i];
    std::string at = "/languages/" + std::to_string(i);
    if (!l.is_object() || !l.contains("code") || !l["code"].is_string()) {
      Problem(list, at + "/code", "is missing or not a string");
      continue;
    }
    std::string code = l["code"].get<std::string>();
    // The code serves as the name when the list gives none or a bad one.
    std::string name = code;
    if (auto n = l.find("name"); n != l.end()) {
      if (n->is_string()) name = n->get<std::string>();
      else Problem(list, at + "/name", "is not a string");
    }
    // The code names a file: only a plain language code is taken.
    if (code.empty() || !std::all_of(code.begin(), code.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
      Problem(list, at + "/code", "is not a language code");
      continue;
    }
    // A language whose table cannot be read is skipped, so positions in tables_ count only the
    // tables that loaded.
    if (auto t = ReadTable(folder / (code + ".json"), code, name, Problem)) tables_.push_back(std::move(*t));
  }
}

// Leaves folder_ empty, which makes ReloadTables do nothing.
Localization::Localization(std::vector<LanguageTable> tables, SettingsStore* settings)
    : tables_(std::move(tables)), settings_(settings) {}

// The pointer is into tables_ and is good only until the tables are replaced.
const LanguageTable* Localization::Table(const std::string& code) const {
  for (const LanguageTable& t : tables_)
    if (t.code == code) return &t;
  return nullptr;
}

// Tries the forced language, the stored one, the preferred locales in order and then the fallback.
// None of these is remembered, so an automatic choice never overwrites the player's setting.
void Localization::Choose(const std::string& forced, const std::vector<std::string>& preferredLocales) {
  if (!forced.empty() && SetLanguage(forced, false)) return;
  if (settings_ && settings_->HasKey(kLanguageKey)) {
    // A stored position may be out of range when the list of languages has shrunk; it is then
    // logged and the locales decide.
    int i = settings_->GetInt(kLanguageKey, -1);
    if (i >= 0 && i < static_cast<int>(tables_.size())) {
      SetLanguage(tables_[i].code, false);
      return;
    }
    Log::Info("The stored language " + std::to_string(i) + " is not one the game has");
  }
  for (const std::string& locale : preferredLocales)
    if (Table(LocaleLanguage(locale))) {
      SetLanguage(LocaleLanguage(locale), false);
      return;
    }
  SetLanguage(kFallbackLanguage, false);
}

bool Localization::SetLanguage(const std::string& code, bool remember) {
  const LanguageTable* t = Table(code);
  if (!t) {
    Log::Info("No translations for the language '" + code + "'");
    return false;
  }
  // Stored before the early return below, so picking the language already in use still records it.
  // The number is the position in tables_: reordering languages.json changes what a stored one
  // means.
  if (remember && settings_) settings_->SetInt(kLanguageKey, static_cast<int>(t - tables_.data()));
  // Until chosen_ is set, the first choice goes through even if it equals the initial language_,
  // so that components get their first delivery.
  if (code == language_ && chosen_) return true;
  chosen_ = true;
  language_ = code;
  Log::Info("Language: " + code);
  Redeliver();
  return true;
}

const TranslationEntry* Localization::Find(const std::string& name) {
  if (const LanguageTable* t = Table(language_)) {
    auto it = t->entries.find(name);
    if (it != t->entries.end()) return &it->second;
  }
  // insert tells whether the pair is new, so a missing name is logged once per language however
  // often it is asked for.
  if (reportedMissing_.insert({language_, name}).second)
    Log::Info("No translation '" + name + "' in the language '" + language_ + "'");
  return nullptr;
}

// An empty name goes straight to the fallback without being logged as missing. The fallback is
// returned as given, with its tokens not filled in.
std::string Localization::TextOr(const std::string& name, const std::string& fallback) {
  const TranslationEntry* e = name.empty() ? nullptr : Find(name);
  return e && e->text ? Format(*e->text) : fallback;
}

// Replaces each {token} in one pass; inserted values are not searched again, so a value holding
// braces cannot loop. In "Hi {name}!" open is 3 and close is 8, the token is "name", and the scan
// goes on at 9 with "!".
std::string Localization::Format(const std::string& text) const {
  const LanguageTable* t = Table(language_);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('{', i);
    std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
    // No complete pair of braces is left; the rest is copied after the loop.
    if (close == std::string::npos) break;
    out.append(text, i, open - i);
    std::string token = text.substr(open + 1, close - open - 1);
    const std::string* value = nullptr;
    // A value given through SetToken wins over the language table's own token of the same name.
    if (auto it = tokens_.find(token); it != tokens_.end()) value = &it->second;
    else if (t)
      if (auto jt = t->tokens.find(token); jt != t->tokens.end()) value = &jt->second;
    // An unknown token stays in the text with its braces.
    if (value) out += *value;
    else out.append(text, open, close - open + 1);
    i = close + 1;
  }
  out.append(text, std::min(i, text.size()));
  return out;
}

void Localization::SetToken(const std::string& name, const std::string& value) {
  tokens_[name] = value;
  Redeliver();
}

void Localization::Attach(LocalizedComponent& c) {
  // A second entry for the same component would refresh it twice per delivery.
  for (const auto& r : attached_)
    if (r.Is(&c)) return;
  attached_.push_back(&c);
}

void Localization::Detach(LocalizedComponent& c) {
  // Also sweeps out references whose component is gone.
  std::erase_if(attached_, [&c](const Ref<LocalizedComponent>& r) { return r.Is(&c) || !r; });
}

void Localization::ReloadTables() {
  if (folder_.empty()) return;
  // Reads through a temporary object without settings and keeps only its tables. Pointers from
  // Table or Find are invalid after the move.
  Localization fresh(folder_, nullptr);
  tables_ = std::move(fresh.tables_);
  // Names the new tables still lack are to be logged again.
  reportedMissing_.clear();
  // The language stays, unless the new tables lost it: a switch hands out the entries itself.
  if (Table(language_)) Redeliver();
  else SetLanguage(kFallbackLanguage, false);
}

void Localization::Redeliver() {
  // A delivery may enable or disable others: walk a snapshot.
  std::vector<Ref<LocalizedComponent>> snapshot = attached_;
  // A component destroyed by an earlier Refresh gives null here and is skipped; one attached
  // during the walk is not in the snapshot.
  for (const auto& r : snapshot)
    if (LocalizedComponent* c = r.get()) c->Refresh();
}

}  // namespace host
