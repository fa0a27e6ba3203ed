/*
 * Builds effect templates from records and runs the pools that show effects and scores. A record
 * is read into a finished particle effect, which BuildEffect places on a new object, with a timer
 * to recycle it if it does not loop. Scores run one tween sequence and despawn themselves at its
 * end.
 */
#include "battle/effects/effect_pool.h"

#include "battle/camera_service.h"
#include "battle/layers.h"
#include "engine/effects/particle_system.h"
#include "framework/pools/recycle_after_time.h"

namespace {

constexpr float ScoreRestingScale = 0.1f;
constexpr TextStyle ScoreStyle{.font = Font::Title,
                               .size = 40,
                               .color = Color::Hex(0xfff0a0),
                               .outlineColor = Color::Hex(0x3a1a00),
                               .outlineWidth = 3};

/// Particles, stated here or taken from another effect and given a picture and a colour of their own.
struct EffectRecord {
    ParticleEffectRef particles;
    Color tint;
    /// Under the aircraft, rather than over the field.
    bool behind = false;

    void Fields(Archive& archive) {
        ParticleEffectRef like;
        SpriteRef picture;
        Vec2 offset;
        archive("Like", like)("Picture", picture)("Offset", offset)("Tint", tint)("Behind", behind);
        // With Like, the particles come from a copy, so the picture and offset below leave the
        // other effect as it was; the file's own particle fields are then not read.
        ParticleEffect effect = like ? *like : ParticleEffect();
        if (!like)
            effect.Fields(archive);
        if (picture)
            effect.Emitters.at(0).Sprites = {picture};
        for (ParticleEmitter& emitter : effect.Emitters)
            emitter.Offset += offset;
        particles = std::make_shared<const ParticleEffect>(std::move(effect));
    }
};

float SecondsUntilGone(const ParticleEffect& effect) {
    float seconds = 0;
    for (const ParticleEmitter& emitter : effect.Emitters) {
        // An emitter without a rate adds no time for flow. One with a delay of 0.5, a flow of 1
        // and particles that live up to 2 seconds needs 3.5.
        const float flow = emitter.Rate > 0 ? emitter.Duration.value_or(effect.Duration) : 0;
        seconds = std::max(seconds, emitter.Delay + flow + emitter.Lifetime.max);
    }
    return seconds;
}

void BuildEffect(SceneObject& object, const EffectRecord& record) {
    auto& particles = object.Add<ParticleSystem>(record.particles);
    particles.Tint = record.tint;
    record.behind ? Depths::Aircraft.Place(particles, -1) : Depths::Effect.Place(particles);
    // A looping effect gets no timer, so whoever spawned it has to despawn it.
    if (!record.particles->Looping)
        object.Add<RecycleAfterTime>(SecondsUntilGone(*record.particles));
}

} // namespace

void RegisterEffectTemplates() {
    Template::RegisterFolder("Prefabs/Effects", BuildEffect);
}

SceneObject& EffectPool::ShowWarningWave(Vec2 position) {
    const float side = position.x < 0 ? -1 : 1;
    const Vec2 atTheEdge{side * CameraService::Instance().GetWidth(), position.y};
    SceneObject& marker = Pool.Spawn(warningWaveTemplate, atTheEdge).Object();
    // A scale of -1 mirrors the marker at the left edge. An x of 0 counts as right.
    marker.SetLocalScale({side, 1});
    return marker;
}

void ScoreController::OnAttach() {
    _text = Depths::Score.Place(Object().AddChild("Text").Add<TextMesh>("", ScoreStyle));
    // Undoes the resting scale: 10 times 0.1 shows the text at its stated size once the pop has
    // settled.
    _text->Object().SetLocalScale(1 / ScoreRestingScale);
}

void ScoreController::ViewScore(Vec2 startpos, int score) {
    _text->Text = std::to_string(score);
    // The last flight faded the alpha to 0, so a reused score would stay invisible without this.
    _text->Tint = White;
    SetPosition(startpos);
    Object().SetLocalScale(0);
    // The steps run one after another, about 1.3 seconds in all. The first overshoots to 1.7 times
    // the resting size.
    Sequence(Object())
        .Append(Tween::Scale(Object(), 0.17f, 0.147f))
        .Append(Tween::Scale(Object(), ScoreRestingScale, 0.242f))
        .Append(Tween::MoveY(Object(), startpos.y + 1.5f, 0.3f).Ease(Ease::OutBack))
        .Append(Tween::To(*_text, _text->Tint.a, 0, 0.6f))
        .OnComplete(this, [this] { Pools::Despawn(Object()); });
}

void ScoreJumpPool::OnAwake() {
    BasePool::OnAwake();
    scoreSpawnTemplate = Template::Make("Score", [](SceneObject& score) { score.Add<ScoreController>(); });
    Pool.EnsureCapacity(scoreSpawnTemplate, nullptr, 20);
    // These are all the characters that a score of zero or more can contain.
    TextLayout::Prewarm("0123456789", ScoreStyle);
}
