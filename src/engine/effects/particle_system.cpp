/*
 * Keeps an effect's births on a clock of its own, and rebuilds the particles from them at drawing.
 * Each `LateUpdate` advances `now`, drops broods whose time is up and, while emitting, has `Emit`
 * record the births that have fallen due. `DrawBrood` changes nothing: it draws the same random
 * numbers again in each frame and computes the flight from the age. `sources` runs parallel to the
 * effect's `Emitters`, so one index serves both.
 */
#include "engine/effects/particle_system.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

#include <climits>

namespace {

/// The values are spread evenly over a life.
template <class T>
T OverLife(const std::vector<T>& values, float share) {
    // Needs at least one value. With three values and a share of 0.75 the position is 1.5, halfway
    // between the second and the third.
    const int last = int(values.size()) - 1;
    const float position = share * float(last);
    const int index = std::min(int(position), last);
    return Lerp(values[index], values[std::min(index + 1, last)], position - float(index));
}

struct Flight {
    Vec2 offset, velocity;
};

// Closed forms, so any age can be had without the steps before it. With drag, the velocity nears
// gravity / drag exponentially: gravity -10 and drag 2 settle at -5.
Flight Fly(Vec2 velocity, Vec2 gravity, float drag, float age) {
    // Also keeps the division below away from a drag of zero.
    if (drag < 0.01f)
        return {(velocity + gravity * (age / 2)) * age, velocity + gravity * age};
    const Vec2 terminal = gravity / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

} // namespace

// Members are initialised in the order of their declaration: `Duration` reads `played` before it
// is moved from, and `sources` is sized from `effect` after that is set.
ParticleSystem::ParticleSystem(ParticleEffectRef played, SortingLayer layer, int order)
    : Duration(played->Duration), effect(std::move(played)), sources(effect->Emitters.size()) {
    SetSorting(layer, order);
}

float ParticleSystem::StartLifetime() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : effect->Emitters)
        longest = std::max(longest, emitter.Lifetime.max);
    return lifetime.value_or(longest);
}

// `now` runs on and the broods stay, so particles of an earlier run finish their lives. Forgetting
// the last position keeps the first births from being spread along a way from there.
void ParticleSystem::Play() {
    emitting = true;
    started = now;
    lastPosition.reset();
    for (Source& source : sources)
        source.bursts = source.streamed = 0;
}

void ParticleSystem::Clear() {
    for (Source& source : sources)
        source.broods.clear();
}

bool ParticleSystem::Playing() const {
    return emitting || std::ranges::any_of(sources, [](const Source& source) { return !source.broods.empty(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (PlayOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    const float delta = RealTime ? Time::RealDelta : Time::Delta();
    // `Emit` divides by the step's length.
    if (delta == 0)
        return;
    now += delta;
    // Each particle's own lifetime is drawn only in `DrawBrood`, so a brood stays for the longest
    // possible one.
    for (Source& source : sources)
        std::erase_if(source.broods, [this](const Brood& brood) { return now - brood.born >= brood.lifetime.max; });
    if (!emitting)
        return;
    // Stays true only if some emitter has more to come; `|=` calls `Emit` for each of them
    // regardless.
    emitting = false;
    for (std::size_t i = 0; i < sources.size(); ++i)
        emitting |= Emit(effect->Emitters[i], sources[i], delta);
    lastPosition = Position();
}

bool ParticleSystem::Emit(const ParticleEmitter& emitter, Source& source, float delta) {
    const double begin = started + emitter.Delay;
    const auto bear = [&](double born, int count) {
        // Along the way that the object came in this step, so that a fast one leaves no clumps.
        Affine place = Object().ToWorld();
        // A particle born 0.005 s ago in a step of 0.02 s is put a quarter of the way back to the
        // last position.
        place.origin = Lerp(place.origin, lastPosition.value_or(place.origin), Clamp01(float(now - born) / delta));
        const FloatRange life = lifetime ? FloatRange{*lifetime, *lifetime} : emitter.Lifetime;
        source.broods.push_back({born, life, count, Random::Cosmetic().Range(0, INT_MAX), place});
    };

    // With a cycle of zero, the bursts of a looping effect would all be due at once and the loop
    // below would not end.
    const double cycle = std::max(Duration, Time::RealDelta);
    // One burst, or one per cycle when looping: a delay of 0.5 and a duration of 2 give 0.5, 2.5,
    // 4.5 and so on.
    const auto burstsLeft = [&] { return emitter.Burst > 0 && (effect->Looping || source.bursts == 0); };
    for (; burstsLeft() && begin + source.bursts * cycle <= now; ++source.bursts)
        bear(begin + source.bursts * cycle, emitter.Burst);

    // Worked out from the count, so no error adds up. `streamLeft` has to check the rate before
    // this divides by it.
    const auto nextInStream = [&] { return source.streamed / double(emitter.Rate); };
    const auto streamLeft = [&] {
        // Compared as floats, so that rate 10 and duration 0.3 give three particles, at 0, 0.1 and
        // 0.2. As a double, 0.3 is just less than the float 0.3 and would let a fourth through.
        return emitter.Rate > 0 && (effect->Looping || float(nextInStream()) < emitter.Duration.value_or(Duration));
    };
    for (; streamLeft() && begin + nextInStream() <= now; ++source.streamed)
        bear(begin + nextInStream(), 1);

    return burstsLeft() || streamLeft();
}

void ParticleSystem::Draw(DrawList& list) {
    for (std::size_t i = 0; i < sources.size(); ++i)
        for (const Brood& brood : sources[i].broods)
            DrawBrood(list, effect->Emitters[i], brood);
}

void ParticleSystem::DrawBrood(DrawList& list, const ParticleEmitter& emitter, const Brood& brood) const {
    const Affine& place = emitter.World ? brood.place : Object().ToWorld();
    // `place` turns everything drawn below, so gravity is first turned the other way and keeps its
    // direction in the world.
    const Vec2 gravity = emitter.Gravity == Vec2{} ? Vec2{} : Rotated(emitter.Gravity, -AngleOf(place.x));
    const float age = float(now - brood.born);
    const int spriteCount = int(emitter.Sprites.size());

    for (int i = 0; i < brood.count; ++i) {
        // The brood's seed fills the upper half and the particle's index the lower, which sets the
        // particles of a brood apart. The draws below must not depend on age in number or order,
        // or a particle would jump between frames.
        RandomSource random(std::uint64_t(brood.seed) << 32 | std::uint64_t(i));
        const auto draw = [&](FloatRange range) { return random.Range(range.min, range.max); };
        const auto within = [&](float width) { return random.Range(-width / 2, width / 2); };

        const float life = draw(brood.lifetime);
        if (age >= life)
            continue;
        const float share = age / life;

        const Vec2 outwards = DirectionOf(emitter.Direction + within(emitter.Spread));
        // Braces fix the order of the two draws; the arguments of a function call would not.
        Vec2 position = emitter.Offset + Vec2{within(emitter.Box.x), within(emitter.Box.y)};
        position += outwards * draw(emitter.Radius);
        const Flight flight = Fly(outwards * draw(emitter.Speed), gravity, emitter.Drag, age);

        float rotation = draw(emitter.Rotation);
        rotation += draw(emitter.Spin) * age;
        // `stretched` lengthens the sprite along its own x axis, so that axis has to point along
        // the flight.
        if (emitter.Align || emitter.Stretch > 0)
            rotation += AngleOf(flight.velocity == Vec2{} ? outwards : flight.velocity);

        // With four sprites, a share of 0.6 shows the one at index 2. The cap below keeps the
        // index on the last sprite.
        const int frame = emitter.Animate ? int(share * float(spriteCount)) : random.Range(0, spriteCount);
        const Sprite& sprite = *emitter.Sprites[std::min(frame, spriteCount - 1)];
        // Dividing by the sprite's width makes `Size` the width before `place` scales it; the
        // height keeps its proportion.
        const float scale = draw(emitter.Size) * OverLife(emitter.Growth, share) / sprite.WorldSize().x;
        const Vec2 stretched{scale * (1 + emitter.Stretch * Length(flight.velocity)), scale};

        list.Add(sprite, place * Affine::Of(position + flight.offset, rotation, stretched),
                 {Tint * OverLife(emitter.Colors, share), emitter.Additive});
    }
}
