#pragma once
// A language choice for a settings panel: each click (of the Button on its object, or a wired
// call of NextLanguage) moves to the next language the game offers and remembers it; `label`
// shows the language's own name. Every localized text changes with it at once.
#include "host/core/component.h"

namespace host {

class Text;

class LanguageSwitch : public Component {
  HOST_COMPONENT(LanguageSwitch)
 public:
  Ref<Text> label;

  void Describe(FieldVisitor& v) override;
  void OnStart() override;

  void NextLanguage();

 private:
  void ShowLanguage();
};

}  // namespace host
