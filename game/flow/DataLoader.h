#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

// The scene component that fills Data. When it wakes it makes the game-wide event holder and
// loads the shared assets; at its first frame it loads the stored progress and starts a game.
class DataLoader : public engine::Behaviour {
public:
    // Loads the shared assets into Data; throws engine::ResourceError when one is missing,
    // damaged or empty.
    static void LoadAssets();

    void Awake() override;
    void Start() override;
};

}  // namespace Korvane
