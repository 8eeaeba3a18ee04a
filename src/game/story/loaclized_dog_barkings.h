#pragma once
// Feeds the SelectDialogue on its object with the translated barks: the entry's text, tokens
// formatted, cut at `Delimeter`. Without a text entry the default barks stay.
#include <string>
#include <vector>

#include "host/services/localized_component.h"

namespace game {

class LoaclizedDogBarkings : public host::LocalizedComponent {
  HOST_COMPONENT(LoaclizedDogBarkings)
 public:
  std::vector<std::string> Delimeter;

  void Describe(host::FieldVisitor& v) override;
  void OnTranslation(const host::TranslationEntry* entry) override;
};

}  // namespace game
