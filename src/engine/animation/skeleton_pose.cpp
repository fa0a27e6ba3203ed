// Where the skeleton's parts are, and their drawing.
#include "engine/animation/skeleton.h"

#include <glm/common.hpp>

namespace {
// Draw applies this on the right of the part's matrix, so the sprite is flipped in its own space
// before it is turned, scaled or moved.
const Affine Mirrored{{-1, 0}, {0, 1}, {}};
}

// A looping clip wraps its age and any other holds its last pose: with a length of 2, an age of 5
// reads at 1 when looping and at 2 when not. `animation` must be set; MixIn checks that first.
float Skeleton::Clip::PoseTime() const {
    const double length = animation->length;
    return float(loop ? std::fmod(age, length) : std::min(age, length));
}

// Clearing `posed` makes the next PoseParts work everything out again, so a change to a part's
// tint, flash or turn has to come through here to show.
Skeleton::PartState& Skeleton::EditPart(std::string_view part) {
    posed = false;
    return parts[LoadedData().PartIndex(part)];
}

void Skeleton::SetPartTint(std::string_view part, Color tint) {
    EditPart(part).tint = tint;
}

void Skeleton::SetPartFlash(std::string_view part, float flash) {
    EditPart(part).flash = flash;
}

void Skeleton::SetPartTurn(std::string_view part, float degrees) {
    EditPart(part).turn = degrees;
}

// Gives the matrix that takes the part from where it was drawn at rest to where it is now, parents
// included, but without the object's own place in the world.
const Affine& Skeleton::PartMotion(std::string_view part) const {
    const int index = LoadedData().PartIndex(part);
    PoseParts();
    return parts[index].motion;
}

// The pivot is stored at its rest position, and the motion carries it. The part's own turn and
// scale leave it in place; its move and its parents shift it.
Vec2 Skeleton::PartPosition(std::string_view part) const {
    const Affine toWorld = Object().ToWorld() * PartMotion(part);
    return toWorld.Point(data->parts[data->PartIndex(part)].pivot);
}

float Skeleton::PartRotation(std::string_view part) const {
    return AngleOf(Object().ToWorld().Vector(PartMotion(part).x));
}

// Measures the visible sprites at rest. No motion is applied, so the box doesn't follow the
// animation; with no sprite shown it is an empty Rect.
Rect Skeleton::Bounds() const {
    std::optional<Rect> all;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!skin->sprites[i])
            continue;
        Rect box = skin->sprites[i]->trimmed;
        // Mirroring swaps the sides as well as their signs: x from 2 to 5 becomes -5 to -2, which
        // keeps min below max.
        if (data->parts[i].mirror)
            box = {{-box.max.x, box.min.y}, {-box.min.x, box.max.y}};
        all = all ? Rect{glm::min(all->min, box.min), glm::max(all->max, box.max)} : box;
    }
    return all ? Rect{all->min / ArtUnitsPerWorldUnit, all->max / ArtUnitsPerWorldUnit} : Rect{};
}

void Skeleton::Draw(DrawList& list) {
    PoseParts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Paint& own = parts[i].paint;
        if (!skin->sprites[i] || own.tint.a <= 0)
            continue;
        const Affine toWorld = Object().ToWorld() * parts[i].motion;
        // The skeleton's flash and the part's don't add up; the stronger one wins.
        list.Add(*skin->sprites[i], data->parts[i].mirror ? toWorld * Mirrored : toWorld,
                 {Tint * own.tint, own.additive, std::max(Flash, own.flash), Greyscale});
    }
}

// Works out each part's motion and paint, at most once until `posed` is cleared. Without data the
// flag is left alone, so the pose is still worked out once there is some.
void Skeleton::PoseParts() const {
    if (!data || std::exchange(posed, true))
        return;
    for (PartState& part : parts)
        part.mixed = {};
    for (const Track& track : tracks) {
        // Each clip of a track starts from what the lower tracks left, not from its neighbour in
        // the same track. What a clip doesn't key therefore shows the tracks below.
        for (PartState& part : parts)
            part.below = part.mixed;
        for (const Clip& clip : track.clips)
            MixIn(clip);
    }

    // `parts` is in drawing order, where a child may come before its parent. This order ensures
    // that the parent's motion and paint are finished when the child multiplies them in.
    for (const int index : data->parentsFirst) {
        const SkeletonData::Part& setup = data->parts[index];
        PartState& part = parts[index];
        const Pose& pose = part.mixed;
        part.motion = Affine::Of(setup.pivot + pose.move, pose.rotation + part.turn, pose.scale);
        // Makes the pivot the fixed point of the turn and scale. With the pivot at (2, 0) and a
        // turn of 90 degrees, the origin goes from (2, 0) to (2, -2), and the pivot lands on (2,
        // 0) again.
        part.motion.origin -= part.motion.Vector(setup.pivot);
        part.paint = {part.tint * White.WithAlpha(pose.alpha), setup.additive, part.flash};
        if (setup.parent != SkeletonData::NoParent) {
            const PartState& parent = parts[setup.parent];
            part.motion = parent.motion * part.motion;
            part.paint = part.paint.Tinted(parent.paint.tint);
            part.paint.flash = std::max(part.flash, parent.paint.flash);
        }
    }
}

// Builds the clip's full pose in `keyed`, then moves `mixed` towards it by the clip's weight. A
// clip without an animation has the lower tracks' pose as its target, so it fades the track out.
void Skeleton::MixIn(const Clip& clip) const {
    for (PartState& part : parts)
        part.keyed = part.below;
    if (clip.animation) {
        const float time = clip.PoseTime();
        for (const SkeletonData::Channel& channel : clip.animation->channels) {
            Pose& pose = parts[channel.part].keyed;
            const Vec2 value = channel.At(time);
            switch (channel.property) {
            case SkeletonData::Property::Move:
                pose.move = value;
                break;
            case SkeletonData::Property::Rotate:
                pose.rotation = value.x;
                break;
            case SkeletonData::Property::Scale:
                pose.scale = value;
                break;
            case SkeletonData::Property::Alpha:
                pose.alpha = value.x;
                break;
            }
        }
    }

    const float weight = clip.Weight();
    for (PartState& part : parts) {
        const Pose &from = part.mixed, &to = part.keyed;
        // Blends from what the earlier clips of the track made: alpha 1 mixed with a keyed 0.5 at
        // weight 0.5 gives 0.75. At full weight the target replaces it outright.
        part.mixed = weight == 1 ? to
                                 : Pose{Lerp(from.move, to.move, weight), Lerp(from.scale, to.scale, weight),
                                        from.rotation + DeltaAngle(from.rotation, to.rotation) * weight,
                                        Lerp(from.alpha, to.alpha, weight)};
    }
}
