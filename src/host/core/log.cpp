/*
 * Keeps each logged line in one process-wide list and, while echo is on, also prints it to stderr.
 * Errors are stored without their printed prefix, so Contains() matches the bare text.
 */
#include "host/core/log.h"

#include <cstdio>

namespace host {
namespace {
std::vector<std::string>& Store() {
  static std::vector<std::string> lines;
  return lines;
}
bool g_echo = true;
}  // namespace

// Tests read the kept lines; a long session keeps only the most recent ones.
constexpr std::size_t kKeep = 4096;

static void Keep(const std::string& line) {
  auto& lines = Store();
  // At 4096 lines the oldest 2048 go in one move, so the cost of shifting the rest is rarely paid.
  if (lines.size() >= kKeep) lines.erase(lines.begin(), lines.begin() + kKeep / 2);
  lines.push_back(line);
}

void Log::Info(const std::string& line) {
  Keep(line);
  if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
}
void Log::Error(const std::string& line) {
  Keep(line);
  if (g_echo) std::fprintf(stderr, "error: %s\n", line.c_str());
}
const std::vector<std::string>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
bool Log::Contains(const std::string& text) {
  for (auto& l : Store())
    if (l.find(text) != std::string::npos) return true;
  return false;
}
void Log::SetEcho(bool echo) { g_echo = echo; }
bool Log::Echo() { return g_echo; }

}  // namespace host
