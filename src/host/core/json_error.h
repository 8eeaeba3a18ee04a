#pragma once
// The reason in a JSON library exception, without its "[json.exception.parse_error.101] " code:
// "parse error at line 3, column 5: syntax error while parsing object key - ...".
#include <string>

#include <nlohmann/json.hpp>

namespace host {

inline std::string JsonErrorText(const nlohmann::json::exception& e) {
  std::string text = e.what();
  if (!text.empty() && text[0] == '[')
    if (std::size_t close = text.find("] "); close != std::string::npos) text.erase(0, close + 2);
  return text;
}

}  // namespace host
