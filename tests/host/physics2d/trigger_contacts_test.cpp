#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <random>
#include <utility>

#include "host/physics2d/physics_queries.h"
#include "host/physics2d/polygon_collider2d.h"
#include "physics2d_fixture.h"

namespace host::test {
namespace {

class TriggerContacts : public Physics2DTest {
 public:
  // A body-less trigger zone at the origin and a sheep (dynamic body, solid circle) far off.
  void SetUp() override {
    zone = Make("Zone", {0, 0});
    zoneTrigger = Circle(zone, 1, true);
    Listen(zone);
    sheep = Make("Sheep", {5, 0});
    Body(sheep);
    sheepCollider = Circle(sheep, 0.5f);
    Listen(sheep);
    Step();
  }
  void MoveSheep(Vec2 to) { sheep->transform().SetPosition({to.x, to.y, 0}); }
  int Both(const char* what) {
    return journal.Count(std::string("Zone ") + what + " Sheep") + journal.Count(std::string("Sheep ") + what + " Zone");
  }

  SceneObject* zone = nullptr;
  SceneObject* sheep = nullptr;
  CircleCollider2D* zoneTrigger = nullptr;
  CircleCollider2D* sheepCollider = nullptr;
};

TEST_F(TriggerContacts, BothSidesHearBeginThenStayEveryStepThenEnd) {
  // A disabled component still hears its object's contacts.
  ContactLog* sleeper = Listen(zone);
  sleeper->SetEnabled(false);
  EXPECT_TRUE(journal.lines.empty());

  MoveSheep({0.8f, 0});
  Step();
  ASSERT_EQ(journal.lines.size(), 6u);  // two listeners on the zone, one on the sheep
  EXPECT_EQ(journal.Count("Zone begin Sheep"), 2);
  EXPECT_EQ(journal.Count("Sheep begin Zone"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NE(journal.lines[i].find(" begin "), std::string::npos);  // begins first
  for (int i = 3; i < 6; ++i) EXPECT_NE(journal.lines[i].find(" stay "), std::string::npos);
  EXPECT_EQ(sleeper->lastOther, sheepCollider);
  EXPECT_EQ(sheep->GetComponent<ContactLog>()->lastOther, zoneTrigger);
  EXPECT_TRUE(zoneTrigger->IsTouching(*sheepCollider));

  Step(4);
  EXPECT_EQ(journal.Count("Sheep stay Zone"), 5);
  EXPECT_EQ(Both("begin"), 3);

  MoveSheep({3, 0});
  Step();
  EXPECT_EQ(journal.Count("Zone end Sheep"), 2);
  EXPECT_EQ(journal.Count("Sheep end Zone"), 1);
  EXPECT_FALSE(zoneTrigger->IsTouching(*sheepCollider));
  Step(3);
  EXPECT_EQ(journal.Count("Sheep stay Zone"), 5);
}

TEST_F(TriggerContacts, DisableDeactivateAndDestroyEndThePair) {
  struct Case {
    const char* name;
    void (*end)(TriggerContacts&);
    bool comesBack;
  };
  const Case cases[] = {
      {"disable collider", [](TriggerContacts& t) { t.sheepCollider->SetEnabled(false); }, true},
      {"disable trigger", [](TriggerContacts& t) { t.zoneTrigger->SetEnabled(false); }, true},
      {"deactivate object", [](TriggerContacts& t) { t.sheep->SetActive(false); }, true},
      {"destroy object", [](TriggerContacts& t) { t.scene().Destroy(*t.sheep); }, false},
      {"destroy collider", [](TriggerContacts& t) { t.scene().Destroy(*t.sheepCollider); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Init({});
    journal.lines.clear();
    SetUp();
    MoveSheep({0.5f, 0});
    Step(2);
    ASSERT_EQ(Both("begin"), 2);
    c.end(*this);
    Step();  // the end arrives in this frame: at its step, or at its end for a destroy
    EXPECT_EQ(Both("end"), 2);
    int stays = Both("stay");
    Step(3);
    EXPECT_EQ(Both("stay"), stays);
    EXPECT_EQ(Both("end"), 2);
    if (!c.comesBack) continue;
    // Switched on again while still overlapping: the contact begins anew.
    sheepCollider->SetEnabled(true);
    zoneTrigger->SetEnabled(true);
    sheep->SetActive(true);
    Step();
    EXPECT_EQ(Both("begin"), 4);
  }
}

TEST_F(TriggerContacts, TearingTheSceneDownEndsPairsUntold) {
  // A scene load keeps the zone and destroys the sheep; then the host itself goes away.
  scene().KeepAcrossLoads(*zone);
  MoveSheep({0.5f, 0});
  Step(2);
  ASSERT_EQ(Both("begin"), 2);
  scene().DestroyAllButSurvivors();
  EXPECT_EQ(Both("end"), 0) << "a scene being left runs no contact handlers";
  EXPECT_FALSE(scene().tearingDown());
  const int stays = Both("stay");
  Step(2);
  EXPECT_EQ(Both("stay"), stays) << "the pair is gone all the same";

  SceneObject* lamb = Make("Sheep", {0.3f, 0});
  Body(lamb);
  Circle(lamb, 0.5f);
  Step();
  ASSERT_EQ(Both("begin"), 3);
  host_.reset();
  EXPECT_EQ(Both("end"), 0) << "nor does quitting";
}

TEST_F(TriggerContacts, TriggerPairsNeedABodyOnOneSide) {
  // The sheep's large neighbour trigger meets the zone (trigger to trigger) ...
  MoveSheep({3, 0});
  SceneObject* reach = Make("Reach", {0, 0}, 0, sheep);
  reach->transform().SetLocalPosition({0, 0, 0});
  Circle(reach, 2.5f, true);
  Listen(reach);
  // ... and a second body-less trigger overlapping the zone meets the reach but not the zone.
  SceneObject* post = Make("Post", {1.2f, 0});
  Circle(post, 1, true);
  Listen(post);
  Step();
  EXPECT_EQ(journal.Count("Reach begin Zone"), 1);
  EXPECT_EQ(journal.Count("Zone begin Reach"), 1);
  EXPECT_EQ(journal.Count("Reach begin Post"), 1);
  EXPECT_EQ(journal.Count("Post begin Zone"), 0);
  EXPECT_EQ(journal.Count("Zone begin Post"), 0);
  // The reach and the sheep's own collider move with one body: no contact between them.
  EXPECT_EQ(journal.Count("Reach begin Sheep"), 0);
  EXPECT_EQ(journal.Count("Sheep begin Reach"), 0);
}

TEST_F(TriggerContacts, LayerMatrixRulesPairsOut) {
  Physics2DSettings s;
  s.SetLayersCollide(8, 9, false);
  Init(s);
  SceneObject* area = Make("Area", {0, 0}, 8);
  Circle(area, 1, true);
  Listen(area);
  for (int layer : {9, 10}) {
    SceneObject* o = Make("OnLayer" + std::to_string(layer), {0.2f, layer == 9 ? 0.5f : -0.5f}, layer);
    Body(o);
    Circle(o, 0.3f);
  }
  Step();
  EXPECT_EQ(journal.Count("Area begin OnLayer9"), 0);
  EXPECT_EQ(journal.Count("Area begin OnLayer10"), 1);
  // A layer changed by code takes effect at the next step.
  scene().Find("OnLayer10")->layer = 9;
  Step();
  EXPECT_EQ(journal.Count("Area end OnLayer10"), 1);
}

// Components that answer one trigger hook each; the others are never called on them.
class BeginOnly : public Component {
  HOST_COMPONENT(BeginOnly)
 public:
  explicit BeginOnly(Journal& j) : journal_(j) {}
  void OnTriggerBegin(Collider2D& o) override { journal_.lines.push_back(object().name + " begin-only " + o.object().name); }

 private:
  Journal& journal_;
};

class StayOnly : public Component {
  HOST_COMPONENT(StayOnly)
 public:
  explicit StayOnly(Journal& j) : journal_(j) {}
  void OnTriggerStay(Collider2D& o) override { journal_.lines.push_back(object().name + " stay-only " + o.object().name); }

 private:
  Journal& journal_;
};

class EndOnly : public Component {
  HOST_COMPONENT(EndOnly)
 public:
  explicit EndOnly(Journal& j) : journal_(j) {}
  void OnTriggerEnd(Collider2D& o) override { journal_.lines.push_back(object().name + " end-only " + o.object().name); }

 private:
  Journal& journal_;
};

TEST_F(TriggerContacts, EachHookReachesTheComponentsThatAnswerItInTheirOrder) {
  zone->AddComponent<BeginOnly>(journal);
  zone->AddComponent<EndOnly>(journal)->SetEnabled(false);  // disabled, still told
  MoveSheep({0.8f, 0});
  Step();
  // The zone's components are told one after the other, in their order on the object.
  auto zoneBegin = std::find(journal.lines.begin(), journal.lines.end(), "Zone begin Sheep");
  ASSERT_NE(zoneBegin, journal.lines.end());
  ASSERT_NE(zoneBegin + 1, journal.lines.end());
  EXPECT_EQ(*(zoneBegin + 1), "Zone begin-only Sheep");
  EXPECT_EQ(journal.Count("Sheep begin Zone"), 1);
  EXPECT_EQ(Both("stay"), 2);

  // A stay listener added while the pair touches hears it from the next step on, and
  // nothing more once it is gone.
  StayOnly* late = sheep->AddComponent<StayOnly>(journal);
  Step(2);
  EXPECT_EQ(journal.Count("Sheep stay-only Zone"), 2);
  scene().Destroy(*late);
  Step();
  int heard = journal.Count("Sheep stay-only Zone");
  Step(2);
  EXPECT_EQ(journal.Count("Sheep stay-only Zone"), heard);

  // With no stay listener on either side the pair still begins and ends, and a listener
  // that comes later hears stays again.
  scene().Destroy(*zone->GetComponent<ContactLog>());
  scene().Destroy(*sheep->GetComponent<ContactLog>());
  Step();
  int stays = Both("stay");
  Step(2);
  EXPECT_EQ(Both("stay"), stays);
  zone->AddComponent<StayOnly>(journal);
  Step();
  EXPECT_EQ(journal.Count("Zone stay-only Sheep"), 1);
  MoveSheep({3, 0});
  Step();
  EXPECT_EQ(journal.Count("Zone end-only Sheep"), 1);
  EXPECT_EQ(journal.Count("Zone begin-only Sheep"), 1);
}

// Eats whatever touches it: destroys the other object and drops a crumb in its place.
class Eater : public Component {
  HOST_COMPONENT(Eater)
 public:
  void OnTriggerBegin(Collider2D& other) override {
    host().scene().Destroy(other.object());
    SceneObject* crumb = host().scene().CreateObject("Crumb");
    crumb->transform().SetPosition(other.transform().position());
    auto* c = crumb->AddComponent<CircleCollider2D>();
    c->SetTrigger(true);
    object().GetComponent<Collider2D>()->SetEnabled(false);
  }
};

class DisableLog : public Component {
  HOST_COMPONENT(DisableLog)
 public:
  explicit DisableLog(Journal& j) : journal_(j) {}
  void OnDisable() override { journal_.lines.push_back(object().name + " disabled"); }

 private:
  Journal& journal_;
};

TEST_F(TriggerContacts, DestroyFromAHandlerEndsThePairCleanly) {
  zone->AddComponent<Eater>();
  sheep->AddComponent<DisableLog>(journal);
  MoveSheep({0.5f, 0});
  Step();
  // The sheep goes at the end of the frame: first its contact ends, both sides told, then
  // its components are disabled.
  EXPECT_EQ(journal.Count("Zone begin Sheep"), 1);
  EXPECT_EQ(journal.Count("Zone end Sheep"), 1);
  EXPECT_EQ(journal.Count("Sheep end Zone"), 1);
  auto at = [&](const std::string& line) { return std::find(journal.lines.begin(), journal.lines.end(), line); };
  EXPECT_LT(at("Sheep end Zone"), at("Sheep disabled"));
  EXPECT_EQ(scene().Find("Sheep"), nullptr);
  Step(3);
  EXPECT_EQ(journal.Count("Zone end Sheep"), 1);
  // What the handler made and switched off took effect after the delivery.
  Collider2D* found = Physics2D::OverlapPoint({0.5f, 0});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->object().name, "Crumb");
}

// Pairs far from changing over are not tested every step; one that creeps or grows across the
// line must still begin and end on the very step it crosses.
TEST_F(TriggerContacts, CreepingAndGrowingCirclesChangeOverOnTheStepTheyCross) {
  struct Case {
    const char* name;
    float speed;   // how far the sheep creeps each step
    float growth;  // how much the zone's radius changes each step
  };
  // The last case grows the zone too large for the small cells and shrinks it back into them.
  for (Case c : {Case{"creeping", 0.004f, 0}, Case{"darting", 0.3f, 0}, Case{"growing", 0, 0.003f},
                 Case{"outgrowing the cells", 0, 0.02f}}) {
    SCOPED_TRACE(c.name);
    journal.lines.clear();
    float x = 1.6f, radius = 1;
    zoneTrigger->SetRadius(radius);
    MoveSheep({x, 0});
    Step(3);
    ASSERT_EQ(Both("begin"), 0);
    int begins = 0, ends = 0;
    bool touching = false;
    // In, then out again the same way.
    for (int dir : {1, -1}) {
      for (int i = 0; i < 200; ++i) {
        x -= dir * c.speed;
        radius += dir * c.growth;
        MoveSheep({x, 0});
        if (c.growth != 0) zoneTrigger->SetRadius(radius);
        Step();
        float r = radius + 0.5f;
        bool expected = x * x < r * r;  // the index's own test for two circles
        if (expected != touching) (expected ? begins : ends) += 1;
        touching = expected;
        ASSERT_EQ(Both("begin"), 2 * begins) << "step " << i;
        ASSERT_EQ(Both("end"), 2 * ends) << "step " << i;
      }
    }
    EXPECT_GE(begins, 1);
    EXPECT_EQ(begins, ends);
  }
}

// Small circles are kept in cells round where the flock is; ones far beyond them are kept
// elsewhere and must meet, part and be found all the same, on the way out and back.
TEST_F(TriggerContacts, CirclesFarFromTheRestStillMeetAndAreFound) {
  for (float far : {400000.0f, 0.0f}) {
    SCOPED_TRACE(far);
    journal.lines.clear();
    zone->transform().SetPosition({far, 0, 0});
    MoveSheep({far + 3, 0});
    Step();
    ASSERT_EQ(Both("begin"), 0);
    MoveSheep({far + 1, 0});
    Step();
    EXPECT_EQ(Both("begin"), 2);
    EXPECT_EQ(Physics2D::OverlapPoint({far + 1.2f, 0}, Physics2D::kAllLayers), sheepCollider);
    EXPECT_EQ(Physics2D::OverlapCircleAll({far, 0}, 0.1f, Physics2D::kAllLayers).size(), 1u);
    MoveSheep({far + 3, 0});
    Step();
    EXPECT_EQ(Both("end"), 2);
  }
}

using ObjectPair = std::pair<const SceneObject*, const SceneObject*>;
using Heard = std::map<ObjectPair, int>;
ObjectPair PairOf(const SceneObject* a, const SceneObject* b) { return a < b ? ObjectPair{a, b} : ObjectPair{b, a}; }

// Counts begins less ends for each pair of crowd members, as both sides hear them. Shares the
// count, which the host's teardown still reaches after the test.
class CrowdLog : public Component {
  HOST_COMPONENT(CrowdLog)
 public:
  explicit CrowdLog(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
  void OnTriggerBegin(Collider2D& o) override { ++(*heard_)[Key(o)]; }
  void OnTriggerEnd(Collider2D& o) override { --(*heard_)[Key(o)]; }

 private:
  ObjectPair Key(const Collider2D& o) const { return PairOf(&object(), &o.object()); }
  std::shared_ptr<Heard> heard_;
};

// A crowd that wanders, jumps and grows: every step, the contacts the index reports are the
// ones a test of every pair by hand finds. Thousands of pairs come and go, pair records are
// reused, and some circles grow too large for the small cells and shrink back into them.
TEST_F(Physics2DTest, ACrowdsContactsAreTheOnesEveryPairTestedByHandGives) {
  struct Member {
    SceneObject* object;
    CircleCollider2D* circle;
    Vec2 at;
    float radius;
  };
  auto shared = std::make_shared<Heard>();
  Heard& heard = *shared;
  std::mt19937 rng(7);
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  std::vector<Member> crowd;
  for (int i = 0; i < 300; ++i) {
    Vec2 at{uniform(0, 14), uniform(0, 14)};
    std::string name = "m";
    name += std::to_string(i);
    SceneObject* o = Make(name, at);
    Body(o, Body2D::Type::Kinematic);
    float radius = uniform(0.2f, 1.2f);
    crowd.push_back({o, Circle(o, radius, true), at, radius});
    o->AddComponent<CrowdLog>(shared);
  }
  for (int step = 0; step < 120; ++step) {
    for (Member& m : crowd) {
      float roll = uniform(0, 1);
      if (roll < 0.01f) {
        m.at = {uniform(0, 14), uniform(0, 14)};  // a jump across the field
      } else {
        m.at.x += uniform(-0.08f, 0.08f);
        m.at.y += uniform(-0.08f, 0.08f);
      }
      if (roll > 0.98f) {
        m.radius = uniform(0, 1) < 0.3f ? 3.2f : uniform(0.2f, 1.2f);
        m.circle->SetRadius(m.radius);
      }
      m.object->transform().SetPosition({m.at.x, m.at.y, 0});
    }
    Step();
    ASSERT_THAT(world->index().Check(), ::testing::IsEmpty()) << "step " << step;
    int wrong = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i)
      for (std::size_t j = i + 1; j < crowd.size(); ++j) {
        const Member& a = crowd[i];
        const Member& b = crowd[j];
        float dx = b.at.x - a.at.x, dy = b.at.y - a.at.y, r = a.radius + b.radius;
        bool touching = dx * dx + dy * dy < r * r;
        auto it = heard.find(PairOf(a.object, b.object));
        int count = it == heard.end() ? 0 : it->second;
        if (count != (touching ? 2 : 0) && ++wrong <= 3)
          ADD_FAILURE() << "step " << step << ": " << a.object->name << " and " << b.object->name << " heard "
                        << count << ", touching " << touching;
      }
    ASSERT_EQ(wrong, 0) << "step " << step;
  }
}

// A crowd of every kind the index files: circles, turning boxes and triangles on bodies,
// scenery without a body moved by its transform, boxes too long for the small cells, and a
// group of boards on a layer of their own that grows and shrinks past what a short list holds.
// Members switch their colliders off and on, and some are destroyed and replaced by new ones.
// After every step the index's own invariants hold, the contacts heard are the ones an exact
// test of every pair finds, and overlap queries find what an exact test finds (pairs within a
// hair of touching are not judged).
TEST_F(Physics2DTest, ACrowdOfEveryShapeIsFiledSoundlyAndHeardRight) {
  enum Kind { kCircle, kBox, kTriangle, kSceneryBox, kSceneryCircle, kLongBox, kKinds };
  struct Member {
    SceneObject* object = nullptr;
    Collider2D* collider = nullptr;
    Kind kind = kCircle;
    bool trigger = false, body = false, on = true;
    Vec2 at{0, 0};
    float angle = 0;  // degrees
    Vec2 size{1, 1};  // a box's sides; a circle's radius in x; a triangle's scale in x
  };
  auto shared = std::make_shared<Heard>();
  Heard& heard = *shared;
  std::mt19937 rng(11);
  auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  int made = 0;
  auto make = [&](bool board = false) {
    Member m;
    m.kind = board ? kBox : static_cast<Kind>(std::uniform_int_distribution<int>(0, kKinds - 1)(rng));
    m.at = {uniform(0, 16), uniform(0, 16)};
    m.angle = uniform(0, 360);
    m.object = Make((board ? "board" : "c") + std::to_string(made++), m.at, board ? 3 : 0);
    m.body = m.kind != kSceneryBox && m.kind != kSceneryCircle;
    m.trigger = m.kind != kTriangle && m.kind != kSceneryCircle;
    if (m.body) Body(m.object, Body2D::Type::Kinematic);
    switch (m.kind) {
      case kCircle:
      case kSceneryCircle:
        m.size = {uniform(0.2f, 1.2f), 0};
        m.collider = Circle(m.object, m.size.x, m.trigger);
        break;
      case kBox:
      case kSceneryBox:
      case kLongBox:
        m.size = m.kind == kLongBox ? Vec2{uniform(6, 9), 0.5f} : Vec2{uniform(0.3f, 2), uniform(0.3f, 2)};
        m.collider = Box(m.object, m.size, m.trigger);
        break;
      case kTriangle: {
        auto* p = m.object->AddComponent<PolygonCollider2D>();
        p->SetPoints({{-0.6f, -0.4f, 0}, {0.7f, -0.3f, 0}, {0.0f, 0.8f, 0}});
        m.collider = p;
        break;
      }
      default: break;
    }
    m.object->transform().SetEulerAngles({0, 0, m.angle});
    m.object->AddComponent<CrowdLog>(shared);
    return m;
  };
  // The member's shape in the world, grown by `grow` (negative: shrunk).
  auto shapeOf = [](const Member& m, float grow, b2CircleShape& circle, b2PolygonShape& poly) -> b2Shape* {
    if (m.kind == kCircle || m.kind == kSceneryCircle) {
      circle.m_p.Set(m.at.x, m.at.y);
      circle.m_radius = m.size.x + grow;
      return &circle;
    }
    float rad = m.angle * 3.14159265f / 180;
    if (m.kind == kTriangle) {
      const b2Vec2 local[3] = {{-0.6f, -0.4f}, {0.7f, -0.3f}, {0.0f, 0.8f}};
      b2Vec2 centroid(0.0333333f, 0.0333333f), world[3];
      for (int i = 0; i < 3; ++i) {
        b2Vec2 v = local[i] - centroid;
        float len = v.Length();
        v *= (len + grow) / len;
        v += centroid;
        world[i].Set(m.at.x + std::cos(rad) * v.x - std::sin(rad) * v.y, m.at.y + std::sin(rad) * v.x + std::cos(rad) * v.y);
      }
      poly.Set(world, 3);
      return &poly;
    }
    poly.SetAsBox(m.size.x / 2 + grow, m.size.y / 2 + grow, b2Vec2(m.at.x, m.at.y), rad);
    return &poly;
  };
  // 1: surely touching, 0: surely apart, -1: too close to call.
  auto judge = [&](const Member& a, const Member& b) {
    b2Transform id;
    id.SetIdentity();
    b2CircleShape ca, cb;
    b2PolygonShape pa, pb;
    constexpr float kHair = 2e-4f;
    if (b2TestOverlap(shapeOf(a, -kHair, ca, pa), 0, shapeOf(b, -kHair, cb, pb), 0, id, id)) return 1;
    if (!b2TestOverlap(shapeOf(a, kHair, ca, pa), 0, shapeOf(b, kHair, cb, pb), 0, id, id)) return 0;
    return -1;
  };

  std::vector<Member> crowd, boards;
  for (int i = 0; i < 220; ++i) crowd.push_back(make());
  for (int i = 0; i < 24; ++i) boards.push_back(make(true));
  std::vector<SceneObject*> dying;
  for (int step = 0; step < 120; ++step) {
    // The boards come and go in waves of 30 steps: all of them, then a handful, then all.
    const bool wave = step / 30 % 2 == 0;
    for (Member& m : boards)
      if (m.on != wave && uniform(0, 1) < 0.3f) {
        m.on = wave;
        m.collider->SetEnabled(m.on);
      }
    for (Member& m : crowd) {
      float roll = uniform(0, 1);
      if (roll < 0.01f) m.at = {uniform(0, 16), uniform(0, 16)};
      else m.at += Vec2{uniform(-0.08f, 0.08f), uniform(-0.08f, 0.08f)};
      if (m.kind == kBox || m.kind == kLongBox || m.kind == kTriangle || m.kind == kSceneryBox)
        m.angle += uniform(-6, 6);
      m.object->transform().SetPosition({m.at.x, m.at.y, 0});
      m.object->transform().SetEulerAngles({0, 0, m.angle});
      if (roll > 0.985f) {
        m.on = !m.on;
        m.collider->SetEnabled(m.on);
      }
    }
    // A few go for good at the end of this frame, and new ones take their places after it.
    for (int k = 0; k < 2; ++k) {
      std::size_t i = std::uniform_int_distribution<std::size_t>(0, crowd.size() - 1)(rng);
      scene().Destroy(*crowd[i].object);
      dying.push_back(crowd[i].object);
      crowd.erase(crowd.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Step();
    ASSERT_THAT(world->index().Check(), ::testing::IsEmpty()) << "step " << step;
    // The destroyed heard the end of every contact they had.
    for (SceneObject* gone : dying)
      for (auto& [key, count] : heard)
        if ((key.first == gone || key.second == gone) && count != 0)
          ADD_FAILURE() << "step " << step << ": a destroyed member kept a contact";
    for (SceneObject* gone : dying) std::erase_if(heard, [&](auto& kv) { return kv.first.first == gone || kv.first.second == gone; });
    dying.clear();
    int wrong = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i)
      for (std::size_t j = i + 1; j < crowd.size(); ++j) {
        const Member& a = crowd[i];
        const Member& b = crowd[j];
        bool candidate = a.on && b.on && (a.trigger || b.trigger) && (a.body || b.body);
        int verdict = candidate ? judge(a, b) : 0;
        if (verdict < 0) continue;
        auto it = heard.find(PairOf(a.object, b.object));
        int count = it == heard.end() ? 0 : it->second;
        if (count != (verdict ? 2 : 0) && ++wrong <= 3)
          ADD_FAILURE() << "step " << step << ": " << a.object->name << " (kind " << a.kind << ") and " << b.object->name
                        << " (kind " << b.kind << ") heard " << count << ", touching " << verdict;
      }
    ASSERT_EQ(wrong, 0) << "step " << step;

    std::vector<Member> all = crowd;
    all.insert(all.end(), boards.begin(), boards.end());
    for (int q = 0; q < 6; ++q) {
      Member probe;
      probe.kind = kCircle;
      probe.at = {uniform(0, 16), uniform(0, 16)};
      probe.size = {uniform(0.1f, 3), 0};
      std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(probe.at, probe.size.x, Physics2D::kAllLayers);
      for (const Member& m : all) {
        int verdict = m.on ? judge(probe, m) : 0;
        if (verdict < 0) continue;
        bool listed = std::find(found.begin(), found.end(), m.collider) != found.end();
        if (listed != (verdict == 1) && ++wrong <= 3)
          ADD_FAILURE() << "step " << step << ": a query round (" << probe.at.x << ", " << probe.at.y << ") r "
                        << probe.size.x << (listed ? " found " : " missed ") << m.object->name;
      }
    }
    ASSERT_EQ(wrong, 0) << "step " << step;
    while (crowd.size() < 220) crowd.push_back(make());
  }
}

}  // namespace
}  // namespace host::test
