// Small behaviours of particle effects: when they stop, and when they go.
#pragma once

#include "engine/effects/particle_system.h"
#include "framework/pools/recycle_after_time.h"

using AutoDestroyEffect = RecycleAfterTime;

/// Stops emitting after a while, and goes back to its pool once the last particles have had time to fade.
class AutoDestroyEffect2 : public Component {
public:
    explicit AutoDestroyEffect2(float liveTime = 1, float delayRemoveTime = 2)
        : LiveTime(liveTime), _delayRemoveTime(delayRemoveTime) {}

    float LiveTime;

private:
    void OnEnable() override;
    void Update() override;

    float _delayRemoveTime;
    float startTime = 0;
    bool _isStop = false;
};

/// The streaks that rush past from the start of a battle until the attack begins.
class EffectStartGame : public Component {
public:
    void StartCloundEffect() { _clounds->Play(); }
    void StopCloundEffect() { _clounds->Stop(); }

private:
    void OnAttach() override;
    void Wake() override;

    Handle<ParticleSystem> _clounds;
};

namespace Brantle {

/// Switches off the particles under it.
class CloudHandler : public Component {
public:
    std::vector<Handle<ParticleSystem>> clouds;

private:
    void Wake() override;
};

} // namespace Brantle
