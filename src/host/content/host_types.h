#pragma once
namespace host {

// Registers the engine's own components (physics, drawing, UI, input, animation).
void RegisterHostTypes();

}  // namespace host
