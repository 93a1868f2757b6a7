#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at. The life token expires when the object is deleted,
// which is how a Ref knows its target is gone.
class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<char> life_;
};

}  // namespace engine
