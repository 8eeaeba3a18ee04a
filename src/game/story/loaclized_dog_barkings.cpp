#include "game/story/loaclized_dog_barkings.h"

#include "game/story/delimited_text.h"
#include "game/story/select_dialogue.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void LoaclizedDogBarkings::Describe(host::FieldVisitor& v) {
  LocalizedComponent::Describe(v);
  v.Field("Delimeter", Delimeter);
}

void LoaclizedDogBarkings::OnTranslation(const host::TranslationEntry* entry) {
  if (!entry || !entry->text) return;
  auto* bubble = object().GetComponent<SelectDialogue>();
  if (!bubble) {
    host::Log::Info(object().name + ": LoaclizedDogBarkings has no SelectDialogue on its object");
    return;
  }
  std::vector<std::string> barks = SplitAtDelimiters(Format(*entry->text), Delimeter);
  // A bubble must always have a bark to show: an empty translation keeps the ones it has.
  if (barks.empty()) {
    host::Log::Info(object().name + ": the translation '" + translationName + "' holds no barks; the bubble keeps its own");
    return;
  }
  bubble->WhatToSay = std::move(barks);
}

}  // namespace game
