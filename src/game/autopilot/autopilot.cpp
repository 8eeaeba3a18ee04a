#include "game/autopilot/autopilot.h"

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/autopilot/autopilot_system.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/input/input.h"

namespace game {

using host::Vec2;

namespace {

// Where the finger goes down: the middle of the lower part of the screen, which is the
// joystick's area in every level.
constexpr float kPressX = 0.5f, kPressY = 0.35f;
// The finger stays this far inside the ring, so the stick's length is what the shepherd asks.
constexpr float kInsideRing = 0.98f;

}  // namespace

const ShepherdPlanner* AutopilotSystem::planner() const { return field_ ? &field_->planner : nullptr; }

void AutopilotSystem::OnSceneLoaded() {
  // The old scene's UI is gone with it; a finger still down is lifted at the next frame.
  looked_ = false;
  field_.reset();
  logged_.reset();
}

void AutopilotSystem::Look() {
  looked_ = true;
  host::Scene& scene = host_.scene();
  auto* dog = scene.FindFirst<GoodBoy>();
  auto* joystick = scene.FindFirst<FloatingJoystick>(true);
  if (!dog || !joystick || !scene.FindFirst<SheepsInsideCorral>()) return;
  auto f = std::make_unique<Field>();
  if (!ReadFences(host_, f->view) || !ReadCorral(host_, f->view, f->corral)) {
    host::Log::Error("Autopilot: the corral of scene '" + host_.activeSceneName() + "' has no gap to drive to");
    return;
  }
  f->dog = dog;
  f->joystick = joystick;
  BuildFenceGrid(f->planner, f->view);
  f->planner.SetCorral(f->corral);
  field_ = std::move(f);
}

void AutopilotSystem::Press(Vec2 at) {
  host::Input::InjectPointer(host::PointerAction::Down, at.x, at.y);
  pressed_ = true;
  finger_ = at;
}

void AutopilotSystem::Release() {
  if (!pressed_) return;
  host::Input::InjectPointer(host::PointerAction::Up, finger_.x, finger_.y);
  pressed_ = false;
}

void AutopilotSystem::LogMode(ShepherdPlanner::Mode mode) {
  if (mode == ShepherdPlanner::Mode::Hold || logged_ == mode) return;
  logged_ = mode;
  host::Log::Info(mode == ShepherdPlanner::Mode::Collect ? "Autopilot: collecting" : "Autopilot: driving");
}

void AutopilotSystem::Input() {
  if (!looked_) Look();
  GameManager* manager = GameManager::instance.get();
  FloatingJoystick* joystick = field_ ? field_->joystick.get() : nullptr;
  GoodBoy* dog = field_ ? field_->dog.get() : nullptr;
  // Hands off while there is no level to play, it is over, or the dog is not under control.
  if (!joystick || !dog || !manager || !manager->isActiveAndEnabled() || !joystick->object().activeInHierarchy()) {
    Release();
    return;
  }
  Field& f = *field_;
  ReadActors(host_, f.view);
  Vec2 stick = f.planner.Steer(f.view.dog, f.view.sheep);
  LogMode(f.planner.mode());

  Vec2 screen = host::Input::ScreenSize();
  host::UiRect* ring = joystick->background.get();
  if (!pressed_ || !ring || !ring->object().activeInHierarchy()) {
    Release();
    Press({screen.x * kPressX, screen.y * kPressY});
    return;
  }
  // The ring as it shows on the screen: its centre and its radius in pixels.
  auto corners = ring->WorldCorners();
  Vec2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
  float radius = (corners[2].x - corners[0].x) * 0.5f;
  float length = stick.Length();
  Vec2 at = centre;
  if (radius > 1) {
    if (length > kInsideRing) stick = stick / length * kInsideRing;
    at = centre + stick * radius;
  } else if (length > 0.2f) {
    // A ring with no size: every drag gives a full stick, so push the whole way or not at all.
    at = centre + stick / length * 100.0f;
  }
  host::Input::InjectPointer(host::PointerAction::Move, at.x, at.y);
  finger_ = at;
}

void InstallAutopilot(host::Host& host) { host.AddSystem(std::make_unique<AutopilotSystem>(host)); }

}  // namespace game
