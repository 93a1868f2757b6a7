#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/helpers/CurrencyWallet.h"
#include "game/helpers/Timer.h"
#include "game/helpers/TypeItem.h"
#include "game/helpers/UIFlyerSpawner.h"
#include "game/helpers/UINumberTextAnimator.h"

namespace GameHelpers {

struct CurrencyDisplayEventData {
    std::int64_t amountAdded = 0;
    float delay = 0.0f;
};

// A currency counter that shows grants arrive: coin icons fly from the screen point of a grant to
// the counter, then the grant reaches the balance and the shown number counts up to it. Between
// grants the shown number follows the balance. Runs on unscaled time.
class CurrencyDisplayManager : public engine::Behaviour {
public:
    TypeItem typeItem = TypeItem::Coin;
    // The shown value: the whole part of the counting number.
    std::int64_t CurrentValue() const { return static_cast<std::int64_t>(m_textAnimator.CurrentValue()); }
    std::int64_t TargetValue() const { return static_cast<std::int64_t>(m_textAnimator.TargetValue()); }
    float m_textUpdateDelay = 1.0f;     // seconds between a grant and its count
    float m_textUpdateDuration = 1.0f;  // seconds of one count
    bool m_flyerSpawnEnabled = true;
    // Set in the scene: while it answers true every grant sends a single coin, a calmer shower.
    std::function<bool()> isReduceMotion;
    // Set in the scene.
    engine::Ref<UIFlyerSpawner> m_flyerSpawnerDefault;  // grants of 2 or more
    engine::Ref<UIFlyerSpawner> m_flyerSpawnerOneCoin;  // grants below 2
    UIFlyerSpawnerData m_flyerSpawnerData;
    std::shared_ptr<CurrencyWallet> wallet;

    const UINumberTextAnimator& TextAnimator() const { return m_textAnimator; }

    // Starts showing `initialValue` and listening to coin grants.
    void Create(std::int64_t initialValue);
    void CreateUICoins_Handler(int count, engine::Vector2 startPosition);
    // Completes the grant in progress at once, then starts showing this one.
    void OnCurrencyAdded(CurrencyDisplayEventData evt);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndFlyerTimer();
    void EndTextTimer();
    // Coins that reach the balance by other ways than grants show at once, or join a running count.
    void FollowBalance();

    UINumberTextAnimator m_textAnimator;
    CurrencyDisplayEventData m_pendingEvent;
    Timer m_textUpdateTimer;
    Timer m_flyerSpawnTimer;
};

}  // namespace GameHelpers
