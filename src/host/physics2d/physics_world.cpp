#include "host/physics2d/physics_world.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/effector2d.h"
#include "host/physics2d/hinge_joint2d.h"
#include "host/physics2d/pose2d.h"

namespace host {
namespace {

using Hook = void (Component::*)(Collider2D&);

constexpr unsigned kTriggerHooks = kHookTriggerBegin | kHookTriggerStay | kHookTriggerEnd;

// Every component of the object that answers the hook, enabled or not, in their order;
// components added by a hook wait.
void Send(SceneObject& to, Collider2D& other, Hook hook, unsigned bit) {
  const auto& comps = to.components();
  std::size_t n = comps.size();
  for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if ((c->hooks() & bit) && c->IsAlive()) (c->*hook)(other);
  }
}

// The trigger hooks that some component of the collider's object answers.
unsigned ListensOf(const Collider2D& c) {
  unsigned bits = 0;
  for (const auto& comp : c.object().components())
    if (comp->IsAlive()) bits |= comp->hooks() & kTriggerHooks;
  return bits;
}

bool Near(const b2Transform& a, const b2Transform& b) {
  constexpr float e = 1e-5f;
  return std::fabs(a.p.x - b.p.x) < e && std::fabs(a.p.y - b.p.y) < e && std::fabs(a.q.s - b.q.s) < e &&
         std::fabs(a.q.c - b.q.c) < e;
}

// The turn that shows `rot` and lies nearest to the body's own angle. Box2D keeps a body's angle
// unwrapped and a hinge's limits count from it, so a pose put back as a wrapped angle would
// jump a full turn past the limits of a leaf that stands near half a turn.
float AngleNear(const b2Rot& rot, float near) {
  constexpr float turn = 2 * b2_pi;
  float a = rot.GetAngle();
  return a + turn * std::round((near - a) / turn);
}

Collider2D* FixtureCollider(const b2Fixture* f) {
  // Box2D 2.4 offers the user data only through a non-const accessor.
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace

// Box2D's own filter has 16 category bits; the layers are 32.
class Physics2DWorld::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const Physics2DWorld& w) : world_(w) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world_.FixturesMeet(a, b); }

 private:
  const Physics2DWorld& world_;
};

// Box2D takes a body's joints with it: the hinge forgets its joint then, and makes it again
// once both bodies are back.
class Physics2DWorld::JointGoodbye : public b2DestructionListener {
 public:
  void SayGoodbye(b2Joint* joint) override {
    if (auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
      h->joint_ = nullptr;
      h->joinedTo_ = nullptr;
    }
  }
  void SayGoodbye(b2Fixture*) override {}
};

Physics2DWorld::Physics2DWorld(Physics2DSettings settings)
    : settings_(std::move(settings)),
      filter_(std::make_unique<LayerFilter>(*this)),
      goodbye_(std::make_unique<JointGoodbye>()),
      world_(ToB2(settings_.gravity)),
      index_(settings_.collides) {
  world_.SetContactFilter(filter_.get());
  world_.SetDestructionListener(goodbye_.get());
  // Sleeping bodies would miss things moved onto them by code.
  world_.SetAllowSleeping(false);
  // Continuous collision is paid for only while some body asks for it (see UpdateContinuous).
  world_.SetContinuousPhysics(false);
}

Physics2DWorld::~Physics2DWorld() {
  for (HingeJoint2D* h : hinges_) Unjoin(*h);
}

bool Physics2DWorld::FixturesMeet(const b2Fixture* a, const b2Fixture* b) const {
  return settings_.LayersCollide(FixtureCollider(a)->layer_, FixtureCollider(b)->layer_);
}

// ---------------------------------------------------------------- joining and leaving

void Physics2DWorld::Refresh(Collider2D& c) {
  bool want = c.IsAlive() && c.isActiveAndEnabled();
  if (delivering_) {
    queue_.push_back({Request::Op::Refresh, &c, nullptr});
    if (c.slot_ >= 0) index_.SetLeaving(c.slot_, !want);
    return;
  }
  if (c.slot_ >= 0) index_.SetLeaving(c.slot_, false);
  if (want && c.slot_ < 0) AddCollider(c);
  else if (!want && c.slot_ >= 0) RemoveCollider(c, pendingEnds_);
}

void Physics2DWorld::Refresh(Body2D& b) {
  if (delivering_) {
    queue_.push_back({Request::Op::Refresh, nullptr, &b});
    return;
  }
  bool want = b.IsAlive() && b.isActiveAndEnabled();
  if (want && !b.body_) AddBody(b);
  else if (!want && b.body_) RemoveBody(b);
}

void Physics2DWorld::Rejoin(Collider2D& c) {
  if (delivering_) {
    queue_.push_back({Request::Op::Rejoin, &c, nullptr});
    return;
  }
  if (c.slot_ >= 0) RemoveCollider(c, pendingEnds_);
  Refresh(c);
}

void Physics2DWorld::Reshape(Collider2D& c) {
  if (delivering_) {
    queue_.push_back({Request::Op::Reshape, &c, nullptr});
    return;
  }
  if (c.slot_ < 0) return;
  ColliderShape shape;
  b2Transform frame;
  if (Body2D* body = c.attached_) {
    SyncBodyPose(*body);
    body->turnChecked_ = false;
  }
  MakeShape(c, c.attached_, shape, frame);
  c.version_ = c.transform().Version();
  index_.SetShape(c.slot_, shape, frame);
  if (!c.isTrigger_) QueueFixture(c);
}

void Physics2DWorld::AddBody(Body2D& b) {
  b2Transform pose = PoseOf(b.transform());
  b2BodyDef def;
  def.position = pose.p;
  def.angle = pose.q.GetAngle();
  def.allowSleep = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
  b.body_ = world_.CreateBody(&def);
  b.ApplyAll();
  b.written_ = b.body_->GetTransform();
  b.version_ = b.transform().Version();
  b.listIndex_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
  int slot;
  if (!freeStates_.empty()) {
    slot = freeStates_.back();
    freeStates_.pop_back();
  } else {
    slot = static_cast<int>(states_.size());
    states_.push_back({{}, {}, 1});
  }
  ++states_[slot].generation;  // odd while free, even while taken
  b.handle_ = {slot, states_[slot].generation};
  b.states_ = &states_;
  KeepState(b);
  if (b.bullet_) UpdateContinuous();

  // Colliders already in the world that now belong to this body move over to it.
  std::vector<Collider2D*> moving;
  b.object().VisitTree(false, [&](const SceneObject& o) {
    for (auto& comp : o.components())
      if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->slot_ >= 0 && NearestBody(*c) == &b)
        moving.push_back(c);
    return true;
  });
  for (Collider2D* c : moving) {
    RemoveCollider(*c, pendingEnds_);
    AddCollider(*c);
  }
}

void Physics2DWorld::RemoveBody(Body2D& b) {
  std::vector<Collider2D*> colliders(b.colliders_.begin(), b.colliders_.end());
  for (Collider2D* c : colliders) RemoveCollider(*c, pendingEnds_, false);
  world_.DestroyBody(b.body_);
  b.body_ = nullptr;
  ++states_[b.handle_.slot].generation;
  freeStates_.push_back(b.handle_.slot);
  b.states_ = nullptr;
  Body2D* last = bodies_.back();
  bodies_[b.listIndex_] = last;
  last->listIndex_ = b.listIndex_;
  bodies_.pop_back();
  b.listIndex_ = -1;
  if (b.bullet_) UpdateContinuous();
  // Its colliders fall back to a body further up, or follow their transforms.
  for (Collider2D* c : colliders)
    if (c->isActiveAndEnabled()) AddCollider(*c);
}

Body2D* Physics2DWorld::NearestBody(const Collider2D& c) const {
  for (const SceneObject* o = &c.object(); o; o = o->parentObject())
    for (auto& comp : o->components())
      if (auto* b = dynamic_cast<Body2D*>(comp.get()); b && b->IsAlive() && b->body_) return b;
  return nullptr;
}

int Physics2DWorld::LayerFor(const Collider2D& c, bool report) const {
  int layer = c.object().layer;
  if (layer >= 0 && layer < 32) return layer;
  if (report)
    c.Problem("layer " + std::to_string(layer) + " is outside 0..31; " + settings_.LayerName(0) + " is used");
  return 0;
}

void Physics2DWorld::MakeShape(Collider2D& c, Body2D* body, ColliderShape& shape, b2Transform& frame) {
  Vec3 s = c.transform().lossyScale();
  c.scale_ = s;
  c.BuildShape(shape, {s.x, s.y});
  b2Transform own = PoseOf(c.transform());
  c.relPose_.SetIdentity();
  frame = own;
  if (!body) return;
  frame = body->body_->GetTransform();
  if (&c.object() == &body->object()) return;
  c.relPose_ = b2MulT(PoseOf(body->transform()), own);
  shape.TransformBy(c.relPose_);
}

void Physics2DWorld::QueueFixture(Collider2D& c) {
  if (c.fixturePending_) return;
  c.fixturePending_ = true;
  pendingFixtures_.emplace_back(&c);
}

void Physics2DWorld::BuildPendingFixtures() {
  for (const Ref<Collider2D>& ref : pendingFixtures_) {
    Collider2D* c = ref.get();
    if (!c || !c->fixturePending_) continue;
    c->fixturePending_ = false;
    DestroyFixture(*c, false);
    CreateFixture(*c);
  }
  pendingFixtures_.clear();
}

// The fixture takes the index's shape, which is already in the body's frame.
void Physics2DWorld::CreateFixture(Collider2D& c) {
  const ColliderIndex::Entry& e = index_.entry(c.slot_);
  b2FixtureDef def;
  def.shape = &e.shape.get();
  def.density = 1;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  if (Body2D* body = c.attached_) {
    c.fixture_ = body->body_->CreateFixture(&def);
    body->ApplyMass();
    return;
  }
  b2BodyDef bd;
  bd.type = b2_staticBody;
  bd.position = e.xf.p;
  bd.angle = e.xf.q.GetAngle();
  c.ownBody_ = world_.CreateBody(&bd);
  c.fixture_ = c.ownBody_->CreateFixture(&def);
}

void Physics2DWorld::DestroyFixture(Collider2D& c, bool updateMass) {
  if (c.ownBody_) {
    world_.DestroyBody(c.ownBody_);
  } else if (c.fixture_ && c.attached_) {
    c.attached_->body_->DestroyFixture(c.fixture_);
    if (updateMass) c.attached_->ApplyMass();
  }
  c.ownBody_ = nullptr;
  c.fixture_ = nullptr;
}

void Physics2DWorld::AddCollider(Collider2D& c) {
  int layer = LayerFor(c, true);
  Body2D* body = NearestBody(c);
  // The body's frame must match its transform before the collider is placed in it.
  if (body) SyncBodyPose(*body);
  c.layer_ = layer;
  ColliderShape shape;
  b2Transform frame;
  MakeShape(c, body, shape, frame);
  c.attached_ = body;
  if (body) {
    body->colliders_.push_back(&c);
    body->turnChecked_ = false;
  }
  c.version_ = c.transform().Version();
  c.slot_ = index_.Add(&c, body, layer, c.isTrigger_, c.serial_, shape, frame);
  index_.SetListens(c.slot_, ListensOf(c));
  if (!c.isTrigger_) QueueFixture(c);
}

void Physics2DWorld::RemoveCollider(Collider2D& c, std::vector<TriggerEvent>& ends, bool updateMass) {
  index_.Remove(c.slot_, ends);
  c.slot_ = -1;
  c.fixturePending_ = false;
  DestroyFixture(c, updateMass);
  if (c.attached_) {
    std::erase(c.attached_->colliders_, &c);
    c.attached_->turnChecked_ = false;
  }
  c.attached_ = nullptr;
}

void Physics2DWorld::AddEffector(Effector2D& e) {
  if (std::find(effectors_.begin(), effectors_.end(), &e) == effectors_.end()) effectors_.push_back(&e);
}

void Physics2DWorld::RemoveEffector(Effector2D& e) { std::erase(effectors_, &e); }

void Physics2DWorld::AddHinge(HingeJoint2D& h) {
  if (std::find(hinges_.begin(), hinges_.end(), &h) == hinges_.end()) hinges_.push_back(&h);
}

void Physics2DWorld::RemoveHinge(HingeJoint2D& h) {
  Unjoin(h);
  std::erase(hinges_, &h);
}

void Physics2DWorld::Unjoin(HingeJoint2D& h) {
  if (!h.joint_) return;
  world_.DestroyJoint(h.joint_);
  h.joint_ = nullptr;
  h.joinedTo_ = nullptr;
}

// Each hinge is joined while its own body and the one it pins to are both in the world, and
// made again when the body it names is another than the one it was made with.
void Physics2DWorld::UpdateHinges() {
  for (HingeJoint2D* h : hinges_) {
    Body2D* own = h->object().GetComponent<Body2D>();
    if (!own) h->Problem("its object has no Body2D to pin");
    Body2D* other = h->connectedBody.get();
    bool pinnedToWorld = !h->connectedBody.WasSet();
    bool want = own && own->body_ && (pinnedToWorld || (other && other->body_ && other != own));
    if (h->joint_ && (!want || h->joinedTo_ != other)) Unjoin(*h);
    if (!want || h->joint_) continue;
    if (!ground_) {
      b2BodyDef def;
      ground_ = world_.CreateBody(&def);
    }
    b2RevoluteJointDef def;
    b2Vec2 pin = ToB2(h->transform().TransformPoint({h->anchor.x, h->anchor.y, 0}).xy());
    def.Initialize(other ? other->body_ : ground_, own->body_, pin);
    def.collideConnected = h->enableCollision;
    def.enableLimit = h->useLimits;
    def.lowerAngle = std::min(h->lowerAngle, h->upperAngle) * kDegToRad;
    def.upperAngle = std::max(h->lowerAngle, h->upperAngle) * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(h);
    h->joint_ = world_.CreateJoint(&def);
    h->joinedTo_ = other;
  }
}

void Physics2DWorld::UpdateContinuous() {
  // Box2D rescans its contact list at every impact while continuous collision is on, so it
  // stays off unless a body is marked as a bullet.
  bool any = std::any_of(bodies_.begin(), bodies_.end(), [](const Body2D* b) { return b->bullet_; });
  world_.SetContinuousPhysics(any);
}

// ---------------------------------------------------------------- the step

void Physics2DWorld::BeforePhysicsStep(float dt) {
  ApplyEffectors(dt);
  PushBodies(dt);
  SyncColliders();
  BuildPendingFixtures();
  if (!hinges_.empty()) UpdateHinges();
}

void Physics2DWorld::PhysicsStep(float dt) {
  world_.Step(dt, settings_.velocityIterations, settings_.positionIterations);
}

void Physics2DWorld::AfterPhysicsStep(float) {
  WriteBack();
  events_.clear();
  index_.UpdatePairs(events_);
  ++delivering_;
  Deliver(pendingEnds_);
  pendingEnds_.clear();
  Deliver(events_);
  DeliverStays();
  --delivering_;
  ApplyQueue();
}

void Physics2DWorld::ApplyEffectors(float dt) {
  for (Effector2D* e : effectors_) {
    ++effectorStamp_;
    for (auto& comp : e->object().components()) {
      auto* trigger = dynamic_cast<Collider2D*>(comp.get());
      if (!trigger || !trigger->isTrigger_ || !trigger->usedByEffector_ || trigger->slot_ < 0) continue;
      index_.ForEachTouching(trigger->slot_, [&](Collider2D& other) {
        Body2D* b = other.attached_;
        if (other.isTrigger_ || !b || b->bodyType_ != Body2D::Type::Dynamic) return;
        if (!(e->colliderMask() >> other.layer_ & 1u) || b->effectorStamp_ == effectorStamp_) return;
        b->effectorStamp_ = effectorStamp_;
        b->body_->ApplyForceToCenter(ToB2(e->ForceOn(FromB2(b->body_->GetWorldCenter()))), true);
        if (e->drag() > 0) b->body_->SetLinearVelocity((1.0f / (1.0f + dt * e->drag())) * b->body_->GetLinearVelocity());
      });
    }
  }
}

void Physics2DWorld::KeepState(Body2D& b) {
  BodyState& s = (*b.states_)[b.handle_.slot];
  s.position = FromB2(b.body_->GetPosition());
  s.velocity = FromB2(b.body_->GetLinearVelocity());
}

void Physics2DWorld::SyncBodyPose(Body2D& b, bool force) {
  // A turn-free body's Box2D angle may lag its transform even when the transform is unchanged.
  if (!force && !b.turnFree_ && b.version_ == b.transform().Version()) return;
  b.version_ = b.transform().Version();
  PlaceBody(b, PoseOf(b.transform()));
}

void Physics2DWorld::PlaceBody(Body2D& b, const b2Transform& pose) {
  if (SamePose(pose, b.written_)) return;
  b.body_->SetTransform(pose.p, AngleNear(pose.q, b.body_->GetAngle()));
  b.body_->SetAwake(true);
  b.written_ = b.body_->GetTransform();
  for (Collider2D* c : b.colliders_) index_.SetPose(c->slot_, b.written_);
}

// Box2D's angle reaches nothing on such a body: with its rotation fixed no contact turns it, and
// a circle round the origin lies where it lies whichever way the body faces.
bool Physics2DWorld::TurnsFreely(const Body2D& b) const {
  if (b.bodyType_ != Body2D::Type::Dynamic || !b.freezeRotation_ || b.frozen()) return false;
  for (const Collider2D* c : b.colliders_) {
    if (c->slot_ < 0) return false;
    const ColliderShape& shape = index_.entry(c->slot_).shape;
    if (!shape.isCircle || shape.circle.m_p.x != 0 || shape.circle.m_p.y != 0) return false;
  }
  return true;
}

void Physics2DWorld::PushBodies(float dt) {
  for (Body2D* b : bodies_) {
    b2Body* body = b->body_;
    if (!b->turnChecked_) {
      b->turnChecked_ = true;
      bool was = b->turnFree_;
      b->turnFree_ = TurnsFreely(*b);
      if (was && !b->turnFree_) SyncBodyPose(*b, true);  // Box2D's angle matters again: catch it up
    }
    std::uint64_t v = b->transform().Version();
    if (v != b->version_) {
      b->version_ = v;
      // A turn-free body moved by code only if its position changed; a turn alone stays here.
      bool moved = true;
      if (b->turnFree_) {
        Vec3 p = b->transform().position();
        moved = p.x != b->written_.p.x || p.y != b->written_.p.y;
      }
      if (moved) PlaceBody(*b, PoseOf(b->transform()));
    }
    if (b->hasMoveTarget_) {
      if (b->bodyType_ == Body2D::Type::Static) {
        body->SetTransform(b->moveTarget_, body->GetAngle());
        b->hasMoveTarget_ = false;
      } else {
        b->velocityBeforeMove_ = body->GetLinearVelocity();
        body->SetLinearVelocity((1.0f / dt) * (b->moveTarget_ - body->GetPosition()));
      }
    }
    b->frozenThisStep_ = b->frozen();
    if (b->frozenThisStep_) {
      body->SetLinearVelocity(b2Vec2_zero);
      body->SetAngularVelocity(0);
      b->frozenPose_ = body->GetTransform();
    }
  }
}

void Physics2DWorld::SyncColliders() {
  // Components attached or taken off since the last step: what each object answers is read again.
  bool checked = false, relisten = false;
  for (int slot = 0; slot < index_.slotCount(); ++slot) {
    Collider2D* c = index_.entry(slot).collider;
    if (!c) continue;
    if (!checked) {
      checked = true;
      std::uint64_t v = c->object().scene().componentsVersion();
      relisten = v != listensVersion_;
      listensVersion_ = v;
    }
    if (relisten) index_.SetListens(slot, ListensOf(*c));
    if (LayerFor(*c, false) != c->layer_) {
      Rejoin(*c);
      continue;
    }
    std::uint64_t v = c->transform().Version();
    if (v == c->version_) continue;
    c->version_ = v;
    if (!(c->transform().lossyScale() == c->scale_)) {
      Reshape(*c);
      continue;
    }
    if (!c->attached_) {
      b2Transform pose = PoseOf(c->transform());
      if (SamePose(pose, index_.entry(slot).xf)) continue;
      if (c->ownBody_) c->ownBody_->SetTransform(pose.p, pose.q.GetAngle());
      index_.SetPose(slot, pose);
    } else if (&c->object() != &c->attached_->object()) {
      // A child moved within its body: its shape in the body's frame changes.
      b2Transform rel = b2MulT(PoseOf(c->attached_->transform()), PoseOf(c->transform()));
      if (!Near(rel, c->relPose_)) Reshape(*c);
    }
  }
}

void Physics2DWorld::WriteBack() {
  for (Body2D* b : bodies_) {
    b2Body* body = b->body_;
    if (b->frozenThisStep_) {
      body->SetTransform(b->frozenPose_.p, AngleNear(b->frozenPose_.q, body->GetAngle()));
      body->SetLinearVelocity(b2Vec2_zero);
      body->SetAngularVelocity(0);
    }
    if (b->hasMoveTarget_) {
      if (b->bodyType_ == Body2D::Type::Kinematic) body->SetTransform(b->moveTarget_, body->GetAngle());
      body->SetLinearVelocity(b->velocityBeforeMove_);
      b->hasMoveTarget_ = false;
    }
    KeepState(*b);
    const b2Transform& xf = body->GetTransform();
    if (SamePose(xf, b->written_)) continue;
    bool turned = xf.q.s != b->written_.q.s || xf.q.c != b->written_.q.c;
    WritePose(b->transform(), xf.p, body->GetAngle(), turned);
    b->written_ = xf;
    b->version_ = b->transform().Version();
    for (Collider2D* c : b->colliders_) {
      index_.SetPose(c->slot_, xf);
      c->version_ = &c->object() == &b->object() ? b->version_ : c->transform().Version();
    }
  }
}

// ---------------------------------------------------------------- delivery

void Physics2DWorld::Deliver(const std::vector<TriggerEvent>& events) {
  for (std::size_t i = 0; i < events.size(); ++i) {
    const TriggerEvent& ev = events[i];
    bool begin = ev.kind == TriggerEvent::Kind::Begin;
    Hook hook = begin ? &Component::OnTriggerBegin : &Component::OnTriggerEnd;
    unsigned bit = begin ? kHookTriggerBegin : kHookTriggerEnd;
    Send(ev.a->object(), *ev.b, hook, bit);
    Send(ev.b->object(), *ev.a, hook, bit);
  }
}

void Physics2DWorld::DeliverStays() {
  // A collider switched off by an earlier handler of this delivery gets its end next step.
  // Pairs whose objects answer no stay are passed over, and the pass too when none does.
  index_.ForEachTouchingPairListening(kHookTriggerStay, [](Collider2D& a, Collider2D& b, bool toA, bool toB) {
    if (toA) Send(a.object(), b, &Component::OnTriggerStay, kHookTriggerStay);
    if (toB) Send(b.object(), a, &Component::OnTriggerStay, kHookTriggerStay);
  });
}

void Physics2DWorld::DeliverNow(std::vector<TriggerEvent>& events) {
  if (events.empty()) return;
  ++delivering_;
  Deliver(events);
  --delivering_;
  events.clear();
  ApplyQueue();
}

void Physics2DWorld::ApplyQueue() {
  // Applying a request runs no game code, so the queue cannot grow meanwhile.
  if (delivering_ || queue_.empty()) return;
  std::vector<Request> queue;
  queue.swap(queue_);
  for (Request& r : queue) {
    if (Body2D* b = r.body.get()) Refresh(*b);
    Collider2D* c = r.collider.get();
    if (!c) continue;
    switch (r.op) {
      case Request::Op::Refresh: Refresh(*c); break;
      case Request::Op::Reshape: Reshape(*c); break;
      case Request::Op::Rejoin: Rejoin(*c); break;
    }
  }
  queue.clear();
  if (queue_.empty()) queue_.swap(queue);  // keep the capacity
}

void Physics2DWorld::TakePendingEnds(const Collider2D& c, std::vector<TriggerEvent>& out) {
  std::erase_if(pendingEnds_, [&](const TriggerEvent& ev) {
    if (ev.a != &c && ev.b != &c) return false;
    out.push_back(ev);
    return true;
  });
}

void Physics2DWorld::FlushEndsOf(Collider2D& c) {
  ends_.clear();
  if (c.slot_ >= 0) RemoveCollider(c, ends_);
  TakePendingEnds(c, ends_);
  DeliverNow(ends_);
}

void Physics2DWorld::BeforeDestroy(SceneObject& object) {
  ends_.clear();
  for (auto& comp : object.components()) {
    auto* c = dynamic_cast<Collider2D*>(comp.get());
    if (!c) continue;
    if (c->slot_ >= 0) RemoveCollider(*c, ends_);
    TakePendingEnds(*c, ends_);
  }
  // A scene torn down ends its pairs without a word: a corral that heard the dog leave would
  // count again and could win a level that is being left.
  if (object.scene().tearingDown()) ends_.clear();
  DeliverNow(ends_);
}

// ---------------------------------------------------------------- queries

namespace {
ColliderShape QueryCircle(float radius) {
  ColliderShape s;
  s.SetCircle(b2Vec2_zero, radius);
  return s;
}
ColliderShape QueryBox(Vec2 size) {
  ColliderShape s;
  s.SetBox(b2Vec2(0.5f * std::fabs(size.x), 0.5f * std::fabs(size.y)), b2Vec2_zero, 0);
  s.polygon.m_radius = 0;  // the exact box, without Box2D's contact skin
  return s;
}
b2Transform At(Vec2 p, float angleDegrees = 0) { return b2Transform(ToB2(p), b2Rot(angleDegrees * kDegToRad)); }
}  // namespace

Collider2D* Physics2DWorld::OverlapCircle(Vec2 center, float radius, std::uint32_t mask) const {
  return index_.FirstOverlapCircle(ToB2(center), radius, mask);
}

void Physics2DWorld::OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask,
                                      std::vector<Collider2D*>& out) const {
  index_.AllOverlaps(QueryCircle(radius), At(center), mask, out);
}

Collider2D* Physics2DWorld::OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t mask) const {
  return index_.FirstOverlap(QueryBox(size), At(center, angle), mask);
}

void Physics2DWorld::OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::uint32_t mask,
                                   std::vector<Collider2D*>& out) const {
  index_.AllOverlaps(QueryBox(size), At(center, angle), mask, out);
}

Collider2D* Physics2DWorld::OverlapPoint(Vec2 point, std::uint32_t mask) const {
  return index_.FirstAtPoint(ToB2(point), mask);
}

void Physics2DWorld::OverlapPointAll(Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const {
  index_.AllAtPoint(ToB2(point), mask, out);
}

}  // namespace host
