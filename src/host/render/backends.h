#pragma once
// The offscreen back end (the window is the platform's). nullptr (logged) when it cannot start.
#include <memory>

#include "host/render/presentation.h"

namespace host {

std::unique_ptr<Presentation> MakeOffscreenPresentation(const DisplayOptions& opts);

}  // namespace host
