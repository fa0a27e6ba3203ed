// Changes over time that run by themselves:
//
//     Tween::MoveY(enemy, -0.5f, 2).Relative().Ease(Ease::Linear).Loops(Forever, Loop::Yoyo);
//     Tween::To(*this, gameSpeed, 1, 1.5f).OnComplete(this, &Background::Settle);
//     co_await Tween::Scale(popup, 1, 0.2f).Ease(Ease::OutBack).Finished();
//
// A tween eases out (quadratically) unless told otherwise, and reads its start value when it starts: in the next step
// in which its time passes, after its delay. It goes on while its target is inactive and ends when the target is
// destroyed. Its callbacks may do anything, also kill it or destroy the target.
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/path_curve.h"

#include <string>

class SceneObject;
struct RunningTween;

enum class Loop { Restart, Yoyo };
inline constexpr int Forever = -1;

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

/// A handle, free to copy and to drop. Every method is harmless on one that is empty or has ended.
class Tween {
public:
    Tween() = default;

    // Values. The functions are only called while `target` lives.

    /// From whatever `get` gives at the start.
    template <Tweenable T>
    static Tween To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float seconds);

    /// A field of `target`.
    template <Tweenable T>
    static Tween To(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
        return To<T>(
            target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
    }

    /// A number that is only handed to `set`.
    static Tween Value(const Tracked& target, float from, float to, float seconds, std::function<void(float)> set);

    // Placement. The target is the object.

    static Tween Move(SceneObject& object, Vec2 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    static Tween LocalMove(SceneObject& object, Vec2 to, float seconds);
    static Tween LocalMoveX(SceneObject& object, float to, float seconds);
    static Tween LocalMoveY(SceneObject& object, float to, float seconds);
    static Tween Scale(SceneObject& object, Vec2 to, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, {to, to}, seconds); }
    static Tween ScaleX(SceneObject& object, float to, float seconds);
    static Tween ScaleY(SceneObject& object, float to, float seconds);
    /// To a rotation in the world, the shortest way.
    static Tween Rotate(SceneObject& object, float degrees, float seconds);
    /// The local rotation as a plain number: from 0 to 720 is two turns.
    static Tween Spin(SceneObject& object, float degrees, float seconds);

    /// From where the object is through points in the world. `move` takes the place of setting its position.
    static Tween Path(SceneObject& object, std::vector<Vec2> waypoints, float seconds,
                      PathType type = PathType::CatmullRom, int resolution = 10, std::function<void(Vec2)> move = {});

    // These die away and end where they began. `vibrato` is swings per second; there are at least two.

    /// Knocks the local position by `punch`. `elasticity` is how far it swings back past its start.
    static Tween Punch(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Each swing turns back on the last, give or take `randomness` degrees.
    static Tween Shake(SceneObject& object, float strength, float seconds, int vibrato = 10, float randomness = 90);
    static Tween ShakeRotation(SceneObject& object, float degrees, float seconds, int vibrato = 10,
                               float randomness = 90);

    // Text. Its length, for `SpeedBased`, is its characters.

    using SetText = std::function<void(const std::string&)>;
    /// Types the text out.
    static Tween Type(const Tracked& target, std::string text, float seconds, SetText set);
    /// The same, with random digits in the places that are still to come.
    static Tween Scramble(const Tracked& target, std::string text, float seconds, SetText set);

    /// Unlike `Component::After`, also calls an owner that is inactive.
    template <class Owner, class Function>
    static Tween DelayedCall(Owner* owner, float seconds, Function function) {
        return Pause(*owner, seconds).OnComplete(owner, std::move(function));
    }

    // Options, to be given before the tween starts.

    Tween Ease(::Ease ease) const;
    /// Once, before the first loop.
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// What was given as seconds is a speed: the tween lasts the length of its change, or path, divided by that.
    Tween SpeedBased() const;
    /// Ignores the time scale.
    Tween RealTime() const;
    /// Turns the object's +x towards the point that lies this share of the path further on.
    Tween LookAhead(float share) const;

    // Callbacks, each an owner with a method or a function. At the end they run in this order.

    Tween OnStart(auto* owner, auto function) const { return On(Moment::Start, {owner, std::move(function)}); }
    Tween OnUpdate(auto* owner, auto function) const { return On(Moment::Update, {owner, std::move(function)}); }
    /// After each loop.
    Tween OnStepComplete(auto* owner, auto function) const { return On(Moment::Step, {owner, std::move(function)}); }
    Tween OnComplete(auto* owner, auto function) const { return On(Moment::Complete, {owner, std::move(function)}); }
    /// When it has completed or is killed.
    Tween OnKill(auto* owner, auto function) const { return On(Moment::Kill, {owner, std::move(function)}); }

    // Control

    /// Waiting or running.
    bool Active() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, with the callbacks. One that loops for ever has no end and goes on.
    void Complete() const;
    /// For `co_await`: goes on once the tween has ended, in whatever way.
    Routine Finished() const;

    /// Costs one look-up when the target has none. An object and each of its components are different targets.
    static void KillAll(const Tracked& target);

protected:
    explicit Tween(RunningTween& tween);

    /// Does nothing for a time.
    static Tween Pause(const Tracked& target, float seconds);

    Handle<RunningTween> running;

private:
    friend struct RunningTween;
    friend class Sequence;

    enum class Moment { Start, Update, Step, Complete, Kill, Count };
    Tween On(Moment moment, Delegate<> callback) const;
};

/// Tweens on one time line, which can be eased (it is linear by default), looped and killed as a whole:
///
///     Sequence(enemy).Append(Tween::MoveX(enemy, 1, 2)).Append(Tween::MoveY(enemy, 3, 2)).Loops(Forever, Loop::Yoyo);
///
/// Its parts must have a known length, so none may be speed-based or loop for ever. Callbacks run only going forwards.
class Sequence : public Tween {
public:
    explicit Sequence(const Tracked& target);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Beside what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float seconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(auto* owner, auto function) const {
        return Append(DelayedCall(owner, 0, std::move(function)));
    }
};

/// The engine's side of tweens.
namespace Tweens {
void Step();
}
