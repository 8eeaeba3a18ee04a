#pragma once
// The autopilot as a host system (InstallAutopilot adds one): in its input phase it reads the
// level, asks the shepherd, and queues the finger's events for the next frame.
#include <memory>
#include <optional>

#include "game/autopilot/autopilot.h"
#include "game/autopilot/barn_watch.h"
#include "game/autopilot/gate_closer.h"
#include "game/autopilot/level_view.h"
#include "game/autopilot/novice_player.h"
#include "game/autopilot/plan_runner.h"
#include "game/autopilot/shepherd_planner.h"
#include "game/autopilot/wolf_guard.h"
#include "game/autopilot/wolf_sight.h"
#include "host/core/ref.h"
#include "host/core/system.h"

namespace game {

class FloatingJoystick;
class GoodBoy;

class AutopilotSystem final : public host::HostSystem {
 public:
  AutopilotSystem(host::Host& host, AutopilotHands hands) : host_(host), hands_(hands) {}

  void Input() override;
  void OnSceneLoaded() override;

  // The shepherd of the level being played, or none.
  const ShepherdPlanner* planner() const;
  bool fingerDown() const { return pressed_; }

 private:
  struct Field {
    Field(GoodBoy& d, FloatingJoystick& j) : dog(&d), joystick(&j) {}
    host::Ref<GoodBoy> dog;
    host::Ref<FloatingJoystick> joystick;
    CorralView corral;
    ShepherdPlanner planner;
    LevelView view;
    GateCloser gates;
    BarnWatch barn;
    // On a wolf level: the guard plays instead of the shepherd.
    std::unique_ptr<WolfGuard> guard;
    WolfSight wolves;
    std::vector<SeenWolf> seen;
    // A level with a designer's plan plays it first; its "Corral" step hands over to the
    // corral play above, which is then set up.
    std::unique_ptr<PlanRunner> plan;
    bool corralReady = false;
    // Playing as a new player: its eyes and thumb.
    std::optional<NovicePlayer> novice;
  };

  void Look();
  // A new field for the dog and joystick, with the novice's eyes and hands when playing as one.
  std::unique_ptr<Field> NewField(GoodBoy& dog, FloatingJoystick& joystick) const;
  // The corral play's view of the level; false (and a log line) when it has no corral.
  bool SetUpCorral(Field& f);
  // One frame of a tap at `at`: the joystick's finger lifts, the tap goes down, then up.
  void Tap(host::Vec2 at, PlanRunner& plan);
  // Moves the finger on the joystick, or holds the arrows, for `stick`.
  void Steer(host::Vec2 stick, FloatingJoystick& joystick);
  void Press(host::Vec2 at);
  void Release(bool away);
  // Lifts the finger where it is and lets go of every arrow.
  void HandsOff();
  void LogMode(ShepherdPlanner::Mode mode);
  void LogGuard(WolfGuard::Mode mode);
  // A wolf level's field, or none.
  std::unique_ptr<Field> LookForWolves(GoodBoy& dog, FloatingJoystick& joystick);
  // Holds the arrows nearest to `stick` (none for a short one) and lets go of the others.
  void PressArrows(host::Vec2 stick);

  host::Host& host_;
  AutopilotHands hands_;
  unsigned arrowsHeld_ = 0;  // bit i: arrow i of Up, Down, Left, Right
  bool looked_ = false;
  std::unique_ptr<Field> field_;
  bool pressed_ = false;
  host::Vec2 finger_{};
  int wait_ = 0;  // frames before the next press
  bool tapDown_ = false;  // a plan's tap is down, to be lifted next frame
  std::optional<ShepherdPlanner::Mode> logged_;
  bool loggedWaiting_ = false;
  std::optional<WolfGuard::Mode> loggedGuard_;
};

}  // namespace game
