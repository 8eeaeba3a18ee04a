/*
 * Each activation picks a bark and starts two routines side by side: Grow scales the bubble up
 * while Hide waits to close it. Hide leaves the scale at zero, which is where the next Grow
 * begins.
 */
#include "game/story/select_dialogue.h"

#include "host/core/log.h"
#include "host/core/math.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/render/text_label_3d.h"

namespace game {

void SelectDialogue::Describe(host::FieldVisitor& v) {
  v.Field("showtime", showtime);
  v.Field("WhatToSay", WhatToSay);
}

void SelectDialogue::OnEnable() {
  // A Hide still waiting from an earlier activation would close the new bubble too soon.
  StopAllRoutines();
  if (auto* label = object().GetComponent<host::TextLabel3D>()) {
    if (WhatToSay.empty()) host::Log::Info(object().name + ": SelectDialogue.WhatToSay is empty: the bubble keeps its text");
    else label->SetText(WhatToSay[host::Random::Range(0, static_cast<int>(WhatToSay.size()))]);
  } else {
    host::Log::Info(object().name + ": SelectDialogue needs a TextLabel3D on its object");
  }
  StartRoutine(Grow());
  StartRoutine(Hide());
}

host::Routine SelectDialogue::Grow() {
  for (int i = 0; i < 200; ++i) {
    // Half of the remaining gap is closed each frame: from zero the scale goes 0.5, 0.75, 0.875.
    transform().SetLocalScale(host::Lerp(transform().localScale(), host::Vec3{1, 1, 1}, 0.5f));
    co_await host::NextFrame();
  }
}

host::Routine SelectDialogue::Hide() {
  co_await host::Wait(showtime);
  // Deactivating ends both routines; the scale is set after, so the next bubble grows from nothing.
  host::Transform& t = transform();
  object().SetActive(false);
  t.SetLocalScale({0, 0, 0});
}

}  // namespace game
