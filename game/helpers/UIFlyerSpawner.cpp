/*
 * Works through queued spawn requests one at a time, turning a timer's progress into bursts of
 * flyers. Spawn only queues; Update takes the next request, and Advance runs from the following
 * frame until EndSpawn frees the place for another. CreateFlyers scatters a burst around the start
 * and hands each flyer its target, after which the flyers move on their own.
 */
#include "game/helpers/UIFlyerSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace GameHelpers {

void UIFlyerSpawner::Spawn(UIFlyerSpawnerData& data) {
    data.flyerTemplate = flyerTemplate;
    m_spawnQueue.push_back(data);
}

void UIFlyerSpawner::Update() {
    if (m_currentData) {
        Advance();
    } else if (!m_spawnQueue.empty()) {
        m_currentData = std::move(m_spawnQueue.front());
        m_spawnQueue.pop_front();
        m_timer.Start(m_currentData->duration);
        m_lastProgress = 0.0f;
        m_tc = 0.0f;
    }
    // Refs to destroyed flyers turn empty; dropping them each frame, spawning or not, is what lets
    // FlyersActive become false.
    std::erase_if(m_flyers, [](const engine::Ref<UIMoveToTarget>& flyer) { return !flyer; });
}

// At most one burst a frame.
void UIFlyerSpawner::Advance() {
    m_timer.UpdateUnscaled();
    const float progress = m_timer.Progress();
    m_tc += progress - m_lastProgress;
    // With 10 bursts over 0.5 seconds a share is 0.1, so one falls due about every 0.05 seconds;
    // subtracting the share below keeps the remainder for the next.
    const float burstShare = 1.0f / static_cast<float>(m_currentData->numSpawnBursts);
    if (m_tc > burstShare) {
        if (UseCustomCounts) {
            CreateFlyers(CreateItemAmount);
            EndSpawn();
            return;
        }
        CreateFlyers(static_cast<int>(m_currentData->spawnCurve.Evaluate(progress)));
        m_tc -= burstShare;
    }
    if (m_timer.Elapsed()) {
        EndSpawn();
        return;
    }
    m_lastProgress = progress;
}

void UIFlyerSpawner::EndSpawn() {
    m_timer.Stop();
    m_currentData.reset();
}

void UIFlyerSpawner::CreateFlyers(int count) {
    const UIFlyerSpawnerData& data = *m_currentData;
    if (!data.startTransform || !data.endTransform || !data.flyerTemplate) return;
    engine::Scene& scene = gameObject().scene();
    const engine::Transform& start = *data.startTransform;
    for (int i = 0; i < count; ++i) {
        // Flyers are looks only: their scatter draws from the visual stream, never the game's.
        const float angle = glm::radians(engine::VisualRandom::Range(0.0f, 360.0f));
        // Drawing the distance evenly crowds flyers towards the centre: about half land within
        // half the radius, a quarter of the disc.
        const float distance = engine::VisualRandom::Range(0.0f, data.radius);
        const engine::Vector2 offset{std::cos(angle) * distance, std::sin(angle) * distance};
        const engine::Vector3 at = start.position() + engine::Vector3{offset.x, offset.y, 0.0f};
        UIMoveToTarget* flyer = scene.Instantiate(data.flyerTemplate, at, start.rotation(), m_flyerParent.get());
        flyer->Create(*data.endTransform);
        if (auto* image = flyer->GetComponent<engine::Image>(); image && !data.sprite.empty()) image->SetSprite(data.sprite);
        m_flyers.push_back(flyer);
    }
}

}  // namespace GameHelpers
