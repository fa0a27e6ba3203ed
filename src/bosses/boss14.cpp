#include "bosses/boss14.h"

#include "battle/bullets/patterns.h"
#include "battle/camera_service.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/layers.h"
#include "battle/waves/path_manager.h"
#include "bosses/frame/boss_file.h"
#include "data/levels/libraries.h"
#include "data/tables/enemies_data.h"
#include "engine/animation/part_follower.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/game_define.h"

namespace {

constexpr const char* CrushOpenAnim = "Attack_02_Open";
/// Where its view dives to, down at the aircraft's end of the field, and where it hides while its wraiths fight, out of
/// sight above.
constexpr float CrushY = -8.05f, SummonY = 8.05f;
/// Its claws and wraiths have rows of the enemy table after the bosses'.
constexpr int ArmRow = EnemiesData::WaveEnemyCount + 14, MinionRow = EnemiesData::WaveEnemyCount + 15;
constexpr const char* MinionPath = "Prefabs/Minions/Boss14Minion";
constexpr const char* Sheet = "battle/bosses/boss14/";

const char* ArmName(Boss14Arm::Side side) {
    return side == Boss14Arm::Side::Right ? "ArmRight" : "ArmLeft";
}

const char* ArmPart(Boss14Arm::Side side) {
    return side == Boss14Arm::Side::Right ? "right" : "left";
}

/// The parts of the skeleton that a claw is drawn with.
std::vector<std::string> ArmParts(Boss14Arm::Side side) {
    const std::string suffix = ArmPart(side);
    return {"arm_" + suffix, "forearm_" + suffix, "claw_" + suffix, "pincer_" + suffix};
}

/// The small bar under a claw: a track, and a fill that shrinks towards its left end.
void AddHpBar(SceneObject& arm) {
    constexpr float Below = -0.78f, FillStart = -48.f / 180;
    SceneObject& bar = arm.AddChild("HpBar", {0, Below});
    Depths::Boss.Place(bar.Add<SpriteRenderer>(std::string(Sheet) + "arm_bar"), 20);
    SceneObject& progress = bar.AddChild("Progress", {FillStart, 0});
    Depths::Boss.Place(progress.Add<SpriteRenderer>(std::string(Sheet) + "arm_bar_fill"), 21);
    bar.Add<EnemyHpBar>();
}

void AddHitCircle(SceneObject& view, float radius) {
    view.Tag = GameTag::EnemyTag;
    view.Layer = BattleLayer::Hostile;
    view.Add<CircleCollider>(radius);
    view.Add<EnemyTriggerDam>();
}

void BuildMinion(SceneObject& object) {
    constexpr float Radius = 0.3f;
    auto& minion = object.Add<EnemyBoss14Minion>();
    minion.Index = MinionRow;
    minion.DieEffectIndex = 1;
    SceneObject& view = object.AddChild("ViewObj");
    AddHitCircle(view, Radius);
    SceneObject& body = view.AddChild("EnemyRender");
    // A little larger than drawn, so that it holds its own against the sky.
    body.SetLocalScale(1.15f);
    Depths::Enemy.Place(body.Add<Skeleton>("Skeletons/Bosses/Boss14Minion", "Idle"));
}

} // namespace

// The arms

void Boss14Arm::Wake() {
    Enemy::Wake();
    _boss14 = Object().FindInParents<Boss14>();
    HpBar = Object().FindInChildren<EnemyHpBar>();
    OnEnemyHitDam.Add(this, &Boss14Arm::OnHit);
}

// A kill clears the listeners, so each life of the claw listens again.
void Boss14Arm::OnEnable() {
    Enemy::OnEnable();
    // It may have died in the middle of a flash.
    if (_boss14 && _boss14->Anim)
        for (const std::string& part : ArmParts(_side))
            _boss14->Anim->SetPartFlash(part, 0);
    NoDam = false;
    AddOnKilledListener({this, &Boss14Arm::OnKilled});
}

void Boss14Arm::SetHp(float hp) {
    CurHp = Hp = hp;
    NoDam = false;
}

void Boss14Arm::Revive(float hp) {
    if (!Object().ActiveSelf())
        Object().SetActive(true);
    SetHp(hp);
    if (HpBar)
        HpBar->ResetProgress();
}

void Boss14Arm::Die(bool isBossBattle, bool /*isInPool*/) {
    Enemy::Die(isBossBattle, false);
}

void Boss14Arm::OnKilled() {
    Boss14& boss = *_boss14;
    boss.SetArmStt(_side == Side::Left ? Boss14::Status::R : Boss14::Status::L);
    if (++boss.ArmDown > 1) {
        boss.SetArmStt(Boss14::Status::None);
        boss.IsSummon = true;
    }
}

void Boss14Arm::OnHit() {
    if (!flash.Running())
        flash = StartRoutine(FlashParts());
}

// The claw has no skeleton of its own, so the boss's parts that draw it flash.
Routine Boss14Arm::FlashParts() {
    Skeleton* skeleton = _boss14->Anim.Get();
    if (!skeleton)
        co_return;
    for (const float flash : {0.55f, 0.35f, 0.f}) {
        for (const std::string& part : ArmParts(_side))
            skeleton->SetPartFlash(part, flash);
        co_await Seconds(0.03f);
    }
}

// The wraiths

void EnemyBoss14Minion::OnEnable() {
    Enemy::OnEnable();
    AddOnKilledListener({this, &EnemyBoss14Minion::OnKilled});
}

void EnemyBoss14Minion::Summoned(Boss14& boss, float hp) {
    Hp = CurHp = hp;
    if (!_boss)
        _boss = boss;
    _isSummoning = true;
    NoDam = false;
}

void EnemyBoss14Minion::OnKilled() {
    if (_isSummoning && _boss)
        _boss->KilledSummon(Object());
}

// The boss

void Boss14::Setup::Fields(Archive& archive) {
    PathIndexes paths{ArrPathIndex};
    archive("TimePerAtk", TimePerAtk)("SpikeOpen", SpikeOpen)("SpikeSpeed", SpikeSpeed)("SpikeNum", SpikeNum);
    archive("ArmHp", ArmHp)("Minion", Minion)("ArrPathIndex", paths)("MinionSpeed", MinionSpeed);
    archive("MinionNum", MinionNum)("MinionHp", MinionHp)("HpRateToSummon", HpRateToSummon);
    ArrPathIndex = paths.Indexes;
    if (!archive.Reading())
        return;
    // Each of these would hold the fight for ever, or end it at once.
    if (SpikeNum < 1 || MinionNum < 1)
        archive.Fail("SpikeNum and MinionNum must be at least 1");
    if (SpikeSpeed <= 0 || MinionSpeed <= 0 || ArmHp <= 0 || MinionHp <= 0 || TimePerAtk < 0)
        archive.Fail("speeds and HP must be above 0, and TimePerAtk not below it");
    if (ArrPathIndex.empty())
        archive.Fail("ArrPathIndex", "a wraith needs a path to fly");
    if (!Minion)
        archive.Fail("Minion", "expected the template of a wraith");
    for (std::size_t i = 0; i < HpRateToSummon.size(); ++i)
        if (HpRateToSummon[i] <= 0 || HpRateToSummon[i] >= 1 || (i > 0 && HpRateToSummon[i] >= HpRateToSummon[i - 1]))
            archive.Fail("HpRateToSummon", "expected shares between 0 and 1, highest first");
}

void Boss14::RegisterMinion() {
    Template::Register(MinionPath, BuildMinion);
}

void Boss14::Build(SceneObject& object, const BossFile<Setup>& /*file*/) {
    SceneObject& view = *object.FindChild("ViewObj");
    Skeleton& skeleton = *view.FindInChildren<Skeleton>();
    for (const Boss14Arm::Side side : {Boss14Arm::Side::Right, Boss14Arm::Side::Left}) {
        constexpr float ArmRadius = 0.42f;
        SceneObject& arm = skeleton.Object().AddChild(ArmName(side));
        arm.SetPosition(skeleton.PartPosition(std::string("hit_arm_") + ArmPart(side)));
        arm.Add<PartFollower>(std::string("hit_arm_") + ArmPart(side), PartFollower::Follow::Position);
        auto& life = arm.Add<Boss14Arm>(side);
        life.Index = ArmRow;
        life.DieEffectIndex = 1;
        life.IsShakeAfterDead = true;
        SceneObject& armView = arm.AddChild("ViewObj");
        AddHitCircle(armView, ArmRadius);
        armView.AddChild("EnemyRender");
        AddHpBar(arm);
    }
    // The tail and its stinger hang below the body, so shots from below reach them first; it is tucked in a dive.
    SceneObject& tail = view.AddChild("Tail");
    tail.Tag = GameTag::EnemyTag;
    tail.Layer = BattleLayer::Hostile;
    tail.Add<BoxCollider>(Vec2{0.34f, 0.95f}, Vec2{0, -0.86f});
    tail.Add<EnemyTriggerDam>();
}

void Boss14::Wake() {
    Boss::Wake();
    EnemyBase->OnEnemyHitDam.Add(this, &Boss14::CheckHpForSummon);
    SceneObject& render = Anim->Object();
    _rightArm = render.FindChild(ArmName(Boss14Arm::Side::Right))->Get<Boss14Arm>();
    _leftArm = render.FindChild(ArmName(Boss14Arm::Side::Left))->Get<Boss14Arm>();
    _tailCollide = EnemyBase->ViewObj->FindChild("Tail")->Get<BoxCollider>();
}

// Each spawn starts the fight afresh: a boss that comes again has nothing left of its last fight.
void Boss14::OnEnable() {
    Boss::OnEnable();
    _spikeCount = 0;
    ArmDown = 0;
    IsSummon = false;
    _isSummonByHp = false;
    _summonTimeByHp = 0;
    _aliveMinions.clear();
    _spawnedMinions = 0;
    EnemyBase->ShieldProtected = false;
    _startPos = EnemyBase->ViewObj->LocalPosition();
    _tailCollide->SetEnabled(true);
    SetArms();
    SetArmStt(Status::All);
}

void Boss14::Start() {
    _ass = Point("Spike");
    _spikeBullet = Bullet("Spike");
    OnAtkEvent();
    OnAniComplete();
    SetAtk(AppearAnim, true);
}

void Boss14::OnAtkEvent() {
    Anim->OnEvent.Add(this, &Boss14::AnimationStateOnEvent);
}

void Boss14::OnAniComplete() {
    Anim->OnComplete.Add(this, &Boss14::AnimationState_Complete);
}

void Boss14::StartAttack() {
    EnemyBase->NoDam = false;
    IsAttacking = true;
    _startPos = EnemyBase->ViewObj->LocalPosition();
    StartRoutine(PrepareSpike());
}

// Its dive always follows the end of a spike series, and the last spikes of a series give the warning that the dive's
// start can't: a player counts them, leaves its column and comes back once it is home.
bool Boss14::Crushing() const {
    constexpr int LastSpikes = 2;
    if (!IsAttacking || !Anim)
        return false;
    const std::string_view shown = Anim->Current(0);
    const float belowHome = _startPos.y - EnemyBase->ViewObj->LocalPosition().y;
    if (belowHome > 0.01f)
        return true;
    if (shown == Attack1Anim)
        return _spikeCount > setup.SpikeNum - LastSpikes;
    // Its pause before the dive, the dive and the slam; the same pause on its way down from a summon is harmless.
    return belowHome > -0.01f && (shown == IdleAnim || shown == CrushOpenAnim || shown == Attack2Anim);
}

// Each enters its phase, and the chain goes on from there.
Routine Boss14::RunAttack(int number) {
    if (number == 1)
        SetAtk(setup.SpikeOpen, false);
    else if (number == 2)
        StartRoutine(DoCrush());
    else
        DoSummon();
    for (;;)
        co_await Seconds(60);
}

void Boss14::SetAtk(std::string_view animation, bool loop) const {
    if (Anim)
        Anim->Play(0, animation, loop);
}

Routine Boss14::PrepareSpike() {
    co_await Seconds(setup.TimePerAtk);
    SetAtk(setup.SpikeOpen, false);
}

void Boss14::AnimationStateOnEvent(const std::string& /*event*/) {
    if (Anim->Current(0) == Attack1Anim) {
        CreateSpike();
        ++_spikeCount;
    }
}

void Boss14::AnimationState_Complete(const std::string& animation, int track) {
    if (track != 0)
        return;
    if (animation == setup.SpikeOpen) {
        SetAtk(Attack1Anim, true);
    } else if (animation == Attack1Anim) {
        // A series never ends inside a loop.
        if (_spikeCount < setup.SpikeNum)
            return;
        _spikeCount = 0;
        if (IsSummon)
            DoSummon();
        else
            StartRoutine(DoCrush());
    } else if (animation == Attack2Anim) {
        StartRoutine(TurnBack());
    } else if (animation == Attack3Anim) {
        StartRoutine(SummonMinion());
    }
}

void Boss14::CreateSpike() {
    const Vec2 from = _ass->Position();
    Fire(_spikeBullet, from, TowardsAircraft(from), setup.SpikeSpeed);
}

Routine Boss14::DoCrush() {
    SetAtk(IdleAnim, false);
    co_await Seconds(0.25f);
    SetAtk(CrushOpenAnim, false);
    Tween::LocalMoveY(*EnemyBase->ViewObj, CrushY, 0.375f).Ease(Ease::OutQuad);
    co_await Seconds(0.25f);
    SetAtk(Attack2Anim, false);
    _tailCollide->SetEnabled(false);
    // The claws slam shut at the bottom of the dive.
    CameraService::Instance().ShakeCamera(0.3f, 0.4f);
}

Routine Boss14::TurnBack() {
    SetAtk(IdleAnim, false);
    Tween::LocalMove(*EnemyBase->ViewObj, _startPos, 0.75f).Ease(Ease::OutQuad);
    co_await Seconds(0.75f);
    _tailCollide->SetEnabled(true);
    if (IsSummon)
        DoSummon();
    else
        SetAtk(setup.SpikeOpen, false);
}

void Boss14::DoSummon() {
    SetAtk(Attack3Anim, false);
    Tween::LocalMoveY(*EnemyBase->ViewObj, SummonY, 0.75f).Ease(Ease::InOutQuad);
    EnemyBase->ShieldProtected = true;
    _spawnedMinions = 0;
}

Routine Boss14::SummonMinion() {
    for (int i = 0; i < setup.MinionNum; ++i) {
        CreateMinion();
        co_await Seconds(0.25f);
    }
}

void Boss14::CreateMinion() {
    SceneObject& minion = EnemyPool::Instance()->Pool.Spawn(setup.Minion).Object();
    const float flip = Random::Range(0.f, 1.f);
    const int path = setup.ArrPathIndex.at(Random::Range(0, int(setup.ArrPathIndex.size())));
    const PathManager::Points& points = PathManager::Instance()->Paths.at(path);
    FlyPath(minion, flip > 0.5f ? points.FlipXPositions : points.Positions, setup.MinionSpeed).Loops(Forever);
    minion.Get<EnemyBoss14Minion>().Summoned(*this, setup.MinionHp);
    _aliveMinions.emplace_back(minion);
    ++_spawnedMinions;
}

void Boss14::CheckHpForSummon() {
    const std::vector<float>& rates = setup.HpRateToSummon;
    if (_summonTimeByHp < int(rates.size()) && rates[_summonTimeByHp] > EnemyBase->CurHp / EnemyBase->Hp) {
        IsSummon = true;
        _isSummonByHp = true;
        ++_summonTimeByHp;
    }
}

void Boss14::KilledSummon(SceneObject& minion) {
    // A wraith of an earlier summon, or of an earlier life of this boss, ends nothing.
    const auto found =
        std::ranges::find_if(_aliveMinions, [&](const Handle<SceneObject>& alive) { return alive.Get() == &minion; });
    if (found == _aliveMinions.end())
        return;
    _aliveMinions.erase(found);
    if (!_aliveMinions.empty() || _spawnedMinions < setup.MinionNum)
        return;
    EnemyBase->ShieldProtected = false;
    // A summon for HP comes twice: the return leads straight into the second.
    if (_isSummonByHp)
        _isSummonByHp = false;
    else
        IsSummon = false;
    ReviveArms();
    SetArmStt(_armStt);
    StartRoutine(TurnBack());
}

void Boss14::SetArmStt(Status status) {
    _armStt = status;
    static constexpr const char* Skins[] = {"Skin_All", "Skin_R", "Skin_L", "Skin"};
    if (Anim)
        Anim->SetSkin(Skins[int(status)]);
}

void Boss14::SetArms() {
    _rightArm->Revive(setup.ArmHp);
    _leftArm->Revive(setup.ArmHp);
}

void Boss14::ReviveArms() {
    _armStt = Status::All;
    ArmDown = 0;
    _rightArm->Revive(setup.ArmHp);
    _leftArm->Revive(setup.ArmHp);
}
