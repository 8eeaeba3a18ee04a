// Wolves on a small field built in code: the wave schedule, the indexed passes, the loss and
// the dog's scare, with the shipped wolf template.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/actors/wolf.h"
#include "game/actors/wolf_spawner.h"
#include "game/level/farmer.h"
#include "game/level/win_on_enable.h"
#include "game/missions/protection_mission.h"
#include "game/support/field.h"
#include "host/content/content_library.h"
#include "host/core/time.h"

namespace game::test {
namespace {

// One small field per case: a level manager, a dog far off, a target sheep at the origin.
struct WolfField {
  WolfField() {
    field.host.Provide(&content);
    level.result = -1;
    level.rewardAmount = 0;
    manager = field.Manager(&level);
    dog = field.Dog({-40, -40});
    target = Sheep("Target", {0, 0});
  }
  host::SceneObject* Sheep(const std::string& name, host::Vec2 at) {
    auto* s = field.Make(name, at, "sheep");
    s->AddComponent<host::Body2D>();
    s->AddComponent<host::CircleCollider2D>()->SetRadius(0.35f);
    auto* neighbours = s->AddComponent<host::CircleCollider2D>();  // as a flock sheep has
    neighbours->SetRadius(2);
    neighbours->SetTrigger(true);
    return s;
  }
  // A spawner with `points` spawn points evenly round the target, 10 units out; its wolves
  // stand still unless told otherwise and no wave cycle starts.
  WolfSpawner* Spawner(int points, float duration = 0) {
    auto* o = field.Make("Wolf spawner");
    auto* s = o->AddComponent<WolfSpawner>();
    s->TargetSheep = target;
    lose = field.Make("Lose screen");
    lose->SetActive(false);
    s->LoseScreen = lose;
    s->gameManager = manager;
    std::string error;
    s->WolfyPrefab = {"templates/wolf.json", content.GetTemplate("templates/wolf.json", error), {}};
    for (int i = 0; i < points; ++i) {
      float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
      s->SpawnPoints.push_back(field.Make("Spawn point", {6 * std::cos(a), 6 * std::sin(a)}));
    }
    s->placementRadius = 10;
    fadeOut = field.Make("Waves over");
    fadeOut->SetActive(false);
    s->fadeOut = fadeOut;
    s->SpawnerDuration = duration;
    s->WolfStartSpeed = 0;
    return s;
  }
  Wolf* WolfAt(WolfSpawner* s, std::size_t i) {
    host::SceneObject* o = i < s->wolfes.size() ? s->wolfes[i].get() : nullptr;
    return o ? o->GetComponent<Wolf>() : nullptr;
  }
  // The spawn point a wolf stands on.
  static int PointOf(const WolfSpawner* s, host::Vec3 at) {
    for (std::size_t i = 0; i < s->SpawnPoints.size(); ++i)
      if ((s->SpawnPoints[i]->transform().position() - at).Length() < 1e-3f) return static_cast<int>(i);
    return -1;
  }
  void Seconds(float s) { field.Step(static_cast<int>(std::lround(s / 0.02f))); }
  bool Lost() const { return lose && lose->activeSelf(); }

  host::ContentLibrary content{FLOCKWORK_CONTENT_DIR};
  Field field;
  Level level;
  GameManager* manager = nullptr;
  GoodBoy* dog = nullptr;
  host::SceneObject* target = nullptr;
  host::SceneObject* lose = nullptr;
  host::SceneObject* fadeOut = nullptr;
};

TEST(Wolves, TheWaveGrowsEveryTwelveSeconds) {
  WolfField f;
  WolfSpawner* s = f.Spawner(1);
  struct Case {
    double t;
    int count;
  } cases[] = {{0, 1}, {11.99, 1}, {12, 2}, {24, 3}, {36, 4}};
  for (const Case& c : cases) {
    f.field.host.clock().sceneStart = f.field.host.clock().time - c.t;
    EXPECT_EQ(s->SpawnCount(), c.count) << c.t << " s";
  }
}

TEST(Wolves, TheIndexedPassesSkipEveryOtherPointThenAllComeAndTheWolvesAreSeenOff) {
  struct Case {
    int points;
    std::vector<int> order;  // after the first, random wolf
  } cases[] = {
      {5, {0, 2, 4, /**/ 4, 2, /**/ 0, 1, 2, 3, 4}},
      {6, {0, 2, 4, /**/ 5, 3, 1, /**/ 0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    WolfField t;
    WolfSpawner* s = t.Spawner(c.points);
    t.fadeOut->AddComponent<WinOnEnable>();
    t.field.Step();
    for (auto& p : s->SpawnPoints)
      EXPECT_NEAR((p->transform().position() - t.target->transform().position()).Length(), 10, 1e-4f);
    // Three passes 4 s apart, then 2 s more: about 17 s in all.
    t.Seconds(16);
    EXPECT_FALSE(t.fadeOut->activeSelf());
    t.Seconds(2);
    ASSERT_EQ(s->wolfes.size(), c.order.size() + 1) << c.points << " points";
    for (std::size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(WolfField::PointOf(s, s->wolfes[i + 1]->transform().position()), c.order[i]) << c.points << " points, wolf " << i + 1;
      Wolf* w = t.WolfAt(s, i + 1);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->scared);
      EXPECT_FALSE(w->arrow->activeSelf());
    }
    EXPECT_TRUE(t.fadeOut->activeSelf());
    // Nothing but the waves to survive: the level manager has run the win.
    EXPECT_TRUE(t.field.win->activeSelf());
    EXPECT_GT(t.level.result, 0);
    EXPECT_FALSE(t.Lost());
    // Ten seconds after the scare every wolf has gone; their arrows stay where they were.
    t.Seconds(10.1f);
    for (std::size_t i = 0; i < s->wolfes.size(); ++i) EXPECT_EQ(s->wolfes[i].get(), nullptr) << i;
  }
}

TEST(Wolves, ACycleStartedBeforeTheEndRunsToItsEnd) {
  WolfField f;
  f.field.host.clock().sceneStart = f.field.host.clock().time - 35.9;
  WolfSpawner* s = f.Spawner(4, 40);
  f.field.Step();
  EXPECT_EQ(s->wolfes.size(), 1u);
  // The cycle starts at 39.9 s and spawns four wolves 0.6 s apart, the last at 41.7 s.
  f.Seconds(4.05f);
  EXPECT_EQ(s->wolfes.size(), 2u);
  f.Seconds(1.9f);
  EXPECT_EQ(s->wolfes.size(), 5u);
  // No other cycle; the first indexed pass is 4 s after the cycle's last wait.
  f.Seconds(4.1f);
  EXPECT_EQ(s->wolfes.size(), 5u);
  f.Seconds(0.6f);
  EXPECT_EQ(s->wolfes.size(), 6u);
}

TEST(Wolves, APeriodFallenToZeroWaitsOneFrame) {
  for (float period : {0.0f, -0.5f}) {
    WolfField t;
    WolfSpawner* s = t.Spawner(3, 100);
    s->BaseSpawnPeriod = period;
    t.field.Step();
    EXPECT_EQ(s->wolfes.size(), 1u) << period;
    t.field.Step();
    EXPECT_EQ(s->wolfes.size(), 2u) << period;
    EXPECT_FLOAT_EQ(s->WolfStartSpeed, 0.01f) << period;
  }
}

TEST(Wolves, AWolfTouchingAnySheepLosesTheLevelScaredOrNot) {
  struct Case {
    const char* what;
    bool scared;
    float sheepAt;  // another sheep on the wolf's line, this share of its way out; 0: none
  } cases[] = {
      {"the target", false, 0},
      {"a sheep on the way", false, 0.5f},
      {"a sheep behind a scared wolf", true, 1.4f},
  };
  for (const Case& c : cases) {
    WolfField t;
    WolfSpawner* s = t.Spawner(1);
    s->WolfStartSpeed = 3;
    t.field.Step();
    Wolf* w = t.WolfAt(s, 0);
    ASSERT_NE(w, nullptr);
    host::Vec3 from = w->transform().position();
    host::SceneObject* victim = c.sheepAt > 0 ? t.Sheep("Other", (from * c.sheepAt).xy()) : t.target;
    if (c.scared) w->ChangeSpeedRunBack();
    for (int i = 0; i < 500 && (w->transform().position() - victim->transform().position()).Length() > 1.5f; ++i)
      t.field.Step();
    EXPECT_FALSE(t.Lost()) << c.what << ": inside the sheep's neighbour circle is not at the sheep";
    t.Seconds(2);
    EXPECT_TRUE(t.Lost()) << c.what;
    EXPECT_FALSE(t.manager->enabled()) << c.what;
    EXPECT_FALSE(t.manager->LockPlayer) << c.what;
    EXPECT_FALSE(s->enabled()) << c.what;
    if (host::SceneObject* o = s->wolfes[0].get()) {
      EXPECT_FALSE(o->activeSelf()) << c.what;
    }
    EXPECT_EQ(t.level.result, -1) << c.what;
  }
}

TEST(Wolves, TheLossIsDecidedOnceAndNeverAfterAWin) {
  {
    WolfField f;
    WolfSpawner* s = f.Spawner(1);
    f.field.Step();
    s->GameOverLost();
    s->GameOverLost();
    int lines = 0;
    for (const std::string& l : host::Log::Lines()) lines += l.find("lost at") != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
  WolfField won;
  WolfSpawner* late = won.Spawner(1);
  won.field.Step();
  won.manager->CheckAllGoals();  // no missions: won
  ASSERT_TRUE(won.field.win->activeSelf());
  late->GameOverLost();
  EXPECT_FALSE(won.Lost());

  // With bones to throw the manager stays on after the win while the farmer throws them:
  // a wolf reaching a sheep then still loses nothing.
  WolfField throwing;
  throwing.level.rewardAmount = 2;
  auto* farmerObject = throwing.field.Make("Farmer");
  farmerObject->AddComponent<host::Animator>();
  auto* farmer = farmerObject->AddComponent<Farmer>();
  farmer->state = {0};
  throwing.manager->farmer = farmer;
  WolfSpawner* during = throwing.Spawner(1);
  throwing.field.Step();
  throwing.manager->CheckAllGoals();
  ASSERT_TRUE(throwing.manager->enabled()) << "still waiting for the bones";
  ASSERT_TRUE(throwing.manager->Won());
  during->GameOverLost();
  EXPECT_FALSE(throwing.Lost());
  EXPECT_TRUE(throwing.manager->enabled());
}

TEST(Wolves, TheDogScaresAWolfWhoseArrowStaysBehindHidden) {
  WolfField f;
  WolfSpawner* s = f.Spawner(1);
  s->WolfStartSpeed = 3;
  f.field.Step(2);  // the wolf places its arrow before its first step
  Wolf* w = f.WolfAt(s, 0);
  ASSERT_NE(w, nullptr);
  host::Vec3 from = w->transform().position();
  host::Vec3 arrowAt = w->arrow->transform().position();
  host::Vec3 expected = from.Normalized() * w->arrowRadius;
  EXPECT_NEAR(arrowAt.x, expected.x, 1e-4f);
  EXPECT_NEAR(arrowAt.y, expected.y, 1e-4f);
  f.dog->transform().SetPosition(from * 0.6f);
  f.Seconds(2);
  EXPECT_TRUE(w->scared);
  EXPECT_FALSE(w->arrow->activeSelf());
  EXPECT_TRUE(f.field.joystick->object().activeSelf()) << "the dog was selected";
  host::Ref<host::SceneObject> arrow = w->arrow;
  f.Seconds(1);
  host::Vec3 away = s->wolfes[0]->transform().position();
  EXPECT_GT(away.Length(), (from * 0.6f).Length()) << "running away";
  f.Seconds(Wolf::kScaredLifetime);
  EXPECT_EQ(s->wolfes[0].get(), nullptr);
  ASSERT_NE(arrow.get(), nullptr);
  EXPECT_NEAR((arrow->transform().position() - arrowAt).Length(), 0, 1e-4f);
  EXPECT_FALSE(f.Lost());
}

TEST(Wolves, AWolfInTheProtectionAreaStopsTheLevel) {
  WolfField f;
  auto* area = f.field.Make("Protected", {0, 0});
  auto* box = area->AddComponent<host::BoxCollider2D>();
  box->SetSize({3, 3});
  box->SetTrigger(true);
  auto* mission = area->AddComponent<ProtectionMission>();
  auto* over = f.field.Make("Game over");
  over->SetActive(false);
  mission->GameOverScreen = over;
  WolfSpawner* s = f.Spawner(1);
  s->WolfStartSpeed = 3;
  f.Seconds(5);
  EXPECT_TRUE(over->activeSelf());
  EXPECT_FALSE(f.manager->object().activeSelf());
  EXPECT_FALSE(mission->Acomplish());
}

}  // namespace
}  // namespace game::test
