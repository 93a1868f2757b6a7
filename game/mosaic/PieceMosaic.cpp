/*
 * Shows one cell of a picture on a tile and flies the tile to its place. Awake records the
 * authored local position and scale as the flight's target, so it must run before anything moves
 * or scales the tile. SetScaleOffset only stores the cell; a later SetTexture carries it to the
 * material. The flight reads its start, duration and easing from MosaicController, which must
 * exist by then.
 */
#include "game/mosaic/PieceMosaic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/shared/Controllers.h"
#include "game/mosaic/MosaicController.h"

namespace Korvane {

void PieceMosaic::Awake() {
    if (!_redererFront) _redererFront = gameObject().GetComponent<engine::MeshRenderer>();
    positionInMosaic = transform().localPosition();
    scaleInMosaic = transform().localScale();
}

void PieceMosaic::OnDestroy() {
    mySequence.Kill();
    engine::Tweens::Kill(transform());
}

void PieceMosaic::SetScaleOffset(int rows, int columns, int x, int y) {
    const auto r = static_cast<float>(rows);
    const auto c = static_cast<float>(columns);
    // y counts from the top but the offset from the bottom, hence the flip. With 4 rows and 2
    // columns, x = 1 and y = 0 give offset (0.5, 0.75) and scale (0.5, 0.25).
    offset = {static_cast<float>(x) / c, 1.0f - static_cast<float>(y + 1) / r, 0.0f, 0.0f};
    scale = {1.0f / c, 1.0f / r, 0.0f, 0.0f};
}

void PieceMosaic::SetTexture(const std::shared_ptr<engine::Texture>& texture, int indexMaterial) {
    if (!_redererFront) return;
    const auto& material = _redererFront->GetMaterial(indexMaterial);
    if (!material) return;
    material->mainTexture = texture;
    material->mainTextureOffset = {offset.x, offset.y};
    material->mainTextureScale = {scale.x, scale.y};
}

void PieceMosaic::SetTexture(const std::shared_ptr<engine::Texture>& tex) { SetTexture(tex, 0); }

void PieceMosaic::Hide() { gameObject().SetActive(false); }

void PieceMosaic::ShowWithEffect() {
    MosaicController& controller = *Controllers::MosaicController;
    transform().SetPosition(controller.InventoryPosition());
    transform().SetLocalScale(engine::Vector3{kFlightStartScale});
    gameObject().SetActive(true);

    engine::Tweens::Kill(transform());
    mySequence.Kill();
    mySequence = engine::Tweens::Sequence().Append(
        engine::Tweens::MoveLocal(transform(), positionInMosaic, controller.DurationShowPieceMosaic)
            .SetEase(controller.CurveEasePieceMosaic));
    // Starts beside the move and borrows its length, so position and scale arrive together.
    mySequence.Insert(0.0f, engine::Tweens::Scale(transform(), scaleInMosaic, mySequence.Duration()))
        .OnComplete([self = engine::Ref<PieceMosaic>(this)] {
            if (self) self->CreateInstallationEffect();
        });
}

void PieceMosaic::CreateInstallationEffect() {
    const engine::Prefab* effect = Controllers::MosaicController->GetInstallationEffect();
    if (effect) gameObject().scene().Instantiate(*effect, &transform());
}

}  // namespace Korvane
