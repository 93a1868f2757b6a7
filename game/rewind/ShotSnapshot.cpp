/*
 * Saves the state of the game around one shot and puts it back. BoardAtRest decides whether the
 * state is calm enough to save, Take records it, CanRestore compares the live state with the saved
 * figures, and Restore writes it back. Mosaic pieces and the box state are saved to be compared,
 * not restored: a change there rules the rewind out. Restore does not check this itself, so
 * callers ask CanRestore first.
 */
#include "game/rewind/ShotSnapshot.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/FloatingNumber.h"
#include "game/board/Level.h"
#include "game/board/LevelDataSerializer.h"
#include "game/board/PandorasBoxSpawner.h"
#include "game/cubes/Cube3D.h"
#include "game/economy/Chest.h"
#include "game/economy/CubeCollapsedWindow.h"
#include "game/economy/Cube3DReward.h"
#include "game/economy/ItemBase.h"
#include "game/economy/MultiplierController.h"
#include "game/economy/PandorasBox.h"
#include "game/mosaic/LocationController.h"
#include "game/mosaic/MosaicController.h"
#include "game/mosaic/MosaicCounter.h"
#include "game/mosaic/MosaicData.h"
#include "game/mosaic/SliceCounter.h"
#include "game/records/PlayRecords.h"
#include "game/shared/Controllers.h"
#include "game/shared/Data.h"
#include "game/shared/EventController.h"
#include "game/tutorial/Tutorial.h"

namespace Korvane {
namespace {

int PiecesPlaced() {
    if (!Controllers::MosaicController) return 0;
    const auto& mosaics = Controllers::MosaicController->mosaics;
    return std::accumulate(mosaics.begin(), mosaics.end(), 0, [](int sum, const auto& m) { return sum + m->CollectedPieces; });
}

int PiecesEarned() { return Controllers::MosaicCounter ? Controllers::MosaicCounter->Counter() : 0; }

// The value -1 stands for no spawner or no box, so a box that appears or vanishes also shows up as
// a change of state.
int BoxState(const PandorasBoxSpawner* boxes) {
    return boxes && boxes->box ? static_cast<int>(boxes->box->state) : -1;
}

bool RecordWindowOpen() {
    const CubeCollapsedWindow* window = Controllers::CubeCollapsedWindow.get();
    return window && window->uiCubeCollapsedWindow && window->uiCubeCollapsedWindow->activeSelf();
}

// What a merge sets on its way: numbers to the slice counter, coins to the chest, reward cubes.
bool IsFlying(const engine::GameObject& object) {
    // One of the three components is enough. Inactive objects do not count, so those that Restore
    // switches off are no longer flying even while the scene still lists them.
    return object.activeInHierarchy() &&
           (object.GetComponent<FloatingNumber>() || object.GetComponent<ItemBase>() || object.GetComponent<Cube3DReward>());
}

template <class Fn>
void ForEachFlying(const engine::Scene& scene, Fn&& fn) {
    for (const auto& object : scene.objects()) {
        if (IsFlying(*object)) fn(*object);
    }
}

}  // namespace

// Tells whether nothing is under way that a snapshot would miss. A level must exist, and its cubes
// other than except must be idle: Take passes the cube in hand, which may already be in the
// Catched state, while RewindController passes null so that the dropped cube counts too. Null
// entries in the cube list are skipped. The box, location, tutorial, chest, slice counter and
// record window can each refuse as well.
bool BoardAtRest(const engine::Scene& scene, const Cube3D* except, const PandorasBoxSpawner* boxes) {
    const Level* level = Controllers::Level.get();
    if (!level || level->isAddingCubes()) return false;
    for (const auto& cube : level->cubes()) {
        if (cube && cube.get() != except && cube->state != Cube3D::TypeState::Idle) return false;
    }
    const bool boxAtRest = BoxState(boxes) == -1 || BoxState(boxes) == static_cast<int>(PandorasBox::TypeState::Idle);
    const bool onBoard = !Controllers::Location || Controllers::Location->Location() == TypeLocation::Main;
    const bool tutorial = Tutorial::instance && Tutorial::instance->isTutorial;
    const bool chestWaits = Controllers::Chest && Controllers::Chest->itemsCounter > 0;
    const bool sliceFull = Controllers::SliceCounter && Controllers::SliceCounter->IsFull();
    if (!boxAtRest || !onBoard || tutorial || chestWaits || sliceFull || RecordWindowOpen()) return false;
    // Last, as it looks at every object in the scene.
    const auto& objects = scene.objects();
    return std::none_of(objects.begin(), objects.end(), [](const auto& object) { return IsFlying(*object); });
}

std::optional<ShotSnapshot> ShotSnapshot::Take(const Cube3D& caught, const PandorasBoxSpawner* boxes) {
    const engine::GameObject& object = caught.gameObject();
    // Passing this test also proves that Controllers::Level is set, which the dereference below
    // needs.
    if (!BoardAtRest(object.scene(), &caught, boxes)) return std::nullopt;
    ShotSnapshot snapshot;
    // The parameter is const but the stored handle is not; RewindController later compares it with
    // the released cube.
    snapshot.caught_ = const_cast<Cube3D*>(&caught);
    const Level& level = *Controllers::Level;
    // The caught cube as it lay: it has not moved yet.
    snapshot.board_ = LevelDataSerializer::Serialize(level);
    snapshot.inventory_ = *Data::Inventory;
    snapshot.queue_ = *Data::QueueEmissionCubes;
    snapshot.session_ = Data::Session;
    snapshot.multiplier_ = Controllers::Multiplier ? Controllers::Multiplier->Multiplier() : 0;
    snapshot.multiplierFill_ = Controllers::Multiplier ? Controllers::Multiplier->Fill() : 0.0f;
    snapshot.slice_ = Controllers::SliceCounter ? Controllers::SliceCounter->Counter() : 0;
    snapshot.piecesEarned_ = PiecesEarned();
    snapshot.piecesPlaced_ = PiecesPlaced();
    snapshot.chestReceived_ = Controllers::Chest ? Controllers::Chest->itemsReceived : 0;
    snapshot.boxState_ = BoxState(boxes);
    if (PlayRecords::instance) snapshot.totals_ = PlayRecords::instance->totals();
    return snapshot;
}

// A piece earned or placed since the catch rules a restore out: with piecesEarned_ at 2 and the
// counter now at 3 this returns false. Location and record window are read live and would allow it
// again once back to normal, but RewindController drops the offer at the first false it sees in
// its update.
bool ShotSnapshot::CanRestore(const PandorasBoxSpawner* boxes) const {
    const bool onBoard = !Controllers::Location || Controllers::Location->Location() == TypeLocation::Main;
    return onBoard && !RecordWindowOpen() && PiecesEarned() == piecesEarned_ && PiecesPlaced() == piecesPlaced_ &&
           BoxState(boxes) == boxState_;
}

void ShotSnapshot::Restore(engine::Scene& scene) const {
    // This comes first so that nothing in flight can still arrive and add to the balance, chest or
    // counters restored below.
    ForEachFlying(scene, [&scene](engine::GameObject& object) {
        object.SetActive(false);
        scene.Destroy(object);
    });
    // Take refuses while itemsCounter is above 0, so zero puts back a chest that waits for
    // nothing; the items it has been expecting since then were just removed.
    if (Chest* chest = Controllers::Chest.get()) {
        chest->itemsReceived = chestReceived_;
        chest->itemsCounter = 0;
        if (chest->isOpen) chest->Close();
    }
    *Data::Inventory = inventory_;
    *Data::QueueEmissionCubes = queue_;
    Data::Session = session_;
    if (Controllers::Multiplier) Controllers::Multiplier->Restore(multiplier_, multiplierFill_);
    if (Controllers::SliceCounter) Controllers::SliceCounter->RestoreCounter(slice_);
    Controllers::Level->RestoreBoard(board_);
    // Must run before RewindController raises OnRewind, as the saved totals do not yet contain
    // this rewind.
    if (PlayRecords::instance) PlayRecords::instance->Restore(totals_);
    // Nothing was added: the counter reads the balance.
    Controllers::Events->ChangedCoins.Invoke("0");
}

}  // namespace Korvane
