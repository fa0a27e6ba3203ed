// The kinds of tween: what each of them changes, and how.
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/running_tween.h"

#include <optional>

namespace {

float Magnitude(float value) {
    return std::abs(value);
}
float Magnitude(Vec2 value) {
    return Length(value);
}
// The length of all four channels, built from two lengths of two. It serves as the distance for
// speed-based tweens.
float Magnitude(Color value) {
    return Length({Length({value.r, value.g}), Length({value.b, value.a})});
}

// Blends a value from what the getter gives when the tween begins, not when it is made, so a
// delayed tween starts from wherever the value is by then.
template <class T>
class ValueMotion final : public TweenMotion {
public:
    ValueMotion(std::function<T()> get, std::function<void(T)> set, T to)
        : get(std::move(get)), set(std::move(set)), to(to) {}

    float Begin(const RunningTween& tween) override {
        from = get();
        // From here on `to` is absolute. A second Begin would add the start again.
        if (tween.relative)
            to = from + to;
        return Magnitude(to - from);
    }
    // The end is set as given, because the blend could miss it by rounding. Progress beyond 1 is
    // still blended, so an overshoot shows.
    void Apply(float progress) override { set(progress == 1 ? to : Lerp(from, to, progress)); }

private:
    std::function<T()> get;
    std::function<void(T)> set;
    T from{}, to{};
};

// Turns an object to an angle, or by one when relative. The turn is fixed at the beginning, so
// progress scales a signed number of degrees and never crosses a seam.
class TurnMotion final : public TweenMotion {
public:
    TurnMotion(SceneObject& object, float to) : object(object), to(to) {}

    float Begin(const RunningTween& tween) override {
        from = object.Rotation();
        // A relative turn is kept whole, so 720 makes two full turns.
        turn = tween.relative ? to : DeltaAngle(from, to);
        return std::abs(turn);
    }
    // Keeps the angle within -180 to 180: from 170 with a turn of 20, the end is 190, set as -170.
    void Apply(float progress) override { object.SetRotation(std::remainder(from + turn * progress, 360.0f)); }

private:
    SceneObject& object;
    float from = 0, to = 0, turn = 0;
};

// Leads an object along a curve that is built when the tween begins, since its first point is
// where the object then stands.
class PathMotion final : public TweenMotion {
public:
    PathMotion(SceneObject& object, std::vector<Vec2> waypoints, PathType type, int resolution,
               std::function<void(Vec2)> move)
        : object(object), waypoints(std::move(waypoints)), type(type), resolution(resolution), move(std::move(move)) {}

    float Begin(const RunningTween& tween) override {
        lookAhead = tween.lookAhead;
        // Each waypoint is an offset from the starting position, not from the waypoint before it.
        if (tween.relative)
            for (Vec2& point : waypoints)
                point += object.Position();
        // Also makes sure that the curve has the one waypoint it needs, even when none were given.
        waypoints.insert(waypoints.begin(), object.Position());
        // The waypoints are moved into the curve, so this can run only once for a motion.
        return curve.emplace(std::move(waypoints), type, resolution).Length();
    }

    void Apply(float progress) override {
        const Vec2 point = curve->At(progress);
        // A path without length has no direction to face.
        if (lookAhead > 0 && curve->Length() > 0) {
            // At the end there is nothing left to look at but the last bit of the way.
            constexpr float LastBit = 0.002f;
            // At a progress of 1 both points would be the end and their difference zero. Stopping
            // at 0.998 leaves a short piece that still gives an angle.
            const float share = std::min(progress, 1 - LastBit);
            object.SetRotation(AngleOf(curve->At(share + lookAhead) - curve->At(share)));
        }
        // A given `move` replaces only the setting of the position; the rotation above is set on
        // the object either way.
        if (move)
            move(point);
        else
            object.SetPosition(point);
    }

private:
    SceneObject& object;
    std::vector<Vec2> waypoints;
    PathType type = PathType::Linear;
    int resolution = 1;
    std::function<void(Vec2)> move;
    float lookAhead = 0;
    std::optional<PathCurve> curve;
};

/// Swings from rest through some offsets and back to rest.
class SwingMotion final : public TweenMotion {
public:
    enum class Of { Position, Rotation };

    /// `swing` gives each offset at full strength.
    SwingMotion(SceneObject& object, Of what, float seconds, int vibrato, const std::function<Vec2(int)>& swing)
        : object(object), what(what) {
        // At least one turning point is left. A vibrato of 10 over 0.5 seconds gives 5 swings with
        // 4 turning points between them.
        const int turningPoints = std::max(int(float(vibrato) * seconds), 2) - 1;
        offsets.emplace_back();
        // The strength fades evenly: four turning points get 1, 0.75, 0.5 and 0.25 of their swing.
        // All offsets are fixed here, so a loop repeats the same swings.
        for (int i = 0; i < turningPoints; ++i)
            offsets.push_back(swing(i) * (1 - float(i) / float(turningPoints)));
        offsets.emplace_back();
    }

    float Begin(const RunningTween& /*tween*/) override {
        // A rotation travels in the x of a vector, so that both kinds share the same offsets and
        // blending.
        rest = what == Of::Position ? object.LocalPosition() : Vec2{object.LocalRotation(), 0};
        // There is no single distance to measure, so a speed-based tween of this kind would take
        // no time.
        return 0;
    }

    void Apply(float progress) override {
        const int swings = int(offsets.size()) - 1;
        const float position = Clamp01(progress) * float(swings);
        // At a progress of 1 the position equals the count of swings; the limit keeps `swing + 1`
        // inside the list, and the last swing ends at rest.
        const int swing = std::min(int(position), swings - 1);
        // Each swing slows towards its turning point. With 5 swings, a progress of 0.5 is position
        // 2.5, which is 0.75 of the way from offset 2 to offset 3.
        const Vec2 value =
            rest + Lerp(offsets[swing], offsets[swing + 1], Eased(Ease::OutQuad, position - float(swing)));
        if (what == Of::Position)
            object.SetLocalPosition(value);
        else
            object.SetLocalRotation(value.x);
    }

private:
    SceneObject& object;
    Of what = Of::Position;
    std::vector<Vec2> offsets;
    Vec2 rest;
};

// Makes a swing whose turning points lie in random directions around rest. For a rotation only the
// x part of each direction counts.
std::unique_ptr<SwingMotion> Shaking(SceneObject& object, SwingMotion::Of what, float strength, float seconds,
                                     int vibrato, float randomness) {
    float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    // The lambda holds `angle` by reference, which works because the constructor calls it and
    // doesn't keep it.
    return std::make_unique<SwingMotion>(object, what, seconds, vibrato, [&](int) {
        // Each direction is roughly opposite to the last. A `randomness` of 0 swings back and
        // forth along one line.
        angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
        return DirectionOf(angle) * strength;
    });
}

// Reveals a text character by character. `starts` holds the byte where each character begins, so a
// cut never splits one.
class TextMotion final : public TweenMotion {
public:
    TextMotion(std::string whole, bool scramble, Tween::SetText set)
        : text(std::move(whole)), scramble(scramble), set(std::move(set)) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if ((text[i] & 0xc0) != 0x80) // Not the continuation of a UTF-8 character.
                starts.push_back(i);
        // The end counts as one more start, so the full text can be cut like any part of it. For a
        // text whose characters take 1 and 2 bytes the list is 0, 1, 3.
        starts.push_back(text.size());
    }

    // Counted in characters, so the speed of a speed-based tween is characters per second.
    float Begin(const RunningTween& /*tween*/) override { return float(Characters()); }

    void Apply(float progress) override {
        // Rounded to the nearest: half of 5 characters is 2.5, which shows 3. The clamp keeps an
        // overshooting ease inside `starts`.
        const int settled = int(std::lround(Clamp01(progress) * float(Characters())));
        std::string shown = text.substr(0, starts[settled]);
        // One random character stands for each that is not yet settled, so the count of characters
        // stays the same. They are drawn anew at each call.
        for (int i = settled; scramble && i < Characters(); ++i)
            shown += char('0' + Random::Cosmetic().Range(0, 10));
        set(shown);
    }

private:
    int Characters() const { return int(starts.size()) - 1; }

    std::string text;
    bool scramble = false;
    Tween::SetText set;
    std::vector<std::size_t> starts;
};

using Getter = Vec2 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec2);

Tween BothAxes(SceneObject& object, Getter get, Setter set, Vec2 to, float seconds) {
    return Tween::To<Vec2>(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

// The values serve as indices into a Vec2.
enum Axis { X, Y };

/// Leaves the other axis to whatever else moves it.
Tween OneAxis(SceneObject& object, Getter get, Setter set, Axis axis, float to, float seconds) {
    // Everything but the object is captured by value, because these lambdas outlive this call.
    const auto read = [=, &object] { return (object.*get)()[axis]; };
    const auto write = [=, &object](float value) {
        // Both axes are read afresh at every write. A pair kept from the start would undo what a
        // tween on the other axis has done since.
        Vec2 both = (object.*get)();
        both[axis] = value;
        (object.*set)(both);
    };
    return Tween::To<float>(object, read, write, to, seconds);
}

} // namespace

// With the functions kept out of the deduction of T, lambdas convert to them freely, and T comes
// from `to` or is named by the caller.
template <Tweenable T>
Tween Tween::To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
    auto motion = std::make_unique<ValueMotion<T>>(std::move(get), std::move(set), to);
    return Tween(RunningTween::Create(target, seconds, std::move(motion)));
}

// The template's body is only in this file, so a type that other files use needs its line here.
template Tween Tween::To(const Tracked&, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To(const Tracked&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::To(const Tracked&, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given number, so nothing is read from the target, which only bounds the
    // tween's life.
    const auto start = [from] { return from; };
    return To<float>(target, start, std::move(set), to, seconds);
}

Tween Tween::Move(SceneObject& object, Vec2 to, float seconds) {
    return BothAxes(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, X, to, seconds);
}

Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::Position, &SceneObject::SetPosition, Y, to, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec2 to, float seconds) {
    return BothAxes(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, X, to, seconds);
}

Tween Tween::LocalMoveY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Y, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec2 to, float seconds) {
    return BothAxes(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::ScaleX(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, X, to, seconds);
}

Tween Tween::ScaleY(SceneObject& object, float to, float seconds) {
    return OneAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, Y, to, seconds);
}

// Works on `Rotation`, and an absolute angle is reached by the difference that DeltaAngle gives.
// Spin instead blends the plain number.
Tween Tween::Rotate(SceneObject& object, float degrees, float seconds) {
    return Tween(RunningTween::Create(object, seconds, std::make_unique<TurnMotion>(object, degrees)));
}

// The number is blended as it is, so going from 0 to 720 makes two full turns, where Rotate would
// see an angle it already has.
Tween Tween::Spin(SceneObject& object, float degrees, float seconds) {
    return To<float>(object, std::bind_front(&SceneObject::LocalRotation, &object),
                     std::bind_front(&SceneObject::SetLocalRotation, &object), degrees, seconds);
}

Tween Tween::Path(SceneObject& object, std::vector<Vec2> waypoints, float seconds, PathType type, int resolution,
                  std::function<void(Vec2)> move) {
    auto motion = std::make_unique<PathMotion>(object, std::move(waypoints), type, resolution, std::move(move));
    return Tween(RunningTween::Create(object, seconds, std::move(motion)));
}

Tween Tween::Punch(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Even turning points go along the punch and odd ones against it. A punch of 10 with an
    // elasticity of 0.5 and four turning points gives 10, -3.75, 5 and -1.25.
    const auto swing = [&](int index) { return index % 2 == 0 ? punch : -punch * elasticity; };
    auto motion = std::make_unique<SwingMotion>(object, SwingMotion::Of::Position, seconds, vibrato, swing);
    // SwingMotion eases each swing itself. The default ease on top would crowd the swings into the
    // beginning.
    return Tween(RunningTween::Create(object, seconds, std::move(motion))).Ease(Ease::Linear);
}

// The directions are drawn when the tween is made, not when it begins. `seconds` is used twice:
// for the number of swings and for the length of the tween.
Tween Tween::Shake(SceneObject& object, float strength, float seconds, int vibrato, float randomness) {
    auto motion = Shaking(object, SwingMotion::Of::Position, strength, seconds, vibrato, randomness);
    return Tween(RunningTween::Create(object, seconds, std::move(motion))).Ease(Ease::Linear);
}

// The same swing applied to the local rotation, with `degrees` as the strength of the first
// turning point.
Tween Tween::ShakeRotation(SceneObject& object, float degrees, float seconds, int vibrato, float randomness) {
    auto motion = Shaking(object, SwingMotion::Of::Rotation, degrees, seconds, vibrato, randomness);
    return Tween(RunningTween::Create(object, seconds, std::move(motion))).Ease(Ease::Linear);
}

Tween Tween::Type(const Tracked& target, std::string text, float seconds, SetText set) {
    auto motion = std::make_unique<TextMotion>(std::move(text), false, std::move(set));
    return Tween(RunningTween::Create(target, seconds, std::move(motion)));
}

Tween Tween::Scramble(const Tracked& target, std::string text, float seconds, SetText set) {
    auto motion = std::make_unique<TextMotion>(std::move(text), true, std::move(set));
    return Tween(RunningTween::Create(target, seconds, std::move(motion)));
}
