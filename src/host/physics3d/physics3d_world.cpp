/*
 * Runs the 3D physics on Bullet and mirrors it to the host's transforms. Bodies and colliders join
 * through Refresh, which builds native records that Impl owns and the components point to. A step
 * goes from Push (changes made by code into Bullet) through stepSimulation to WriteBack (dynamic
 * poses out to the transforms), and ends with the trigger search, whose new pairs are sent to both
 * objects. Transform versions kept in the records tell a move by code from one the world wrote
 * itself.
 */
#include "host/physics3d/physics3d_world.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/bullet_objects.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/raycast3d.h"
#include "host/physics3d/shape3d.h"

namespace host {
namespace {

btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

bool SamePose(const btTransform& a, const btTransform& b) {
  return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

// Within the rounding of working a child's place out again from its body's (a tenth of a
// millimetre, far from the origin too).
bool Near(const btTransform& a, const btTransform& b) {
  // The dot product of two unit quaternions is the cosine of half the angle between them, so 1 -
  // 1e-6 lets through about 0.16 degrees. Its absolute value is taken because q and -q are the
  // same turn.
  constexpr btScalar e = 1e-4f;
  btQuaternion qa = a.getRotation(), qb = b.getRotation();
  return (a.getOrigin() - b.getOrigin()).length2() < e * e && std::fabs(qa.dot(qb)) > 1 - 1e-6f;
}

// The designers' drag takes 1 / (1 + dt * drag) off the velocity each step, as in 2D; Bullet
// multiplies by (1 - damping) ^ dt.
btScalar DampingFor(float drag, float dt) {
  // With drag 1 and dt 0.02 a step should keep 1 / 1.02 = 0.9804 of the velocity. Raised to 1 / dt
  // = 50 that is 0.3715, so the damping is 0.6285, and Bullet's 0.3715 ^ 0.02 gives 0.9804 again.
  // The negated tests also turn NaN into no damping.
  if (!(drag > 0) || !(dt > 0)) return 0;
  return 1 - std::pow(1 / (1 + dt * drag), 1 / dt);
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape3D& s, bool onBody, Collider3DNative& n) {
  switch (s.kind) {
    case Shape3D::Kind::Box: return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
    case Shape3D::Kind::Sphere: return std::make_unique<btSphereShape>(s.radius);
    case Shape3D::Kind::Capsule: {
      // Bullet's capsule height leaves the caps out: height 2 with radius 0.5 gives a cylinder of
      // 1. Height 0.6 with the same radius would give -0.4, which is held at 0, a ball.
      btScalar cylinder = std::max(0.0f, s.height - 2 * s.radius);
      if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
      if (s.axis == 1) return std::make_unique<btCapsuleShape>(s.radius, cylinder);
      return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
    }
    case Shape3D::Kind::Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 0, -1), 0);
    case Shape3D::Kind::Mesh: {
      if (onBody) {
        // Bullet rounds a hull off by its margin outside the points: the points are drawn in
        // by as much first, so that the solid ends where the designer's vertices are.
        auto hull = std::make_unique<btConvexHullShape>();
        btConvexHullComputer computer;
        // Reads vertices[0], so the list must not be empty. The 0.25 caps the shrinking at a
        // quarter of the hull's inner radius, so a thin hull is drawn in by less than its margin;
        // the amount returned then becomes the margin, which keeps the surface at the designer's
        // vertices.
        btScalar shrunk = computer.compute(&s.vertices[0].x, sizeof(Vec3), static_cast<int>(s.vertices.size()),
                                           hull->getMargin(), 0.25f);
        for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
        if (computer.vertices.size() == 0)
          for (const Vec3& v : s.vertices) hull->addPoint(ToBt(v), false);  // flat: no hull to draw in
        else if (shrunk >= 0)
          hull->setMargin(shrunk);
        hull->recalcLocalAabb();
        return hull;
      }
      // Bullet's vertex array holds pointers, not copies, and the shape data passed in is a local
      // of AddCollider. The numbers are therefore copied into n, whose vectors must stay as they
      // are for as long as the shape exists.
      n.meshVertices.clear();
      for (const Vec3& v : s.vertices) n.meshVertices.insert(n.meshVertices.end(), {v.x, v.y, v.z});
      n.meshTriangles = s.triangles;
      btIndexedMesh mesh;
      mesh.m_numTriangles = static_cast<int>(n.meshTriangles.size() / 3);
      mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(n.meshTriangles.data());
      mesh.m_triangleIndexStride = 3 * sizeof(int);
      mesh.m_numVertices = static_cast<int>(s.vertices.size());
      mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(n.meshVertices.data());
      mesh.m_vertexStride = 3 * sizeof(btScalar);
      n.meshData = std::make_unique<btTriangleIndexVertexArray>();
      n.meshData->addIndexedMesh(mesh, PHY_INTEGER);
      return std::make_unique<btBvhTriangleMeshShape>(n.meshData.get(), true);
    }
    case Shape3D::Kind::None: break;
  }
  return nullptr;
}

using Key = std::pair<std::uint64_t, std::uint64_t>;  // creation serials, lower first

struct Contact {
  Key key;
  Collider3D* a;
  Collider3D* b;
  bool operator<(const Contact& o) const { return key < o.key; }
};

}  // namespace

// Holds the Bullet world and the native records. The parts the world points to are declared before
// it, so they are built earlier and destroyed later. The records come after it and are destroyed
// first, which is why ~Physics3DWorld takes their objects out beforehand.
struct Physics3DWorld::Impl {
  explicit Impl(Physics3DSettings s) : settings(std::move(s)) {
    // A flat thing landing flat gets contacts at all its corners in the first step, not one
    // corner that tips it over.
    config.setPlaneConvexMultipointIterations();
    config.setConvexConvexMultipointIterations();
    world.setGravity(ToBt(settings.gravity));
  }

  Physics3DSettings settings;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<Body3DNative>> bodies;
  std::vector<std::unique_ptr<Collider3DNative>> colliders;
  // Keyed by creation serial, not by native record, so a collider rebuilt between two steps still
  // counts as touching and gets no second begin.
  std::vector<Key> touching;  // trigger pairs touching after the last step, sorted
  std::vector<Contact> found;

  int GroupOf(int layer) const { return static_cast<int>(1u << layer); }
  int MaskOf(int layer) const { return static_cast<int>(settings.collides[layer]); }

  // The result serves as a shift and an array index, hence the range check. Joining reports a bad
  // layer; Push, which asks every step, passes false to stay quiet.
  int LayerOf(const Component& c, bool report) const {
    int layer = c.object().layer;
    if (layer >= 0 && layer < 32) return layer;
    if (report)
      c.Problem("layer " + std::to_string(layer) + " is outside 0..31; layer 0 is used");
    return 0;
  }

  // Looks from the collider's own object upwards and takes the first body that is in the world. A
  // body whose native_ is null is passed over, so AddBody sets native_, and RemoveBody clears it,
  // before colliders are assigned again.
  Body3DNative* NearestBody(const Collider3D& c) const {
    if (c.staticOnly()) return nullptr;
    for (const SceneObject* o = &c.object(); o; o = o->parentObject())
      for (auto& comp : o->components())
        if (auto* b = dynamic_cast<Body3D*>(comp.get()); b && b->IsAlive() && b->native_) return b->native_;
    return nullptr;
  }

  // ------------------------------------------------------------ bodies

  void SetProps(Body3DNative& n) {
    Body3D& b = *n.owner;
    btRigidBody& body = *n.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic_) {
      body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setMassProps(0, btVector3(0, 0, 0));
    } else {
      body.setCollisionFlags(flags);
      btScalar m = b.mass_ > 0 ? b.mass_ : 1e-3f;
      if (!(b.mass_ > 0) && !n.massReported) {
        n.massReported = true;
        b.Problem("field 'mass' must be above 0; 0.001 is used");
      }
      btVector3 inertia(0.1f * m, 0.1f * m, 0.1f * m);  // a ball of radius 0.5 when shapeless
      if (n.compound->getNumChildShapes() == 1 && n.compound->getChildTransform(0).getOrigin().isZero())
        n.compound->getChildShape(0)->calculateLocalInertia(m, inertia);
      else if (n.compound->getNumChildShapes() > 0)
        n.compound->calculateLocalInertia(m, inertia);
      body.setMassProps(m, inertia);
    }
    body.updateInertiaTensor();
    // A thrown bone moves further in one step than it is thick: Bullet then sweeps a ball that
    // fits inside it, so that it stops at the ground instead of sinking into it.
    btScalar thin = 0;
    if (n.compound->getNumChildShapes() > 0) {
      btVector3 lo, hi;
      n.compound->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 half = (hi - lo) * 0.5f;
      thin = std::min({half.x(), half.y(), half.z()});
    }
    // A box with half sizes 0.5, 0.1 and 0.2 has thin = 0.1: the sweep starts once a step moves it
    // more than 0.05, with a ball of radius 0.08. Without a shape both values are 0, and a
    // threshold of 0 turns the sweep off.
    body.setCcdMotionThreshold(thin * 0.5f);
    body.setCcdSweptSphereRadius(thin * 0.8f);
    body.setDamping(DampingFor(b.drag_, settings.step), DampingFor(b.angularDrag_, settings.step));
    bool gravity = b.useGravity_ && !b.isKinematic_;
    body.setFlags(gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(gravity ? world.getGravity() : btVector3(0, 0, 0));
    // Things moved onto a sleeping body by code would not wake it.
    body.forceActivationState(DISABLE_DEACTIVATION);
  }

  void AddBodyToWorld(Body3DNative& n) {
    // Bullet files a body as static or moving from its flags at the moment it is added, so they
    // have to be right beforehand.
    SetProps(n);
    world.addRigidBody(n.body.get(), GroupOf(n.layer), MaskOf(n.layer));
    SetProps(n);  // adding puts the world's gravity back
  }

  // Bullet keeps per-pair state for a body's shape: it leaves the world while it changes.
  void Rebuild(Body3DNative& n) {
    world.removeRigidBody(n.body.get());
    auto compound = std::make_unique<btCompoundShape>(false);
    for (Collider3DNative* s : n.solids) {
      // Shapeless solids take no place in the compound, so a child's number is not its index in
      // solids: when the second of three is shapeless they get 0, -1 and 1. ColliderOf uses this
      // number to turn a hit back into a collider.
      s->child = -1;
      if (!s->shape) continue;
      s->child = compound->getNumChildShapes();
      compound->addChildShape(s->rel, s->shape.get());
    }
    // The body must point to the new compound before the move below frees the old one.
    n.body->setCollisionShape(compound.get());
    n.compound = std::move(compound);
    AddBodyToWorld(n);
  }

  void AddBody(Body3D& b) {
    auto n = std::make_unique<Body3DNative>();
    n->owner = &b;
    n->compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, n->compound.get());
    n->body = std::make_unique<btRigidBody>(info);
    n->body->setUserPointer(n.get());
    n->body->setUserIndex(kNativeBody);
    btTransform pose = PoseOf(b.transform());
    n->body->setWorldTransform(pose);
    n->body->setInterpolationWorldTransform(pose);
    n->written = pose;
    n->version = b.transform().Version();
    n->layer = LayerOf(b, true);
    b.native_ = n.get();
    AddBodyToWorld(*n);
    Body3DNative* raw = n.get();
    bodies.push_back(std::move(n));

    // Colliders already in the world that now belong to this body move over to it.
    std::vector<Collider3D*> moving;
    b.object().VisitTree(false, [&](const SceneObject& o) {
      for (auto& comp : o.components())
        if (auto* c = dynamic_cast<Collider3D*>(comp.get()); c && c->native_ && NearestBody(*c) == raw)
          moving.push_back(c);
      return true;
    });
    for (Collider3D* c : moving) {
      RemoveCollider(*c->native_);
      AddCollider(*c);
    }
  }

  void RemoveBody(Body3DNative& n) {
    std::vector<Collider3D*> riders;
    for (auto* list : {&n.solids, &n.triggers})
      for (Collider3DNative* c : *list) riders.push_back(c->owner);
    // Out of the world first: its shape still holds its colliders' shapes.
    world.removeRigidBody(n.body.get());
    // False, because a rebuild would take the body out of the world a second time and put it back
    // in.
    for (Collider3D* c : riders) RemoveCollider(*c->native_, false);
    n.owner->native_ = nullptr;
    std::erase_if(bodies, [&](const auto& p) { return p.get() == &n; });
    // Its colliders fall back to a body further up, or stay as scenery.
    for (Collider3D* c : riders)
      if (c->IsAlive() && c->isActiveAndEnabled()) AddCollider(*c);
  }

  // The change is made outside the world, since Bullet sorts bodies by their flags on adding. The
  // velocity is left alone, so a body that turns dynamic flies on as it was carried.
  void SwitchKinematic(Body3DNative& n) {
    world.removeRigidBody(n.body.get());
    if (n.owner->isKinematic_) {
      // From here the transform leads: Bullet's pushing velocity starts from where it is.
      n.body->setInterpolationWorldTransform(n.body->getWorldTransform());
      n.version = n.owner->transform().Version();
    }
    AddBodyToWorld(n);
  }

  // ------------------------------------------------------------ colliders

  btTransform ShapeFrame(const Collider3DNative& n) const {
    return PoseOf(n.owner->transform()) * btTransform(btQuaternion::getIdentity(), n.center);
  }

  // A solid under a body becomes a child of the body's compound. A trigger gets an object of its
  // own, which rides on the body if there is one. Anything else is scenery placed at its
  // transform.
  void AddCollider(Collider3D& c) {
    auto n = std::make_unique<Collider3DNative>();
    n->owner = &c;
    n->layer = LayerOf(c, true);
    n->scale = c.transform().lossyScale();
    n->version = c.transform().Version();
    Body3DNative* body = NearestBody(c);
    Shape3D data;
    c.BuildShape(data, n->scale);
    n->center = ToBt(data.center);
    n->shape = MakeShape(data, body && !c.isTrigger_, *n);
    n->body = body;
    // Set even when no shape comes out: later field changes reach the world only while native_ is
    // set, so the collider can still gain a shape by rejoining.
    c.native_ = n.get();
    Collider3DNative* raw = n.get();
    colliders.push_back(std::move(n));
    btTransform frame = ShapeFrame(*raw);
    // Taken from the two transforms, not from Bullet. For a collider on the body's own object it
    // comes down to the centre offset.
    if (body) raw->rel = PoseOf(body->owner->transform()).inverse() * frame;
    if (body && !c.isTrigger_) {
      body->solids.push_back(raw);
      Rebuild(*body);
      return;
    }
    if (body) body->triggers.push_back(raw);
    if (!raw->shape) return;
    raw->object = std::make_unique<btCollisionObject>();
    raw->object->setCollisionShape(raw->shape.get());
    raw->object->setUserPointer(raw);
    raw->object->setUserIndex(c.isTrigger_ ? kNativeTrigger : kNativeScenery);
    if (c.isTrigger_)
      raw->object->setCollisionFlags(raw->object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    raw->object->setWorldTransform(body ? body->body->getWorldTransform() * raw->rel : frame);
    world.addCollisionObject(raw->object.get(), GroupOf(raw->layer), MaskOf(raw->layer));
  }

  void RemoveCollider(Collider3DNative& n, bool rebuildBody = true) {
    // The order matters: the object leaves the world, then the body is rebuilt without the shape,
    // and last the record is freed together with the shape. n is gone after the final line, so
    // callers that go on keep the Collider3D, not the record.
    if (n.object) world.removeCollisionObject(n.object.get());
    if (Body3DNative* body = n.body) {
      if (std::erase(body->solids, &n) && rebuildBody) Rebuild(*body);
      std::erase(body->triggers, &n);
    }
    n.owner->native_ = nullptr;
    std::erase_if(colliders, [&](const auto& p) { return p.get() == &n; });
  }

  // ------------------------------------------------------------ the step

  static void LimitSpin(Body3D& b) {
    // With a cap of 10 a spin of (0, 0, 25) is multiplied by 0.4, and its axis stays. A cap of 0
    // returns here, so the division below is reached with a speed above 0.
    if (b.maxAngularSpeed_ <= 0 || b.isKinematic_) return;
    Vec3 w = b.angularVelocity();
    float speed = w.Length();
    if (speed > b.maxAngularSpeed_) b.SetAngularVelocity(w * (b.maxAngularSpeed_ / speed));
  }

  // Brings Bullet up to date with what code changed since the last step. Colliders that need a new
  // record are gathered and redone after the loop, because Rejoin erases from and adds to the list
  // being walked. Riding triggers come last, once the bodies are placed.
  void Push() {
    std::vector<Collider3D*> redo;
    for (auto& p : bodies) {
      Body3DNative& n = *p;
      LimitSpin(*n.owner);
      const Transform& t = n.owner->transform();
      if (LayerOf(*n.owner, false) != n.layer) {
        n.layer = LayerOf(*n.owner, false);
        world.removeRigidBody(n.body.get());
        AddBodyToWorld(n);
      }
      std::uint64_t v = t.Version();
      if (v == n.version) continue;
      n.version = v;
      btTransform pose = PoseOf(t);
      if (SamePose(pose, n.written)) continue;
      n.written = pose;
      // A kinematic body keeps its last pose as the interpolation pose: Bullet works out from
      // the two how fast it pushes what it meets.
      n.body->setWorldTransform(pose);
      if (!n.owner->isKinematic_) n.body->setInterpolationWorldTransform(pose);
      n.body->activate(true);
    }
    for (auto& p : colliders) {
      Collider3DNative& n = *p;
      const Transform& t = n.owner->transform();
      if (LayerOf(*n.owner, false) != n.layer) {
        redo.push_back(n.owner);
        continue;
      }
      std::uint64_t v = t.Version();
      if (v == n.version) continue;
      n.version = v;
      if (!(t.lossyScale() == n.scale)) {
        redo.push_back(n.owner);
        continue;
      }
      btTransform frame = ShapeFrame(n);
      if (n.body) {
        // When the body itself moved, its children's versions change too, though their places in
        // it do not. Near absorbs the rounding; an exact test could rebuild the body after any
        // step that moved it.
        btTransform rel = PoseOf(n.body->owner->transform()).inverse() * frame;
        if (Near(rel, n.rel)) continue;
        if (!n.owner->isTrigger_) {
          redo.push_back(n.owner);  // a child moved within its body: the body's shape changes
          continue;
        }
        n.rel = rel;
      } else if (n.object) {
        n.object->setWorldTransform(frame);
        world.updateSingleAabb(n.object.get());
      }
    }
    for (Collider3D* c : redo) Rejoin(*c);
    FollowBodies();
  }

  // Trigger regions riding on bodies go where their bodies are.
  void FollowBodies() {
    for (auto& p : bodies)
      for (Collider3DNative* t : p->triggers) {
        if (!t->object) continue;
        t->object->setWorldTransform(p->body->getWorldTransform() * t->rel);
        world.updateSingleAabb(t->object.get());
      }
  }

  void WriteBack() {
    for (auto& p : bodies) {
      Body3DNative& n = *p;
      if (n.owner->isKinematic_) continue;
      const btTransform& xf = n.body->getWorldTransform();
      if (SamePose(xf, n.written)) continue;
      Transform& t = n.owner->transform();
      t.SetPosition(FromBt(xf.getOrigin()));
      t.SetRotation(FromBt(xf.getRotation()));
      // Recording the pose and version just written keeps the next Push from taking them for a
      // move by code. Colliders on the same object share that transform, so their versions move
      // along; solids on child objects are left to the Near test in Push.
      n.written = xf;
      n.version = t.Version();
      for (auto* list : {&n.solids, &n.triggers})
        for (Collider3DNative* c : *list)
          if (&c->owner->object() == &n.owner->object()) c->version = n.version;
    }
  }

  void Rejoin(Collider3D& c) {
    if (c.native_) RemoveCollider(*c.native_);
    if (c.IsAlive() && c.isActiveAndEnabled()) AddCollider(c);
  }

  // ------------------------------------------------------------ trigger contacts

  Collider3DNative* ColliderOf(const btCollisionObject* o, int child) const {
    if (o->getUserIndex() != kNativeBody) return static_cast<Collider3DNative*>(o->getUserPointer());
    auto* body = static_cast<Body3DNative*>(o->getUserPointer());
    for (Collider3DNative* s : body->solids)
      if (s->child == child) return s;
    return nullptr;
  }

  // Gathers what touches one object, with the child number on the other side. It just takes notes;
  // FindContacts looks the colliders up once Bullet has finished.
  struct TouchCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::vector<std::pair<const btCollisionObject*, int>> touched;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
      if (cp.getDistance() > 0) return 0;
      bool selfFirst = w0->getCollisionObject() == self;
      touched.emplace_back(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject(),
                           selfFirst ? index1 : index0);
      return 0;
    }
  };

  // Asks Bullet about one trigger at a time, filtered by the trigger's layer. A pair turns up
  // repeatedly when it has several contact points, or when both are triggers and find each other.
  // Sorting by serials and dropping equals leaves one of it, in an order that does not depend on
  // Bullet's.
  void FindContacts() {
    found.clear();
    for (auto& p : colliders) {
      Collider3DNative& t = *p;
      if (!t.owner->isTrigger_ || !t.object) continue;
      TouchCallback cb;
      cb.self = t.object.get();
      cb.m_collisionFilterGroup = GroupOf(t.layer);
      cb.m_collisionFilterMask = MaskOf(t.layer);
      world.contactTest(t.object.get(), cb);
      for (auto [o, child] : cb.touched) {
        Collider3DNative* other = ColliderOf(o, child);
        if (!other || other == &t) continue;
        if (t.body && t.body == other->body) continue;  // parts of one body do not meet
        if (!t.body && !other->body) continue;          // scenery meets scenery in no game
        std::uint64_t a = t.owner->creationSerial(), b = other->owner->creationSerial();
        if (a < b) found.push_back({{a, b}, t.owner, other->owner});
        else found.push_back({{b, a}, other->owner, t.owner});
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                found.end());
  }

  struct RayCallback : btCollisionWorld::RayResultCallback {
    const Impl* world = nullptr;
    std::uint32_t mask = 0;
    Collider3D* collider = nullptr;
    btVector3 normal;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
      // Triggers are regions, not surfaces; each collider's own layer is asked on a hit.
      return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() != kNativeTrigger;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      Collider3DNative* c = world->ColliderOf(r.m_collisionObject, child);
      // Returning the unchanged fraction refuses the hit without shortening the ray, so things
      // behind a collider on an unwanted layer are still found. The layer is the collider's own,
      // which may differ from that of the body it is part of.
      if (!c || !(mask >> c->layer & 1u) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c->owner;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return r.m_hitFraction;
    }
  };
};

namespace {
// Every component of the object that answers, enabled or not, in their order; components
// added by a handler wait for the next contact.
void Send(SceneObject& to, Collider3D& other) {
  const auto& comps = to.components();
  std::size_t n = comps.size();
  for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if ((c->hooks() & kHookTriggerBegin3D) && c->IsAlive()) c->OnTriggerBegin3D(other);
  }
}
}  // namespace

Physics3DWorld::Physics3DWorld(Physics3DSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

// Takes everything out of Bullet while the shapes still exist, and clears native_ so that
// components that outlive the world do not follow a pointer to a freed record.
Physics3DWorld::~Physics3DWorld() {
  for (auto& c : impl_->colliders) {
    if (c->object) impl_->world.removeCollisionObject(c->object.get());
    c->owner->native_ = nullptr;
  }
  for (auto& b : impl_->bodies) {
    impl_->world.removeRigidBody(b->body.get());
    b->owner->native_ = nullptr;
  }
}

const Physics3DSettings& Physics3DWorld::settings() const { return impl_->settings; }

void Physics3DWorld::Refresh(Body3D& b) {
  bool want = b.IsAlive() && b.isActiveAndEnabled();
  if (want && !b.native_) impl_->AddBody(b);
  else if (!want && b.native_) impl_->RemoveBody(*b.native_);
}

void Physics3DWorld::Refresh(Collider3D& c) {
  bool want = c.IsAlive() && c.isActiveAndEnabled();
  if (want && !c.native_) impl_->AddCollider(c);
  else if (!want && c.native_) impl_->RemoveCollider(*c.native_);
}

void Physics3DWorld::Reshape(Collider3D& c) { impl_->Rejoin(c); }
void Physics3DWorld::Rejoin(Collider3D& c) { impl_->Rejoin(c); }

void Physics3DWorld::ApplyBody(Body3D& b) {
  if (!b.native_) return;
  impl_->SetProps(*b.native_);
}

void Physics3DWorld::SwitchKinematic(Body3D& b) {
  if (b.native_) impl_->SwitchKinematic(*b.native_);
}

void Physics3DWorld::BeforePhysicsStep(float) { impl_->Push(); }

void Physics3DWorld::PhysicsStep(float dt) {
  // One step of exactly dt: no substeps, no interpolation.
  impl_->world.stepSimulation(dt, 0, dt);
}

void Physics3DWorld::AfterPhysicsStep(float) {
  Impl& m = *impl_;
  // Poses go out, riding triggers follow and bounds are renewed before the search, which would
  // otherwise test old places.
  m.WriteBack();
  m.FollowBodies();
  // Bullet leaves the bounds of moved things as they were before the step; triggers and rays
  // are asked about where things are now.
  m.world.updateAabbs();
  m.FindContacts();
  std::vector<std::pair<Ref<Collider3D>, Ref<Collider3D>>> begins;
  std::vector<Key> now;
  now.reserve(m.found.size());
  // Both lists are sorted by key, so one walk compares them. With (1,4) and (2,3) touching before
  // and (1,4) and (2,5) found now, (2,5) alone begins. A pair that parts for one step and meets
  // again begins anew.
  std::size_t old = 0;
  for (const Contact& c : m.found) {
    now.push_back(c.key);
    while (old < m.touching.size() && m.touching[old] < c.key) ++old;
    if (old == m.touching.size() || m.touching[old] != c.key) begins.emplace_back(c.a, c.b);
  }
  m.touching.swap(now);
  // Handlers may switch colliders off or make new ones: each side is asked again before its turn.
  for (auto& [a, b] : begins) {
    if (a && b) Send(a->object(), *b);
    if (a && b) Send(b->object(), *a);
  }
}

// ---------------------------------------------------------------- ray casts

bool Physics3DWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t mask,
                             RaycastHit3D& hit) const {
  Vec3 dir = direction.Normalized();
  if (dir == Vec3{} || !(maxDistance > 0)) return false;
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
  Impl::RayCallback cb;
  cb.world = impl_.get();
  cb.mask = mask;
  impl_->world.rayTest(from, to, cb);
  if (!cb.collider) return false;
  hit.point = FromBt(from.lerp(to, cb.m_closestHitFraction));
  hit.normal = FromBt(cb.normal).Normalized();
  // The fraction is of the whole ray: 0.2 with a reach of 50 is a distance of 10. An infinite
  // maxDistance was cut to 1e6 above, since Bullet needs an end point.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.collider = cb.collider;
  return true;
}

}  // namespace host
