/*
 * Turns trigger events from one named object into a flag that CheckSignal() returns.
 */
#include "game/mechanisms/object_in_area_signal.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"

namespace game {

void ObjectInAreaSignal::Describe(host::FieldVisitor& v) { v.Field("objName", objName); }

void ObjectInAreaSignal::OnStart() {
  if (objName.empty())
    Problem("objName is not set; the signal stays off");
}

bool ObjectInAreaSignal::Watched(const host::Collider2D& other) const {
  // Without the empty test, a nameless object would match an unset objName.
  return !objName.empty() && other.object().name == objName;
}

void ObjectInAreaSignal::OnTriggerBegin(host::Collider2D& other) {
  if (Watched(other)) signal = true;
}

void ObjectInAreaSignal::OnTriggerStay(host::Collider2D& other) {
  // Stay events set the flag again, for instance after one of two objects sharing the name has
  // left.
  if (Watched(other)) signal = true;
}

void ObjectInAreaSignal::OnTriggerEnd(host::Collider2D& other) {
  if (Watched(other)) signal = false;
}

}  // namespace game
