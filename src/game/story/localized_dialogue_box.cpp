#include "game/story/localized_dialogue_box.h"

#include "game/story/delimited_text.h"
#include "game/story/narrate_script.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void LocalizedDialogueBox::Describe(host::FieldVisitor& v) {
  LocalizedComponent::Describe(v);
  v.Field("Delimeter", Delimeter);
}

void LocalizedDialogueBox::OnTranslation(const host::TranslationEntry* entry) {
  if (!entry || !entry->text) return;
  auto* narrator = object().GetComponent<NarrateScript>();
  if (!narrator) {
    host::Log::Info(object().name + ": LocalizedDialogueBox has no NarrateScript on its object");
    return;
  }
  std::vector<std::string> pieces = SplitAtDelimiters(Format(*entry->text), Delimeter);
  // The callback slots were sized once, by position: phrases past them would have none, and
  // the tutorial's waits on them would never end.
  // A window made without phrases of its own takes its slots from its first translation.
  std::size_t slots = narrator->Actions.size();
  if (narrator->SlotsMade() && slots == 0) {
    narrator->Actions.resize(pieces.size());
  } else if (narrator->SlotsMade() && pieces.size() > slots) {
    host::Log::Info(object().name + ": the translation '" + translationName + "' has " + std::to_string(pieces.size()) +
                    " phrases, more than the " + std::to_string(slots) + " the narration was made with; the rest are left out");
    pieces.resize(slots);
  }
  narrator->phrases = std::move(pieces);
}

}  // namespace game
