#pragma once
// The animation pass: once a frame, after OnFrame and the routines waiting for a frame and
// before OnLateFrame, every enabled animator on an active object advances, in the order the
// animators were enabled. Animators sign on and off themselves when enabled and disabled.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "host/core/ref.h"
#include "host/core/system.h"

namespace host {

class Animator;

class AnimationSystem : public HostSystem {
 public:
  void Animate() override;

  void Add(Animator& animator);
  void Remove(Animator& animator);

 private:
  void Compact();

  std::vector<Ref<Animator>> animators_;  // empty where one signed off, until Compact
  std::unordered_map<const Animator*, std::size_t> places_;  // where each is in animators_
  std::size_t empty_ = 0;
  std::vector<Ref<Animator>> pass_;  // the list as the pass began: calls may sign animators on or off
};

}  // namespace host
