// Hostile beams. They kill through a line cast, for as long as the aircraft is in them.
#pragma once

#include "engine/effects/line_renderer.h"

/// Shows a warning line, which may turn after the aircraft, and then fires along its object's down axis.
class LaserScript : public Component {
public:
    struct Timing {
        /// Seconds of warning while it turns, and after it has stopped; then of the beam.
        float WarningTime = 0.5f, StopChaseTime = 0.5f, Duration = 1;
        /// How long each turn takes.
        float ChaseTime = 0.2f;
        bool CanRotate = false;

        void Fields(Archive& archive);
    };

    explicit LaserScript(Timing timing) : Duration(timing.Duration), timing(timing) {}

    /// Seconds for which the next beam kills.
    float Duration;

    /// To be run on its owner, so that it ends with that.
    Routine ShowLaser();
    void TargetPlayer();
    /// Moves the far end of both lines.
    void UpdateLengh(Vec2 position) { Warning->Points[1] = Laser->Points[1] = position; }
    bool Lethal() const { return _isActive; }

private:
    void OnAttach() override;
    void Wake() override { restingRotation = Object().LocalRotation(); }
    void OnEnable() override;
    void Update() override;

    Timing timing;
    Handle<LineRenderer> Warning, Laser;
    float restingRotation = 0;
    bool _isActive = false, _rotating = false;
};

/// Grows along its object's x axis, and stays until that object is hidden.
class EnemyLaser : public Component {
public:
    void ShowLaser();

private:
    void OnAttach() override;
    void OnDisable() override;
    void Update() override;

    Handle<LineRenderer> _laser;
};

/// Steps a line through the frames of its picture. A round ends on the first frame, which is therefore shown twice.
class LayerSprites : public Component {
public:
    LayerSprites(LineRenderer& line, std::vector<SpriteRef> frames) : _line(line), frames(std::move(frames)) {}

    void UpdateLaserAnim();
    /// The same step, shown by every line that has these frames.
    void UpdateLaserAnim2();

private:
    void Update() override { UpdateLaserAnim(); }
    /// The frame to change to, when it is time.
    SpriteRef Advance();

    Handle<LineRenderer> _line;
    std::vector<SpriteRef> frames;
    std::size_t _curIndex = 0;
    float _countTime = 0;
};
