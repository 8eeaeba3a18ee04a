/*
 * Compares the translation names used in content with the language tables, and those tables with
 * the English one. The tables are loaded first, with a callback that puts their own problems in
 * the same list; then the uses are gathered from the JSON files, and two passes report what is
 * missing.
 */
#include "host/content/translation_check.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content/checker.h"
#include "host/content/problems.h"
#include "host/services/localization.h"

namespace host {
namespace {

// One place that asks for a translation; `pointer` leads to the value itself, so a problem can be
// shown where the name is written.
struct Use {
  std::string file, pointer, name;
};

// Walks with a stack of its own: a hostile file may nest deeper than the call stack goes.
void CollectUses(const nlohmann::json& root, const std::string& file, std::vector<Use>& out) {
  std::vector<std::pair<const nlohmann::json*, std::string>> todo{{&root, ""}};
  while (!todo.empty()) {
    // The entry is moved out before pop_back destroys it. The last one pushed is taken first, so
    // uses need not come out in file order.
    auto [j, ptr] = std::move(todo.back());
    todo.pop_back();
    if (j->is_object()) {
      for (auto& [k, v] : j->items()) {
        std::string at = ptr + "/" + PointerToken(k);
        // An empty name asks for nothing and is skipped. A "translationName" that holds an object
        // or array is walked like any other key.
        if (k == "translationName" && v.is_string() && !v.get<std::string>().empty())
          out.push_back({file, at, v.get<std::string>()});
        else if (v.is_structured()) todo.emplace_back(&v, at);
      }
    } else if (j->is_array()) {
      for (std::size_t i = 0; i < j->size(); ++i)
        if ((*j)[i].is_structured()) todo.emplace_back(&(*j)[i], ptr + "/" + std::to_string(i));
    }
  }
}

}  // namespace

void CheckTranslations(const std::filesystem::path& dir, Problems& problems) {
  if (!std::filesystem::exists(dir / "i18n" / "languages.json")) return;
  Localization tables(dir / "i18n", nullptr, [&](const std::string& file, const std::string& pointer, const std::string& what) {
    problems.Add("i18n/" + file, pointer, what);
  });
  std::vector<Use> uses;
  for (const char* sub : {"scenes", "examples", "templates"})
    for (const std::string& rel : JsonFilesUnder(dir, sub)) {
      std::ifstream in(dir / rel);
      nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      if (!j.is_discarded()) CollectUses(j, rel, uses);  // a damaged file is reported elsewhere
    }
  // Reports once per use and language: a name missing from two tables gives two problems at the
  // same pointer.
  for (const Use& use : uses)
    for (const LanguageTable& t : tables.Tables())
      if (!t.entries.count(use.name))
        problems.Add(use.file, use.pointer, "the translation \"" + use.name + "\" is not in i18n/" + t.code + ".json");
  const LanguageTable* english = tables.Table(Localization::kFallbackLanguage);
  if (!english) {
    problems.Add("i18n/languages.json", "/languages", "has no English table (en), the language of last resort");
    return;
  }
  // The comparison runs one way: names that a table has beyond the English ones are not reported
  // here.
  for (const LanguageTable& t : tables.Tables())
    for (const auto& [name, entry] : english->entries)
      if (!t.entries.count(name))
        problems.Add("i18n/" + t.code + ".json", "/entries", "has no \"" + name + "\", which en.json has");
}

}  // namespace host
