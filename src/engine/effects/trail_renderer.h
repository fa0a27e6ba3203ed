// A strip along the way that its object has lately come. Unless told otherwise it narrows and fades to nothing.
#pragma once

#include "engine/effects/strip.h"

class TrailRenderer : public Strip {
public:
    explicit TrailRenderer(SpriteRef picture = nullptr, float width = 0.1f, float seconds = 0.3f);

    /// How many seconds of the way it shows.
    float Lifetime = 0;

    /// Also done on enabling. The trail starts again late in the step, so the object can still be placed.
    void Clear() { marks.clear(); }

protected:
    void OnEnable() override;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    void LateUpdate() override;
    void Trace(std::vector<Knot>& knots) const override;

    /// One for each step, the newest first.
    std::vector<Mark> marks;
};
