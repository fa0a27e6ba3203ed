/*
 * Reads a skeleton file into parts, skins and animations, and afterwards finds them by name and
 * samples their channels. The sheet is read first because sprite paths begin with it, and the
 * parts next because skins and animations refer to them by index. Parents are linked only when all
 * parts are known, so a part may name one that comes later. Bad input ends the reading through
 * `Fail`, and the code after such a call counts on its not returning.
 */
#include "engine/animation/skeleton_data.h"

#include "engine/tween/ease.h"

#include <fmt/core.h>

namespace {

using Property = SkeletonData::Property;

template <class List>
int IndexOf(const List& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? -1 : int(found - list.begin());
}

// For lookups in loaded data: where `IndexOf` gives -1, this throws, so its result can be used as
// an index directly.
template <class List>
int Require(const List& list, std::string_view name, const char* kind, const std::string& sheet) {
    const int index = IndexOf(list, name);
    if (index < 0)
        throw AssetError(fmt::format("The skeleton over \"{}\" has no {} \"{}\"", sheet, kind, name));
    return index;
}

/// Calls `read` with the fields of each record in a list.
void ForEach(Archive& archive, std::string_view key, const Archive::Visit& read) {
    archive.Member(key, [&](Archive& list) {
        for (std::size_t i = 0, count = list.List(0); i < count; ++i)
            list.Element(i, [&](Archive& element) { element.Object(read); });
    });
}

template <class List>
std::string ReadNewName(Archive& archive, const List& earlier) {
    std::string name;
    archive("Name", name);
    // `IndexOf` stops at the first match, so a second entry of the same name could never be
    // reached.
    if (name.empty() || IndexOf(earlier, name) >= 0)
        archive.Fail("Name", "expected a name that is not yet taken");
    return name;
}

// Turns y over, and x too for a mirrored part, then scales to world units: before the scaling,
// (30, 20) becomes (30, -20), or (-30, -20) when mirrored.
Vec2 FromDrawing(Vec2 point, bool mirror) {
    return Vec2{mirror ? -point.x : point.x, -point.y} / ArtUnitsPerWorldUnit;
}

// Holds what is needed only while reading: the parents' names, and the sprites from which skins
// start.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data(data) {}

    void Read(Archive& file) {
        file("Sheet", data.sheet);
        ForEach(file, "Parts", [this](Archive& part) { ReadPart(part); });
        LinkParents(file);
        ForEach(file, "Skins", [this](Archive& skin) { ReadSkin(skin); });
        // Keeps the list from being empty, which `Skeleton::SetData` relies on when it takes the
        // first skin.
        if (data.skins.empty())
            data.skins.push_back(bare);
        ForEach(file, "Animations", [this](Archive& animation) { ReadAnimation(animation); });
    }

private:
    // Adds one entry each to `parents`, `bare.sprites` and `data.parts`, so that one index fits
    // all three.
    void ReadPart(Archive& archive) {
        SkeletonData::Part part{ReadNewName(archive, data.parts)};
        std::string sprite;
        archive("Parent", parents.emplace_back())("Sprite", sprite)("Pivot", part.pivot);
        archive("Mirror", part.mirror)("Additive", part.additive);
        // Has to wait until "Mirror" is read, since that decides the sign of x.
        part.pivot = FromDrawing(part.pivot, part.mirror);
        bare.sprites.push_back(FindSprite(archive, "Sprite", sprite));
        data.parts.push_back(part);
    }

    void LinkParents(const Archive& file) {
        const int count = int(data.parts.size());
        const auto place = [](int part) { return fmt::format("Parts[{}].Parent", part); };
        for (int i = 0; i < count; ++i)
            if (!parents[i].empty())
                data.parts[i].parent = FindPart(file, place(i), parents[i]);

        std::vector<int> depths(count);
        for (int i = 0; i < count; ++i) {
            // Climbs to the root and counts the steps. Among `count` parts a proper chain has
            // fewer steps than that, so going over it means a circle: two parts that name each
            // other fail at the third step.
            for (int above = data.parts[i].parent; above != SkeletonData::NoParent; above = data.parts[above].parent)
                if (++depths[i] > count)
                    file.Fail(place(i), "the parents go round in a circle");
            data.parentsFirst.push_back(i);
        }
        // By depth, so that a parent comes before its children; parts of equal depth may come in
        // any order.
        std::ranges::sort(data.parentsFirst, {}, [&](int part) { return depths[part]; });
    }

    void ReadSkin(Archive& archive) {
        SkeletonData::Skin skin{ReadNewName(archive, data.skins), bare.sprites};
        std::string base;
        std::map<std::string, std::string> sprites;
        archive("Base", base)("Sprites", sprites);
        // A skin starts from its base's sprites, or without a base from the parts' own, and then
        // replaces those it lists. The base must come earlier in the file, which rules out
        // circles.
        if (const int index = IndexOf(data.skins, base); index >= 0)
            skin.sprites = data.skins[index].sprites;
        else if (!base.empty())
            archive.Fail("Base", "there is no skin \"" + base + "\" before this one");
        for (const auto& [part, sprite] : sprites)
            skin.sprites[FindPart(archive, "Sprites", part)] = FindSprite(archive, "Sprites." + part, sprite);
        data.skins.push_back(std::move(skin));
    }

    void ReadAnimation(Archive& archive) {
        SkeletonData::Animation animation{ReadNewName(archive, data.animations)};
        archive("Length", animation.length)("Events", animation.events);
        // At a length of 0 a looping animation would be complete again at once, and
        // `Skeleton::RaiseNotices` would not come to an end.
        if (animation.length < 0.01f)
            archive.Fail("Length", "expected at least 0.01 seconds");
        for (const SkeletonData::Event& event : animation.events)
            if (event.time < 0 || event.time > animation.length)
                archive.Fail("Events", "\"" + event.name + "\" lies outside the animation");
        // Playback steps through the events by index and needs them in order of time. Those at the
        // same time keep their order in the file.
        std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
        ForEach(archive, "Keys", [&](Archive& keys) { ReadKeys(keys, animation.channels); });
        data.animations.push_back(std::move(animation));
    }

    // One record may drive several parts: two parts with keys for Move and Alpha give four
    // channels. The keys are converted for each part, as mirroring can differ between them.
    void ReadKeys(Archive& archive, std::vector<SkeletonData::Channel>& channels) const {
        std::vector<std::string> parts;
        bool linear = false, repeat = false;
        archive("Parts", parts)("Linear", linear)("Repeat", repeat);
        for (const Property property : {Property::Move, Property::Rotate, Property::Scale, Property::Alpha}) {
            std::vector<std::vector<float>> keys;
            archive(EnumName(property), keys);
            // The name is looked up even if this property has no keys, so a wrong one is still
            // reported. Only lists with keys become channels, because `At` needs at least one.
            for (const std::string& name : parts)
                if (const int part = FindPart(archive, "Parts", name); !keys.empty())
                    channels.push_back({part, property, linear, repeat, Convert(archive, keys, property, part)});
        }
    }

    std::vector<SkeletonData::Channel::Key> Convert(const Archive& archive, const std::vector<std::vector<float>>& rows,
                                                    Property property, int part) const {
        const bool mirror = data.parts[part].mirror;
        // Move takes two values, Rotate and Alpha one, and Scale either.
        const bool takesOne = property != Property::Move, takesTwo = !takesOne || property == Property::Scale;
        std::vector<SkeletonData::Channel::Key> keys;
        for (const std::vector<float>& row : rows) {
            const std::string place = fmt::format("{}[{}]", EnumName(property), keys.size());
            if (!(row.size() == 2 && takesOne) && !(row.size() == 3 && takesTwo))
                archive.Fail(place, takesTwo ? "expected [time, x, y]" : "expected [time, value]");
            // Equal times are allowed and make the value jump.
            if (row[0] < (keys.empty() ? 0 : keys.back().time))
                archive.Fail(place, "the times must not go backwards");
            // With a single value both halves are the same, so a scale row [0.5, 2] gives (2, 2),
            // and [0.5, 2, 3] gives (2, 3).
            Vec2 value{row[1], row.back()};
            // Turning y over reverses the sense of a rotation, hence the minus below. Mirroring
            // reverses it once more, so a mirrored part keeps the sign.
            if (property == Property::Move)
                value = FromDrawing(value, mirror);
            else if (property == Property::Rotate && !mirror)
                value = -value;
            keys.push_back({row[0], value});
        }
        return keys;
    }

    int FindPart(const Archive& archive, std::string_view place, const std::string& name) const {
        const int index = IndexOf(data.parts, name);
        if (index < 0)
            archive.Fail(place, "there is no part \"" + name + "\"");
        return index;
    }

    SpriteRef FindSprite(const Archive& archive, std::string_view place, const std::string& name) const {
        // No name means no sprite, which also lets a skin take a sprite away from a part.
        if (name.empty())
            return nullptr;
        const std::string path = data.sheet + "/" + name;
        SpriteRef sprite = Assets::Find<Sprite>(path);
        if (!sprite)
            archive.Fail(place, "there is no sprite \"" + path + "\"");
        return sprite;
    }

    SkeletonData& data;
    std::vector<std::string> parents;
    /// The sprites that the parts name themselves.
    SkeletonData::Skin bare;
};

} // namespace

Vec2 SkeletonData::Channel::At(float time) const {
    // Wraps at the last key's time, not the animation's length: with the last key at 0.5, time 1.2
    // is read as 0.2. A last key at 0 is left out, as there is nothing to divide by.
    if (repeat && keys.back().time > 0)
        time = std::fmod(time, keys.back().time);
    // Finds the first key later than `time`, so of several at the same time the last one counts.
    // Before the first key its value holds, and after the last key that one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    // The divisor is above 0, since `next` is later than `time` and `last` is not. Between keys at
    // 0.2 and 0.6, time 0.3 gives a share of 0.25.
    const float share = (time - last.time) / (next->time - last.time);
    return Lerp(last.value, next->value, linear ? share : Eased(Ease::InOutSine, share));
}

int SkeletonData::PartIndex(std::string_view name) const {
    return Require(parts, name, "part", sheet);
}

const SkeletonData::Skin& SkeletonData::GetSkin(std::string_view name) const {
    return skins[Require(skins, name, "skin", sheet)];
}

const SkeletonData::Animation& SkeletonData::GetAnimation(std::string_view name) const {
    return animations[Require(animations, name, "animation", sheet)];
}

// For asking first, where `GetAnimation` would throw.
bool SkeletonData::HasAnimation(std::string_view name) const {
    return IndexOf(animations, name) >= 0;
}

void SkeletonData::Fields(Archive& archive) {
    if (!archive.Reading())
        archive.Fail("a skeleton can't be saved");
    Reader(*this).Read(archive);
}
