// The game itself: a headless host wired as the game wires it (InstallEngine: the project's
// layers and step, the 2D and 3D worlds, animation, the headless presentation), fences as body-less box colliders on "Fences", and
// every sheep a copy of content/templates/sheep.json under a "Flock" object, as in Level1.
// A step is one Host::Frame of one physics step: start pass, SheepMovement, the 2D world
// (Box2D, the trigger index and its delivery), routines, frame hooks, the (empty) draw.
#include <chrono>
#include <stdexcept>

#include "flock/worlds.h"
#include "game/actors/sheep_movement.h"
#include "game/register.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/point_effector2d.h"
#include "host/physics2d/physics_world.h"
#include "host/setup/install_engine.h"

namespace flockbench {
namespace {

class HostWorld : public BenchWorld {
 public:
  HostWorld(const Pasture& p, const std::string& contentDir, int threads) : pasture_(p) {
    game::RegisterGameTypes();
    host::Random::Seed(p.seed);
    content_ = std::make_unique<host::ContentLibrary>(contentDir);
    host_ = std::make_unique<host::Host>();
    host_->SetSceneSource(content_.get());
    host_->Provide<host::ContentLibrary>(content_.get());
    host::ProjectSettings project = content_->project();
    project.physicsStep = kStep;
    engine_ = host::InstallEngine(*host_, project, host::DisplayOptions::Headless());
    world_ = host_->Get<host::Physics2DWorld>();
    host_->workers().SetThreads(threads);

    host::Scene& scene = host_->scene();
    host::SceneObject* fences = scene.CreateObject("Pasture fence");
    for (const Fence& f : p.fences) {
      host::SceneObject* o = scene.CreateObject("Fence", fences);
      o->layer = p.sheep.fenceLayer;
      o->transform().SetPosition({f.center.x, f.center.y, 0});
      o->AddComponent<host::BoxCollider2D>()->SetSize({f.size.x, f.size.y});
    }
    std::string error;
    host::TemplateRef sheep;
    sheep.path = "templates/sheep.json";
    sheep.tree = content_->GetTemplate(sheep.path, error);
    if (!sheep.tree) throw std::runtime_error(contentDir + "/" + sheep.path + ": " + error);
    host::SceneObject* flock = scene.CreateObject("Flock");
    for (std::size_t i = 0; i < p.positions.size(); ++i) {
      host::SceneObject* s = host::Instantiate(sheep, {p.positions[i].x, p.positions[i].y, 0},
                                               host::Quat::Euler(0, 0, p.headings[i]), &flock->transform());
      host::Body2D* b = s ? s->GetComponent<host::Body2D>() : nullptr;
      if (!b) throw std::runtime_error(contentDir + "/" + sheep.path + ": the copy has no Body2D");
      if (auto* m = s->GetComponent<game::SheepMovement>()) m->rand_weight = p.sheep.rand_weight;
      bodies_.push_back(b);
    }
    if (p.running) AddDog(scene, project);
  }

  // As Level1's dog: a solid circle among the sheep and a repelling area round it, here
  // kinematic and moved along the bench's path instead of steered.
  void AddDog(host::Scene& scene, const host::ProjectSettings& project) {
    host::SceneObject* dog = scene.CreateObject("Dog");
    dog->layer = pasture_.sheep.sheepLayer;
    Vec at = DogAt(pasture_, 0);
    dog->transform().SetPosition({at.x, at.y, 0});
    dog_ = dog->AddComponent<host::Body2D>();
    dog_->SetBodyType(host::Body2D::Type::Kinematic);
    dog->AddComponent<host::CircleCollider2D>()->SetRadius(kDogRadius);
    host::SceneObject* pusher = scene.CreateObject("Pusher", dog);
    int zones = project.LayerIndex("Zones");
    pusher->layer = zones >= 0 ? zones : dog->layer;
    auto* area = pusher->AddComponent<host::CircleCollider2D>();
    area->SetRadius(kDogPushRadius);
    area->SetTrigger(true);
    area->SetUsedByEffector(true);
    auto* push = pusher->AddComponent<host::PointEffector2D>();
    push->SetForceMagnitude(kDogPush);
    push->SetColliderMask(1u << pasture_.sheep.sheepLayer);
  }

  ~HostWorld() override {
    engine_ = {};
    host_.reset();
  }

  void Step() override {
    if (dog_) {
      Vec to = DogAt(pasture_, time_ + kStep);
      dog_->MovePosition({to.x, to.y});
    }
    host_->Frame(kStep);
    time_ += kStep;
  }

  double Teardown() override {
    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    host_->scene().DestroyAllButSurvivors(true);
    return std::chrono::duration<double>(Clock::now() - t0).count();
  }

  double MeanSpeed() const override {
    double sum = 0;
    for (const host::Body2D* b : bodies_) sum += b->velocity().Length();
    return bodies_.empty() ? 0 : sum / static_cast<double>(bodies_.size());
  }
  long TriggerPairs() const override {
    long n = 0;
    world_->index().ForEachTouchingPair([&](host::Collider2D&, host::Collider2D&) { ++n; });
    return n;
  }
  std::uint64_t StateHash() const override {
    std::uint64_t h = 14695981039346656037ull;
    for (const host::Body2D* b : bodies_) {
      host::Vec2 p = b->position(), v = b->velocity();
      HashBytes(h, &p, sizeof p);
      HashBytes(h, &v, sizeof v);
    }
    return h;
  }

 private:
  const Pasture& pasture_;
  host::Body2D* dog_ = nullptr;
  float time_ = 0;
  std::unique_ptr<host::ContentLibrary> content_;
  std::unique_ptr<host::Host> host_;
  host::InstalledEngine engine_;
  host::Physics2DWorld* world_ = nullptr;
  std::vector<host::Body2D*> bodies_;
};

}  // namespace

std::unique_ptr<BenchWorld> MakeHostWorld(const Pasture& p, const std::string& contentDir, int threads) {
  return std::make_unique<HostWorld>(p, contentDir, threads);
}

}  // namespace flockbench
