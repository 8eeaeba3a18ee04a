#pragma once
// Makes the drawing, UI and input components known to content files.
namespace host {

class ComponentRegistry;

void RegisterRenderUiInputComponents(ComponentRegistry& registry);

}  // namespace host
