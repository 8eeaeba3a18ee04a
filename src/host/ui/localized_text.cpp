/*
 * Shows a translation in the Text on the same object; an entry that has no text leaves it
 * unchanged.
 */
#include "host/ui/localized_text.h"

#include "host/core/scene_object.h"
#include "host/ui/text.h"

namespace host {

void LocalizedText::OnTranslation(const TranslationEntry* entry) {
  Text* text = object().GetComponent<Text>();
  if (!text) return;
  if (!entry) text->SetText(translationName);
  else if (entry->text) text->SetText(Format(*entry->text));
}

}  // namespace host
