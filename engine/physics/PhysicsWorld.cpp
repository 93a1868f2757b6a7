#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/BulletSettings.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kStep = Time::kFixedDeltaTime;
constexpr float kLongestRay = 1.0e5f;

// Builds a per-axis factor for Bullet: 0 blocks changes of velocity along a frozen axis, 1 lets
// them through.
btVector3 FreeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y, RigidbodyConstraints z) {
    auto free = [set](RigidbodyConstraints flag) { return HasConstraint(set, flag) ? 0.0f : 1.0f; };
    return {free(x), free(y), free(z)};
}
btVector3 LinearFactor(RigidbodyConstraints set) {
    using enum RigidbodyConstraints;
    return FreeAxes(set, FreezePositionX, FreezePositionY, FreezePositionZ);
}
btVector3 AngularFactor(RigidbodyConstraints set) {
    using enum RigidbodyConstraints;
    return FreeAxes(set, FreezeRotationX, FreezeRotationY, FreezeRotationZ);
}

Pose PoseOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// Whether Bullet should look at the pair at all.
bool Interact(const WorldEntry& a, const WorldEntry& b, const LayerSettings& layers) {
    if (a.object == b.object || (a.trigger && b.trigger)) return false;
    if (!layers.Collide(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return a.dynamic || b.dynamic;
}

// Bullet asks this before it adds a pair to its cache. A pair already there is not dropped when
// the answer changes, which is why a new layer or layer matrix rebuilds the objects: that takes
// them out and puts them back.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const LayerSettings& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return Interact(Entry(a), Entry(b), layers_);
    }

private:
    // Relies on the user pointer being set before the object is added to the world, as adding it
    // may already lead here.
    static const WorldEntry& Entry(const btBroadphaseProxy* proxy) {
        return EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    const LayerSettings& layers_;
};

// Where a ray segment enters a box or a sphere grown by `slack`, as a fraction of the segment
// (0 when it starts inside); none when it passes by. In the shape's own frame, in doubles.
std::optional<double> SegmentEntry(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                            const btVector3& to, double slack) {
    auto local = [&pose](const btVector3& world) {
        const btVector3 d = world - pose.getOrigin();
        const btMatrix3x3& basis = pose.getBasis();
        glm::dvec3 v{0.0};
        for (int axis = 0; axis < 3; ++axis) {
            const btVector3 column = basis.getColumn(axis);
            v[axis] = double(column.x()) * d.x() + double(column.y()) * d.y() + double(column.z()) * d.z();
        }
        return v;
    };
    const glm::dvec3 start = local(from);
    const glm::dvec3 along = local(to) - start;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const double radius = static_cast<const btSphereShape&>(shape).getRadius() + slack;
        const double a = glm::dot(along, along), b = glm::dot(start, along), c = glm::dot(start, start) - radius * radius;
        if (c <= 0.0) return 0.0;
        const double discriminant = b * b - a * c;
        if (discriminant < 0.0 || b > 0.0) return std::nullopt;
        const double t = (-b - std::sqrt(discriminant)) / a;
        return t <= 1.0 ? std::optional(t) : std::nullopt;
    }
    const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    double enter = 0.0, leave = 1.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double extent = double(half[axis]) + slack;
        if (along[axis] == 0.0) {
            if (std::abs(start[axis]) > extent) return std::nullopt;
            continue;
        }
        double t0 = (-extent - start[axis]) / along[axis], t1 = (extent - start[axis]) / along[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

class NearestSolidHit : public btCollisionWorld::RayResultCallback {
public:
    NearestSolidHit(int layerMask, const btVector3& from, const btVector3& to)
        : layerMask_(static_cast<unsigned>(layerMask)), from_(from), to_(to),
          slack_(kCastTolerance * 5.0 + 1e-5 * double((to - from).length())) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const WorldEntry& entry = EntryOf(&object);
        return !entry.trigger && ((layerMask_ >> entry.layer) & 1u) != 0 && MayComeNearer(object);
    }
    // Bullet reports only hits nearer than the nearest so far.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    int child = 0;
    btVector3 normal{0, 0, 0};

private:
    // Bullet casts a ray at a convex shape by closing in on it from outside, and calls it a hit
    // within this distance of the surface.
    static constexpr double kCastTolerance = 0.01;

    // Whether casting at the object can give a hit nearer than the nearest so far: not when
    // the ray passes a box or sphere by (with room to spare for the cast's tolerance and
    // rounding), or reaches it only beyond that hit. Bullet's own cast stays the one that
    // measures hits, so which object is hit, and where, is just as without this test.
    bool MayComeNearer(const btCollisionObject& object) const {
        const btCollisionShape& shape = *object.getCollisionShape();
        const int type = shape.getShapeType();
        if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE) return true;
        const std::optional<double> entry = SegmentEntry(shape, object.getWorldTransform(), from_, to_, slack_);
        return entry && *entry < double(m_closestHitFraction);
    }

    unsigned layerMask_;
    btVector3 from_, to_;
    double slack_;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

// Two colliders that touch, the one that joined the world first as `a`.
struct Touch {
    PairKey key;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Rigidbody* bodyA = nullptr;  // what attachedRigidbody() gave in the step that found the touch
    Rigidbody* bodyB = nullptr;
    bool trigger = false;
    bool entering = false;  // not touching a step ago: set as the step's list is made
    std::size_t firstContact = 0;  // its contacts, as `a` sees them, in the step's contact list
    std::size_t contactCount = 0;
};

// The touches after one step, sorted by key. Kept between steps so that its buffers are reused.
struct Touches {
    std::vector<Touch> touches;
    std::vector<ContactPoint> contacts;

    void Clear() {
        touches.clear();
        contacts.clear();
    }
    std::span<const ContactPoint> ContactsOf(const Touch& touch) const {
        return std::span(contacts).subspan(touch.firstContact, touch.contactCount);
    }
    // Adds a touch of another list, with its contacts; one of the same pair as the last joins it.
    void Append(const Touches& from, const Touch& touch, bool entering) {
        if (touches.empty() || touches.back().key != touch.key) {
            touches.push_back(touch);
            touches.back().entering = entering;
            touches.back().firstContact = contacts.size();
            touches.back().contactCount = 0;
        }
        const std::span<const ContactPoint> added = from.ContactsOf(touch);
        contacts.insert(contacts.end(), added.begin(), added.end());
        touches.back().contactCount += added.size();
    }
};

enum class Call { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerExit };

// One call waiting for delivery. Receiver and other are held as Ref and looked up again when their
// turn comes, because a handler that ran earlier may have destroyed them.
struct PendingCall {
    Call call;
    Ref<GameObject> receiver;
    Ref<Collider> other;
    Collision collision;
};

}  // namespace

struct PhysicsWorld::Impl {
    explicit Impl(Scene& owner) : scene(owner) {
        bullet::ConfigureWorld(world, broadphase);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    void Rebuild(GameObject& object);
    std::unique_ptr<Collider::Standalone> MakeStandalone(Collider& collider, Rigidbody* body);
    void Insert(Rigidbody& body, std::vector<Collider*> solid);
    void Drop(Collider& collider);

    void SyncTransforms();
    void Teleport(Rigidbody& body);
    void PrepareStep(Rigidbody& body);
    // Whether the body is quiet after the step.
    bool FinishStep(Rigidbody& body);
    void Rescale(Rigidbody& body);
    void Rescale(Collider::Standalone& standalone, const Transform& transform);
    void CollectTouches();
    static bool Quiet(const Touch& touch);
    void CollectCalls();
    static Vector3 StepVelocity(const Rigidbody* body);
    void AddCalls(const Touches& from, const Touch& touch, bool entering, bool leaving);
    void AddStaysAtRest();
    void Deliver();

    Scene& scene;
    // The order of these members matters: filter holds a reference to layers, and world points at
    // the Bullet parts above it, so it must be built after them and destroyed before them.
    LayerSettings layers;
    PairFilter filter{layers};
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Rigidbody*> bodies;     // in the world, in joining order
    std::vector<Collider*> colliders;   // in the world, in joining order
    std::uint64_t nextSerial = 1;
    Touches touches;  // after the last step
    Touches manifolds, fresh;  // this step's pairs that are not quiet, as Bullet lists them and by key
    std::vector<std::pair<PairKey, std::size_t>> byKey;  // the manifolds' keys and places, to sort
    Touches next;  // fresh ones and quiet ones kept, after this step
    std::vector<const Touch*> ended;
    // While the touches stay as they are: those whose objects may still want stay calls, as
    // found when the scene had made `staysFoundAt` objects and behaviours.
    std::vector<const Touch*> stays;
    std::uint64_t staysFoundAt = 0;
    bool staysStale = true;
    bool bodiesQuiet = false;       // every body slept through the last step
    bool standalonesQuiet = false;  // every static collider too, none moved or made since
    std::vector<PendingCall> calls;
    std::vector<GameObject*> rebuild;
    double lastStepTime = 0.0;
    bool matrixChanged = false;
    std::uint64_t syncedChanges = ~std::uint64_t{0};  // Transform::changes() at the last sync
    bool aabbsStale = false;  // bodies moved in a step since Bullet last updated the boxes
    PhysicsStats stats;
};

// ---- Membership -------------------------------------------------------------------------------

void PhysicsWorld::Impl::Rebuild(GameObject& object) {
    ++stats.rebuilds;
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (body && !body->body_) body = nullptr;  // outside the world: its colliders are static
    const auto objectColliders = object.GetComponents<Collider>();
    if (body && body->body_->inBullet) {
        world.removeRigidBody(body->body_->rigid.get());
        body->body_->inBullet = false;
    }
    for (Collider* collider : objectColliders) {
        Drop(*collider);
        collider->entry_ = nullptr;
    }

    std::vector<Collider*> solid;
    for (Collider* collider : objectColliders) {
        if (!collider->inWorld_) continue;
        if (body && !collider->isTrigger()) {
            solid.push_back(collider);
        } else {
            collider->standalone_ = MakeStandalone(*collider, body);
        }
    }
    if (body) Insert(*body, std::move(solid));
}

void PhysicsWorld::Impl::Drop(Collider& collider) {
    // A solid collider that is part of a body has no object of its own.
    if (!collider.standalone_) return;
    // Bullet holds a plain pointer to the object, so it has to leave the world before it is freed.
    world.removeCollisionObject(&collider.standalone_->object);
    collider.standalone_.reset();
}

// A static collider, or a trigger riding on `body`.
std::unique_ptr<Collider::Standalone> PhysicsWorld::Impl::MakeStandalone(Collider& collider, Rigidbody* body) {
    auto standalone = std::make_unique<Collider::Standalone>();
    Transform& transform = collider.transform();
    standalone->entry = {&collider.gameObject(), body, collider.isTrigger(), {&collider}};
    standalone->entry.Describe();
    collider.entry_ = &standalone->entry;
    standalonesQuiet = false;
    standalone->shape = std::make_unique<CompoundShape>(standalone->entry.colliders, transform.lossyScale());
    standalone->version = transform.version();

    btCollisionObject& object = standalone->object;
    object.setCollisionShape(standalone->shape->root());
    object.setUserPointer(&standalone->entry);
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setFriction(collider.material().friction);
    object.setRestitution(collider.material().bounciness);
    object.setWorldTransform(body ? body->body_->rigid->getWorldTransform() : ToBullet(PoseOf(transform)));
    // A trigger on a body is looked at every step, even against sleeping bodies. A solid static
    // collider sleeps, as Bullet's own static bodies do, so that a sleeping body resting on it
    // costs nothing; its contacts stay as they were until the body wakes.
    if (body) object.forceActivationState(DISABLE_DEACTIVATION);
    if (!body && !collider.isTrigger()) object.forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object);
    return standalone;
}

void PhysicsWorld::Impl::Insert(Rigidbody& body, std::vector<Collider*> solid) {
    Rigidbody::Body& state = *body.body_;
    btRigidBody& rigid = *state.rigid;
    state.entry = {&body.gameObject(), &body, false, std::move(solid)};
    state.entry.Describe();
    for (Collider* collider : state.entry.colliders) collider->entry_ = &state.entry;
    state.shape = std::make_unique<CompoundShape>(state.entry.colliders, body.transform().lossyScale());
    rigid.setCollisionShape(state.shape->root());
    rigid.setUserPointer(&state.entry);

    const PhysicsMaterial material = state.entry.colliders.empty() ? PhysicsMaterial{}
                                                                    : state.entry.colliders.front()->material();
    rigid.setFriction(material.friction);
    rigid.setRestitution(material.bounciness);
    bullet::ConfigureBody(rigid, body.drag(), body.angularDrag());
    rigid.setLinearFactor(LinearFactor(body.constraints()));
    rigid.setAngularFactor(AngularFactor(body.constraints()));
    rigid.setGravity(body.useGravity() ? ToBullet(kGravity) : btVector3(0, 0, 0));

    if (body.isKinematic()) {
        // Bullet wants kinematic bodies massless, which marks them static as well.
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.setMassProps(body.mass(), state.shape->LocalInertia(body.mass()));  // clears the static flag
    }
    rigid.updateInertiaTensor();
    // A rebuilt body wakes, so that its contacts are found again at the next step.
    rigid.forceActivationState(body.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rigid.setDeactivationTime(0.0f);
    // Nothing can touch a kinematic body without a shape: Bullet need not know it.
    if (body.isKinematic() && state.entry.colliders.empty()) return;
    world.addRigidBody(&rigid);
    state.inBullet = true;
}

void PhysicsWorld::Impl::Rescale(Rigidbody& body) {
    Rigidbody::Body& state = *body.body_;
    btRigidBody& rigid = *state.rigid;
    state.shape->Rescale(state.entry.colliders, body.transform().lossyScale());
    rigid.setCollisionShape(state.shape->root());
    // The mass stays but the extents changed, and inertia with them. Box and world-space inertia
    // are left to Teleport, which the sync runs right after this.
    if (!body.isKinematic()) rigid.setMassProps(body.mass(), state.shape->LocalInertia(body.mass()));
}

void PhysicsWorld::Impl::Rescale(Collider::Standalone& standalone, const Transform& transform) {
    standalone.shape->Rescale(standalone.entry.colliders, transform.lossyScale());
    standalone.object.setCollisionShape(standalone.shape->root());
}

// ---- The step ---------------------------------------------------------------------------------

// Brings Bullet up to date with transforms that code changed: scale remakes shapes in place, a
// pose teleports the body or moves the static collider; a changed layer matrix rebuilds all.
void PhysicsWorld::Impl::SyncTransforms() {
    // Nothing moved since the last sync: a ray cast after another in the same frame.
    if (!matrixChanged && Transform::changes() == syncedChanges) return;
    if (matrixChanged) {
        // In order of first mention, so that Bullet sees the same sequence of changes every run.
        rebuild.clear();
        auto mark = [this](GameObject& object) {
            if (std::find(rebuild.begin(), rebuild.end(), &object) == rebuild.end()) rebuild.push_back(&object);
        };
        for (Rigidbody* body : bodies) mark(body->gameObject());
        for (Collider* collider : colliders) mark(collider->gameObject());
        matrixChanged = false;
        for (GameObject* object : rebuild) Rebuild(*object);
    }

    syncedChanges = Transform::changes();
    for (Rigidbody* body : bodies) {
        const Transform& transform = body->transform();
        if (transform.version() == body->body_->version) continue;
        // Outside Bullet (kinematic, no solid collider) its shape is made anew when it joins.
        if (body->body_->inBullet && transform.lossyScale() != body->body_->shape->scale) Rescale(*body);
        Teleport(*body);  // which also wakes it and boxes its new shape
    }
    for (Collider* collider : colliders) {
        Collider::Standalone* standalone = collider->standalone_.get();
        if (!standalone) continue;
        Transform& transform = collider->transform();
        const std::uint64_t version = transform.version();
        if (version == standalone->version) continue;
        standalone->version = version;
        if (transform.lossyScale() != standalone->shape->scale) Rescale(*standalone, transform);
        // A trigger on a body goes where the body goes, and is boxed in every step.
        if (standalone->entry.body) continue;
        standalone->object.setWorldTransform(ToBullet(PoseOf(transform)));
        world.updateSingleAabb(&standalone->object);
        standalone->entry.quiet = false;
        standalonesQuiet = false;
    }
}

// Velocities are kept; a kinematic body jumps without sweeping.
void PhysicsWorld::Impl::Teleport(Rigidbody& body) {
    Rigidbody::Body& state = *body.body_;
    const Pose pose = PoseOf(body.transform());
    const btTransform placed = ToBullet(pose);
    state.rigid->setWorldTransform(placed);
    state.rigid->setInterpolationWorldTransform(placed);
    state.rigid->activate(true);
    // Outside Bullet nothing reads its inertia or box, and joining works both out again.
    if (state.inBullet) {
        state.rigid->updateInertiaTensor();
        world.updateSingleAabb(state.rigid.get());
    }
    state.previous = state.current = pose;
    state.version = body.transform().version();
}

void PhysicsWorld::Impl::PrepareStep(Rigidbody& body) {
    Rigidbody::Body& state = *body.body_;
    btRigidBody& rigid = *state.rigid;
    // Remembered so that FinishStep can tell a body that fell asleep in this step from one that
    // slept all along.
    state.awake = rigid.isActive();
    // Done for resting bodies too, so that previous catches up with current and interpolation
    // comes to a halt.
    state.previous = state.current;
    // Taken before the solver changes it: collisions report the speed of approach, not what is
    // left after the bounce.
    state.stepVelocity = FromBullet(rigid.getLinearVelocity());
    state.movedThisStep = body.movePosition_ || body.moveRotation_;
    if (!state.movedThisStep) return;
    // A missing half keeps its current value: a move of the position alone leaves the rotation as
    // it was.
    const Pose target{body.movePosition_.value_or(state.current.position),
                      body.moveRotation_.value_or(state.current.rotation)};
    // A request counts for one step; without the reset the body would be held at the target from
    // then on.
    body.movePosition_.reset();
    body.moveRotation_.reset();
    // Bullet sweeps a kinematic body from its interpolation pose to its world pose over the step.
    rigid.setWorldTransform(ToBullet(target));
    // A dynamic body is put at the target without a sweep, and woken in case it slept.
    if (!body.isKinematic()) {
        rigid.setInterpolationWorldTransform(ToBullet(target));
        rigid.updateInertiaTensor();
        rigid.activate(true);
    }
}

bool PhysicsWorld::Impl::FinishStep(Rigidbody& body) {
    Rigidbody::Body& state = *body.body_;
    btRigidBody& rigid = *state.rigid;
    state.entry.quiet = !state.awake && !rigid.isActive();
    if (body.isKinematic()) {
        state.stepVelocity = FromBullet(rigid.getLinearVelocity());
        if (!state.movedThisStep) return state.entry.quiet;
    } else {
        if (!rigid.isActive()) {
            // Bullet boxed it before its last move; asleep, it gets no newer box by itself.
            if (state.awake && state.inBullet) world.updateSingleAabb(&rigid);
            return state.entry.quiet;
        }
        const btScalar spin = rigid.getAngularVelocity().length();
        if (spin > body.maxAngularVelocity()) {
            rigid.setAngularVelocity(rigid.getAngularVelocity() * (body.maxAngularVelocity() / spin));
        }
    }
    state.current = FromBullet(rigid.getWorldTransform());
    body.transform().SetPositionAndRotation(state.current.position, state.current.rotation);
    state.version = body.transform().version();
    return state.entry.quiet;
}

// ---- Contacts ---------------------------------------------------------------------------------

Vector3 PhysicsWorld::Impl::StepVelocity(const Rigidbody* body) {
    // Null stands for a static collider, which does not move.
    return body ? body->body_->stepVelocity : Vector3{0.0f};
}

void PhysicsWorld::Impl::CollectTouches() {
    manifolds.Clear();
    fresh.Clear();
    // Nothing stirred: every pair is quiet, and Bullet's manifolds are as they were.
    if (bodiesQuiet && standalonesQuiet) return;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() == 0) continue;
        const WorldEntry& entry0 = EntryOf(manifold->getBody0());
        const WorldEntry& entry1 = EntryOf(manifold->getBody1());
        if (entry0.quiet && entry1.quiet) continue;  // kept from the last step
        const btManifoldPoint& first = manifold->getContactPoint(0);
        Collider* collider0 = entry0.ColliderAt(first.m_index0);
        Collider* collider1 = entry1.ColliderAt(first.m_index1);
        if (!collider0 || !collider1) continue;
        const bool swapped = collider1->serial_ < collider0->serial_;
        Touch& touch = manifolds.touches.emplace_back();
        touch.key = swapped ? PairKey{collider1->serial_, collider0->serial_}
                            : PairKey{collider0->serial_, collider1->serial_};
        touch.a = swapped ? collider1 : collider0;
        touch.b = swapped ? collider0 : collider1;
        touch.bodyA = swapped ? entry1.body : entry0.body;
        touch.bodyB = swapped ? entry0.body : entry1.body;
        touch.trigger = entry0.trigger || entry1.trigger;
        touch.firstContact = manifolds.contacts.size();
        touch.contactCount = static_cast<std::size_t>(manifold->getNumContacts());
        // Bullet's normal points out of body 1 towards body 0.
        const float towardsA = swapped ? -1.0f : 1.0f;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            manifolds.contacts.push_back({FromBullet(point.getPositionWorldOnB()),
                                          FromBullet(point.m_normalWorldOnB) * towardsA, point.getDistance()});
        }
    }

    // By pair, the manifolds of one pair of colliders made one touch, in manifold order. Keys and
    // places are sorted rather than the touches themselves, which are large to move.
    byKey.clear();
    for (std::size_t i = 0; i < manifolds.touches.size(); ++i) byKey.emplace_back(manifolds.touches[i].key, i);
    std::sort(byKey.begin(), byKey.end());
    for (const auto& [key, i] : byKey) fresh.Append(manifolds, manifolds.touches[i], false);
}

namespace {
// Stays come every step for every pair that touches: only behaviours that handle them get them.
bool WantsStay(const GameObject& object) {
    return std::any_of(object.behaviours().begin(), object.behaviours().end(),
                       [](const Behaviour* b) { return b->handlesCollisionStay(); });
}
}  // namespace

bool PhysicsWorld::Impl::Quiet(const Touch& touch) {
    return touch.a->entry_ && touch.b->entry_ && touch.a->entry_->quiet && touch.b->entry_->quiet;
}

// Last step's touches and the fresh ones, walked together by key: a fresh one enters or stays, a
// quiet one stays as it was, any other ended. Enters and stays go first, then exits.
void PhysicsWorld::Impl::CollectCalls() {
    CollectTouches();
    calls.clear();
    // A board at rest: every touch stays as it was.
    const bool stirred = !bodiesQuiet || !standalonesQuiet;
    if (fresh.touches.empty() && (!stirred || std::all_of(touches.touches.begin(), touches.touches.end(), Quiet))) {
        AddStaysAtRest();
        return;
    }
    staysStale = true;
    next.Clear();
    ended.clear();
    auto last = touches.touches.cbegin();
    auto now = fresh.touches.cbegin();
    while (last != touches.touches.cend() || now != fresh.touches.cend()) {
        const bool lastDone = last == touches.touches.cend();
        const bool nowDone = now == fresh.touches.cend();
        if (!nowDone && (lastDone || now->key < last->key)) {
            next.Append(fresh, *now++, true);
        } else if (nowDone || last->key < now->key) {
            if (Quiet(*last)) {
                next.Append(touches, *last, false);
            } else {
                ended.push_back(&*last);
            }
            ++last;
        } else {
            next.Append(fresh, *now++, false);
            ++last;
        }
    }
    for (const Touch& touch : next.touches) AddCalls(next, touch, touch.entering, false);
    for (const Touch* touch : ended) AddCalls(touches, *touch, false, true);
    std::swap(touches, next);
}

// A behaviour that has had its first stay call without handling it never wants one again, so
// the touches worth a look only shrink, until the scene makes new behaviours.
void PhysicsWorld::Impl::AddStaysAtRest() {
    if (staysStale || staysFoundAt != scene.creations()) {
        stays.clear();
        for (const Touch& touch : touches.touches) {
            if (!touch.trigger) stays.push_back(&touch);
        }
        staysFoundAt = scene.creations();
        staysStale = false;
    }
    std::size_t kept = 0;
    for (const Touch* touch : stays) {
        if (!WantsStay(touch->a->gameObject()) && !WantsStay(touch->b->gameObject())) continue;
        stays[kept++] = touch;
        AddCalls(touches, *touch, false, false);
    }
    stays.resize(kept);
}

// The calls of one touch, to `a`'s object and to `b`'s.
void PhysicsWorld::Impl::AddCalls(const Touches& from, const Touch& touch, bool entering, bool leaving) {
    if (touch.trigger) {
        if (!entering && !leaving) return;
        const Call call = entering ? Call::TriggerEnter : Call::TriggerExit;
        calls.push_back({call, touch.a->gameObject(), touch.b, {}});
        calls.push_back({call, touch.b->gameObject(), touch.a, {}});
        return;
    }
    const Call call = entering ? Call::CollisionEnter : (leaving ? Call::CollisionExit : Call::CollisionStay);
    if (call == Call::CollisionStay && !WantsStay(touch.a->gameObject()) && !WantsStay(touch.b->gameObject())) return;
    auto seenBy = [&](Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody, float flip) {
        if (call == Call::CollisionStay && !WantsStay(self.gameObject())) return;
        Collision collision{&other, &other.gameObject(), otherBody, {}, StepVelocity(otherBody) - StepVelocity(selfBody)};
        if (!leaving) {
            const std::span<const ContactPoint> contacts = from.ContactsOf(touch);
            collision.contacts.assign(contacts.begin(), contacts.end());
            for (ContactPoint& contact : collision.contacts) contact.normal *= flip;
        }
        calls.push_back({call, self.gameObject(), other, std::move(collision)});
    };
    // A touch that ended was seen a step ago: its bodies may have left since, so ask again.
    Rigidbody* bodyA = leaving ? touch.a->attachedRigidbody() : touch.bodyA;
    Rigidbody* bodyB = leaving ? touch.b->attachedRigidbody() : touch.bodyB;
    seenBy(*touch.a, bodyA, *touch.b, bodyB, 1.0f);
    seenBy(*touch.b, bodyB, *touch.a, bodyA, -1.0f);
}

void PhysicsWorld::Impl::Deliver() {
    for (const PendingCall& pending : calls) {
        GameObject* receiver = pending.receiver.get();
        Collider* other = pending.other.get();
        // Checked at delivery, because an earlier handler may have destroyed or deactivated either
        // side; an inactive receiver misses the call.
        if (!receiver || !other || !receiver->activeInHierarchy()) continue;
        const std::vector<Behaviour*> behaviours = receiver->behaviours();  // handlers may add components
        for (Behaviour* behaviour : behaviours) {
            // Tested for each behaviour in turn, as the handler before it may have disabled it.
            if (!behaviour->awoken() || !behaviour->isActiveAndEnabled()) continue;
            switch (pending.call) {
                case Call::CollisionEnter: behaviour->OnCollisionEnter(pending.collision); break;
                case Call::CollisionStay:
                    // The object was picked because at least one behaviour handles stays; the
                    // others on it are passed over here.
                    if (behaviour->handlesCollisionStay()) behaviour->OnCollisionStay(pending.collision);
                    break;
                case Call::CollisionExit: behaviour->OnCollisionExit(pending.collision); break;
                case Call::TriggerEnter: behaviour->OnTriggerEnter(*other); break;
                case Call::TriggerExit: behaviour->OnTriggerExit(*other); break;
            }
        }
    }
}

// ---- PhysicsWorld -----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

// Defined where Impl is complete, as unique_ptr needs to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep() {
    const auto started = std::chrono::steady_clock::now();
    Impl& w = *impl_;
    w.SyncTransforms();
    for (Rigidbody* body : w.bodies) w.PrepareStep(*body);
    for (Collider* collider : w.colliders) {
        Collider::Standalone* standalone = collider->standalone_.get();
        if (standalone && standalone->entry.body) {
            standalone->object.setWorldTransform(standalone->entry.body->body_->rigid->getWorldTransform());
        }
    }
    w.world.stepSimulation(kStep, 0, kStep);
    w.aabbsStale = true;
    w.bodiesQuiet = true;
    for (Rigidbody* body : w.bodies) w.bodiesQuiet &= w.FinishStep(*body);
    w.lastStepTime = Time::timeAsDouble();
    ++w.stats.steps;
    w.stats.bodiesPeak = std::max(w.stats.bodiesPeak, w.world.getNumCollisionObjects());
    w.CollectCalls();
    // A static collider's pairs are quiet from its first step on, until code moves it; a
    // trigger riding on a body never is.
    w.standalonesQuiet = true;
    for (Collider* collider : w.colliders) {
        Collider::Standalone* standalone = collider->standalone_.get();
        if (!standalone) continue;
        if (standalone->entry.body) {
            w.standalonesQuiet = false;
        } else {
            standalone->entry.quiet = true;
        }
    }
    w.Deliver();
    w.stats.stepWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void PhysicsWorld::OnLayerChanged(GameObject& object) {
    const bool inWorld =
        std::any_of(impl_->colliders.begin(), impl_->colliders.end(),
                    [&](const Collider* c) { return &c->gameObject() == &object; });
    if (inWorld) {
        impl_->Rebuild(object);
    } else if (Rigidbody* body = object.GetComponent<Rigidbody>(); body && body->body_) {
        body->body_->entry.Describe();  // a body without colliders is not remade for its layer
    }
}

const LayerSettings& PhysicsWorld::layers() const { return impl_->layers; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Setting a pair to what it already is must not cost a rebuild of the world.
    if (impl_->layers.GetIgnoreLayerCollision(a, b) == ignore) return;
    impl_->layers.IgnoreLayerCollision(a, b, ignore);
    // The rebuild waits for the next step or ray cast, so that many changes in a row cost one.
    impl_->matrixChanged = true;
}

void PhysicsWorld::SetLayerName(int layer, std::string name) { impl_->layers.SetLayerName(layer, std::move(name)); }

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit) {
    const Vector3 direction = Normalized(ray.direction);
    const float length = std::min(maxDistance, kLongestRay);
    if (direction == Vector3{0.0f} || !(length > 0.0f)) return false;
    ++impl_->stats.rays;
    impl_->SyncTransforms();
    if (impl_->aabbsStale) {
        impl_->world.updateAabbs();
        impl_->aabbsStale = false;
    }

    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * length);
    NearestSolidHit nearest(layerMask, from, to);
    impl_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return false;

    const WorldEntry& entry = EntryOf(nearest.m_collisionObject);
    hit.distance = nearest.m_closestHitFraction * length;
    hit.point = ray.origin + direction * hit.distance;
    hit.normal = Normalized(FromBullet(nearest.normal));
    hit.collider = entry.ColliderAt(nearest.child);
    hit.rigidbody = entry.body;
    hit.gameObject = entry.object;
    return true;
}

PhysicsStats PhysicsWorld::stats() const {
    PhysicsStats stats = impl_->stats;
    // The current count is read from Bullet when asked for, while the other numbers are gathered
    // as things happen.
    stats.bodies = impl_->world.getNumCollisionObjects();
    return stats;
}

float PhysicsWorld::InterpolationAlpha() const {
    // Half a step after the last one gives 0.5. A late frame stays at 1, so poses do not run past
    // the last step.
    const double sinceStep = Time::timeAsDouble() - impl_->lastStepTime;
    return std::clamp(static_cast<float>(sinceStep / kStep), 0.0f, 1.0f);
}

void PhysicsWorld::Join(Rigidbody& body) {
    auto state = std::make_unique<Rigidbody::Body>();
    const Pose pose = PoseOf(body.transform());
    btRigidBody::btRigidBodyConstructionInfo info(body.mass(), nullptr, nullptr);
    info.m_startWorldTransform = ToBullet(pose);
    state->rigid = std::make_unique<btRigidBody>(info);
    if (!body.isKinematic()) {
        state->rigid->setLinearVelocity(ToBullet(body.velocity_));
        state->rigid->setAngularVelocity(ToBullet(body.angularVelocity_));
    }
    state->previous = state->current = pose;
    state->version = body.transform().version();
    body.body_ = std::move(state);
    impl_->bodies.push_back(&body);
    impl_->Rebuild(body.gameObject());
}

void PhysicsWorld::Leave(Rigidbody& body) {
    if (!body.body_) return;
    if (body.Simulated()) {
        // Read while the Bullet body still exists and stored in the component, so that joining
        // again can carry on with them.
        body.velocity_ = body.velocity();
        body.angularVelocity_ = body.angularVelocity();
    }
    body.movePosition_.reset();
    body.moveRotation_.reset();
    if (body.body_->inBullet) impl_->world.removeRigidBody(body.body_->rigid.get());
    std::erase(impl_->bodies, &body);
    // Empties body_ so that Rebuild finds no body, while the old Bullet state lives on until the
    // function returns.
    const auto state = std::move(body.body_);
    impl_->Rebuild(body.gameObject());  // its colliders stay, as static ones
}

void PhysicsWorld::Join(Collider& collider) {
    collider.inWorld_ = true;
    // A new serial at each joining: a collider that was disabled and enabled again sorts last and
    // cannot match a touch from before.
    collider.serial_ = impl_->nextSerial++;
    impl_->colliders.push_back(&collider);
    impl_->Rebuild(collider.gameObject());
}

void PhysicsWorld::Leave(Collider& collider) {
    if (!collider.inWorld_) return;
    collider.inWorld_ = false;
    std::erase(impl_->colliders, &collider);
    std::erase_if(impl_->touches.touches, [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
    impl_->staysStale = true;
    impl_->Rebuild(collider.gameObject());
}

void PhysicsWorld::Rebuild(GameObject& object) { impl_->Rebuild(object); }

}  // namespace engine
