#include "host/anim/animation_system.h"

#include <algorithm>

#include "host/anim/animator.h"
#include "host/core/time.h"

namespace host {

void AnimationSystem::Add(Animator& animator) {
  if (auto it = places_.find(&animator); it != places_.end()) {
    if (animators_[it->second].get() == &animator) return;
    ++empty_;  // one destroyed without signing off, whose address is used again
  }
  places_[&animator] = animators_.size();
  animators_.emplace_back(&animator);
}

// Constant time: the entry is emptied, and the list closes up once half of it is empty, so that
// a scene of thousands of animators tears down in time that grows with it.
void AnimationSystem::Remove(Animator& animator) {
  auto it = places_.find(&animator);
  if (it == places_.end()) return;
  animators_[it->second] = nullptr;
  places_.erase(it);
  if (++empty_ * 2 > animators_.size()) Compact();
}

void AnimationSystem::Compact() {
  places_.clear();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (!animators_[i]) continue;
    places_[animators_[i].get()] = kept;
    if (kept != i) animators_[kept] = std::move(animators_[i]);
    ++kept;
  }
  animators_.resize(kept);
  empty_ = 0;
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
