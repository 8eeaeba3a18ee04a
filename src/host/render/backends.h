#pragma once
// The SDL back ends, made by InstallPresentation. nullptr (logged) when they cannot start.
#include <memory>

#include "host/render/presentation.h"

namespace host {

class InputSystem;

std::unique_ptr<Presentation> MakeOffscreenPresentation(const DisplayOptions& opts);
std::unique_ptr<Presentation> MakeWindowPresentation(const DisplayOptions& opts, InputSystem& input);

}  // namespace host
