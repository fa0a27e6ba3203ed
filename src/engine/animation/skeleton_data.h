// A tree of sprite parts with its skins and animations, as read from `data/Skeletons/` (see docs/art.md). The file
// speaks in the drawing's terms; everything here is in world units, y up and counter-clockwise, with the mirroring
// worked in.
#pragma once

#include "engine/render/sprite.h"

struct SkeletonData;
using SkeletonRef = std::shared_ptr<const SkeletonData>;

struct SkeletonData {
    static constexpr int NoParent = -1;

    struct Part {
        std::string name;
        int parent = NoParent;
        Vec2 pivot;
        bool mirror = false, additive = false;
    };

    struct Skin {
        std::string name;
        /// One for each part; null hides it.
        std::vector<SpriteRef> sprites;
    };

    enum class Property { Move, Rotate, Scale, Alpha };

    /// One property of one part over time. A property that is a single number has it in x.
    struct Channel {
        struct Key {
            float time = 0;
            Vec2 value;
        };

        int part = 0;
        Property property = Property::Move;
        bool linear = false, repeat = false;
        std::vector<Key> keys;

        Vec2 At(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;

        void Fields(Archive& archive) { archive("Time", time)("Name", name); }
    };

    struct Animation {
        std::string name;
        float length = 0;
        std::vector<Channel> channels;
        /// In the order of their times.
        std::vector<Event> events;
    };

    std::string sheet;
    /// In the order in which they are drawn.
    std::vector<Part> parts;
    /// The indices of the parts, each after its parent's.
    std::vector<int> parentsFirst;
    /// The first is the default one. A file without any has one without a name.
    std::vector<Skin> skins;
    std::vector<Animation> animations;

    // These throw AssetError for a name that isn't there.
    int PartIndex(std::string_view name) const;
    const Skin& GetSkin(std::string_view name) const;
    const Animation& GetAnimation(std::string_view name) const;

    bool HasAnimation(std::string_view name) const;

    /// Only reads.
    void Fields(Archive& archive);
};
