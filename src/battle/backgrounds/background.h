// The roots of backgrounds, which set their parts going, and the holder that chooses the battle's background.
#pragma once

#include "battle/backgrounds/background_parts.h"
#include "data/game_play_state.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

struct BackgroundInfo {
    float Speed = 0;
    /// Multiplies it until the attack starts.
    float GameSpeed = 1;
};

class BackgroundIngame : public Component {
public:
    void AddLayer(BackgroundMoveLoopExtend& layer, BackgroundInfo speeds) { _layers.emplace_back(layer, speeds); }
    void AddObject(BackgroundObject& object, float speed) { _objs.emplace_back(object, speed); }

protected:
    /// Hands the speeds to the layers and objects.
    virtual void SetBg();

    std::vector<std::pair<Handle<BackgroundObject>, float>> _objs;

private:
    void Start() override { SetBg(); }

    std::vector<std::pair<Handle<BackgroundMoveLoopExtend>, BackgroundInfo>> _layers;
};

/// One whose objects may fly the battle's paths.
class BackgroundIngameWithPath : public BackgroundIngame {
public:
    explicit BackgroundIngameWithPath(std::vector<int> pathIds) : _pathId(std::move(pathIds)) {}

protected:
    void SetBg() override;
    virtual void SetPath(SceneObject& /*ship*/, float /*speed*/) {}
    void WaitNextPath(SceneObject& ship, float speed, float time);

    /// Along one of its paths, plain or mirrored, and raised by `lift`.
    Tween FlyRandomPath(SceneObject& ship, float speed, float lift = 0) const;

private:
    std::vector<int> _pathId;
};

/// Craft in the distance, which fly one path after another.
class BackgroundIngame1 : public BackgroundIngameWithPath {
public:
    using BackgroundIngameWithPath::BackgroundIngameWithPath;

private:
    void SetPath(SceneObject& ship, float speed) override;
};

/// A shower of one to three meteors every five seconds.
class BackgroundIngame3 : public BackgroundIngameWithPath {
public:
    using BackgroundIngameWithPath::BackgroundIngameWithPath;

private:
    void SetBg() override;
    void SetPath(SceneObject& ship, float speed) override;
    Routine MoveMeteor();

    Handle<BackgroundObject> _meteor;
    std::vector<Handle<BackgroundObject>> _meteors;
};

/// Which battle has which background, from assets/data/Backgrounds.json.
struct Backgrounds {
    /// One for each sector.
    std::vector<TemplateRef> _allBg;
    /// Of the boss ladder, and of the other modes.
    TemplateRef _bbBg, _originBg;

    /// Null for a level that lies in no sector.
    TemplateRef For(const GamePlayState& state) const;

    void Fields(Archive& archive) { archive("Sectors", _allBg)("BossLadder", _bbBg)("Other", _originBg); }
};

/// It stands still, so that the camera's shake moves the background with the rest of the field.
class BackgroundInGameController : public Component {
private:
    void Wake() override;
    void LoadBg();
};

/// Makes the files of Prefabs/Backgrounds/ load as templates.
void RegisterBackgroundTemplates();
