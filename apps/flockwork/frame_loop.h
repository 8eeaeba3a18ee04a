#pragma once
// Who calls the frame: the desktop loops until the game ends; a browser page must get control
// back after every frame, so there the page's animation frames call it.
#include <functional>

// Calls `frame` until it returns false, then `finish`. On the desktop this returns after
// `finish`; in a browser it returns at once and the page goes on calling (main's locals stay
// alive: main never unwinds there).
void RunFrameLoop(std::function<bool()> frame, std::function<void()> finish);
