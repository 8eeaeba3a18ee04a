#pragma once
// The window back end: a resizable SDL window whose picture keeps the aspect of the size it
// was given (letterboxed), presented with vsync. Its events go to `input` (see EventPump);
// F11 toggles full screen; links open in the desktop's browser.
#include <memory>

#include "host/render/presentation.h"

namespace host {

class InputSystem;

// nullptr (logged) when there is no display.
std::unique_ptr<Presentation> OpenWindow(const DisplayOptions& opts, InputSystem& input);

}  // namespace host
