#pragma once
// Makes the motion components (paths, path followers, position constraints) known to content
// files by their type names.
namespace host {

class ComponentRegistry;

void RegisterMotionComponents(ComponentRegistry& registry);

}  // namespace host
