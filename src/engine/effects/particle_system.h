// Plays a `ParticleEffect` at its object: `object.Add<ParticleSystem>("Particles/Explosion")`.
//
// A step only notes when and where particles are born. All else about one follows from its seed and its age, and is
// worked out when it is drawn, so an effect that nobody sees costs next to nothing.
#pragma once

#include "engine/effects/particle_effect.h"
#include "engine/render/drawable.h"

class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleEffectRef effect, SortingLayer layer = SortingLayer::Effects, int order = 0);
    explicit ParticleSystem(const std::string& path, SortingLayer layer = SortingLayer::Effects, int order = 0)
        : ParticleSystem(Assets::Get<ParticleEffect>(path), layer, order) {}

    /// Disabling always stops and clears it.
    bool PlayOnEnable = true;
    bool RealTime = false;
    /// At first the effect's own.
    float Duration = 1;

    /// The longest that a particle lives.
    float StartLifetime() const;
    /// For all particles that are born from now on.
    void SetStartLifetime(float seconds) { lifetime = seconds; }

    /// Emits from the beginning. The first particles are born late in the step, so the object can still be placed.
    void Play();
    /// Those that have been born live on.
    void Stop() { emitting = false; }
    void Clear();
    /// Emitting, or not yet past the lifetime of what it has emitted.
    bool Playing() const;

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Particles that were born together.
    struct Brood {
        double born = 0;
        FloatRange lifetime;
        int count = 0, seed = 0;
        Affine place;
    };

    /// The state of one emitter.
    struct Source {
        std::vector<Brood> broods;
        int bursts = 0, streamed = 0;
    };

    void LateUpdate() override;
    /// Returns whether it has more to emit.
    bool Emit(const ParticleEmitter& emitter, Source& source, float delta);
    void DrawBrood(DrawList& list, const ParticleEmitter& emitter, const Brood& brood) const;

    ParticleEffectRef effect;
    std::vector<Source> sources;
    std::optional<float> lifetime;
    bool emitting = false;
    double now = 0, started = 0;
    /// Where the object was a step ago, if it was emitting then.
    std::optional<Vec2> lastPosition;
};
