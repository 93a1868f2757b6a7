#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "game/helpers/Timer.h"
#include "game/helpers/UIMoveToTarget.h"

namespace GameHelpers {

// One burst of flyers to send: from where to where, how many over how long.
struct UIFlyerSpawnerData {
    engine::Template<UIMoveToTarget> flyerTemplate;
    std::string sprite;  // given to each flyer's image when set
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> endTransform;
    float radius = 1.0f;             // flyers appear in a disc this big around the start
    engine::AnimationCurve spawnCurve;  // flyers per burst, by the spawn's progress
    float duration = 0.5f;           // seconds the bursts are spread over
    int numSpawnBursts = 10;
};

// Sends flyers in bursts, one queued spawn at a time, on unscaled time.
class UIFlyerSpawner : public engine::Behaviour {
public:
    bool UseCustomCounts = false;  // one burst of CreateItemAmount flyers instead of the curve
    int CreateItemAmount = 15;
    engine::Template<UIMoveToTarget> flyerTemplate;
    engine::Ref<engine::Transform> m_flyerParent;
    std::vector<engine::Ref<UIMoveToTarget>> m_flyers;

    bool FlyersActive() const { return !m_flyers.empty(); }
    // Queues a copy of `data`, sent with this spawner's own flyer (which `data` is given too).
    void Spawn(UIFlyerSpawnerData& data);

    void Update() override;

private:
    void Advance();
    void EndSpawn();
    void CreateFlyers(int count);

    std::deque<UIFlyerSpawnerData> m_spawnQueue;
    std::optional<UIFlyerSpawnerData> m_currentData;
    Timer m_timer;
    float m_lastProgress = 0.0f;
    float m_tc = 0.0f;  // progress gathered towards the next burst
};

}  // namespace GameHelpers
