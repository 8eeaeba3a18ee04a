/*
 * Sets up a world for one test and then builds level pieces on request, all inside a single host
 * that the test drives frame by frame. Pieces with several components are put together outside the
 * scene and brought in last, so their settings are in place before they take part. The level
 * manager is reached through a static pointer, which ties one Field to the next unless it is
 * cleared. Step then moves everything forward by fixed frames.
 */
#pragma once
// A small playfield built in code: a host with 2D physics and a seeded generator, and helpers
// that make the pieces of a level (a level manager on the main camera, a dog with its joystick,
// sheep, walls, a corral area).
#include <memory>
#include <string>

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/actors/sheep_movement.h"
#include "game/data/level.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/register.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/box_collider2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/physics_world.h"
#include "host/render/camera.h"

namespace game::test {

class Field {
 public:
  static constexpr int kFences = 9;

  Field() {
    RegisterGameTypes();
    // A fixed seed makes every random draw repeat from run to run.
    host::Random::Seed(42);
    host::Log::Clear();
    host.clock().fixedDeltaTime = 0.02f;
    host.AddSystem(std::make_unique<host::Physics2DWorld>());
    // The pointer is static and outlives any one Field, so it is cleared here and again in the
    // destructor. Otherwise a test could find a manager whose host is already gone.
    GameManager::instance = nullptr;
  }
  ~Field() { GameManager::instance = nullptr; }

  host::SceneObject* Make(const std::string& name, host::Vec2 at = {}, const std::string& tag = "Untagged") {
    auto* o = host.scene().CreateObject(name);
    o->tag = tag;
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
  }
  // The main camera carrying the level manager, which selects the dog by itself unless told.
  GameManager* Manager(Level* level, bool autoselect = true) {
    auto* cam = host.scene().CreateObject("Main Camera", nullptr, false);
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -20});
    cam->AddComponent<host::Camera>();
    auto* gm = cam->AddComponent<GameManager>();
    gm->LevelData = level;
    gm->autoselectPlayer = autoselect;
    win = Make("Win screen");
    // The win screen starts hidden, so a test that finds it active knows that something showed it.
    win->SetActive(false);
    gm->WinScreen = win;
    host.scene().BringIn(*cam);
    return gm;
  }
  GoodBoy* Dog(host::Vec2 at, float maxSpeed = 5) {
    auto* joyObject = Make("Floating Joystick");
    // A second call replaces this pointer, so joystick refers to the latest dog's stick.
    joystick = joyObject->AddComponent<FloatingJoystick>();
    auto* dog = host.scene().CreateObject("Dog", nullptr, false);
    dog->tag = "player";
    dog->transform().SetPosition({at.x, at.y, 0});
    dog->AddComponent<host::Body2D>();
    dog->AddComponent<host::CircleCollider2D>()->SetRadius(0.4f);
    auto* boy = dog->AddComponent<GoodBoy>();
    boy->MaxSpeed = maxSpeed;
    host.scene().BringIn(*dog);
    return boy;
  }
  SheepMovement* Sheep(host::Vec2 at, float maxSpeed = 10) {
    auto* s = host.scene().CreateObject("Sheep", nullptr, false);
    s->tag = "sheep";
    s->transform().SetPosition({at.x, at.y, 0});
    s->AddComponent<host::Body2D>();
    s->AddComponent<host::CircleCollider2D>()->SetRadius(0.35f);
    auto* m = s->AddComponent<SheepMovement>();
    m->maxSpeed = maxSpeed;
    m->separation_radius = 1;
    host.scene().BringIn(*s);
    return m;
  }
  host::SceneObject* Wall(host::Vec2 at, host::Vec2 size) {
    auto* w = Make("Wall", at);
    w->layer = kFences;
    w->AddComponent<host::BoxCollider2D>()->SetSize(size);
    return w;
  }
  void Step(int n = 1) {
    // A frame lasts as long as the fixed step set in the constructor, so Step(50) plays one
    // second.
    for (int i = 0; i < n; ++i) host.Frame(0.02f);
  }

  host::Host host;
  FloatingJoystick* joystick = nullptr;
  host::SceneObject* win = nullptr;
};

}  // namespace game::test
