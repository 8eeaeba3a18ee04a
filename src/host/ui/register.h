#pragma once
namespace host {
class ComponentRegistry;
// Canvases, rectangles, images, texts, buttons, sliders and the event system.
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace host
