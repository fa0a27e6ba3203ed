/*
 * Draws hostile beams as lines and tests them against the aircraft with a line cast in Update.
 * LaserScript's routine sets two flags that Update reads: one lets the object turn during the
 * warning, the other makes the beam burn. EnemyLaser gives no warning and burns only as far as its
 * line has grown. Both get their beam from AddBeam, whose LayerSprites animates the picture.
 */
#include "battle/bullets/lasers.h"

#include "battle/bullets/patterns.h"
#include "battle/layers.h"
#include "battle/seams/aircraft.h"
#include "engine/core/time.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "framework/utilities/game_define.h"

namespace {

constexpr float Reach = 15;
constexpr float BeamWidth = 0.3f;

SpriteRef Picture(const std::string& name) {
    return Assets::Get<Sprite>("battle/hostile_fire/" + name);
}

LineRenderer& AddBeam(SceneObject& object) {
    const std::vector frames{Picture("beam_0"), Picture("beam_1"), Picture("beam_2"), Picture("beam_3")};
    auto& line = Depths::HostileFire.Place(object.Add<LineRenderer>(frames[0], BeamWidth), -1);
    object.Add<LayerSprites>(line, frames);
    return line;
}

void Burn(Vec2 from, Vec2 to) {
    if (Time::Delta() > 0 && LineCast(from, to, BattleLayer::AircraftOnly))
        Aircraft::Current().HitPlayer();
}

void Fade(LineRenderer& line, float alpha, float seconds) {
    // An earlier fade still running on this line would go on writing the same alpha against the
    // new one.
    Tween::KillAll(line);
    Tween::To(line, line.Tint.a, alpha, seconds).Ease(Ease::Linear);
}

void FadeIn(LineRenderer& line, float alpha, float seconds) {
    line.Tint = GameDefine::WhileTranparent;
    line.Object().SetActive(true);
    Fade(line, alpha, seconds);
}

} // namespace

void LaserScript::Timing::Fields(Archive& archive) {
    archive("WarningTime", WarningTime)("StopChaseTime", StopChaseTime)("Duration", Duration);
    archive("ChaseTime", ChaseTime)("CanRotate", CanRotate);
}

void LaserScript::OnAttach() {
    Warning = Object().AddInactiveChild("Warning").Add<LineRenderer>(Picture("warning_line"), 0.1f);
    Depths::HostileFire.Place(*Warning, -2);
    Laser = AddBeam(Object().AddInactiveChild("Laser"));
    UpdateLengh({0, -Reach});
}

// Clears what a beam cut short may have left behind. The turning tween is killed before the
// rotation is restored, or it would turn the object away again.
void LaserScript::OnEnable() {
    _isActive = _rotating = false;
    Warning->Object().SetActive(false);
    Laser->Object().SetActive(false);
    Tween::KillAll(Object());
    Object().SetLocalRotation(restingRotation);
}

// With the default timing it may turn until 0.5 seconds, holds still until 1, kills until 2 and is
// hidden at 2.2.
Routine LaserScript::ShowLaser() {
    _rotating = true;
    FadeIn(*Warning, 0.8f, 0.3f);
    co_await Seconds(timing.WarningTime);
    // No new turn starts from here, but the last one may run on for ChaseTime. StopChaseTime has
    // to cover that if the beam is to fire at a steady angle.
    _rotating = false;
    co_await Seconds(timing.StopChaseTime);

    // Deadly at once, while the picture still takes half a second to fade in.
    _isActive = true;
    Fade(*Warning, 0, 0.1f);
    FadeIn(*Laser, 1, 0.5f);
    // Reads the public field, so a change made before this point still counts for this beam.
    co_await Seconds(Duration);

    _isActive = false;
    Fade(*Laser, 0, 0.2f);
    co_await Seconds(0.2f);
    Warning->Object().SetActive(false);
    Laser->Object().SetActive(false);
}

void LaserScript::Update() {
    if (_isActive)
        Burn(Position(), Position() - Object().Up() * Reach);
    TargetPlayer();
}

void LaserScript::TargetPlayer() {
    // The beam leaves along the down axis, hence the 90 degrees: an aircraft straight below is at
    // -90, which gives a rotation of 0.
    if (timing.CanRotate && _rotating && Time::Delta() > 0)
        Tween::Rotate(Object(), Aimed(Position()) + 90, timing.ChaseTime);
}

void EnemyLaser::OnAttach() {
    _laser = AddBeam(Object());
}

void EnemyLaser::ShowLaser() {
    constexpr float GrowthTime = 2;
    Object().SetActive(true);
    _laser->Points[1] = {};
    _laser->WidthMultiplier = 0;
    // Update casts to this same x, so the deadly part grows with the picture: 7.5 units after one
    // second, 15 after two.
    Tween::To(*_laser, _laser->Points[1].x, Reach, GrowthTime).Ease(Ease::Linear);
    Tween::To(*_laser, _laser->WidthMultiplier, 1, GrowthTime).Ease(Ease::Linear);
}

void EnemyLaser::OnDisable() {
    Tween::KillAll(*_laser);
}

void EnemyLaser::Update() {
    Burn(Position(), Position() + Object().Right() * _laser->Points[1].x);
}

SpriteRef LayerSprites::Advance() {
    constexpr float TimeSwitch = 0.02f;
    _countTime += Time::Delta();
    if (_countTime < TimeSwitch)
        return nullptr;
    _countTime = 0;
    // Counts one past the last frame: with four frames the index runs 1, 2, 3, 4, 0, and both 4
    // and 0 show frame 0. The list must not be empty, as the next line divides by its size.
    _curIndex = (_curIndex + 1) % (frames.size() + 1);
    return frames[_curIndex % frames.size()];
}

void LayerSprites::UpdateLaserAnim() {
    if (const SpriteRef frame = Advance())
        _line->Picture = frame;
}

void LayerSprites::UpdateLaserAnim2() {
    if (const SpriteRef frame = Advance())
        for (const LayerSprites* each : Scene::Root().FindAllInChildren<LayerSprites>())
            if (each->frames == frames)
                each->_line->Picture = frame;
}
