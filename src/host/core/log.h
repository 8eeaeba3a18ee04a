#pragma once
// The host log: informational lines, written to stderr and kept for tests to read.
#include <functional>
#include <string>
#include <vector>

namespace host {

class Log {
 public:
  static void Info(const std::string& line);
  static void Error(const std::string& line);
  // Lines written since the last Clear(), for tests.
  static const std::vector<std::string>& Lines();
  static void Clear();
  static bool Contains(const std::string& text);
  static void SetEcho(bool echo);  // print to stderr (default true)
  static bool Echo();
};

}  // namespace host
