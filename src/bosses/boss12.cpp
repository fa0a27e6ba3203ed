#include "bosses/boss12.h"

#include "battle/bullets/patterns.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/layers.h"
#include "bosses/frame/boss_file.h"
#include "data/game_play_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"

namespace {

constexpr std::string_view ChargeRider = "ViewObj/Render/TwoHands";
/// Whatever the beams' own length, the next choice comes this long after they start.
constexpr float LaserTime = 4.5f;

} // namespace

void Boss12::Setup::Fields(Archive& archive) {
    archive("TimePerAttack", TimePerAttack)("TargetAtk", TargetAtk)("NormalAtk", NormalAtk);
    archive("FireBallSpeed", FireBallSpeed)("NormalLoop", NormalLoop)("LaserLoop", LaserLoop)("Event", Event);
    if (archive.Reading() && (TimePerAttack < 0 || FireBallSpeed <= 0))
        archive.Fail("Boss12 needs a TimePerAttack of 0 or more and a FireBallSpeed above 0");
}

Boss12::Boss12(const Setup& setup)
    : _timePerAttack(setup.TimePerAttack), _targetAtk(setup.TargetAtk), _normalAtk(setup.NormalAtk),
      _normalLoop(setup.NormalLoop), _laserLoop(setup.LaserLoop), _fireBallSpeed(setup.FireBallSpeed),
      _eventName(setup.Event) {}

void Boss12::Build(SceneObject& object, const BossFile<Setup>& file) {
    // A choice would otherwise be made at the end of every idle loop as well as by the pause before it.
    const float idle = file.skeleton->GetAnimation(file.IdleAnim).length;
    if (idle <= file.Setup.TimePerAttack)
        throw std::invalid_argument(fmt::format("Boss12's {} of {} s must outlast its TimePerAttack of {} s",
                                                file.IdleAnim, idle, file.Setup.TimePerAttack));
    SceneObject* rider = object.FindChild(ChargeRider);
    if (!rider)
        throw std::invalid_argument("Boss12 needs the attack point TwoHands");
    rider->AddInactiveChild("Charge").Add<ParticleSystem>("Particles/Bosses/PumpkinCharge", Depths::HostileFire.layer,
                                                          Depths::HostileFire.order - 2);
}

void Boss12::OnAttach() {
    Object().Add<Boss12Event>(*this, _eventName);
}

void Boss12::Start() {
    _target = Bullet("Target");
    _normal = Bullet("Normal");
    _skill = Bullet("Skill");
    _leftHand = Point("LeftHand");
    _rightHand = Point("RightHand");
    _mouth = Point("Mouth");
    _twoHands = Point("TwoHands");
    _leftLaser = Laser("LeftLaser");
    _rightLaser = Laser("RightLaser");
    _charge = _twoHands->FindChild("Charge");
    // It chooses from the first frame of each life on, also while it slides in, when nothing can hurt it yet.
    StartChoice();
}

void Boss12::Wake() {
    Boss::Wake();
    if (Anim)
        Anim->OnComplete.Add(this, &Boss12::OnComplete);
}

void Boss12::OnEnable() {
    Boss::OnEnable();
    // A life cut short in the wind-up of its fireball leaves the fire showing.
    if (SceneObject* charge = Object().FindChild(ChargeRider); charge && charge->FindChild("Charge"))
        charge->FindChild("Charge")->SetActive(false);
}

void Boss12::OnEnemyDie() {
    Boss::OnEnemyDie();
    if (GamePlayState::Instance().ModePlay == ModePlay::Halloween)
        if (const auto halloween = Brantle::HalloweenModeController::Instance())
            halloween->KilledBoss(*EnemyBase);
}

// At once, in place of the choice under way, and then at every choice.
Routine Boss12::RunAttack(int number) {
    stagedAttack = number;
    StopAllRoutines();
    Choose(number - 1);
    co_await NextFrame();
}

Routine Boss12::SetAttack() {
    PlayLoop(0, IdleAnim);
    co_await Seconds(_timePerAttack);
    const int choices = EnemyBase->CurHp / EnemyBase->Hp > 0.5f ? 3 : 4;
    Choose(stagedAttack > 0 ? stagedAttack - 1 : Random::Range(0, choices));
}

void Boss12::Choose(int attack) {
    switch (attack) {
    case 0:
        SetAttack(Attack1Anim, AttackType::Target);
        break;
    case 1:
        SetAttack(Attack2Anim, AttackType::Laser);
        break;
    case 2:
        SetAttack(Attack3Anim, AttackType::Normal);
        break;
    default:
        SetAttack(Attack4Anim, AttackType::Skill);
        if (_charge)
            _charge->SetActive(true);
        break;
    }
}

void Boss12::SetAttack(std::string_view animation, AttackType kind) {
    PlayLoop(0, animation);
    _type = kind;
}

// The end of an attack's first loop chooses again, and so does a whole loop of its idle or its entry; the spray and
// the beams choose for themselves once they are done.
void Boss12::OnComplete(const std::string& animation, int track) {
    if (animation == _normalLoop || animation == _laserLoop)
        return;
    Log::Info("End ani {}|entry:{}", animation, track);
    StartChoice();
}

void Boss12::TargetAttack(const TemplateRef& bullet, const SceneObject& hand, float speed) const {
    Fire(bullet, hand.Position(), TowardsAircraft(hand.Position()), speed);
}

// A pair at a time, each hand aiming at where the aircraft is as it fires.
Routine Boss12::ShootTargetAtk() {
    for (int shot = 0; shot < _targetAtk.bulletNum; ++shot) {
        TargetAttack(_target, *_leftHand, _targetAtk.bulletMoveSpeed);
        TargetAttack(_target, *_rightHand, _targetAtk.bulletMoveSpeed);
        co_await Seconds(_targetAtk.timePerShoot);
    }
}

Routine Boss12::ShootLaser() {
    PlayLoop(0, _laserLoop);
    StartRoutine(_leftLaser->ShowLaser());
    StartRoutine(_rightLaser->ShowLaser());
    co_await Seconds(LaserTime);
    StartChoice();
}

// Downwards, anywhere from 30 degrees off the left to 30 degrees off the right, in whole degrees.
Routine Boss12::ShootNormalAtk() {
    PlayLoop(0, _normalLoop);
    for (int shot = 0; shot < _normalAtk.bulletNum; ++shot) {
        const Vec2 mouth = _mouth->Position() + Vec2{0, 0.2f};
        Fire(_normal, mouth, float(Random::Range(-150, -30)), _normalAtk.bulletMoveSpeed);
        co_await Seconds(_normalAtk.timePerShoot);
    }
    Log::Info("{}", Anim ? Anim->Object().Name : Object().Name);
    StartChoice();
}

void Boss12::ShootFireBall() {
    if (_charge)
        _charge->SetActive(false);
    TargetAttack(_skill, *_twoHands, _fireBallSpeed);
}

void Boss12Event::Start() {
    OnAtkEvent();
}

void Boss12Event::OnAtkEvent() {
    if (_boss->Anim)
        _boss->Anim->OnEvent.Add(this, &Boss12Event::HandleEvent);
}

void Boss12Event::HandleEvent(const std::string& event) {
    if (event != _event)
        return;
    Boss12& boss = *_boss;
    switch (boss._type) {
    case Boss12::AttackType::Target:
        StartRoutine(boss.ShootTargetAtk());
        break;
    case Boss12::AttackType::Laser:
        StartRoutine(boss.ShootLaser());
        break;
    case Boss12::AttackType::Normal:
        StartRoutine(boss.ShootNormalAtk());
        break;
    case Boss12::AttackType::Skill:
        boss.ShootFireBall();
        break;
    }
}
