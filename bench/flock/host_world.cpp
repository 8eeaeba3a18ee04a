// The game itself: a headless host wired as the game wires it (InstallEngine: the project's
// layers and step, the 2D and 3D worlds, animation, the headless presentation), fences as body-less box colliders on "Fences", and
// every sheep a copy of content/templates/sheep.json under a "Flock" object, as in Level1.
// A step is one Host::Frame of one physics step: start pass, SheepMovement, the 2D world
// (Box2D, the trigger index and its delivery), routines, frame hooks, the (empty) draw.
#include <stdexcept>

#include "flock/worlds.h"
#include "game/register.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/physics_world.h"
#include "host/setup/install_engine.h"

namespace flockbench {
namespace {

class HostWorld : public BenchWorld {
 public:
  HostWorld(const Pasture& p, const std::string& contentDir) {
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
      bodies_.push_back(b);
    }
  }

  ~HostWorld() override {
    engine_ = {};
    host_.reset();
  }

  void Step() override { host_->Frame(kStep); }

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
  std::unique_ptr<host::ContentLibrary> content_;
  std::unique_ptr<host::Host> host_;
  host::InstalledEngine engine_;
  host::Physics2DWorld* world_ = nullptr;
  std::vector<host::Body2D*> bodies_;
};

}  // namespace

std::unique_ptr<BenchWorld> MakeHostWorld(const Pasture& p, const std::string& contentDir) {
  return std::make_unique<HostWorld>(p, contentDir);
}

}  // namespace flockbench
