// The fixture of the bosses: the battle's pools and a boss on them, with an aircraft that only counts its hits, and a
// note of every bullet that the boss fires.
#pragma once

#include "battle/bullets/enemy_bullet.h"
#include "battle/hostiles_fixture.h"
#include "bosses/frame/boss.h"
#include "bosses/frame/boss_file.h"
#include "data/game_play_state.h"
#include "engine/core/time.h"
#include "support/fake_screens.h"

#include <map>
#include <optional>

/// A bullet as it left: where from, which way, how fast, and when.
struct Shot {
    Vec2 from, direction;
    float speed = 0, time = 0;
};

class BossTest : public HostilesTest {
protected:
    BossTest() {
        RegisterBossTemplates();
        Add<FakeScreens>();
    }

    /// As the waves bring it in wave play, already in place: tuned by its table, then by `tune`, and started.
    template <class T = Boss>
    T& Place(int number, ModePlay mode = ModePlay::Endless, const std::function<void(T&)>& tune = {}) {
        GamePlayState::Instance().ModePlay = mode;
        // By its own name, so that a boss can be tried before those numbered below it are written.
        SceneObject& object =
            EnemyPool::Instance()->Pool.Spawn(Assets::Get<Template>(BossTemplatePath(number))).Object();
        object.SetPosition({0, 3.43f});
        auto& boss = dynamic_cast<T&>(object.Get<Boss>());
        boss.TakeWaveTuning();
        if (tune)
            tune(boss);
        Step();
        return boss;
    }

    /// The same, and attacking.
    template <class T = Boss>
    T& Spawn(int number, ModePlay mode = ModePlay::Endless, const std::function<void(T&)>& tune = {}) {
        T& boss = Place<T>(number, mode, tune);
        boss.StartAttack();
        return boss;
    }

    /// Tuned by `tune`, and attacking; or, when `attack` names one, running that attack alone.
    template <class T>
    T& SpawnFor(int number, const std::function<void(T&)>& tune, int attack) {
        if (attack == 0)
            return Spawn<T>(number, ModePlay::Endless, tune);
        T& boss = Place<T>(number, ModePlay::Endless, tune);
        boss.StartRoutine(boss.RunAttack(attack));
        return boss;
    }

    /// Tuned by a record of `attacks`: wave play's, or the ladder's when it takes `shortenedBy` off each rest;
    /// attacking, or running `attack` alone when it names one.
    template <class T, class Attacks>
    T& SpawnTuned(int number, const Attacks& attacks, float rest, std::optional<float> shortenedBy, int attack) {
        const auto tune = [=](T& boss) { Assign(boss, attacks, rest, shortenedBy); };
        return SpawnFor<T>(number, tune, attack);
    }

    /// The same; but when `attack` names one, it runs alone from a clean note of shots, and `started` and `ended` say
    /// when it ran.
    template <class T, class Attacks>
    T& SpawnTimed(int number, const Attacks& attacks, float rest, std::optional<float> shortenedBy, int attack) {
        if (attack == 0)
            return SpawnTuned<T>(number, attacks, rest, shortenedBy, attack);
        const auto tune = [=](T& boss) { Assign(boss, attacks, rest, shortenedBy); };
        T& boss = Place<T>(number, ModePlay::Endless, tune);
        TakeShots();
        started = Time::Now();
        ended = -1;
        boss.StartRoutine(Timed(boss, attack, ended));
        return boss;
    }

    /// Hands a boss its attacks in a record of wave play, or, when the ladder takes some of each rest off, of the
    /// ladder.
    template <class Attacks>
    static void Assign(Boss& boss, const Attacks& attacks, float rest, std::optional<float> shortenedBy = {}) {
        if (!shortenedBy) {
            BossRecord<BossDataBase, Attacks> record;
            static_cast<Attacks&>(record) = attacks;
            record.FireRate = rest;
            boss.AssignBossData(record);
        } else {
            BossRecord<BossBattleEditDataBase, Attacks> ladder;
            static_cast<Attacks&>(ladder) = attacks;
            ladder.FireRate = rest;
            ladder.DecsRateShoot = *shortenedBy;
            boss.AssignVariableInBossBattle(ladder);
        }
    }

    /// Steps, noting the bullets that appear.
    void Play(float seconds) {
        for (int step = 0; step < int(std::lround(seconds * 60)); ++step) {
            Step();
            Collect();
        }
    }

    /// The bullets fired since the last call.
    std::vector<Shot> TakeShots() { return std::exchange(shots, {}); }

    static std::vector<float> Angles(const std::vector<Shot>& fired) {
        std::vector<float> angles;
        angles.reserve(fired.size());
        for (const Shot& shot : fired)
            angles.push_back(AngleOf(shot.direction));
        return angles;
    }

    /// When the attack that `SpawnTimed` runs alone began, and when it was over; -1 until then.
    float started = 0, ended = -1;

private:
    static Routine Timed(Boss& boss, int attack, float& ended) {
        co_await boss.RunAttack(attack);
        ended = Time::Now();
    }

    void Collect() {
        std::vector<PoolBehaviour*> live;
        EnemyBulletPool::Instance()->Pool.GetAllSpawnedAsList(live);
        std::map<const SceneObject*, Vec2> now;
        for (const PoolBehaviour* bullet : live) {
            const SceneObject& object = bullet->Object();
            now[&object] = object.Position();
            // One that has jumped was returned and fired again within the step.
            const auto before = seen.find(&object);
            if (before != seen.end() && Distance(before->second, object.Position()) < 0.5f)
                continue;
            Shot& shot = shots.emplace_back();
            shot.from = object.Position();
            shot.time = Time::Now();
            if (const auto* mover = object.Find<EnemyBulletMove>())
                shot.speed = mover->MoveSpeed;
            if (const auto* mover = object.Find<EnemyBulletMoveDirect>())
                shot.direction = mover->MoveDirect;
        }
        seen = std::move(now);
    }

    std::map<const SceneObject*, Vec2> seen;
    std::vector<Shot> shots;
};
