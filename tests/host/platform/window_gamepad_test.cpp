// A gamepad plugged in while the window runs is picked up: SDL's virtual controller stands in
// for the device, and SDL's offscreen video driver for the display.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "host/core/host.h"
#include "host/input/input.h"
#include "host/setup/install_presentation.h"

namespace host {
namespace {

TEST(WindowGamepad, AControllerPluggedInLaterSteersAndPresses) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // An offscreen window never has the focus, and SDL keeps controllers quiet without it.
  ::setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  Host host;
  auto window = InstallPresentation(host, DisplayOptions::Window(320, 240));
  ASSERT_NE(window, nullptr);
  auto frame = [&] {
    ASSERT_TRUE(window->PumpEvents());
    host.Frame(1.0f / 60);
  };
  frame();

  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  int index = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  frame();  // the window's back end opens it as it arrives

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 32767);  // pushed down
  frame();
  frame();
  EXPECT_TRUE(Input::PadHeld(PadButton::South));
  EXPECT_FLOAT_EQ(Input::PadAxis(PadAxis::LeftX), 1.0f);
  EXPECT_FLOAT_EQ(Input::PadAxis(PadAxis::LeftY), -1.0f);  // the game's y is up

  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
  frame();
  frame();
  EXPECT_FALSE(Input::PadHeld(PadButton::South));
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(index);
  frame();
}

}  // namespace
}  // namespace host
