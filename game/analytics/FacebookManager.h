#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Korvane {

// Starts the social network's app-events SDK so app activations are recorded there, and stops
// the game's clock while the SDK's own screen covers the game.
class FacebookManager : public engine::Behaviour {
public:
    static FacebookManager* Instance() { return instance_.get(); }
    // No manager registered, as before any scene woke.
    static void Reset() { instance_ = {}; }

    void Awake() override;
    // Offered for a finished tutorial; nothing in the game sends it yet.
    void LevelEnded(int lvl);

private:
    // The SDK may call back after this component is gone, so the callbacks hold no instance.
    static void InitCallback();
    static void OnHideGame(bool isGameShown);

    static inline engine::Ref<FacebookManager> instance_;
};

}  // namespace Korvane
