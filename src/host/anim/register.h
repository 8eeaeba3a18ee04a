/*
 * Declares the call that puts the animation components into a registry.
 */
#pragma once
namespace host {
class ComponentRegistry;
void RegisterAnimComponents(ComponentRegistry& registry);
}  // namespace host
