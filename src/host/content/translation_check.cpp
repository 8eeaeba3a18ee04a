/*
 * Walks each JSON file under scenes, examples and templates and gathers two lists: the names given
 * as translationName, and literal words on objects that nothing translates. Both walks build a
 * JSON pointer as they descend, so a problem can name the exact spot. CheckTranslations runs the
 * walks first, then reports the literal words, holds each gathered name against each language
 * table, and last compares the tables with the English one.
 */
#include "host/content/translation_check.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/content/checker.h"
#include "host/content/problems.h"
#include "host/services/localization.h"

namespace host {
namespace {

// One finding and its place. In the list of uses `name` is a translation name; in the list of
// words it is the literal text itself.
struct Use {
  std::string file, pointer, name;
};

// Walks with a stack of its own: a hostile file may nest deeper than the call stack goes.
void CollectUses(const nlohmann::json& root, const std::string& file, std::vector<Use>& out) {
  std::vector<std::pair<const nlohmann::json*, std::string>> todo{{&root, ""}};
  while (!todo.empty()) {
    // The entry is moved out before the pop, because pop_back destroys it and later emplace_back
    // calls may move the storage.
    auto [j, ptr] = std::move(todo.back());
    todo.pop_back();
    if (j->is_object()) {
      for (auto& [k, v] : j->items()) {
        std::string at = ptr + "/" + PointerToken(k);
        // An empty translationName counts as none given. In
        // {"components":[{"translationName":"Start"}]} the name Start is recorded at
        // /components/0/translationName.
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

bool HasWords(const std::string& text) {
  // One letter is enough: "Wave 3" has words, "3 / 10" has none. The cast matters because isalpha
  // is undefined for negative values, which a plain char can hold.
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// A component that hands its object a translated text (LocalizedText, LocalizedDialogueBox…).
bool Localizes(const nlohmann::json& components) {
  // Also the answer for a template without components, for which the caller passes a null value.
  if (!components.is_array()) return false;
  // One such component covers the whole object. rfind from position 0 can match only at the start,
  // so the type must begin with "Localized".
  for (const auto& c : components)
    if (c.is_object() && (c.contains("translationName") ||
                          (c.value("type", std::string()).rfind("Localized", 0) == 0)))
      return true;
  return false;
}

// Words a player reads that come from content rather than a table: a Text's text, or a
// narration's phrases, on an object that nothing translates. Numbers and symbols pass: they
// are placeholders that code fills in.
void CollectWords(const nlohmann::json& fieldsOf, const std::string& type, const std::string& at,
                  const std::string& file, std::vector<Use>& out) {
  // `fieldsOf` is either a whole component or one entry of an override, and `at` is its pointer. A
  // phrase keeps its own index, so if only the third has words the pointer ends in /phrases/2.
  if (!fieldsOf.is_object()) return;
  if (type == "Text") {
    if (auto t = fieldsOf.find("text"); t != fieldsOf.end() && t->is_string() && HasWords(t->get<std::string>()))
      out.push_back({file, at + "/text", t->get<std::string>()});
  } else if (type == "NarrateScript") {
    if (auto p = fieldsOf.find("phrases"); p != fieldsOf.end() && p->is_array())
      for (std::size_t i = 0; i < p->size(); ++i)
        if ((*p)[i].is_string() && HasWords((*p)[i].get<std::string>()))
          out.push_back({file, at + "/phrases/" + std::to_string(i), (*p)[i].get<std::string>()});
  }
}

void CollectUntranslated(const std::filesystem::path& dir, const nlohmann::json& root, const std::string& file,
                         std::vector<Use>& out) {
  std::vector<std::pair<const nlohmann::json*, std::string>> todo{{&root, ""}};
  while (!todo.empty()) {
    auto [j, ptr] = std::move(todo.back());
    todo.pop_back();
    if (j->is_object()) {
      // Each object is judged by its own component list alone; a translating component on a parent
      // does not cover its children, which the walk reaches separately.
      if (auto c = j->find("components"); c != j->end() && c->is_array() && !Localizes(*c))
        for (std::size_t i = 0; i < c->size(); ++i)
          if ((*c)[i].is_object())
            CollectWords((*c)[i], (*c)[i].value("type", std::string()), ptr + "/components/" + std::to_string(i), file, out);
      // An override changes fields of components that live in the template's file, so whether the
      // object is translated must be looked up there.
      auto o = j->find("override");
      auto t = j->find("template");
      if (o != j->end() && o->is_object() && t != j->end() && t->is_string()) {
        std::ifstream in(dir / t->get<std::string>());
        // With exceptions off, an unreadable or damaged template gives a discarded value. That is
        // no object, so the override's words are then treated as untranslated.
        nlohmann::json tj = nlohmann::json::parse(in, nullptr, false);
        bool localized = tj.is_object() && Localizes(tj.value("components", nlohmann::json()));
        // Keys are component types. An entry that sets a translationName itself is passed over
        // even when the template has nothing that translates.
        for (auto& [type, fields] : o->items())
          if (!localized && !(fields.is_object() && fields.contains("translationName")))
            CollectWords(fields, type, ptr + "/override/" + PointerToken(type), file, out);
      }
      // The override is left out because its keys are types rather than child objects, and the
      // block above deals with it.
      for (auto& [k, v] : j->items())
        if (v.is_structured() && k != "override") todo.emplace_back(&v, ptr + "/" + PointerToken(k));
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
  std::vector<Use> uses, words;
  for (const char* sub : {"scenes", "examples", "templates"})
    for (const std::string& rel : JsonFilesUnder(dir, sub)) {
      std::ifstream in(dir / rel);
      nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
      if (j.is_discarded()) continue;  // a damaged file is reported elsewhere
      CollectUses(j, rel, uses);
      CollectUntranslated(dir, j, rel, words);
    }
  for (const Use& w : words)
    problems.Add(w.file, w.pointer, "shows \"" + w.name + "\", which is in no translation table: give the object a "
                                    "LocalizedText with a translationName, or leave the text empty for the code to fill");
  // One problem per use and table: a name missing from two of three languages is reported twice at
  // the same pointer.
  for (const Use& use : uses)
    for (const LanguageTable& t : tables.Tables())
      if (!t.entries.count(use.name))
        problems.Add(use.file, use.pointer, "the translation \"" + use.name + "\" is not in i18n/" + t.code + ".json");
  // The comparison below dereferences the English table, so without one the check ends here, with
  // the earlier problems already added.
  const LanguageTable* english = tables.Table(Localization::kFallbackLanguage);
  if (!english) {
    problems.Add("i18n/languages.json", "/languages", "has no English table (en), the language of last resort");
    return;
  }
  // Goes one way only: names that another language has and English lacks are not reported. English
  // compared with itself finds nothing.
  for (const LanguageTable& t : tables.Tables())
    for (const auto& [name, entry] : english->entries)
      if (!t.entries.count(name))
        problems.Add("i18n/" + t.code + ".json", "/entries", "has no \"" + name + "\", which en.json has");
}

}  // namespace host
