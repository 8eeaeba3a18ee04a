#pragma once
// A UI text in the player's language: the Text on the same object shows the entry's text,
// tokens formatted. A missing entry shows its name, so a gap in a table is seen, not hidden.
#include "host/services/localized_component.h"

namespace host {

class LocalizedText : public LocalizedComponent {
  HOST_COMPONENT(LocalizedText)
 public:
  void OnTranslation(const TranslationEntry* entry) override;
};

}  // namespace host
