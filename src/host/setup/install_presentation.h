#pragma once
// Wires a display back end into a host: the screen size, the input system, the UI event and
// focus systems and the world and UI draw systems, drawing with the back end's painter.
#include <memory>

#include "host/render/presentation.h"

namespace host {

class Host;

// Returns the back end; nullptr (logged) when it could not start, and then nothing is added.
// The presentation must be destroyed before its host.
std::unique_ptr<Presentation> InstallPresentation(Host& host, const DisplayOptions& opts);

}  // namespace host
