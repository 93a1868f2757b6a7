/*
 * Keeps each pose local to the parent and works out world values by recursing up the parent chain
 * on each call, so their cost grows with depth. World setters convert through the parent's inverse
 * and end in the local setters, which stamp the change. SetParent also relinks the child lists and
 * tells the object that its activity may have changed.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Component-wise, with 0 where the divisor is 0 (a collapsed axis has no inverse).
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    auto divide = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}
}  // namespace

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World pose and activity are read before relinking; afterwards they would already come from
    // the new parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPositionAndRotation(worldPos, worldRot);
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5; an axis the parent has
        // collapsed to 0 gets 0.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1.0f};
        localScale_ = SafeDivide(worldScale, parentScale);
    }
    // Stamped even if the local values were kept, since the world pose can differ under the new
    // parent.
    Changed();
    gameObject().OnHierarchyActivityMaybeChanged(wasActive);
}

// Looks at direct children only and returns the first match, active or not.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->name() == childName) return child;
    }
    return nullptr;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Changed();
}
void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = glm::normalize(q);
    Changed();
}
void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    Changed();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// A product per axis, which cannot express the skew of a rotated child under an unevenly scaled
// parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4{1.0f}, localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4{1.0f}, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotation, then translation, the same order as in localToWorldMatrix.
    const Vector3 inParent = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes TransformPoint's steps in reverse, from the outermost parent inwards. Without
    // rotation, at position 10 and scale 2, local 3 maps to 16 and back to 3.
    return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - position();
    // With no direction to face, the rotation stays as it was.
    if (Normalized(dir) == Vector3{0.0f}) return;
    SetRotation(LookRotation(dir, worldUp));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = 0;
    // The newest stamp on the chain wins: with 5 here and 9 on the parent, the version is 9.
    for (const Transform* t = this; t; t = t->parent_) v = std::max(v, t->version_);
    return v;
}

}  // namespace engine
