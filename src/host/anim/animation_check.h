#pragma once
// What `flockwork check` says about animation: every controller and clip file under anim/,
// the controller each animator of a scene or template names, and the calls clip events make.
#include "host/content/problems.h"

namespace host {

class ContentLibrary;

void CheckAnimations(ContentLibrary& content, Problems& problems);

}  // namespace host
