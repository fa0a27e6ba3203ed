/*
 * Raises and drops a boss's shield: the boss's protection switches at once, while a routine blinks
 * the sprite to catch up. Update advances the count that Blink waits on, but only while
 * _isStartCount is set, so the flag has to go up before a blink begins.
 */
#include "bosses/frame/boss_shield.h"

#include "bosses/frame/boss_base.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

void BossShield::OnAttach() {
    _sprite = Object().Find<SpriteRenderer>();
}

void BossShield::DoAppear() {
    if (!_bossBase)
        _bossBase = Object().FindInParents<BossBase>();
    _isStartCount = true;
    Object().SetActive(true);
    _bossBase->ShieldProtected = true;
    StartRoutine(BlinkIn());
}

void BossShield::DoDisappear() {
    if (!_bossBase)
        _bossBase = Object().FindInParents<BossBase>();
    _isStartCount = true;
    // Read before it is cleared below; the other way round, the shield would never blink out.
    if (_bossBase->ShieldProtected)
        StartRoutine(BlinkOut());
    _bossBase->ShieldProtected = false;
}

void BossShield::OnDisable() {
    EnemyBase::OnDisable();
    StopAllRoutines();
}

void BossShield::Update() {
    if (_isStartCount)
        _count += Time::Delta();
}

Routine BossShield::Blink() {
    _count = 0;
    // Tested once per on-and-off step of 0.1 seconds, so a step that has begun is finished.
    while (_count < BLINK_TIME) {
        _sprite->SetEnabled(true);
        co_await Seconds(BLINK_DELTA);
        _sprite->SetEnabled(false);
        co_await Seconds(BLINK_DELTA);
    }
}

Routine BossShield::BlinkIn() {
    co_await Blink();
    _sprite->SetEnabled(true);
    _isStartCount = false;
}

// The boss is open already; the shield still stops shots until it has gone.
Routine BossShield::BlinkOut() {
    co_await Blink();
    Object().SetActive(false);
    _isStartCount = false;
}
