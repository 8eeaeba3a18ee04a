// bench/physics3d: what the 3D world adds to a physics step. An empty world is what every
// level without 3D things pays; N bones tumbling onto the ground under a trigger region, with
// a few ray casts per step, is a generous farmer's throw.
//
//   physics3d [Google Benchmark flags, e.g. --benchmark_filter=Bones]
#include <benchmark/benchmark.h>

#include <memory>

#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/physics3d/plane_collider3d.h"
#include "host/physics3d/raycast3d.h"
#include "host/physics3d/sphere_collider3d.h"

namespace {

constexpr float kStep = 0.02f;

void EmptyWorld(benchmark::State& state) {
  host::Host host;
  host.AddSystem(std::make_unique<host::Physics3DWorld>());
  for (auto _ : state) host.Frame(kStep);
}
BENCHMARK(EmptyWorld)->Unit(benchmark::kMicrosecond);

void Bones(benchmark::State& state) {
  host::Random::Seed(1);
  host::Host host;
  host.AddSystem(std::make_unique<host::Physics3DWorld>());
  host.scene().CreateObject("Ground")->AddComponent<host::PlaneCollider3D>();
  host::SceneObject* basket = host.scene().CreateObject("Basket");
  basket->transform().SetPosition({0, 0, -0.5f});
  auto* region = basket->AddComponent<host::BoxCollider3D>();
  region->SetSize({4, 4, 1});
  region->SetTrigger(true);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    host::SceneObject* bone = host.scene().CreateObject("Bone");
    host::Vec2 at = host::Random::InsideUnitCircle() * 5;
    bone->transform().SetPosition({at.x, at.y, -1 - host::Random::Range(0.0f, 4.0f)});
    bone->AddComponent<host::Body3D>()->AddTorqueImpulse(host::Random::InsideUnitSphere() * 0.05f);
    bone->AddComponent<host::BoxCollider3D>()->SetSize({0.6f, 0.15f, 0.15f});
    bone->AddComponent<host::SphereCollider3D>()->SetRadius(0.1f);
  }
  host::RaycastHit3D hit;
  for (auto _ : state) {
    host.Frame(kStep);
    for (int r = 0; r < 10; ++r) benchmark::DoNotOptimize(host::Raycast3D({r * 0.5f - 2.5f, 0, -10}, {0, 0, 1}, 20, hit));
  }
  state.SetLabel(std::to_string(n) + " bones");
}
BENCHMARK(Bones)->Arg(10)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
