/*
 * Runs the menu's buttons and its joystick-size slider. OnCreate reads the stored size and finds
 * the Animator; OnStart then hands that size to the slider, so the order of the two matters.
 * Panels move only through bools on that Animator, so without it the panel calls do nothing.
 * joystickSize is the shared value: loaded once, then rewritten and stored again by
 * OnJoystickSizeChanged.
 */
#include "game/menus/main_menu_functional.h"

#include "game/data/game_progress_data.h"
#include "game/data/level.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/services/settings_store.h"

namespace game {

namespace {
// SetDefaultState clears just these names, so a panel missing from the list would stay open when
// another one opens.
const char* const kPanels[] = {"levels", "settings", "shop"};
}

void MainMenuFunctional::Describe(host::FieldVisitor& v) {
  v.Field("sliderJoystickSize", sliderJoystickSize);
  v.Field("continueButton", continueButton);
  v.Method("OpenMenuPanel", this, &MainMenuFunctional::OpenMenuPanel);
  v.Method("SetDefaultState", this, &MainMenuFunctional::SetDefaultState);
  v.Method("StartNewGame", this, &MainMenuFunctional::StartNewGame);
  v.Method("ContinueButton", this, &MainMenuFunctional::ContinueButton);
  v.Method("QuitGame", this, &MainMenuFunctional::QuitGame);
}

void MainMenuFunctional::OnCreate() {
  if (auto* settings = host().Get<host::SettingsStore>()) joystickSize = settings->GetFloat(PrefNameJoystickSize, 1.0f);
  anim = object().GetComponent<host::Animator>();
  if (!anim) Problem("no Animator on its object; the panels cannot open");
}

static bool AnyLevelWon(const GameProgressData* progress) {
  if (!progress) return false;
  // A result of 0 counts too, so a bought level that was never played is enough to show the
  // continue button; a negative result is not.
  for (const auto& level : progress->AllLevels)
    if (level && level->result >= 0) return true;
  return false;
}

void MainMenuFunctional::OnStart() {
  if (host::SceneObject* button = continueButton.get()) button->SetActive(AnyLevelWon(GameProgressData::instance.get()));
  host::Slider* slider = sliderJoystickSize.get();
  if (!slider) {
    Problem("sliderJoystickSize is not set");
    return;
  }
  // The callback holds a Ref and resolves it at each call, so a slider that is gone by then is
  // skipped.
  host::Ref<host::Slider> ref = slider;
  slider->onValueChangedCallbacks.push_back([this, ref](float) {
    if (host::Slider* s = ref.get()) OnJoystickSizeChanged(*s);
  });
  // If SetValue already ran the callback, joystickSize equals the slider's value by now and the
  // check below stores nothing more.
  slider->SetValue(joystickSize);
  // A stored size outside the slider's range (0 would be a joystick too small to touch) is
  // brought to the nearest size the slider offers, even when the slider already showed it.
  if (slider->value != joystickSize) OnJoystickSizeChanged(*slider);
}

void MainMenuFunctional::OnFrame() {
  if (host::Input::KeyPressed(host::Key::Escape)) QuitGame();
}

void MainMenuFunctional::OpenMenuPanel(const std::string& panelName) {
  host::Animator* a = anim.get();
  if (!a) return;
  // The button of an open panel closes it; the early return keeps the lines below from opening it
  // again.
  if (a->GetBool(panelName)) {
    a->SetBool(panelName, false);
    return;
  }
  SetDefaultState(false);
  a->SetBool(panelName, true);
}

void MainMenuFunctional::SetDefaultState(bool show) {
  if (host::Animator* a = anim.get())
    for (const char* panel : kPanels) a->SetBool(panel, show);
}

void MainMenuFunctional::StartNewGame() { host().LoadScene(1); }

void MainMenuFunctional::ContinueButton() {
  GameProgressData* progress = GameProgressData::instance.get();
  // Without a record or a level name the menu stays as it is and only a log line tells why.
  if (!progress || progress->currentLevel.empty()) {
    Problem("no progress record with a currentLevel to continue");
    return;
  }
  host().LoadScene(progress->currentLevel);
}

void MainMenuFunctional::QuitGame() { host().RequestQuit(0); }

void MainMenuFunctional::OnJoystickSizeChanged(host::Slider& slider) {
  joystickSize = slider.value;
  if (auto* settings = host().Get<host::SettingsStore>()) settings->SetFloat(PrefNameJoystickSize, slider.value);
}

}  // namespace game
