#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation and scale, local to the parent, in a hierarchy.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as moving an object under a new parent should.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    Transform* Find(std::string_view childName) const;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalPosition(Vector3 p);
    void SetLocalRotation(Quaternion q);
    void SetLocalScale(Vector3 s);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 right() const { return rotation() * kRight; }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Euler(eulerDegrees)); }
    void LookAt(Vector3 worldTarget, Vector3 worldUp = kUp);

    bool IsChildOf(const Transform& ancestor) const;
    // Moves with every change of this transform or one of its ancestors' poses, a move under another
    // parent included (for systems that mirror it or cache what it gives).
    std::uint64_t version() const;
    // Counts every change of any transform, so a mirror can tell at once that nothing moved.
    static std::uint64_t changes() { return changes_; }

private:
    friend class GameObject;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1.0f};
    // Each change takes a fresh stamp from the one counter of all transforms, so the newest stamp on a
    // chain grows with any change on it: two states of a chain never share a version, as two sums of
    // per-transform counts could after a move between parents.
    std::uint64_t version_ = 0;
    void Changed() { version_ = ++changes_; }
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
