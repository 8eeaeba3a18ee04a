#pragma once
// The composition root of the engine: the one place that knows every host module.
namespace host {

// Registers the engine's own components (physics, drawing, UI, animation).
void RegisterHostTypes();

}  // namespace host
