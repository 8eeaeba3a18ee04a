#include "editor/preserving_writer.h"

#include <vector>

namespace editor {

namespace {

// Where each value of a JSON text sits: [begin, end) byte offsets, and the same for its members
// (objects: by key, in file order) or items (arrays).
struct Span {
  std::size_t begin = 0, end = 0;
  std::vector<std::string> keys;  // an object's keys, each with its value in `items`
  std::vector<Span> items;

  const Span* Member(const std::string& key) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == key) return &items[i];
    return nullptr;
  }
};

// A scanner over text that nlohmann has already accepted, so it only needs to find extents.
class SpanScanner {
 public:
  explicit SpanScanner(std::string_view text) : t_(text) {}
  Span Value() {
    Skip();
    Span s;
    s.begin = i_;
    if (i_ >= t_.size()) return s;
    char c = t_[i_];
    if (c == '{') {
      ++i_;
      for (;;) {
        Skip();
        if (Peek() == '}') { ++i_; break; }
        std::string key = String();
        Skip();
        ++i_;  // ':'
        Span v = Value();
        s.keys.push_back(std::move(key));
        s.items.push_back(std::move(v));
        Skip();
        if (Peek() == ',') ++i_;
      }
    } else if (c == '[') {
      ++i_;
      for (;;) {
        Skip();
        if (Peek() == ']') { ++i_; break; }
        s.items.push_back(Value());
        Skip();
        if (Peek() == ',') ++i_;
      }
    } else if (c == '"') {
      String();
    } else {
      while (i_ < t_.size() && std::string_view(",]} \t\r\n").find(t_[i_]) == std::string_view::npos) ++i_;
    }
    s.end = i_;
    return s;
  }

 private:
  char Peek() const { return i_ < t_.size() ? t_[i_] : '\0'; }
  void Skip() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
  }
  // The raw key text is parsed by nlohmann, which knows every escape.
  std::string String() {
    std::size_t start = i_++;
    while (i_ < t_.size() && t_[i_] != '"') i_ += t_[i_] == '\\' ? 2 : 1;
    ++i_;
    return Json::parse(t_.substr(start, i_ - start)).get<std::string>();
  }
  std::string_view t_;
  std::size_t i_ = 0;
};

void Indent(std::string& out, int depth) {
  out += '\n';
  out.append(static_cast<std::size_t>(depth), ' ');
}

// A dumped value placed at `depth`: its inner lines shifted right to sit under its key.
void AppendDumped(std::string& out, const Json& v, int depth) {
  std::string text = v.dump(1);
  for (char c : text) {
    out += c;
    if (c == '\n') out.append(static_cast<std::size_t>(depth), ' ');
  }
}

class Writer {
 public:
  explicit Writer(std::string_view text) : text_(text) {}

  void Write(std::string& out, const Json& now, const Json* before, const Span* span, int depth) {
    if (before && span && now == *before) {
      out.append(text_.substr(span->begin, span->end - span->begin));
      return;
    }
    const bool sameKind = before && span && before->type() == now.type();
    if (now.is_object() && !now.empty()) {
      out += '{';
      bool first = true;
      for (auto it = now.begin(); it != now.end(); ++it) {
        if (!first) out += ',';
        first = false;
        Indent(out, depth + 1);
        out += Json(it.key()).dump();
        out += ": ";
        const Json* b = nullptr;
        const Span* s = nullptr;
        if (sameKind && before->contains(it.key())) {
          b = &(*before)[it.key()];
          s = span->Member(it.key());
        }
        Write(out, it.value(), b, s, depth + 1);
      }
      Indent(out, depth);
      out += '}';
    } else if (now.is_array() && !now.empty()) {
      out += '[';
      std::vector<bool> used(sameKind ? before->size() : 0, false);
      for (std::size_t i = 0; i < now.size(); ++i) {
        if (i) out += ',';
        Indent(out, depth + 1);
        const Json* b = nullptr;
        const Span* s = nullptr;
        if (sameKind) {
          // An item that moved (one before it was inserted or removed) keeps its text; one
          // that changed is written over the item in its place.
          std::size_t match = MatchItem(now[i], *before, i, used);
          if (match < before->size() && match < span->items.size()) {
            used[match] = true;
            b = &(*before)[match];
            s = &span->items[match];
          }
        }
        Write(out, now[i], b, s, depth + 1);
      }
      Indent(out, depth);
      out += ']';
    } else {
      AppendDumped(out, now, depth);
    }
  }

 private:
  static std::size_t MatchItem(const Json& item, const Json& before, std::size_t place, const std::vector<bool>& used) {
    if (place < before.size() && !used[place] && before[place] == item) return place;
    for (std::size_t j = 0; j < before.size(); ++j)
      if (!used[j] && before[j] == item) return j;
    return place < before.size() && !used[place] ? place : before.size();
  }
  std::string_view text_;
};

}  // namespace

std::string WritePreserving(const Json& now, const Json& before, std::string_view beforeText) {
  SpanScanner scanner(beforeText);
  Span root = scanner.Value();
  std::string out;
  Writer(beforeText).Write(out, now, &before, &root, 0);
  // Whatever followed the document (its final newline) stays.
  out.append(beforeText.substr(root.end));
  return out;
}

std::string WriteFresh(const Json& value) { return value.dump(1) + "\n"; }

}  // namespace editor
