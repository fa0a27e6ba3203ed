/*
 * Stops, starts and hides particle systems by age or by battle events. AutoDestroyEffect2 works in
 * two stages, first stopping the emitters and later despawning the object, while EffectStartGame
 * follows events it subscribes to in Wake.
 */
#include "battle/effects/particle_behaviours.h"

#include "battle/layers.h"
#include "engine/core/time.h"
#include "framework/events/game_event.h"
#include "framework/pools/pools.h"

void AutoDestroyEffect2::OnEnable() {
    startTime = Time::Now();
    _isStop = false;
}

void AutoDestroyEffect2::Update() {
    const float age = Time::Now() - startTime;
    // Age counts from OnEnable, not from the stop: by default it stops at 1 second and leaves at
    // 3.
    if (_isStop && age >= _delayRemoveTime + 1) {
        Pools::Despawn(Object());
    } else if (!_isStop && age >= LiveTime) {
        for (ParticleSystem* particles : Object().FindAllInChildren<ParticleSystem>())
            particles->Stop();
        _isStop = true;
    }
}

void EffectStartGame::OnAttach() {
    _clounds = Depths::Scenery.Place(Object().Add<ParticleSystem>("Particles/SpeedStreaks"), 9);
    _clounds->PlayOnEnable = false;
    _clounds->Stop(); // On an active object it has already begun.
}

void EffectStartGame::Wake() {
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, &EffectStartGame::StartCloundEffect);
    EventDispatcher::AddListener<GameEvent::OnStartAttack>(this, &EffectStartGame::StopCloundEffect);
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, &EffectStartGame::StopCloundEffect);
}

void CloudHandler::Wake() {
    // Each system's object is switched off, but its handle stays in the public list, through which
    // it can be reached again.
    for (ParticleSystem* cloud : Object().FindAllInChildren<ParticleSystem>())
        clouds.emplace_back(cloud)->Object().SetActive(false);
}
