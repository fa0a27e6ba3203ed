// The pools of short-lived things that are only seen: effects, and the scores that float up from kills.
#pragma once

#include "engine/render/text_mesh.h"
#include "framework/pools/base_pool.h"

class EffectPool : public BasePool<EffectPool> {
public:
    /// A marker at the left or right edge of the view, at the height where a wave will come in.
    SceneObject& ShowWarningWave(Vec2 position);

private:
    void OnAttach() override { warningWaveTemplate = Assets::Get<Template>("Prefabs/Effects/WaveWarning"); }

    TemplateRef warningWaveTemplate;
};

class ScoreController : public Component {
public:
    /// Pops up, rises, fades and goes back to its pool.
    void ViewScore(Vec2 startpos, int score);

private:
    void OnAttach() override;

    Handle<TextMesh> _text;
};

class ScoreJumpPool : public BasePool<ScoreJumpPool> {
public:
    ScoreController& SpawnScore() { return Pool.Spawn(scoreSpawnTemplate).Get<ScoreController>(); }

private:
    void OnAwake() override;

    TemplateRef scoreSpawnTemplate;
};

/// Makes the files of Prefabs/Effects/ load as templates. docs/art.md describes them.
void RegisterEffectTemplates();
