/*
 * Gives each live, enabled animator one step per call, reading both clocks once so that they share
 * the same frame times.
 */
#include "host/anim/animation_system.h"

#include <algorithm>

#include "host/anim/animator.h"
#include "host/core/time.h"

namespace host {

void AnimationSystem::Add(Animator& animator) {
  for (auto& a : animators_)
    if (a.get() == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
  // Also drops refs that have gone null, so dead entries do not pile up.
  std::erase_if(animators_, [&](const Ref<Animator>& a) { return !a || a.get() == &animator; });
}

void AnimationSystem::Animate() {
  // An animator added during the pass first advances in the next one.
  pass_ = animators_;
  float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
  for (auto& ref : pass_) {
    Animator* a = ref.get();
    // An earlier animator's event may have switched this one off.
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->unscaledTime ? unscaled : scaled);
  }
  pass_.clear();
}

}  // namespace host
