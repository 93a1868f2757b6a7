#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Korvane {

// One tile of a picture: shows its band of the picture's texture and flies into its home when
// it is installed.
class PieceMosaic : public engine::Behaviour {
public:
    static constexpr float kFlightStartScale = 0.3f;

    engine::Ref<engine::MeshRenderer> _redererFront;
    engine::Vector3 positionInMosaic{0.0f};
    engine::Vector3 scaleInMosaic{1.0f};
    engine::Vector4 offset{0.0f};
    engine::Vector4 scale{0.0f};
    int X = 0;
    int Y = 0;  // 0 is the top band

    void Awake() override;
    void OnDestroy() override;

    void SetScaleOffset(int rows, int columns, int x, int y);
    void SetTexture(const std::shared_ptr<engine::Texture>& texture, int indexMaterial);
    void SetTexture(const std::shared_ptr<engine::Texture>& tex);
    void Hide();
    void ShowWithEffect();
    void CreateInstallationEffect();

private:
    engine::Sequence mySequence;
};

}  // namespace Korvane
