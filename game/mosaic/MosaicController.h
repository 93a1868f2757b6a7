#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "game/shared/TypeLocation.h"

namespace engine {
class Image;
class GameObject;
class Label;
class Prefab;
class Transform;
}  // namespace engine

namespace Pellimor {
class ButtonBase;
}

namespace Korvane {

class Mosaic;
class MosaicData;
class MosaicInfoCard;
class MosaicLocation;

// Runs the mosaic location: which picture is current, the three slots it and its neighbours
// stand in, the slides between them with a queue of the clicks made meanwhile, and the
// installation of earned pieces when the player comes in.
class MosaicController : public engine::Behaviour {
public:
    // The values are indices into locationRoots, so they must match the order of that array.
    enum class TypeRoot { Left = 0, Center = 1, Right = 2 };
    enum class TypeDirection { Forward = 0, Back = 1 };

    // Short pause in seconds between the end of a slide and the replay of a queued click.
    static constexpr float kClicksQueueWait = 0.02f;
    static constexpr float kExitButtonDelay = 0.5f;

    // Set in the scene.
    engine::Ref<Pellimor::ButtonBase> uiButtonExitMain;
    engine::Ref<engine::Image> uiIconButton;
    engine::Ref<engine::Label> uiTextIndicator;
    // The arrow back: hidden on the first picture, where it would lead nowhere.
    engine::Ref<engine::GameObject> uiButtonBack;
    std::array<engine::Ref<engine::Transform>, 3> locationRoots;
    std::array<engine::Ref<MosaicLocation>, 3> mosaicLocations;
    float durationLocationMovement = 0.95f;
    float durationLocationMovementAccelerated = 0.35f;
    engine::AnimationCurve curveLocationMovement;
    engine::AnimationCurve curveCameraMovementUp;
    engine::Ref<engine::Transform> inventoryRoot;
    float DurationShowMosaic = 1.0f;
    float DurationShowPieceMosaic = 0.4f;
    engine::AnimationCurve CurveEasePieceMosaic;
    const engine::Prefab* fxInstallationEffect = nullptr;
    std::vector<std::shared_ptr<MosaicData>> mosaics;
    // Each round of the series after the first costs this much more of the authored price.
    float roundPriceGrowth = 0.5f;
    engine::Color colorInteractableIconButton{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<MosaicInfoCard> infoCard;

    engine::Vector3 InventoryPosition() const;
    const engine::Prefab* GetInstallationEffect() const { return fxInstallationEffect; }
    // A slide runs or pieces are being placed: the exit waits.
    bool IsBlocked() const { return isMovingLocation || isInstalling; }
    int IndexMosaic() const { return indexMosaic; }
    Mosaic* CurrentMosaic() const { return currentMosaic.get(); }
    void ReduceCounter();
    void ScrollForward(bool isAccelerated);
    void ScrollBack(bool isAccelerated);
    // Opens the card about the picture in the middle.
    void ShowInformationAboutMosaic();
    // A new game: every picture as authored, nothing earned.
    void ResetProgress();
    // Three real cubes a little below the record, as the box's loot is, so they merge on the board.
    static std::vector<int> RewardCubesFor(int record);
    // The board is about to be saved: the reward cubes that fell onto it are kept by that save.
    void KeepDroppedRewardCubes();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Slots {
        engine::Ref<MosaicLocation> location;
        engine::Ref<Mosaic> mosaic;
    };

    void SwitchLocationHandler(TypeLocation location);
    void OnAddPiecesComplete();
    void SetInitialState();
    static void ResetMosaic(engine::Ref<Mosaic>& mosaic);
    void ResetMosaicLocations();
    void OnScrollForwardComplete();
    void OnScrollBackComplete();
    void AfterSlide();
    engine::Routine CheckClicksQueue();
    int GetIndexCurrentMosaic() const;
    Mosaic* CreateMosaic(const std::shared_ptr<MosaicData>& mosaicSO, engine::Transform& parent);
    void StartSlide(MosaicLocation& toCenter, MosaicLocation& aside, TypeRoot asideRoot, MosaicLocation& jumper,
                    TypeRoot jumperRoot, bool isAccelerated, void (MosaicController::*onComplete)());
    void HideButtonExitMain();
    void ShowuiButtonExitMain();
    void ShowCounter();
    void ShowArrows();
    engine::Vector3 RootPosition(TypeRoot root) const;
    void DropRewardCubes();
    void ExtendSeries();
    engine::Routine DropRewardCubesOnceTheBoardPlays();

    engine::Ref<MosaicLocation> prevLocation, currentLocation, nextLocation;
    engine::Ref<Mosaic> prevMosaic, nextMosaic, currentMosaic;
    int indexMosaic = 0;
    bool isMovingLocation = false;
    bool isInstalling = false;
    std::vector<TypeDirection> _clicksQueue;
    int counter = 0;
    engine::Color colorIconButton{1.0f};
    std::vector<int> wonRewardCubes;
    std::size_t authoredPictures = 0;
    int droppedRewardCubes = 0;
};

}  // namespace Korvane
