// The park stick on a small field: how hard the farmer's throw is, and a scene that leaves out
// parts of the game of fetch still plays it, with a line naming what is missing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/story/park_stick.h"
#include "game/support/field.h"
#include "host/anim/animator.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"

namespace game::test {
namespace {

struct ParkStickTest : ::testing::Test {
  ParkStickTest() { field.host.AddSystem(std::make_unique<host::Physics3DWorld>()); }

  // A stick at the origin without gravity (the impulse stays as given), its pick-up area with
  // the game's logic, one spot to throw at straight ahead, and a farmer's hand and remark.
  ParkStick* Make() {
    stickObject = field.Make("Stick");
    body = stickObject->AddComponent<host::Body3D>();
    body->SetUseGravity(false);
    body->SetMass(2);
    stickObject->AddComponent<host::BoxCollider3D>();
    auto* area = field.Make("Pick-up area");
    area->transform().SetParent(&stickObject->transform());
    area->AddComponent<host::CircleCollider2D>()->SetTrigger(true);
    auto* ps = area->AddComponent<ParkStick>();
    ps->stickThatFly = stickObject;
    ps->stickTrigger2D = area;
    ps->throwPoints = {field.Make("Spot", {6, 0})};
    ps->FinalThrow = field.Make("Final", {0, 6});
    ps->FarmersHand = field.Make("Hand");
    remark = field.Make("Remark");
    remark->SetActive(false);
    ps->NotSureCanDoFar = remark;
    farmer = field.Make("Farmer");
    ps->FarmerAnim = farmer->AddComponent<host::Animator>();
    handOver = farmer->AddComponent<host::CircleCollider2D>();
    handOver->SetTrigger(true);
    ps->farmerTrigger = farmer;
    return ps;
  }
  // Horizontal and upward speed of the stick right after ThrowStickAway.
  void Throw(ParkStick& ps, float& along, float& up) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
    ps.ThrowStickAway();
    along = body->velocity().x * body->mass();
    up = -body->velocity().z * body->mass();
  }

  Field field;
  host::SceneObject* stickObject = nullptr;
  host::SceneObject* remark = nullptr;
  host::SceneObject* farmer = nullptr;
  host::Body3D* body = nullptr;
  host::CircleCollider2D* handOver = nullptr;
};

// Log lines holding both texts.
int Count(const std::string& text, const std::string& also) {
  int n = 0;
  for (const std::string& line : host::Log::Lines())
    n += line.find(text) != std::string::npos && line.find(also) != std::string::npos;
  return n;
}

TEST_F(ParkStickTest, AThrowsStrengthIsBetweenTenAndForceAndTheLiftIsEight) {
  struct Case {
    float force;
    float least, most;
  } cases[] = {{10, 10, 10}, {14, 10, 14}};
  ParkStick* ps = Make();
  ps->forceRandomRadius = 0;
  field.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    ps->force = c.force;
    float lowest = 1e9f, highest = -1e9f;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      host::Random::Seed(seed);
      float along = 0, up = 0;
      Throw(*ps, along, up);
      EXPECT_NEAR(up, 8, 1e-4);
      EXPECT_NEAR(body->velocity().y, 0, 1e-5) << "aimed straight at the spot";
      lowest = std::min(lowest, along);
      highest = std::max(highest, along);
    }
    EXPECT_NEAR(lowest, c.least, c.least == c.most ? 1e-4 : 1.0);
    EXPECT_NEAR(highest, c.most, c.least == c.most ? 1e-4 : 1.0);
    EXPECT_GE(lowest, c.least - 1e-4);
    EXPECT_LE(highest, c.most + 1e-4);
  }
}

TEST_F(ParkStickTest, MissingPartsAreNamedOnceAndTheFarmerStillThrows) {
  struct Case {
    const char* field;
    void (*leaveOut)(ParkStickTest&, ParkStick&);
  } cases[] = {
      {"throwPoints", [](ParkStickTest&, ParkStick& ps) { ps.throwPoints.clear(); }},
      {"FarmerAnim", [](ParkStickTest&, ParkStick& ps) { ps.FarmerAnim = nullptr; }},
      {"FarmersHand", [](ParkStickTest&, ParkStick& ps) { ps.FarmersHand = nullptr; }},
      {"NotSureCanDoFar", [](ParkStickTest&, ParkStick& ps) { ps.NotSureCanDoFar = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    host::Log::Clear();
    ParkStick* ps = Make();
    ps->forceRandomRadius = 0;
    c.leaveOut(*this, *ps);
    field.Step();
    // The first hand-over; the remark, where there is one, dismissed as its tap does.
    ps->OnTriggerBegin(*handOver);
    if (ps->NotSureCanDoFar) {
      EXPECT_EQ(ps->throwCount, 0);
      remark->SetActive(false);
      ps->FarmerThrow();
    }
    // No throw clip plays in this field: the farmer's hand is played by the test.
    if (ps->FarmerAnim) {
      EXPECT_TRUE(ps->FarmerAnim->ConsumeTrigger("throw"));
      ps->PickUpStick();
      ps->ThrowStickAway();
    }
    field.Step();
    EXPECT_EQ(ps->throwCount, 1);
    EXPECT_GT(body->velocity().Length(), 1) << "the stick flies";
    EXPECT_EQ(stickObject->parentObject(), nullptr);
    // The line that says what the game does without it (a field built in code without its
    // required value is also named once before the first frame, with no consequence).
    const std::string line = "ParkStick on 'Pick-up area': " + std::string(c.field) + " ";
    auto said = [&] { return Count(line, "; "); };
    EXPECT_EQ(said(), 1);
    ps->OnTriggerBegin(*handOver);  // a later hand-over: no new line
    if (ps->FarmerAnim) {
      ps->PickUpStick();
      ps->ThrowStickAway();
    }
    EXPECT_EQ(ps->throwCount, 2);
    EXPECT_EQ(said(), 1) << "once, not at every throw";
    field.host.scene().Destroy(*stickObject);
    field.host.scene().Destroy(*farmer);
    field.Step();
  }
}

}  // namespace
}  // namespace game::test
