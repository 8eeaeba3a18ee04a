// bench/anim: the animation pass for N animators, each playing a looping clip of four tracks
// (on itself and a child) with an event, and for N animators whose controller only declares
// parameters (the flock's). Prints the time of one frame's pass per animator.
#include <chrono>
#include <cstdio>
#include <memory>

#include "host/anim/animation_system.h"
#include "host/anim/animator.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/render/sprite_renderer.h"
#include "host/setup/host_types.h"

namespace {

// Makes a track that goes from a to b and back over one second, ending where it began so that a
// looping clip doesn't jump.
host::ClipTrack Track(const char* path, host::ClipProperty p, int size, float a, float b) {
  host::ClipTrack t;
  t.path = path;
  t.property = p;
  t.size = size;
  host::ClipKey k0, k1, k2;
  k0.time = 0, k1.time = 0.5f, k2.time = 1;
  // All four components are filled whatever size is, so the same loop serves Scale with 1 and
  // Color with 4.
  for (int i = 0; i < 4; ++i) k0.v[i] = a, k1.v[i] = b, k2.v[i] = a;
  t.keys = {k0, k1, k2};
  return t;
}

std::shared_ptr<host::AnimatorController> Busy() {
  auto clip = std::make_shared<host::AnimationClip>();
  clip->length = 1;
  clip->loop = true;
  clip->tracks.push_back(Track("", host::ClipProperty::Scale, 1, 1, 1.2f));
  // "Arm" must match the name of the child object made in NanosPerAnimator.
  clip->tracks.push_back(Track("Arm", host::ClipProperty::Position, 2, 0, 0.4f));
  clip->tracks.push_back(Track("Arm", host::ClipProperty::Rotation, 1, 0, 45));
  clip->tracks.push_back(Track("Arm", host::ClipProperty::Color, 4, 1, 0.5f));
  // Halfway through the clip the event calls SetTrigger("step") on an Animator, so "step" is also
  // declared as a Trigger parameter below.
  host::ClipEvent e;
  e.time = 0.5f;
  e.component = "Animator";
  e.method = "SetTrigger";
  e.argument.kind = host::ArgKind::String;
  e.argument.s = "step";
  clip->events.push_back(e);
  auto c = std::make_shared<host::AnimatorController>();
  c->states.push_back({"Walk", "", clip, 1});
  c->parameters.push_back({"step", host::ParameterKind::Trigger, 0});
  return c;
}

std::shared_ptr<host::AnimatorController> ParametersOnly() {
  auto c = std::make_shared<host::AnimatorController>();
  c->states.push_back({"Graze", "", nullptr, 1});
  c->parameters.push_back({"velocity", host::ParameterKind::Float, 0});
  c->parameters.push_back({"food", host::ParameterKind::Trigger, 0});
  return c;
}

// Builds a fresh host with n animators that all share one controller, and times whole frames. The
// frame's fixed cost is thus part of the figure and weighs most when n is small.
double NanosPerAnimator(int n, const std::shared_ptr<host::AnimatorController>& controller) {
  host::Host h;
  h.AddSystem(std::make_unique<host::AnimationSystem>());
  for (int i = 0; i < n; ++i) {
    auto* o = h.scene().CreateObject("Walker", nullptr, false);
    auto* arm = h.scene().CreateObject("Arm", o, false);
    arm->AddComponent<host::SpriteRenderer>();
    o->AddComponent<host::Animator>()->SetController(controller);
    // Comes last, when the arm, its renderer and the controller are in place.
    h.scene().BringIn(*o);
  }
  constexpr int kWarm = 10, kFrames = 200;
  // Untimed, to keep the cost of the first frames out of the figure.
  for (int f = 0; f < kWarm; ++f) h.Frame(1 / 60.0f);
  auto start = std::chrono::steady_clock::now();
  // 200 frames are about 3.3 s of game time, over three lengths of the one-second clip, so its
  // event and its wrap fall inside the measurement.
  for (int f = 0; f < kFrames; ++f) h.Frame(1 / 60.0f);
  double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  // 20 ms in total for 1000 animators gives 20,000,000 / 200 / 1000 = 100 ns.
  return ns / kFrames / n;
}

}  // namespace

int main() {
  host::RegisterHostTypes();
  std::printf("%9s  %23s  %25s\n", "animators", "clip, ns/animator/frame", "params, ns/animator/frame");
  // The order in which the two measurements in a row run is unspecified, as both are arguments of
  // one call.
  for (int n : {100, 1000, 5000})
    std::printf("%9d  %23.0f  %25.0f\n", n, NanosPerAnimator(n, Busy()), NanosPerAnimator(n, ParametersOnly()));
}
