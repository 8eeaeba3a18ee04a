#pragma once
// The SDL back ends. nullptr (logged) when they cannot start. The window feeds its events to `input`.
#include <memory>

#include "host/render/presentation.h"

namespace host {

class InputSystem;

std::unique_ptr<Presentation> MakeOffscreenPresentation(const DisplayOptions& opts);
std::unique_ptr<Presentation> MakeWindowPresentation(const DisplayOptions& opts, InputSystem& input);

}  // namespace host
