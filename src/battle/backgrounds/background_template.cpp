/*
 * Turns the records of Prefabs/Backgrounds into templates. The Fields methods read and check a
 * record, and BuildBackground assembles the sky, the layers and the drifting objects under one
 * root. The root component comes first, because each layer and object is handed to it together
 * with its speed, which it passes on when it starts.
 */
#include "battle/backgrounds/background.h"
#include "battle/layers.h"
#include "data/levels/libraries.h"

namespace {

// What layers and objects have in common. Both derived records call this Fields first, so the
// demand for a Picture holds for either.
struct Look {
    SpriteRef Picture;
    Vec2 Position;
    float Scale = 1;
    Color Tint;

    void Fields(Archive& archive) {
        archive("Picture", Picture)("Position", Position)("Scale", Scale)("Tint", Tint);
        if (!Picture)
            archive.Fail("needs a Picture");
    }

    void ApplyTo(SceneObject& object, int order) const {
        object.SetLocalPosition(Position);
        object.SetLocalScale(Scale);
        Depths::Scenery.Place(object.Add<SpriteRenderer>(Picture), order).Tint = Tint;
    }
};

// Being a BackgroundInfo as well, a record can be passed to AddLayer as the speeds; just those two
// numbers are copied.
struct LayerRecord : Look, BackgroundInfo {
    BackgroundMoveLoop::Type Type = BackgroundMoveLoop::Type::Vertical;
    bool Flip = false;

    void Fields(Archive& archive) {
        Look::Fields(archive);
        archive("Speed", Speed)("GameSpeed", GameSpeed)("Type", Type)("Flip", Flip);
    }
};

struct ObjectRecord : Look {
    BackgroundObject::MoveType MoveType = BackgroundObject::MoveType::Normal;
    float Speed = 0;
    bool IsChild = true;

    void Fields(Archive& archive) {
        Look::Fields(archive);
        archive("MoveType", MoveType)("Speed", Speed)("IsChild", IsChild);
    }
};

/// What the objects that fly paths are.
enum class Flyers { None, Craft, Meteors };

struct BackgroundRecord {
    SpriteRef Sky;
    BackgroundInfo SkySpeeds;
    std::vector<LayerRecord> Layers;
    std::vector<ObjectRecord> Objects;
    Flyers Flying = Flyers::None;
    PathIndexes Paths;

    void Fields(Archive& archive) {
        archive("Sky", Sky)("Speed", SkySpeeds.Speed)("GameSpeed", SkySpeeds.GameSpeed);
        archive("Layers", Layers)("Objects", Objects)("Flying", Flying)("Paths", Paths);
        // Meteors with Paths but only Normal objects are refused, as is Craft with an empty path
        // list: the flying roots draw from the list, and the meteor root needs an object to copy.
        const bool flyer = std::ranges::count(Objects, BackgroundObject::MoveType::Path, &ObjectRecord::MoveType) > 0;
        if (!Sky || (Flying != Flyers::None && (!flyer || Paths.Indexes.empty())))
            archive.Fail("a background needs a Sky, and Flying needs Paths and an object that flies them");
    }
};

// With None the plain root is used, and an object of type Path then stays where it was placed,
// since BackgroundObject does not move that type by itself.
BackgroundIngame& AddRoot(SceneObject& object, const BackgroundRecord& record) {
    if (record.Flying == Flyers::Craft)
        return object.Add<BackgroundIngame1>(record.Paths.Indexes);
    if (record.Flying == Flyers::Meteors)
        return object.Add<BackgroundIngame3>(record.Paths.Indexes);
    return object.Add<BackgroundIngame>();
}

// The sky's own folder is preloaded along with the battle's: for sectors/sector01/background that
// is sectors/sector01.
void BuildBackground(SceneObject& object, const BackgroundRecord& record) {
    // Nothing may be read from disk in the middle of a fight.
    Sprite::Preload({"battle", record.Sky->path.substr(0, record.Sky->path.rfind('/'))});
    BackgroundIngame& root = AddRoot(object, record);

    SceneObject& sky = object.AddChild("Sky");
    Depths::Sky.Place(sky.Add<Backdrop>(record.Sky));
    // Needs the Backdrop to be there already, because it looks up the object's renderer as it is
    // attached.
    sky.Add<BackgroundScroll>().AssignVariable(record.SkySpeeds.Speed, record.SkySpeeds.GameSpeed);

    for (const LayerRecord& layer : record.Layers) {
        SceneObject& tile = object.AddChild("Layer");
        // Adds the renderer that the mover looks up when attached, so it has to come before the
        // mover.
        layer.ApplyTo(tile, 0);
        auto& mover = tile.Add<BackgroundMoveLoopExtend>();
        mover.type = layer.Type;
        mover.flip = layer.Flip;
        root.AddLayer(mover, layer);
    }
    for (const ObjectRecord& thing : record.Objects) {
        // A template of its own, from which a meteor shower makes more.
        const TemplateRef recipe = Template::Make("Scenery", [thing](SceneObject& scenery) {
            // The record is captured by copy, since a meteor shower uses the recipe again long
            // after this loop has ended.
            thing.ApplyTo(scenery, 1);
            scenery.Add<BackgroundObject>(thing.MoveType, thing.IsChild);
        });
        // The speed is not part of the recipe: the root keeps it, and later meteors get theirs
        // through SetPath.
        root.AddObject(recipe->Instantiate(&object).Get<BackgroundObject>(), thing.Speed);
    }
}

} // namespace

void RegisterBackgroundTemplates() {
    Template::RegisterFolder("Prefabs/Backgrounds", BuildBackground);
}
