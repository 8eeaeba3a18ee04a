#pragma once
// Makes the 3D physics components known to content files by their type names.

namespace host {

class ComponentRegistry;
void RegisterPhysics3DComponents(ComponentRegistry& registry);

}  // namespace host
