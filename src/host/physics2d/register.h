#pragma once
// Makes the 2D physics components known to content files by their type names.
namespace host {

class ComponentRegistry;

void RegisterPhysics2DComponents(ComponentRegistry& registry);

}  // namespace host
