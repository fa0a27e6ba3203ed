/*
 * Runs the boss as a cycle of two phases linked by animation events, coroutines and the mortars'
 * deaths. CreateShield starts an animation whose event grows both mortars, and a loop fires them
 * in turn while either stands. A mortar that dies takes its collider out of the boss's Part list,
 * and the one that empties the list drops the shield and calls DoNormalAtk. That plays the throws
 * and the gifts in a random order, and _lastType tells the half that comes last to raise the
 * shield again. The attacks run on their own component, so one call stops them.
 */
#include "bosses/boss13.h"

#include "battle/bullets/patterns.h"
#include "battle/bullets/zone_bullets.h"
#include "battle/layers.h"
#include "bosses/frame/boss_file.h"
#include "bosses/frame/boss_shield.h"
#include "engine/core/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/game_define.h"
#include "player/aircraft/player_controller.h"
#include "player/weapons/bullets/bullet_move.h"
#include "player/weapons/projectile_weapons.h"

namespace {

constexpr std::string_view PortalRider = "ViewObj/Render/GiftPortal";
/// The mortar lets its bauble go this long after it starts its shot.
constexpr float ShotDelay = 0.5f;
/// What a mortar's death effect and score are those of: the crystal Snowflake's.
constexpr int GunRow = 14;

/// Owns the attack routines of a boss that must end them without ending its others.
class AttackRoutines : public Component {};

// Fails on a wrong count as well as on an empty reference, because the attacks pick their pictures
// by fixed index.
void RequireLooks(Archive& archive, std::string_view key, const std::vector<SpriteRef>& looks, std::size_t count) {
    if (looks.size() != count || std::ranges::any_of(looks, [](const SpriteRef& look) { return !look; }))
        archive.Fail(key, fmt::format("needs {} pictures", count));
}

SceneObject& AddGun(SceneObject& view, const std::string& name, Vec2 at, float radius) {
    SceneObject& gun = view.AddInactiveChild(name);
    gun.SetLocalPosition(at);
    gun.Tag = GameTag::EnemyTag;

    SceneObject& render = gun.AddChild("ViewObj").AddChild("EnemyRender");
    auto& skeleton = Depths::Boss.Place(render.Add<Skeleton>("Skeletons/Bosses/Boss13Gun", "Idle_01"), 2);
    // Taken before the scale below is set, so that the scale carries the offset along: a muzzle
    // 0.4 from the centre ends up 0.5 away. Measured afterwards, it would be scaled twice.
    render.AddChild("ShootPos").SetLocalPosition(skeleton.PartPosition("muzzle") - render.Position());
    render.SetLocalScale(1.25f);

    SceneObject& hit = gun.AddChild("Hit");
    hit.Tag = GameTag::EnemyTag;
    hit.Layer = BattleLayer::Hostile;
    hit.Add<CircleCollider>(radius);
    hit.Add<EnemyTriggerDam>().IsPart = true;

    // Below the mortar, and not turning with it.
    SceneObject& bar = gun.AddChild("HpBar", {0, -radius - 0.3f});
    Depths::Boss.Place(bar.Add<SpriteRenderer>("battle/bosses/boss13/hp_track"), 4);
    bar.Add<EnemyHpBar>();
    SceneObject& progress = bar.AddChild("Progress", {-0.25f, 0});
    Depths::Boss.Place(progress.Add<SpriteRenderer>("battle/bosses/boss13/hp_fill"), 5);
    progress.SetLocalScale({0.98f, 1});

    // Its OnAttach looks up Hit and ShootPos, so those children must exist before it is attached.
    auto& life = gun.Add<Boss13Gun>();
    life.Index = GunRow;
    life.DieEffectIndex = 2;
    return gun;
}

} // namespace

void Boss13::Boss13Atk::Fields(Archive& archive) {
    Atk::Fields(archive);
    archive("RotateSpeed", RotateSpeed);
}

void Boss13::Setup::Fields(Archive& archive) {
    archive("TimePerAtk", TimePerAtk)("GunHp", GunHp)("AtkSnowBall", AtkSnowBall)("AtkCandy", AtkCandy);
    archive("AtkAoeBall", AtkAoeBall)("AtkGift", AtkGift)("Balls", Balls)("Gifts", Gifts);
    archive("SnowBallEvent", SnowBallEvent)("CreateGunEvent", CreateGunEvent)("CandyEvent", CandyEvent);
    archive("SkillEvent", SkillEvent)("ThrowGiftLoop", ThrowGiftLoop);
    archive("GunAt", GunAt)("GunRadius", GunRadius)("ShieldAt", ShieldAt)("ShieldRadius", ShieldRadius);
    if (!archive.Reading())
        return;
    // Index 0 is the snowball and 1 and 2 are the baubles; CreateGift draws a gift from 0 to 2.
    RequireLooks(archive, "Balls", Balls, 3);
    RequireLooks(archive, "Gifts", Gifts, 3);
    if (TimePerAtk < 0 || GunHp <= 0 || GunRadius <= 0 || ShieldRadius <= 0)
        archive.Fail("Boss13 needs a TimePerAtk of 0 or more, and a GunHp, GunRadius and ShieldRadius above 0");
    // Shots from below must be able to reach the mortars past the shield.
    if (GunAt.x + GunRadius <= ShieldAt.x + ShieldRadius)
        archive.Fail("GunAt", "the mortars must stick out of the shield");
}

Boss13::Boss13(const Setup& setup)
    : GunHp(setup.GunHp), _timePerAtk(setup.TimePerAtk), _balls(setup.Balls), _gifts(setup.Gifts),
      _atkSnowBall(setup.AtkSnowBall), _atkCandy(setup.AtkCandy), _atkAoeBall(setup.AtkAoeBall),
      _atkGift(setup.AtkGift), _snowBallEvent(setup.SnowBallEvent), _createGunEvent(setup.CreateGunEvent),
      _candyEvent(setup.CandyEvent), _skillEvent(setup.SkillEvent), _throwGiftLoop(setup.ThrowGiftLoop) {}

void Boss13::Build(SceneObject& object, const BossFile<Setup>& file) {
    const Setup& setup = file.Setup;
    SceneObject& view = *object.FindChild("ViewObj");

    SceneObject& shield = view.AddInactiveChild("Shield");
    shield.Tag = GameTag::Shield;
    shield.Layer = BattleLayer::BossShield;
    shield.SetLocalPosition(setup.ShieldAt);
    shield.Add<CircleCollider>(setup.ShieldRadius);
    auto& picture = Depths::Boss.Place(shield.Add<SpriteRenderer>("battle/bosses/boss13/shield"), 6);
    // Fits the picture to the radius: one 3 units wide has a half-width of 1.5, so a radius of 1.2
    // gives a scale of 0.8.
    shield.SetLocalScale(setup.ShieldRadius / (picture.Size().x / 2));
    shield.Add<BossShield>();

    // Only the mortars are hit parts; they have no fixed places, for they stay where they stand.
    auto& life = object.Get<BossBase>();
    for (const bool right : {true, false}) {
        const Vec2 at{right ? setup.GunAt.x : -setup.GunAt.x, setup.GunAt.y};
        SceneObject& gun = AddGun(view, right ? "GunRight" : "GunLeft", at, setup.GunRadius);
        life.Part.emplace_back(gun.FindChild("Hit")->Get<EnemyTriggerDam>());
    }

    SceneObject* portal = object.FindChild(PortalRider);
    if (!portal)
        throw std::invalid_argument("Boss13 needs the attack point GiftPortal");
    for (const auto& [name, effect] : {std::pair{"GrowingPortal", "PortalGrowing"}, {"LoopPortal", "PortalOpen"}})
        portal->AddInactiveChild(name).Add<ParticleSystem>(fmt::format("Particles/Bosses/{}", effect),
                                                           Depths::Boss.layer, Depths::Boss.order + 8);
    object.Add<AttackRoutines>();
}

// Replaces authored numbers with those of the tuning table. What isn't assigned here keeps its
// Setup value, such as the pause between snowball throws and every RotateSpeed. A mortar reads
// GunHp when it grows, so a new value doesn't reach one that already stands.
void Boss13::AssignBossData(const BossDataBase& bossDatabase) {
    const auto& tuning = AttacksOf<Boss13Attacks>(bossDatabase);
    _atkGift.bulletMoveSpeed = tuning.GiftAtk.SpeedOfBullet;
    _atkGift.timePerShoot = tuning.GiftAtk.FireOfRate;
    _atkGift.bulletNum = tuning.GiftAtk.NumOfBullet;
    _atkAoeBall.bulletMoveSpeed = tuning.BallAoeAtk.SpeedOfBullet;
    _atkAoeBall.timePerShoot = tuning.BallAoeAtk.FireOfRate;
    for (Boss13Atk* thrown : {&_atkSnowBall, &_atkCandy}) {
        thrown->bulletMoveSpeed = tuning.SnowBallAndCandyAtk.SpeedOfBullet;
        thrown->bulletNum = tuning.SnowBallAndCandyAtk.NumOfBullet;
    }
    GunHp = tuning.GunHp;
}

void Boss13::Start() {
    _ballBullet = Bullet("Ball");
    _candyBullet = Bullet("Candy");
    _giftBullet = Bullet("Gift");
    _leftHand = Point("LeftHand");
    _rightHand = Point("RightHand");
    _giftPortal = Point("GiftPortal");
    PlayOnce(0, AppearAnim);
}

void Boss13::Wake() {
    Boss::Wake();
    if (Anim) {
        Anim->OnEvent.Add(this, &Boss13::OnEvent);
        Anim->OnComplete.Add(this, &Boss13::OnComplete);
    }
}

// A golem that comes again starts with its shield down and its mortars to grow, whatever its last life ended in.
void Boss13::OnEnable() {
    Boss::OnEnable();
    SceneObject& view = *EnemyBase->ViewObj;
    Shield = view.FindChild("Shield")->Get<BossShield>();
    _rightGun = view.FindChild("GunRight")->Get<Boss13Gun>();
    _leftGun = view.FindChild("GunLeft")->Get<Boss13Gun>();
    attacks = Object().Get<AttackRoutines>();
    Shield->Object().SetActive(false);
    EnemyBase->ShieldProtected = false;
    // Broken mortars have taken themselves out of this list, so it is rebuilt for the new life.
    // Both are listed while still down, because an empty list means that both are broken, and
    // RunAttack waits for just that.
    EnemyBase->Part.clear();
    for (Boss13Gun* gun : {&*_rightGun, &*_leftGun}) {
        gun->Reset();
        EnemyBase->Part.emplace_back(gun->HitPart());
    }
    for (const char* name : {"GrowingPortal", "LoopPortal"})
        Object().FindChild(PortalRider)->FindChild(name)->SetActive(false);
    _growingPortal = Object().FindChild(PortalRider)->FindChild("GrowingPortal");
    _loopPortal = Object().FindChild(PortalRider)->FindChild("LoopPortal");
    _lastType = AtkType::ThrowBallAndCandy;
    staged = giftsRunning = false;
}

void Boss13::StartAttack() {
    EnemyBase->NoDam = false;
    IsAttacking = true;
    CreateShield();
}

void Boss13::StartAttackRoutine(Routine routine) {
    attacks->StartRoutine(std::move(routine));
}

void Boss13::SetAttack(std::string_view animation, AtkType newKind, int track, bool loop) {
    if (Anim)
        Anim->Play(track, animation, loop);
    kind = newKind;
}

// The animation's event calls RespawnGun partway through, so the mortars are still down when the
// loop starts; it idles until they stand.
void Boss13::CreateShield() {
    SetAttack(Attack2Anim, AtkType::ShootBall, 0, false);
    Shield->DoAppear();
    StartAttackRoutine(LoopThrowAoeBall());
}

// Called by the mortar that falls last. The stop ends the firing loop and any shot still waiting
// out its delay, and must come before the new routine starts, or it would end that one too.
void Boss13::DoNormalAtk() {
    attacks->StopAllRoutines();
    if (!staged)
        StartAttackRoutine(SetNormalAttack());
}

void Boss13::RespawnGun() {
    _rightGun->Reborn();
    _leftGun->Reborn();
    // Rockets that were homing on the broken mortars look for the new ones.
    const Handle<PlayerController>& player = PlayerController::Instance;
    // With no player, or with an aircraft whose weapon is of another type, this is null and there
    // is nothing to retarget.
    if (auto* launcher = player ? dynamic_cast<Player4Attack*>(player->CurPlayer.Get()) : nullptr)
        for (const Handle<PlayerRocket>& rocket : launcher->Rockets)
            if (rocket)
                rocket->ResetTarget();
}

void Boss13::OnEvent(const std::string& event) {
    if (event == _snowBallEvent)
        CreateSnowBall();
    else if (event == _candyEvent)
        CreateCandy();
    else if (event == _createGunEvent)
        RespawnGun();
    else if (event == _skillEvent)
        _growingPortal->SetActive(true);
}

void Boss13::OnComplete(const std::string& /*animation*/, int /*track*/) {
    // Reacts only while the gift opening is on track 0. The loop set below replaces it there, so
    // later completions don't start a second rain of gifts.
    if (!Anim || Anim->Current(0) != Attack3Anim)
        return;
    SetAttack(_throwGiftLoop, AtkType::Skill, 0, true);
    _growingPortal->SetActive(false);
    _loopPortal->SetActive(true);
    StartAttackRoutine(LoopThrowGift());
}

// Fires at the aircraft and hands the bullet back, so that callers can still change its look,
// course or burst. The template must hold a BossZone12Bullet, since the cast to a reference throws
// on any other type.
BossZone12Bullet& Boss13::TargetAtkBullet(Vec2 from, const TemplateRef& bullet, const Boss13Atk& attack) const {
    auto& ball = dynamic_cast<BossZone12Bullet&>(Fire(bullet, from, TowardsAircraft(from), attack.bulletMoveSpeed));
    ball.RotateSpeed = attack.RotateSpeed;
    return ball;
}

void Boss13::CreateSnowBall() {
    TargetAtkBullet(_leftHand->Position(), _ballBullet, _atkSnowBall).SetLook(_balls.at(0));
}

void Boss13::CreateCandy() {
    TargetAtkBullet(_rightHand->Position(), _candyBullet, _atkCandy);
}

// Gifts fall where they will, not at the aircraft: from 120 to 61 degrees below the horizontal.
void Boss13::CreateGift() {
    BossZone12Bullet& gift = TargetAtkBullet(_giftPortal->Position(), _giftBullet, _atkGift);
    // Replaces the aim at the aircraft that TargetAtkBullet has just given it.
    gift.SetDirect(float(Random::Range(-120, -60)));
    gift.SetLook(_gifts.at(Random::Range(0, 3)));
}

bool Boss13::GunsDown() const {
    return !_rightGun->Object().ActiveSelf() && !_leftGun->Object().ActiveSelf();
}

// While both mortars are down, as they are until they have grown, it looks again on the next frame.
Routine Boss13::LoopThrowAoeBall() {
    for (;;) {
        // The wait for a frame is what lets the loop suspend: ThrowAoeBall returns at once while
        // both are down, and calling it here instead would spin without end.
        if (GunsDown())
            co_await NextFrame();
        else
            co_await ThrowAoeBall();
    }
}

// One round, right then left. With a timePerShoot of 1 and a pause of 1.5, the mortars start their
// shots at 0 and 1 seconds and the next round begins at 3.5. A broken mortar fires nothing, but
// its wait stays, so the other one doesn't speed up.
Routine Boss13::ThrowAoeBall() {
    if (GunsDown())
        co_return;
    SetAttack(IdleAnim, AtkType::ShootBall, 0, true);
    StartAttackRoutine(CreateAoeBall(*_rightGun));
    co_await Seconds(_atkAoeBall.timePerShoot);
    StartAttackRoutine(CreateAoeBall(*_leftGun));
    co_await Seconds(_atkAoeBall.timePerShoot);
    co_await Seconds(_timePerAtk);
}

// A bauble that bursts somewhere between four and six and a half units along its way.
Routine Boss13::CreateAoeBall(Boss13Gun& gun) {
    // Checked only before the delay. A mortar that breaks within that half second still releases
    // its bauble, unless it was the last one, for then DoNormalAtk stops this routine.
    if (!gun.Object().ActiveSelf())
        co_return;
    gun.Shoot();
    const Handle<Boss13Gun> mortar = gun;
    co_await Seconds(ShotDelay);
    BossZone12Bullet& ball = TargetAtkBullet(mortar->ShootPos->Position(), _ballBullet, _atkAoeBall);
    ball.IsAoe = true;
    ball.AliveTime = Random::Range(4.f, 6.5f);
    // The upper bound is exclusive, so this draws 1 or 2 and never the snowball at 0.
    ball.SetLook(_balls.at(Random::Range(1, 3)));
}

Routine Boss13::SetNormalAttack() {
    // Passes the current kind back in, so only the animation changes.
    SetAttack(IdleAnim, kind, 0, true);
    // An even draw between the two orders. _lastType names the half that will end the phase and is
    // set before the first wait, since both halves read it when they finish: Skill means throws
    // then gifts, ThrowBallAndCandy means gifts then throws.
    if (Random::Range(0, 2) == 1) {
        _lastType = AtkType::Skill;
        co_await ThrowSnowBallAndCandy();
        co_await PrepareThrowGift();
    } else {
        _lastType = AtkType::ThrowBallAndCandy;
        co_await PrepareThrowGift();
    }
}

// The throw starts over once more than it throws, so that the last throw is cut short by whatever comes next.
Routine Boss13::ThrowSnowBallAndCandy() {
    co_await Seconds(_timePerAtk);
    // With a bulletNum of 3 the animation starts four times, with three waits between. The bullets
    // themselves come from its events, through OnEvent.
    for (int i = 0; i <= _atkSnowBall.bulletNum; ++i) {
        SetAttack(Attack1Anim, AtkType::ThrowBallAndCandy, 0, true);
        if (i < _atkSnowBall.bulletNum)
            co_await Seconds(_atkSnowBall.timePerShoot);
    }
    if (_lastType == AtkType::ThrowBallAndCandy && !staged)
        CreateShield();
}

Routine Boss13::PrepareThrowGift() {
    // Raised before the pause, because RunAttack waits for it to fall again as soon as it has
    // started this routine.
    giftsRunning = true;
    co_await Seconds(_timePerAtk);
    // The routine ends here. OnComplete picks up the chain when this animation ends and starts
    // LoopThrowGift.
    SetAttack(Attack3Anim, AtkType::Skill, 0, false);
}

Routine Boss13::LoopThrowGift() {
    // There is a wait after the last gift too: 5 gifts at 0.4 seconds keep the portal open for 2
    // seconds.
    for (int gift = 0; gift < _atkGift.bulletNum; ++gift) {
        CreateGift();
        co_await Seconds(_atkGift.timePerShoot);
    }
    _loopPortal->SetActive(false);
    giftsRunning = false;
    if (staged)
        co_return;
    if (_lastType == AtkType::Skill)
        CreateShield();
    else
        co_await ThrowSnowBallAndCandy();
}

Routine Boss13::RunAttack(int number) {
    // Stays set until the next OnEnable. It keeps the ends of the phases from leading on to
    // another one.
    staged = true;
    attacks->StopAllRoutines();
    switch (number) {
    case 1:
        CreateShield();
        co_await Until([this] { return EnemyBase->Part.empty(); });
        break;
    case 2:
        _lastType = AtkType::Skill;
        co_await ThrowSnowBallAndCandy();
        break;
    default:
        StartAttackRoutine(PrepareThrowGift());
        co_await Until([this] { return !giftsRunning; });
        break;
    }
}

// The boss's OnEnable calls Reset and HitPart before the mortar has first woken, so these can't
// wait for Wake.
void Boss13Gun::OnAttach() {
    hit = Object().FindChild("Hit")->Get<EnemyTriggerDam>();
    ShootPos = Object().FindChild("ViewObj/EnemyRender/ShootPos");
}

void Boss13Gun::Wake() {
    Enemy::Wake();
    _boss13 = Object().FindInParents<Boss13>();
    Anim = Render;
    if (IsHasHpBar)
        HpBar = Object().FindInChildren<EnemyHpBar>();
}

void Boss13Gun::Start() {
    CurHp = Hp = _boss13->GunHp;
    if (Anim)
        Anim->OnComplete.Add(this, &Boss13Gun::OnComplete);
}

void Boss13Gun::Update() {
    // An aircraft straight below lies at -90 degrees, which leaves the picture unrotated.
    if (IsRotate)
        RenderTran->SetRotation(Aimed(Position()) + 90);
}

void Boss13Gun::Shoot() {
    if (Anim)
        Anim->PlayOnce(0, "Attack_01");
}

void Boss13Gun::OnComplete(const std::string& /*animation*/, int /*track*/) {
    // Returns to idle after a shot and after growing. The check keeps the idle loop from being
    // restarted each time it comes round.
    if (Anim && Anim->Current(0) != "Idle_01")
        Anim->PlayLoop(0, "Idle_01");
}

// The boss's own list, by reference, so that what a mortar adds or removes is seen by the boss and
// by the other mortar.
std::vector<Handle<EnemyTriggerDam>>& Boss13Gun::Parts() const {
    return _boss13->EnemyBase->Part;
}

// It takes every hit, shield or not, and dies at the first one after its HP ran out.
void Boss13Gun::TakeDamage(float dam, bool /*isIgnoreNoDamage*/) {
    // Zero still counts as standing. With 40 HP and hits of 15, CurHp goes to 25, 10 and -5, and
    // the fourth hit, whatever its damage, breaks the mortar.
    if (CurHp >= 0) {
        CurHp -= dam;
        OnEnemyHitDam.Raise();
        if (HpBar)
            HpBar->SetHpProgress();
        return;
    }
    Object().SetActive(false);
    SpawnDieEffect();
    std::erase_if(Parts(), [&](const Handle<EnemyTriggerDam>& part) { return part.Get() == hit.Get(); });
    // Whichever mortar falls second finds the list empty, so the phase ends once and the order of
    // their deaths doesn't matter.
    if (Parts().empty()) {
        _boss13->Shield->DoDisappear();
        _boss13->DoNormalAtk();
    }
}

void Boss13Gun::Reborn() {
    // It wakes as it first grows, and only then knows its parts.
    Object().SetActive(true);
    RenderTran->SetLocalRotation(0);
    if (Anim)
        Anim->PlayOnce(0, "animation");
    CurHp = Hp = _boss13->GunHp;
    if (HpBar)
        HpBar->ResetProgress();
    // At the first growth after a Reset the boss has already listed this collider, so only the
    // flag is raised. Later growths follow a death that removed it, and add it again; the search
    // prevents a double entry if the mortar still stands.
    const bool listed = std::ranges::any_of(Parts(), [&](const auto& part) { return part.Get() == hit.Get(); });
    if (_canAddTriggerDam && !listed)
        Parts().emplace_back(*hit);
    else
        _canAddTriggerDam = true;
}

void Boss13Gun::Reset() {
    // The boss's death hands its parts back to its view; this one's belongs to the mortar.
    SceneObject& collider = hit->Object();
    collider.SetParent(&Object());
    collider.SetLocalPosition({});
    collider.SetActive(true);
    // Comes after the collider is switched back on: the mortar hides it while down, and it shows
    // again with the mortar in Reborn.
    Object().SetActive(false);
    _canAddTriggerDam = false;
}
