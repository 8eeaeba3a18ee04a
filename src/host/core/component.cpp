/*
 * Forwards a component's requests to its object, scene and host. transform() and host() need an
 * attached object; the other methods test for one first.
 */
#include "host/core/component.h"

#include <algorithm>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace host {

Transform& Component::transform() const { return object_->transform(); }

Host& Component::host() const { return object_->host(); }

void Component::Problem(const std::string& what) const {
  if (!problemsTold_) problemsTold_ = std::make_unique<std::vector<std::string>>();
  auto& told = *problemsTold_;
  if (std::find(told.begin(), told.end(), what) != told.end()) return;
  told.push_back(what);
  Log::Error(std::string(TypeName()) + " on '" + (object_ ? object_->name : std::string("(no object)")) + "': " + what);
}

void Component::SetEnabled(bool enabled) {
  // Without an object there is no scene to make the change, so only the flag is set.
  if (object_) object_->scene().SetComponentEnabled(*this, enabled);
  else enabled_ = enabled;
}

bool Component::isActiveAndEnabled() const {
  // `object_` is tested before it is used, so a component without an object is simply inactive.
  return enabled_ && !destroying_ && object_ && object_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  // A routine started by an inactive component never runs.
  if (!isActiveAndEnabled()) return 0;
  // The check above also proved that there is an object, which host() dereferences.
  Host& h = host();
  const Clock& c = h.clock();
  return h.routines().Start(this, std::move(routine), c.time, c.frame, c.step, c.inEndOfFrame);
}

void Component::StopRoutine(RoutineId id) {
  if (object_) host().routines().Stop(id);
}

void Component::StopAllRoutines() {
  if (object_) host().routines().StopAll(this);
}

}  // namespace host
