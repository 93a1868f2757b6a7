#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Korvane {

class Cube3D;
class PandorasBox;

// Puts a box of surprises on the board once the player has some coins, fills it with the coins
// that reach the balance until the box price is paid, drops its loot when it opens and brings
// the next box after a pause.
class PandorasBoxSpawner : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Template<PandorasBox> boxTemplate;
    engine::Ref<engine::Transform> place;  // where the box stands
    // Seconds after the last item before a paid box glows, so its gulps play out first.
    float settleSeconds = 0.65f;

    engine::Ref<PandorasBox> box;  // the box on the board, if any
    int opened = 0;
    std::vector<int> lootsDropped;          // every loot number, in order
    std::vector<engine::Ref<Cube3D>> lootCubes;  // the cubes they became, empty once merged away
    std::vector<int> pricesPaid;            // by each opening, in order

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowBox();
    void Fill(int coins);
    void ChestIsEmpty_Handler();

    int lastCoins = 0;
    float lastItemTime = 0.0f;
    float nextBoxTime = 0.0f;  // game time before which no new box appears
};

}  // namespace Korvane
