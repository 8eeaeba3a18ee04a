#pragma once
// Content problems, each reported as "file: /json/pointer: what is wrong".
#include <string>
#include <vector>

namespace host {

struct ContentProblem {
  std::string file;
  std::string pointer;
  std::string message;
  std::string Text() const { return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message; }
};

class Problems {
 public:
  void Add(const std::string& file, const std::string& pointer, const std::string& message) {
    list_.push_back({file, pointer, message});
  }
  const std::vector<ContentProblem>& list() const { return list_; }
  bool Empty() const { return list_.empty(); }
  void Clear() { list_.clear(); }
  // Writes every problem to the host log as an error.
  void LogAll() const;

 private:
  std::vector<ContentProblem> list_;
};

// JSON pointer escaping of one reference token.
std::string PointerToken(const std::string& key);

}  // namespace host
