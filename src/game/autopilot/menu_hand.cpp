#include "game/autopilot/menu_hand.h"

#include <array>
#include <vector>

#include "game/story/narrate_script.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/ui/button.h"
#include "host/ui/localized_text.h"
#include "host/ui/ui_rect.h"

namespace game {
namespace {

// A player takes in a screen before pressing on it: about half a second.
constexpr int kSettleFrames = 30;
// A level not won in this long is started again from the pause screen, as a stuck player does.
constexpr double kGiveUpSeconds = 240;

struct Offer {
  host::Button* button = nullptr;
  std::string label;  // the label's entry
};

// The buttons a player can press now, each with the entry its label shows.
std::vector<Offer> ButtonsInView(host::Host& host) {
  std::vector<Offer> offers;
  for (host::Button* b : host.scene().FindAll<host::Button>()) {
    if (!b->interactable || !b->isActiveAndEnabled()) continue;
    auto* label = b->object().GetComponentInChildren<host::LocalizedText>();
    if (!label || !b->object().GetComponent<host::UiRect>()) continue;
    offers.push_back({b, label->translationName});
  }
  return offers;
}

host::Vec2 CentreOnScreen(host::Button& b) {
  auto corners = b.object().GetComponent<host::UiRect>()->WorldCorners();
  return ((corners[0] + corners[2]) * 0.5f).xy();
}

bool NarrationUp(host::Host& host) {
  for (NarrateScript* n : host.scene().FindAll<NarrateScript>())
    if (host::SceneObject* root = n->RootObject.get(); root && root->activeInHierarchy()) return true;
  return false;
}

}  // namespace

void MenuHand::OnSceneLoaded() {
  // New game is pressed once: after it has taken the player into the game, Continue goes on.
  if (lastPress_ == "menu.newGame") newGameDone_ = true;
  lastPress_.clear();
  restarting_ = false;
  tapDown_ = false;
  settle_ = 0;
  seen_.clear();
}

void MenuHand::Tap(host::Vec2 at, const std::string& what) {
  host::Input::InjectPointer(host::PointerAction::Down, at.x, at.y);
  tapDown_ = true;
  at_ = at;
  settle_ = 0;
  lastPress_ = what;
  host::Log::Info("Autopilot: pressing " + what);
}

bool MenuHand::Act(host::Host& host, bool playing) {
  if (tapDown_) {
    host::Input::InjectPointer(host::PointerAction::Up, at_.x, at_.y);
    tapDown_ = false;
    return true;
  }
  if (done_) return false;
  if (playing && !restarting_ && host::Time::timeSinceLevelLoad() > kGiveUpSeconds) {
    restarting_ = true;
    host::Input::InjectKey(host::Key::Escape, true);
    host::Input::InjectKey(host::Key::Escape, false);
    host::Log::Info("Autopilot: stuck; starting the level again");
    return true;
  }
  std::vector<Offer> offers = ButtonsInView(host);
  bool narration = NarrationUp(host);
  bool onMenu = false;
  bool finished = false;
  std::string offered = narration ? "narration;" : "";
  for (const Offer& o : offers) {
    offered += o.label + ";";
    onMenu = onMenu || o.label == "menu.newGame";
  }
  if (onMenu)
    if (host::SceneObject* badge = host.scene().Find("Finished badge")) finished = badge->activeInHierarchy();
  if (offered != seen_) {
    seen_ = offered;
    settle_ = 0;
  }
  if (++settle_ < kSettleFrames) return false;

  auto press = [&](const char* label) {
    for (const Offer& o : offers)
      if (o.label == label) {
        Tap(CentreOnScreen(*o.button), label);
        return true;
      }
    return false;
  };
  if (restarting_ && press("ui.repeat")) return true;
  if (press("ui.ok") || press("ui.resume")) return true;
  if (playing) return false;
  if (press("ui.retry") || press("ui.nextLevel")) return true;
  if (narration) {
    // The narration steps on a tap anywhere; the upper middle of the screen holds no button.
    host::Vec2 screen = host::Input::ScreenSize();
    Tap({screen.x * 0.5f, screen.y * 0.62f}, "on through the narration");
    return true;
  }
  if (onMenu) {
    if (finished) {
      done_ = true;
      host::Log::Info("Autopilot: the campaign is finished");
      return false;
    }
    return newGameDone_ ? press("menu.continue") : press("menu.newGame");
  }
  return press("menu.continue");
}

}  // namespace game
