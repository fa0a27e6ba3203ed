/*
 * Builds the small battle scene of the player's tests and supplies the fixture's tools. The
 * constructor registers the templates and the scene, and each Enter loads it, so BuildScene runs
 * again and points the handles at new objects. The finger is played through InputFeed, from points
 * of the world turned into pixels, and each action takes a step so that the game sees it before
 * the next. Settings for a battle therefore have to be made before Enter, Fly or FlyHoldingFire.
 */
#include "player/flight_test.h"

#include "battle/battlefield.h"
#include "battle/bullets/enemy_bullet.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/seams/boss_ladder.h"
#include "data/cards/card_data.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/canvas.h"
#include "platform/sound/sound_controller.h"
#include "player/cards/skill_bar.h"
#include "player/templates.h"
#include "player/weapons/player_attack.h"

namespace {

// Offers itself as the battle's ladder when it is attached and does nothing when the fight starts,
// so that only a test's own targets appear.
class EmptyLadder : public Component, public BossLadder {
    void OnAttach() override { Offer(this); }
    void StartGame() override {}
};

} // namespace

FlightTest::FlightTest() {
    // Placed under the persistent root, so that it outlives the scenes a test loads one after
    // another.
    Scene::PersistentRoot().AddChild("Sound").Add<SoundController>();
    RegisterBattleTemplates();
    RegisterPlayerTemplates();
    Scene::Register("Flight", [this](SceneObject& root) { BuildScene(root); });
    State().ModePlay = ModePlay::Boss;
    State().DroneIndex = State().ItemUse = -1;
}

void FlightTest::BuildScene(SceneObject& root) {
    BuildBattlefield(root);
    BuildAircraft(root);
    root.AddChild("Ladder").Add<EmptyLadder>();
    screens = root.AddChild("Screens").Add<FakeScreens>();
    // The count belongs to the fixture and isn't set back by a new scene, so it adds up over all
    // the battles of a test.
    Plane().onPlayerHitBullet.Add(&root, [this] { ++losses; });

    SceneObject& hud = Canvas::Create("Hud", 0, &root).Object();
    bombButton = AddWidget<ButtonSkill>(hud, "Bomb", Place::At(Anchor::BottomLeft, ButtonSkill::Size));
    cardButton = AddWidget<ButtonSkill>(hud, "Card", Place::At(Anchor::BottomRight, ButtonSkill::Size));
    hud.Add<SkillBar>(*bombButton, *cardButton);
}

void FlightTest::Enter() {
    Scene::Load("Flight");
    Step();
}

void FlightTest::Fly() {
    Enter();
    // Stops after 100 steps, so an entry that never ends fails the check below and doesn't hang.
    // That check leaves only this function, not the test that called it.
    for (int step = 0; step < 100 && !State().IsStarting; ++step)
        Step();
    ASSERT_TRUE(State().IsStarting);
}

void FlightTest::FlyHoldingFire() {
    Fly();
    // The weapon stops first; the shots it has already fired are then taken away.
    Plane().CurPlayer->StopAttack();
    BulletPool::Instance()->DespawnAll();
}

EnemyBase& FlightTest::PlaceEnemy(Vec2 position, float hp) {
    auto& enemy = EnemyPool::Instance()->Pool.Spawn(Assets::Get<Template>("Prefabs/Enemies/Enemy1")).Get<EnemyBase>();
    enemy.SetPosition(position);
    // Set after the spawn, since the pool may hand back an object with the values of its last use.
    enemy.CurHp = enemy.Hp = hp;
    enemy.NoDam = false;
    return enemy;
}

SceneObject& FlightTest::PlaceBullet(Vec2 position) {
    auto& bullet = EnemyBulletPool::Instance()->Pool.Spawn(Assets::Get<Template>("Prefabs/Bullets/Orb"), position);
    bullet.Get<EnemyBulletMove>().SetDirect({0, -1}, true);
    bullet.Get<EnemyBulletMove>().SetSpeed(5);
    return bullet.Object();
}

void FlightTest::Kill(int enemies) {
    for (int i = 0; i < enemies; ++i)
        PlaceEnemy({2, 4}, 1).TakeDamage(1, false);
}

void FlightTest::Equip(CardType type, std::vector<float> numerals) {
    // Looks from the most stars downwards and takes the first card of this type that the catalogue
    // holds. The given numbers go into that card, so a test doesn't depend on the catalogue's own.
    for (int star = CardStarCount; star > 0; --star)
        if (const int index = CardData::Instance()->CardIndex(type, StarType(star)); index >= 0)
            return Player().SetCard(PlayerCard(index, 0, 0, std::move(numerals)));
    FAIL() << "the catalogue has no such card";
}

void FlightTest::Press(Vec2 point) {
    InputFeed::PointerDown(0, Screen::ToPixel(point));
    Step();
}

void FlightTest::Drag(Vec2 point) {
    InputFeed::PointerMove(0, Screen::ToPixel(point));
    Step();
}

void FlightTest::Lift() {
    // Lifts at the pointer's present position, which needs no conversion to pixels.
    InputFeed::PointerUp(0, Input::PointerPosition());
    Step();
}

void FlightTest::Tap(const Component& widget) {
    Press(widget.Position());
    Lift();
}
