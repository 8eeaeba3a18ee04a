/*
 * Moves to the next language table on each click and shows the name of the current language in the
 * label.
 */
#include "host/ui/language_switch.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/services/localization.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace host {

void LanguageSwitch::Describe(FieldVisitor& v) {
  v.Field("label", label);
  v.Method("NextLanguage", this, &LanguageSwitch::NextLanguage);
}

void LanguageSwitch::OnStart() {
  if (auto* button = object().GetComponent<Button>()) {
    // The callback is stored in the button and may outlast this component, so it holds a Ref and
    // does nothing once that is empty.
    Ref<LanguageSwitch> self(this);
    button->onClickCallbacks.Add([self] {
      if (LanguageSwitch* s = self.get()) s->NextLanguage();
    });
  }
  ShowLanguage();
}

void LanguageSwitch::NextLanguage() {
  auto* translations = host().Get<Localization>();
  if (!translations || translations->Tables().empty()) return;
  const auto& tables = translations->Tables();
  // Stays 0 when the current language has no table, which selects the first one. Otherwise it
  // wraps: with three tables, index 2 leads to 0.
  std::size_t next = 0;
  for (std::size_t i = 0; i < tables.size(); ++i)
    if (tables[i].code == translations->Language()) next = (i + 1) % tables.size();
  translations->SetLanguage(tables[next].code);
  ShowLanguage();
}

void LanguageSwitch::ShowLanguage() {
  auto* translations = host().Get<Localization>();
  Text* text = label.get();
  if (!translations || !text) return;
  if (const LanguageTable* t = translations->Table(translations->Language())) text->SetText(t->name);
}

}  // namespace host
