#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace BasicCore {

// Fades an image in from clear every time its object is enabled.
class AppearOfImage : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    float endValue = 1.0f;
    float duration = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void OnShow();
    void DOKill();
    void OnEndShow() {}
};

// Fades a label in from clear, in the colour it was made with, every time it is enabled.
class AppearOfText : public engine::Behaviour {
public:
    engine::Ref<engine::Label> text;
    float endValue = 1.0f;
    float duration = 1.5f;
    engine::Color defaultColor{1.0f};

    void Awake() override;
    void OnEnable() override;
    void OnShow();
};

}  // namespace BasicCore
