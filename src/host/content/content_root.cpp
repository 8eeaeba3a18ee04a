/*
 * Holds one content folder for the whole process and joins relative paths to it.
 */
#include "host/content/content_root.h"

namespace host {

namespace {
std::string& Root() {
  static std::string root = "content";
  return root;
}
}  // namespace

void SetContentRoot(const std::string& path) { Root() = path; }
const std::string& ContentRoot() { return Root(); }

// With root "content" or "content/", "art/dog.json" gives "content/art/dog.json"; an empty root
// adds nothing.
std::string ContentPath(const std::string& relative) {
  if (!relative.empty() && relative[0] == '/') return relative;
  const std::string& root = Root();
  if (root.empty()) return relative;
  return root.back() == '/' ? root + relative : root + "/" + relative;
}

}  // namespace host
