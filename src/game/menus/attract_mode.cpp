/*
 * Starts a demo level after an idle spell and undoes its effects when it ends. OnFrame counts idle
 * time and calls Begin on a system held by the host, not by the menu scene. Begin snapshots
 * progress, holds saving and loads the level; Input then watches for a press or the level's end,
 * and End puts progress back and reloads the menu.
 */
#include "game/menus/attract_mode.h"

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_system.h"
#include "game/level/game_manager.h"
#include "game/progress/load_game.h"
#include "game/story/intro_scene.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/time.h"
#include "host/input/input.h"

namespace game {
namespace {

// The end of the demo level stays on screen this long before the menu comes back.
constexpr double kShowTheEnd = 4;

bool PointerMoved() {
  // The negative start makes the first call report no movement. Since last is updated on each
  // call, a drift of 0.3 per call stays below the 0.5 threshold and does not count.
  static host::Vec2 last{-1, -1};
  host::Vec2 now = host::Input::PointerPosition();
  bool moved = last.x >= 0 && (now - last).Length() > 0.5f;
  last = now;
  return moved;
}

}  // namespace

void AttractMode::OnFrame() {
  AttractSystem* demo = host().Get<AttractSystem>();
  if (demo && demo->playing()) return;
  if (AnyPressThisFrame() || PointerMoved() || host::Input::PointerHeld()) {
    idle_ = 0;
    return;
  }
  idle_ += static_cast<float>(host::Time::unscaledDeltaTime());
  if (idle_ < idleSeconds) return;
  idle_ = 0;
  if (!demo) {
    demo = host().AddSystem(std::make_unique<AttractSystem>(host()));
    host().Provide(demo);
  }
  demo->Begin(demoScene);
}

AttractSystem::AttractSystem(host::Host& host) : host_(host) {}

void AttractSystem::Begin(const std::string& scene) {
  if (playing_) return;
  if (!pilot_) pilot_ = InstallAutopilot(host_, AutopilotHands::Keys);
  before_ = LoadGame::Snapshot();
  LoadGame::HoldSaving(true);
  pilot_->SetActive(true);
  menu_ = host_.activeSceneName();
  playing_ = true;
  over_ = -1;
  host::Log::Info("Attract mode: '" + scene + "' plays itself");
  host_.LoadScene(scene);
}

void AttractSystem::Input() {
  if (!playing_ || host_.activeSceneName() == menu_) return;
  bool pressed = host::Input::PointerPressedThisFrame();
  for (int k = 0; k < host::kKeyCount && !pressed; ++k) {
    auto key = static_cast<host::Key>(k);
    pressed = host::Input::KeyPressed(key) && !pilot_->HoldsArrow(key);
  }
  for (int b = 0; b < host::kPadButtonCount && !pressed; ++b)
    pressed = host::Input::PadPressed(static_cast<host::PadButton>(b));
  GameManager* gm = GameManager::instance.get();
  // The first frame that finds the GameManager inactive or disabled fixes the end time: set at
  // 100, it leads to End at 104.
  if (over_ < 0 && gm && !gm->isActiveAndEnabled()) over_ = host_.clock().unscaledTime;
  if (pressed || (over_ >= 0 && host_.clock().unscaledTime - over_ >= kShowTheEnd)) End();
}

void AttractSystem::End() {
  playing_ = false;
  pilot_->SetActive(false);
  // Restored while saving is still held, so a later save finds the old progress.
  LoadGame::Restore(before_);
  LoadGame::HoldSaving(false);
  host::Log::Info("Attract mode: back to the menu");
  host_.LoadScene(menu_);
}

}  // namespace game
