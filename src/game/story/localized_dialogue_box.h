#pragma once
// Feeds the NarrateScript on its object with the translated phrases: the entry's text, tokens
// formatted, cut at `Delimeter`. Without a text entry the designer's phrases stay.
#include <string>
#include <vector>

#include "host/services/localized_component.h"

namespace game {

class LocalizedDialogueBox : public host::LocalizedComponent {
  HOST_COMPONENT(LocalizedDialogueBox)
 public:
  std::vector<std::string> Delimeter;

  void Describe(host::FieldVisitor& v) override;
  void OnTranslation(const host::TranslationEntry* entry) override;
};

}  // namespace game
