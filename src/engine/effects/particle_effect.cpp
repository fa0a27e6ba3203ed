/*
 * Lists the fields of an effect and its emitters for the archive, then checks the values. The
 * checks are not limited to reading, so they also apply to an effect that is being written.
 */
#include "engine/effects/particle_effect.h"

// A lone 5 is read as the range 5 to 5. Writing always gives both ends, even when they are equal.
void Transfer(Archive& archive, FloatRange& range) {
    if (archive.Reading() && !archive.IsList()) {
        archive.Value(range.min);
        range.max = range.min;
        return;
    }
    // Starts from the current ends, because the same call writes them out or reads over them.
    std::array ends{range.min, range.max};
    Transfer(archive, ends);
    if (ends[0] > ends[1])
        archive.Fail("expected the smaller number first");
    if (archive.Reading())
        range = {ends[0], ends[1]};
}

void ParticleEmitter::Fields(Archive& archive) {
    archive("Sprites", Sprites)("Animate", Animate)("Additive", Additive);
    archive("Burst", Burst)("Rate", Rate)("Delay", Delay)("Duration", Duration)("Lifetime", Lifetime);
    archive("Offset", Offset)("Box", Box)("Radius", Radius)("Direction", Direction)("Spread", Spread);
    archive("Speed", Speed)("Drag", Drag)("Gravity", Gravity)("World", World);
    archive("Size", Size)("Rotation", Rotation)("Spin", Spin)("Align", Align)("Stretch", Stretch);
    archive("Growth", Growth)("Colors", Colors);

    // A null entry counts as missing, so one bad sprite fails the whole list.
    if (Sprites.empty() || std::ranges::count(Sprites, nullptr) > 0)
        archive.Fail("Sprites", "expected one sprite or more");
    // Both have one value by default, so this catches only lists that were explicitly emptied.
    if (Growth.empty() || Colors.empty())
        archive.Fail(Growth.empty() ? "Growth" : "Colors", "expected one value or more");
    // Either is enough: a burst of 10 with a rate of 0 passes, but without both nothing would ever
    // be emitted.
    if (Burst <= 0 && Rate <= 0)
        archive.Fail("expected a \"Burst\" or a \"Rate\"");
}

void ParticleEffect::Fields(Archive& archive) {
    archive("Duration", Duration)("Looping", Looping)("Emitters", Emitters);
    if (Duration <= 0)
        archive.Fail("Duration", "expected more than 0 seconds");
}
