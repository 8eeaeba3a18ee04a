/*
 * Scans a JSON text by hand to tell where things stand in it. One recursive walker carries a
 * cursor through the text and builds each value's pointer on the way down; the position lookup and
 * the check for repeated keys run the same walk and read different results from it. The walker
 * checks no syntax, so it relies on the text being valid JSON.
 */
#include "host/content/json_text.h"

#include <set>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"

namespace host {

namespace {

// Deeper texts are walked no further; the readers refuse them on their own.
constexpr int kMaxDepth = 256;

// Walks a valid JSON text value by value, keeping the pointer of each, to find where one
// starts and the first key that an object gives twice.
class TextWalker {
 public:
  TextWalker(const std::string& text, const std::string* target) : t_(text), target_(target) {}

  void Walk() { Value("", 0); }
  std::optional<std::size_t> found;
  std::string duplicate;

 private:
  bool Space(char c) const { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  void SkipSpace() {
    while (i_ < t_.size() && Space(t_[i_])) ++i_;
  }
  bool At(char c) const { return i_ < t_.size() && t_[i_] == c; }

  // Expects the cursor on the opening quote and leaves it after the closing one. A backslash skips
  // two bytes, so an escaped quote does not end the string.
  std::string String() {
    const std::size_t start = i_++;
    while (i_ < t_.size() && t_[i_] != '"') i_ += t_[i_] == '\\' ? 2 : 1;
    ++i_;
    try {
      return nlohmann::json::parse(t_.substr(start, i_ - start)).get<std::string>();
    } catch (const nlohmann::json::exception&) {
      return {};
    }
  }

  void Value(const std::string& pointer, int depth) {
    SkipSpace();
    if (target_ && !found && pointer == *target_) found = i_;
    // Moving the cursor to the end stops the loops of all enclosing values too, so one value past
    // the limit ends the whole walk.
    if (i_ >= t_.size() || depth > kMaxDepth) {
      i_ = t_.size();
      return;
    }
    const char c = t_[i_];
    if (c == '{' || c == '[') {
      const bool object = c == '{';
      const char close = object ? '}' : ']';
      std::set<std::string> keys;
      ++i_;
      SkipSpace();
      for (std::size_t n = 0; i_ < t_.size() && !At(close); ++n) {
        std::string next = pointer + "/" + std::to_string(n);
        if (object) {
          SkipSpace();
          const std::size_t at = i_;
          std::string key = String();
          if (!keys.insert(key).second && duplicate.empty())
            duplicate = LineColumnAt(t_, at) + ": the key \"" + key + "\" is given twice in one object";
          SkipSpace();
          ++i_;  // the colon
          next = pointer + "/" + PointerToken(key);
        }
        Value(next, depth + 1);
        SkipSpace();
        if (At(',')) ++i_;
        SkipSpace();
      }
      ++i_;
    } else if (c == '"') {
      String();
    } else {
      while (i_ < t_.size() && !Space(t_[i_]) && t_[i_] != ',' && t_[i_] != ']' && t_[i_] != '}') ++i_;
    }
  }

  const std::string& t_;
  const std::string* target_;
  std::size_t i_ = 0;
};

}  // namespace

std::string LineColumnAt(const std::string& text, std::size_t offset) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<std::size_t> OffsetOf(const std::string& text, const std::string& pointer) {
  TextWalker walker(text, &pointer);
  walker.Walk();
  return walker.found;
}

std::string StrictJsonProblem(const std::string& text) {
  // The NUL is looked for first because the walk needs valid JSON, which the text need not be past
  // that byte.
  if (std::size_t nul = text.find('\0'); nul != std::string::npos)
    return LineColumnAt(text, nul) + ": a NUL byte; nothing may follow the document";
  TextWalker walker(text, nullptr);
  walker.Walk();
  return walker.duplicate;
}

}  // namespace host
