#pragma once
// A character's lines, typed into a UI text one character every `narrateSpeed` seconds, one
// phrase per step. A step while a phrase types completes it at once and runs its callbacks;
// the next step types the next phrase; a step after the last one hides the window.
#include <string>
#include <vector>

#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace host {
class Text;
}

namespace game {

class NarrateScript : public host::Component {
  HOST_COMPONENT(NarrateScript)
 public:
  using OnPhraseSaid = host::CallbackList;

  std::vector<std::string> phrases;
  host::Ref<host::Text> TargetTextField;
  int currentStep = 0;
  float narrateSpeed = 0.1f;
  bool narrateMode = false;
  host::Ref<host::SceneObject> RootObject;
  // One slot per phrase as there were on creation (made without phrases: as many as its first
  // translation has); slot i runs when phrase i has been said.
  std::vector<OnPhraseSaid> Actions;
  // Played for each typed character that is not a space; none when empty.
  std::string typingSound = "click";

  void Describe(host::FieldVisitor& v) override;
  void OnCreate() override;
  void OnStart() override;

  void NarrationStepForward();
  void StopNarrateModeAndSetTextInstantly();
  host::Routine NarrateText();
  // Whether `Actions` has been sized (on creation); until then a translation sets the count.
  bool SlotsMade() const { return slotsMade_; }

 private:
  void PhraseSaid();
  void Show(const std::string& text);
  bool slotsMade_ = false;
};

// The byte length of the first `count` characters of UTF-8 `text` (all of it when shorter).
std::size_t Utf8Prefix(const std::string& text, std::size_t count);
std::size_t Utf8Length(const std::string& text);

}  // namespace game
