/*
 * Collects characters into a piece until a delimiter matches, then stores the piece and jumps past
 * the delimiter.
 */
#include "game/story/delimited_text.h"

namespace game {

std::vector<std::string> SplitAtDelimiters(const std::string& text, const std::vector<std::string>& delimiters) {
  std::vector<std::string> pieces;
  std::string piece;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string* hit = nullptr;
    // List order matters: with "-" before "->", the text "a->b" gives "a" and ">b".
    for (const std::string& d : delimiters)
      if (!d.empty() && text.compare(i, d.size(), d) == 0) {
        hit = &d;
        break;
      }
    if (!hit) {
      piece += text[i++];
      continue;
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    // A moved-from string has unspecified content.
    piece.clear();
    i += hit->size();
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace game
