// The idle motions of a formation that has arrived.
#pragma once

#include "data/levels/wave_data.h"
#include "engine/tween/tween.h"
#include "framework/services/mono_service.h"

namespace Brantle {

class EnemyMoveHandler : public MonoServiceDestroyOnLoad<EnemyMoveHandler> {
public:
    /// Starts the wave's motion on each, from where it is now. It goes on until the enemy dies.
    void SetMoveEnd(const std::vector<Handle<SceneObject>>& enemies, const WaveData& wave);
    /// Ends the motions that are sequences.
    void Stop();

    void OnAwake() override;
    // In place of the service's hook: a duplicate that goes leaves the first registered.
    void OnDestroy() override {}

    /// The bounds of the Random motion, taken when it wakes: the camera's half height over its aspect, and the half
    /// height.
    Vec2 smallSceneSize;

private:
    Tween Swing(SceneObject& enemy, const WaveData& wave, int place, Vec2 partner) const;
    Tween Round(SceneObject& enemy, const WaveData& wave) const;

    std::vector<Tween> sequences;
};

} // namespace Brantle
