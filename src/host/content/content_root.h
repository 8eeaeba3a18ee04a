#pragma once
// The content folder that art paths ("art/dog.json", "art/bone.png") are relative to.
#include <string>

namespace host {

void SetContentRoot(const std::string& path);
const std::string& ContentRoot();  // "content" until set
// `relative` under the content folder; absolute paths are kept as they are.
std::string ContentPath(const std::string& relative);

}  // namespace host
