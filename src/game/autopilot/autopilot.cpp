#include "game/autopilot/autopilot.h"

#include <algorithm>

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/autopilot/autopilot_plan.h"
#include "game/autopilot/autopilot_system.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/input/input.h"

namespace game {

using host::Vec2;

namespace {

// Where the finger goes down: the middle of the lower part of the screen, which is the
// joystick's area in every level.
constexpr float kPressX = 0.5f, kPressY = 0.35f;
// The longest stick asked for: the finger stays just inside the ring.
constexpr float kInsideRing = 0.98f;
// Frames to wait before pressing again after a press that did not reach the joystick.
constexpr int kRetryFrames = 30;

// A new player knows where the flock should go, but hurries it: pushes harder, comes closer
// on the way round, and slows down later.
ShepherdParams NoviceMind() {
  ShepherdParams p;
  p.pushSpeed = 0.7f;
  p.berth = 2.8f;
  p.slowNear = 3.0f;
  return p;
}

}  // namespace

const ShepherdPlanner* AutopilotSystem::planner() const { return field_ ? &field_->planner : nullptr; }

void AutopilotSystem::OnSceneLoaded() {
  // The old scene's UI is gone with it; a finger still down is lifted at the next frame.
  looked_ = false;
  field_.reset();
  logged_.reset();
  loggedGuard_.reset();
  loggedWaiting_ = false;
  tapDown_ = false;
  if (menus_) menus_->OnSceneLoaded();
}

std::unique_ptr<AutopilotSystem::Field> AutopilotSystem::NewField(GoodBoy& dog, FloatingJoystick& joystick) const {
  auto f = std::make_unique<Field>(dog, joystick);
  // Each level gets its own dice from the run's seed, so the same seed plays the same game.
  if (hands_ == AutopilotHands::Novice) f->novice.emplace(host::Random::CurrentSeed() + host_.clock().frame);
  return f;
}

void AutopilotSystem::Look() {
  looked_ = true;
  host::Scene& scene = host_.scene();
  auto* dog = scene.FindFirst<GoodBoy>();
  auto* joystick = scene.FindFirst<FloatingJoystick>(true);
  if (!dog || !joystick) return;
  if (auto* plan = scene.FindFirst<AutopilotPlan>()) {
    auto f = NewField(*dog, *joystick);
    f->plan = std::make_unique<PlanRunner>(*plan);
    field_ = std::move(f);
    return;
  }
  if ((field_ = LookForWolves(*dog, *joystick))) return;
  if (!scene.FindFirst<SheepsInsideCorral>()) return;
  auto f = NewField(*dog, *joystick);
  if (SetUpCorral(*f)) field_ = std::move(f);
}

bool AutopilotSystem::SetUpCorral(Field& f) {
  f.corralReady = true;
  if (!ReadFences(host_, f.view) || !ReadCorral(host_, f.view, f.corral)) {
    host::Log::Error("Autopilot: the corral of scene '" + host_.activeSceneName() + "' has no gap to drive to");
    return false;
  }
  f.planner = ShepherdPlanner{f.novice ? NoviceMind() : ShepherdParams{}};
  BuildFenceGrid(f.planner, f.view);
  f.planner.SetCorral(f.corral);
  f.gates.Read(host_);
  f.barn.Read(host_);
  return true;
}

void AutopilotSystem::Press(Vec2 at) {
  host::Input::InjectPointer(host::PointerAction::Down, at.x, at.y);
  pressed_ = true;
  finger_ = at;
}

void AutopilotSystem::Release(bool away) {
  if (!pressed_) return;
  // Lifted off the screen's edge, a press that went astray clicks nothing.
  Vec2 at = away ? Vec2{-1, -1} : finger_;
  host::Input::InjectPointer(host::PointerAction::Up, at.x, at.y);
  pressed_ = false;
}

void AutopilotSystem::HandsOff() {
  Release(false);
  PressArrows({});
}

void AutopilotSystem::LogMode(ShepherdPlanner::Mode mode) {
  if (mode == ShepherdPlanner::Mode::Hold || logged_ == mode) return;
  logged_ = mode;
  const char* line = mode == ShepherdPlanner::Mode::Collect ? "Autopilot: collecting"
                     : mode == ShepherdPlanner::Mode::Fetch ? "Autopilot: fetching"
                                                            : "Autopilot: driving";
  host::Log::Info(line);
}

bool AutopilotSystem::HoldsArrow(host::Key key) const {
  const host::Key keys[] = {host::Key::Up, host::Key::Down, host::Key::Left, host::Key::Right};
  for (unsigned i = 0; i < 4; ++i)
    if (keys[i] == key) return arrowsHeld_ & (1u << i);
  return false;
}

void AutopilotSystem::Input() {
  // Switched off, or the campaign it played is over: hands off.
  if (!active_ || (menus_ && menus_->done())) {
    HandsOff();
    return;
  }
  if (!looked_) Look();
  GameManager* manager = GameManager::instance.get();
  FloatingJoystick* joystick = field_ ? field_->joystick.get() : nullptr;
  GoodBoy* dog = field_ ? field_->dog.get() : nullptr;
  // Hands off while there is no level to play, it is over or paused, or the dog is not
  // under control. A story scene played by its plan may have no level manager at all.
  bool planned = field_ && field_->plan;
  bool paused = manager && manager->pauseScreen && manager->pauseScreen->activeInHierarchy();
  bool over = manager ? !manager->isActiveAndEnabled() : !planned;
  if (!joystick || !dog || over || paused || (!planned && !joystick->object().activeInHierarchy())) {
    HandsOff();
    // Between levels the menus' hand presses on, as a player would.
    if (menus_) menus_->Act(host_, false);
    return;
  }
  // Playing, the menus' hand only watches for a level that will not be won.
  if (menus_ && menus_->Act(host_, true)) return;
  Field& f = *field_;
  const float dt = static_cast<float>(host::Time::deltaTime());
  ReadActors(host_, f.view);
  if (f.novice) f.novice->See(f.view, dt, [this](Vec2 p) { return OnScreen(host_, p); });
  if (planned && !f.corralReady) {
    PlanOrder order = f.plan->Next(host_, f.view, static_cast<float>(host::Time::deltaTime()));
    if (order.kind == PlanOrder::Kind::Tap) {
      Tap(order.tapAt, *f.plan);
      return;
    }
    if (order.kind == PlanOrder::Kind::Steer) {
      Steer(order.stick, *joystick);
      return;
    }
    if (!SetUpCorral(f)) f.plan.reset();
    ReadActors(host_, f.view);
    if (f.novice) f.novice->See(f.view, 0, [this](Vec2 p) { return OnScreen(host_, p); });
  }
  if (planned && !f.plan) {
    HandsOff();
    return;
  }
  Vec2 stick;
  if (!f.view.bones.empty()) {
    // Bones lie on the grass only after the win: fetch them, then keep the gap shut again.
    stick = f.planner.Fetch(f.view.dog, f.view.bones, f.view.sheep);
    LogMode(f.planner.mode());
  } else if (f.guard) {
    f.wolves.Look(host_, host::Time::deltaTime(), f.seen);
    stick = f.guard->Steer(f.view.dog, f.view.sheep, f.seen);
    LogGuard(f.guard->mode());
  } else {
    stick = f.planner.Steer(f.view.dog, f.view.sheep);
    // While sheep are still coming out of a barn, wait for them.
    if (auto wait = f.barn.Steer(f.view.dog, f.view.sheep, static_cast<float>(host::Time::deltaTime()))) {
      stick = *wait;
      if (!loggedWaiting_) host::Log::Info("Autopilot: waiting for the sheep to come out");
      loggedWaiting_ = true;
    } else {
      LogMode(f.planner.mode());
      // With the flock in, the gates are shut behind it.
      if (f.planner.mode() == ShepherdPlanner::Mode::Hold)
        if (auto shut = f.gates.Steer(f.view.dog)) stick = *shut;
    }
  }
  if (f.novice) stick = f.novice->Hands(stick, dt);
  Steer(stick, *joystick);
}

void AutopilotSystem::Tap(Vec2 at, PlanRunner& plan) {
  PressArrows({});
  if (tapDown_) {
    Release(false);
    tapDown_ = false;
    plan.Tapped();
    return;
  }
  // The steering finger lifts off the screen's edge, so that it clicks nothing on its way.
  if (pressed_) {
    Release(true);
    return;
  }
  Press(at);
  tapDown_ = true;
}

void AutopilotSystem::Steer(Vec2 stick, FloatingJoystick& joystick) {
  // A joystick that is not shown (the dog not selected yet) takes no finger.
  if (!joystick.object().activeInHierarchy()) {
    HandsOff();
    return;
  }
  if (hands_ == AutopilotHands::Keys) {
    PressArrows(stick);
    return;
  }

  if (!pressed_) {
    if (wait_ > 0) {
      --wait_;
      return;
    }
    Vec2 screen = host::Input::ScreenSize();
    Press({screen.x * kPressX, screen.y * kPressY});
    return;
  }
  host::UiRect* ring = joystick.background.get();
  if (!ring || !ring->object().activeInHierarchy()) {
    // Something else took the press: let go and try again a little later.
    Release(true);
    wait_ = kRetryFrames;
    return;
  }
  // The ring as it shows on the screen: its centre and its radius in pixels.
  auto corners = ring->WorldCorners();
  Vec2 centre = ((corners[0] + corners[2]) * 0.5f).xy();
  float radius = (corners[2].x - corners[0].x) * 0.5f;
  // The finger stays inside the ring, so the stick's length is what the shepherd asks. (A ring
  // of no size, from a joystick size of 0, never gives a stick at all: nothing to be done.)
  float length = stick.Length();
  if (length > kInsideRing) stick = stick / length * kInsideRing;
  // The finger goes as far out as the joystick's response needs for that length.
  if (float l = stick.Length(); l > 0) stick = stick * (std::min(joystick.DeflectionFor(l), kInsideRing) / l);
  Vec2 at = centre + stick * radius;
  host::Input::InjectPointer(host::PointerAction::Move, at.x, at.y);
  finger_ = at;
}

void AutopilotSystem::PressArrows(Vec2 stick) {
  // An arrow is held when the stick leans its way by more than 22.5 degrees' worth, so the
  // four arrows give the eight directions nearest the stick.
  constexpr float kLean = 0.383f, kShortest = 0.2f;
  float len = stick.Length();
  Vec2 d = len < kShortest ? Vec2{} : stick / len;
  const bool want[] = {d.y > kLean, d.y < -kLean, d.x < -kLean, d.x > kLean};
  const host::Key keys[] = {host::Key::Up, host::Key::Down, host::Key::Left, host::Key::Right};
  for (unsigned i = 0; i < 4; ++i) {
    bool held = arrowsHeld_ & (1u << i);
    if (want[i] == held) continue;
    host::Input::InjectKey(keys[i], want[i]);
    arrowsHeld_ ^= 1u << i;
  }
}

std::optional<AutopilotHands> ParseAutopilotHands(const std::string& name) {
  if (name == "shepherd") return AutopilotHands::Finger;
  if (name == "keys") return AutopilotHands::Keys;
  if (name == "novice") return AutopilotHands::Novice;
  return std::nullopt;
}

AutopilotSystem* InstallAutopilot(host::Host& host, AutopilotHands hands, bool campaign) {
  return host.AddSystem(std::make_unique<AutopilotSystem>(host, hands, campaign));
}

}  // namespace game
