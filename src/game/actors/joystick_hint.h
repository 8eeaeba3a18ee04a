#pragma once
// Shows a new player where the joystick takes a press and what the level wants: a faint cover
// of the joystick's area and a one-line message, until the stick is first pushed; then it fades
// out for good. "{goal}" in `message` becomes the number of sheep the level's pens ask for; a
// level without pens shows `messageWithoutPens` instead.
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/ui/graphic.h"

namespace host {
class Text;
}

namespace game {

class FloatingJoystick;

class JoystickHint : public host::Component {
  HOST_COMPONENT(JoystickHint)
 public:
  host::Ref<FloatingJoystick> joystick;
  host::Ref<host::Text> messageText;
  std::string message;
  std::string messageWithoutPens = "Drag to move the dog";
  // Translation names of the two messages; without a translation the texts above show.
  std::string messageTranslation, messageWithoutPensTranslation;
  float fadeSeconds = 0.6f;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
  void OnFrame() override;

  bool dismissed() const { return dismissed_; }

 private:
  std::vector<host::Ref<host::Graphic>> graphics_;
  std::vector<float> alphas_;
  bool dismissed_ = false;
  float fade_ = 0;
};

}  // namespace game
