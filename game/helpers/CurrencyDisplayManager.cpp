/*
 * Plays one grant at a time with two timers that share m_pendingEvent. A grant from the wallet's
 * event arms both: when the first ends, the icons are spawned; when the second ends, the amount is
 * added to the wallet and the text gets its new target. Update drives the timers, the text and the
 * check against the real balance.
 */
#include "game/helpers/CurrencyDisplayManager.h"

#include "engine/core/Transform.h"

namespace GameHelpers {
namespace {

constexpr float kEpsilon = 0.001f;

}  // namespace

void CurrencyDisplayManager::Create(std::int64_t initialValue) {
    if (typeItem == TypeItem::Coin && wallet) {
        if (auto* grants = wallet->CoinGrants()) grants->Add(this, &CurrencyDisplayManager::CreateUICoins_Handler);
        m_textAnimator.changedCoins = wallet->ChangedCoins();
    }
    m_textAnimator.Reset(static_cast<double>(initialValue), true, m_textUpdateDuration, typeItem, kEpsilon);
}

void CurrencyDisplayManager::Start() { Create(wallet ? wallet->Balance() : 0); }

void CurrencyDisplayManager::OnDestroy() {
    if (typeItem != TypeItem::Coin || !wallet) return;
    if (auto* grants = wallet->CoinGrants()) grants->Remove(this, &CurrencyDisplayManager::CreateUICoins_Handler);
}

void CurrencyDisplayManager::CreateUICoins_Handler(int count, engine::Vector2 startPosition) {
    if (m_flyerSpawnerData.startTransform) m_flyerSpawnerData.startTransform->SetPosition({startPosition.x, startPosition.y, 0.0f});
    OnCurrencyAdded({count, 0.0f});
}

// Pending timers are ended before m_pendingEvent is overwritten, or the earlier amount would never
// reach the wallet: if 5 coins arrive while 3 still wait, the 3 are added at once.
void CurrencyDisplayManager::OnCurrencyAdded(CurrencyDisplayEventData evt) {
    if (m_flyerSpawnTimer.State() != TimerState::Disabled) EndFlyerTimer();
    if (m_textUpdateTimer.State() != TimerState::Disabled) EndTextTimer();
    m_pendingEvent = evt;
    if (evt.amountAdded > 0 && m_flyerSpawnEnabled) m_flyerSpawnTimer.Start(evt.delay);
    // With a delay of 0.5 and the default text delay of 1, icons start at 0.5 s and the count at
    // 1.5 s; an amount of 0 or less has no icons to wait for and counts at 0.5 s.
    m_textUpdateTimer.Start(evt.delay + (evt.amountAdded > 0 ? m_textUpdateDelay : 0.0f));
}

void CurrencyDisplayManager::Update() {
    m_textUpdateTimer.UpdateUnscaled();
    m_flyerSpawnTimer.UpdateUnscaled();
    FollowBalance();
    m_textAnimator.Update();
    if (m_textUpdateTimer.Elapsed()) EndTextTimer();
    if (m_flyerSpawnTimer.Elapsed()) EndFlyerTimer();
}

void CurrencyDisplayManager::EndFlyerTimer() {
    m_flyerSpawnTimer.Stop();
    const bool single = m_pendingEvent.amountAdded < 2 || (isReduceMotion && isReduceMotion());
    UIFlyerSpawner* spawner = (single ? m_flyerSpawnerOneCoin : m_flyerSpawnerDefault).get();
    if (spawner) spawner->Spawn(m_flyerSpawnerData);
}

void CurrencyDisplayManager::EndTextTimer() {
    m_textUpdateTimer.Stop();
    if (typeItem != TypeItem::Coin || !wallet) return;
    // The target is the balance Add returns, not the old target plus the amount, because the
    // wallet may stop at a limit. It also makes FollowBalance find both equal next frame and leave
    // the count running.
    m_textAnimator.SetTargetValue(static_cast<double>(wallet->Add(m_pendingEvent.amountAdded)));
}

void CurrencyDisplayManager::FollowBalance() {
    if (!wallet) return;
    const auto balance = static_cast<double>(wallet->Balance());
    if (balance == m_textAnimator.TargetValue()) return;
    // While 120 counts up to 150, a balance of 170 only moves the target, but a balance of 100 is
    // shown at once, since it lies below the shown number.
    if (!m_textAnimator.IsDone() && balance > m_textAnimator.CurrentValue()) {
        m_textAnimator.SetTargetValue(balance);
    } else {
        m_textAnimator.Reset(balance, true, m_textUpdateDuration, typeItem, kEpsilon);
    }
}

}  // namespace GameHelpers
