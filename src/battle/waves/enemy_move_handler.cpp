/*
 * Gives the living enemies of an arrived formation their endless idle motion, chosen by the wave's
 * `IdleType`. Types before `Around` in the enum get one tween that swings there and back, and the
 * others a looping sequence of several legs. Only the sequences are remembered, here and in the
 * enemy's `MySequence`, so `Stop` leaves the swings running. A game stop calls `Stop` too.
 */
#include "battle/waves/enemy_move_handler.h"

#include "battle/enemies/life/enemy_base.h"
#include "engine/render/camera.h"
#include "framework/events/game_event.h"
#include "framework/utilities/game_helper.h"

namespace Brantle {
namespace {

/// Within the scene's bounds, and below the score and the pause button along the top: the bounds reach up to the
/// top edge, where the pause button would hide an enemy idling from a top corner.
Vec2 RandomSpotNear(Vec2 position, Vec2 smallSceneSize) {
    constexpr float Top = 0.9f;
    // With a half height of 5 the spot's y stays between -5 and 4.1.
    const float top = std::min(smallSceneSize.y, Camera::HalfSize().y - Top);
    return {std::clamp(position.x + Random::Range(-1.0f, 1.0f), -smallSceneSize.x, smallSceneSize.x),
            std::clamp(position.y + Random::Range(-1.0f, 1.0f), -smallSceneSize.y, top)};
}

} // namespace

void EnemyMoveHandler::OnAwake() {
    const Vec2 half = Camera::HalfSize();
    const float aspect = half.x / half.y;
    smallSceneSize = {half.y / aspect, half.y};
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, &EnemyMoveHandler::Stop);
}

void EnemyMoveHandler::SetMoveEnd(const std::vector<Handle<SceneObject>>& enemies, const WaveData& wave) {
    std::vector<Vec2> positions;
    positions.reserve(enemies.size());
    // An empty handle still takes a slot, so that an index means the same enemy in both lists.
    for (const Handle<SceneObject>& enemy : enemies)
        positions.push_back(enemy ? enemy->Position() : Vec2{});
    if (wave.IdleType == IdleType::RandomSwitch)
        GameHelper::Shuffle(positions);

    for (int place = 0, count = int(enemies.size()); place < count; ++place) {
        if (!enemies[place])
            continue;
        SceneObject& enemy = *enemies[place];
        // Depends on the order of the enum: where a new idle type is inserted decides which of the
        // two methods gets it. Partners are paired from the ends: of five enemies, place 0 heads
        // for the spot of place 4, and place 2 for its own.
        if (wave.IdleType < IdleType::Around)
            Swing(enemy, wave, place, positions[count - 1 - place]).Ease(Ease::Linear).Loops(Forever, Loop::Yoyo);
        else
            enemy.Get<EnemyBase>().MySequence = sequences.emplace_back(Round(enemy, wave));
    }
}

// The way there. The caller makes it come back, for ever.
Tween EnemyMoveHandler::Swing(SceneObject& enemy, const WaveData& wave, int place, Vec2 partner) const {
    const float time = wave.TimeMove;
    const Vec2 position = enemy.Position();
    switch (wave.IdleType) {
    case IdleType::StayAndJump:
        return Tween::MoveY(enemy, -0.5f, time).Relative();
    case IdleType::TwoPartX:
        // The halves part from x = 0; an enemy exactly on it goes left.
        return Tween::MoveX(enemy, position.x > 0 ? 0.5f : -0.5f, time).Relative();
    case IdleType::TwoPartY:
        return Tween::MoveY(enemy, position.y > Position().y ? 0.5f : -0.5f, time).Relative();
    case IdleType::WaveJump:
        // Each place starts 0.2 later than the one before, so place 3 dips 0.6 after place 0.
        return Tween::MoveY(enemy, -0.5f, time).Relative().Delay(0.2f * float(place));
    case IdleType::Random: {
        const Vec2 spot = RandomSpotNear(position, smallSceneSize);
        return Tween::Move(enemy, spot, Random::Range(time, 2 * time));
    }
    case IdleType::Switch:
    case IdleType::RandomSwitch:
        return Tween::Move(enemy, partner, Random::Range(time, 2 * time));
    default:
        return {};
    }
}

Tween EnemyMoveHandler::Round(SceneObject& enemy, const WaveData& wave) const {
    constexpr float MirrorY = 2.26f;
    const float time = wave.TimeMove;
    const Vec2 home = enemy.Position();
    const Sequence round(enemy);
    // A rectangle through the mirrored x and y: from a y of 3 it goes to 1.52 and back. Enemies
    // further from x = 0 wait longer first, 1.5 for an x of 1.5. Yoyo then retraces it backwards.
    if (wave.IdleType == IdleType::Around)
        return round.AppendInterval(std::abs(home.x))
            .Append(Tween::MoveX(enemy, 2 * Position().x - home.x, time))
            .Append(Tween::MoveY(enemy, 2 * MirrorY - home.y, time))
            .Append(Tween::MoveX(enemy, home.x, time))
            .Append(Tween::MoveY(enemy, home.y, time))
            .Loops(Forever, Loop::Yoyo);
    if (wave.IdleType == IdleType::MoveX)
        return round.Append(Tween::MoveX(enemy, home.x + 0.5f, time))
            .Append(Tween::MoveX(enemy, home.x - 0.5f, 2 * time))
            .Append(Tween::MoveX(enemy, home.x - 0.05f, time))
            .Loops(Forever);
    for (const float diagonal : {1.0f, 0.0f, -1.0f, 0.0f})
        round.Append(Tween::Move(enemy, home + diagonal, time));
    return round.Loops(Forever);
}

void EnemyMoveHandler::Stop() {
    for (const Tween& sequence : std::exchange(sequences, {}))
        sequence.Kill();
}

} // namespace Brantle
