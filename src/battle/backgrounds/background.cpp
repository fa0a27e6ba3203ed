/*
 * Chooses the battle's background, creates it and sets it moving. The controller waits for the
 * start of the game and instantiates the template that Backgrounds::For picks; the root of that
 * instance then hands out its stored speeds in SetBg, which derived roots extend to send their
 * flyers along paths.
 */
#include "battle/backgrounds/background.h"

#include "battle/game_config.h"
#include "battle/waves/path_manager.h"
#include "data/levels/level_data.h"
#include "data/table.h"
#include "engine/core/random.h"

TemplateRef Backgrounds::For(const GamePlayState& state) const {
    if (state.ModePlay != ModePlay::Normal)
        return state.ModePlay == ModePlay::Boss ? _bbBg : _originBg;
    const int sector = state.CurrentLevelSelect / LevelsPerSector;
    // The level itself is tested, because division rounds towards zero: with ten levels to a
    // sector, level -3 would give sector 0 and pass as valid.
    return state.CurrentLevelSelect >= 0 && HasIndex(_allBg, sector) ? _allBg[sector] : nullptr;
}

void BackgroundIngame::SetBg() {
    for (const auto& [layer, speeds] : _layers)
        layer->SetSpeed(speeds.Speed, speeds.GameSpeed);
    for (const auto& [object, speed] : _objs)
        object->SetSpeed(speed);
}

void BackgroundIngameWithPath::SetBg() {
    BackgroundIngame::SetBg();
    for (const auto& [object, speed] : _objs)
        if (object->ObjMoveType() == BackgroundObject::MoveType::Path)
            SetPath(object->Object(), speed);
}

void BackgroundIngameWithPath::WaitNextPath(SceneObject& ship, float speed, float time) {
    After(Seconds(time), [this, &ship, speed] { SetPath(ship, speed); });
}

Tween BackgroundIngameWithPath::FlyRandomPath(SceneObject& ship, float speed, float lift) const {
    RandomSource& random = Random::Cosmetic();
    // The upper bound is exclusive, so the index stays within the list. An empty list makes `at`
    // throw.
    const int index = _pathId.at(random.Range(0, int(_pathId.size())));
    const bool flipped = random.Range(0.0f, 1.0f) > 0.5f;
    return FlyPath(ship, PathManager::Instance()->Shifted(index, flipped, {0, lift}), speed);
}

void BackgroundIngame1::SetPath(SceneObject& ship, float speed) {
    // Flight and pause call each other without end: when a path is done, WaitNextPath calls
    // SetPath again after two seconds.
    FlyRandomPath(ship, speed).OnComplete(this, [this, &ship, speed] { WaitNextPath(ship, speed, 2); });
}

void BackgroundIngame3::SetBg() {
    BackgroundIngame::SetBg(); // NOLINT(bugprone-parent-virtual-call): meteors wait for their shower
    // Of several path objects the last one is kept. There must be at least one, since the handle
    // is dereferenced below; BackgroundRecord::Fields sees to that.
    for (const auto& [object, speed] : _objs)
        if (object->ObjMoveType() == BackgroundObject::MoveType::Path)
            _meteor = object;
    _meteors = {_meteor};
    _meteor->Object().SetActive(false);
    StartRoutine(MoveMeteor());
}

Routine BackgroundIngame3::MoveMeteor() {
    RandomSource& random = Random::Cosmetic();
    for (;;) {
        for (int left = random.Range(1, 4); left > 0; --left) {
            SceneObject& meteor = GameConfig::ItemPool(*_meteor->Object().Origin(), _meteors, Object()).Object();
            SetPath(meteor, _meteor->Speed() + random.Range(-0.75f, 0.75f));
        }
        // Counted from the launch of a shower, not from its end, so slow meteors may still be in
        // flight when the next ones start.
        co_await Seconds(5);
    }
}

void BackgroundIngame3::SetPath(SceneObject& ship, float speed) {
    FlyRandomPath(ship, speed, Random::Cosmetic().Range(-3.0f, 3.0f)).OnComplete(&ship, [&ship] {
        // The meteor is switched off and not destroyed, and its handle stays in _meteors.
        ship.SetActive(false);
    });
}

void BackgroundInGameController::Wake() {
    EventDispatcher::AddListener<GameEvent::OnStartGame>(this, &BackgroundInGameController::LoadBg);
}

void BackgroundInGameController::LoadBg() {
    // Cleared before the choice is made, so a level without a background leaves the holder empty.
    for (SceneObject* earlier : Object().Children())
        earlier->Destroy();
    if (const TemplateRef background = Assets::Get<Backgrounds>("Backgrounds")->For(GamePlayState::Instance()))
        background->Instantiate(&Object());
}
