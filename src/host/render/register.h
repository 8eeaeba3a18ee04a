#pragma once
namespace host {
class ComponentRegistry;
// Cameras, sprites, lines, particles and world text.
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace host
