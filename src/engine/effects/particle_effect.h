// What a particle system plays, as read from `data/Particles/`. docs/art.md describes each field.
#pragma once

#include "engine/render/sprite.h"

/// Each particle draws a number of its own from this. Written as one number, or as [min, max].
struct FloatRange {
    float min = 0, max = 0;
};
void Transfer(Archive& archive, FloatRange& range);

struct ParticleEmitter {
    std::vector<SpriteRef> Sprites;
    bool Animate = false, Additive = false;

    int Burst = 0;
    float Rate = 0, Delay = 0;
    std::optional<float> Duration;
    FloatRange Lifetime{1, 1};

    Vec2 Offset, Box;
    FloatRange Radius;
    float Direction = 90, Spread = 360;
    FloatRange Speed;
    float Drag = 0;
    Vec2 Gravity;
    bool World = false;

    FloatRange Size{1, 1}, Rotation, Spin;
    bool Align = false;
    float Stretch = 0;

    std::vector<float> Growth{1};
    std::vector<Color> Colors{White};

    void Fields(Archive& archive);
};

struct ParticleEffect {
    float Duration = 1;
    bool Looping = false;
    std::vector<ParticleEmitter> Emitters;

    void Fields(Archive& archive);
};

using ParticleEffectRef = std::shared_ptr<const ParticleEffect>;
