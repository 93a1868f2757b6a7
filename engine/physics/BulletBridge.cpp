/*
 * Builds the Bullet shapes for a body or a standalone collider and works out a body's inertia from
 * them. `children` owns the shapes and `compound` points at them, both in the order of the
 * collider list, so Rescale needs that same list again. The collision object then takes root(),
 * which may change with the scale.
 */
#include "engine/physics/BulletBridge.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
btTransform Placement(const Collider& collider, Vector3 lossyScale) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(collider.center() * lossyScale));
}
}  // namespace

void WorldEntry::Describe() {
    layer = object->layer();
    // Also true for a trigger riding on a dynamic body.
    dynamic = body && !body->isKinematic();
}

CompoundShape::CompoundShape(const std::vector<Collider*>& colliders, Vector3 lossyScale) : scale(lossyScale) {
    for (const Collider* collider : colliders) {
        children.push_back(collider->CreateShape(lossyScale));
        compound.addChildShape(Placement(*collider, lossyScale), children.back().get());
    }
}

// A child keeps its index and shape type, which is all that Bullet's cached child algorithms
// rely on; none of them holds on to the shape itself.
void CompoundShape::Rescale(const std::vector<Collider*>& colliders, Vector3 lossyScale) {
    scale = lossyScale;
    for (std::size_t i = 0; i < children.size(); ++i) {
        std::unique_ptr<btCollisionShape> shape = colliders[i]->CreateShape(lossyScale);
        btCompoundShapeChild& child = compound.getChildList()[i];
        child.m_childShape = shape.get();
        child.m_childMargin = shape->getMargin();
        // The new shape must be in the child by now, as the compound's tree takes the child's box
        // from it.
        compound.updateChildTransform(static_cast<int>(i), Placement(*colliders[i], lossyScale), false);
        // Frees the old shape, which nothing in the compound points at any more.
        children[i] = std::move(shape);
    }
    compound.recalculateLocalAabb();
}

btCollisionShape* CompoundShape::root() {
    // A lone child at (0, 1, 0) still needs the compound, which alone carries its offset.
    const bool lone = children.size() == 1 && compound.getChildTransform(0).getOrigin().isZero();
    return lone ? children.front().get() : &compound;
}

btVector3 CompoundShape::LocalInertia(float mass) const {
    if (children.empty()) return btVector3(1, 1, 1) * (mass / 6.0f);  // a unit cube's
    std::vector<btScalar> volumes;
    btScalar totalVolume = 0;
    for (const auto& child : children) {
        btVector3 min, max;
        child->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 extent = max - min;
        // The bounding box's volume: a sphere of radius 0.5 weighs as much as a unit cube.
        volumes.push_back(extent.x() * extent.y() * extent.z());
        totalVolume += volumes.back();
    }
    btVector3 inertia(0, 0, 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const btScalar share =
            totalVolume > 0 ? mass * volumes[i] / totalVolume : mass / static_cast<btScalar>(children.size());
        btVector3 own;
        children[i]->calculateLocalInertia(share, own);
        // Parallel axes: a child away from the origin turns harder.
        const btVector3 d = compound.getChildTransform(static_cast<int>(i)).getOrigin();
        // A share of 2 at (0, 3, 0) adds 18 about x and z, nothing about y.
        inertia += own + share * btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                                           d.x() * d.x() + d.y() * d.y());
    }
    return inertia;
}

}  // namespace engine
