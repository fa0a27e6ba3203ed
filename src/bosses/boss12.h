// The pumpkin demon lord, the Halloween boss. Its skeleton drives it: a pause picks an attack and plays its animation,
// the animation's attack event fires it, and the end of an animation picks the next. Aimed pairs from both hands,
// twin beams from the eyes, a spray from the mouth, and, from half its HP down, a fireball from both hands together.
#pragma once

#include "bosses/frame/boss.h"

class Boss12Event;
template <class Own>
struct BossFile;

class Boss12 : public Boss {
public:
    enum class AttackType { Target, Laser, Normal, Skill };

    /// All its numbers are authored here; it takes no tuning record.
    struct Setup {
        float TimePerAttack = 1.5f;
        Atk TargetAtk, NormalAtk;
        float FireBallSpeed = 2.5f;
        /// Played while the spray and the beams fire; their loops start no choice.
        std::string NormalLoop = "Attack3_Loop", LaserLoop = "Attack2_Loop";
        /// The event in the attack animations that fires the attack.
        std::string Event = "Attack";

        void Fields(Archive& archive);
    };

    explicit Boss12(const Setup& setup);
    /// The fire that gathers between its hands.
    static void Build(SceneObject& object, const BossFile<Setup>& file);

    float timePerAttack() const { return _timePerAttack; }
    void ShortenAttackInterval(float seconds) override { _timePerAttack -= seconds; }
    AttackType type() const { return _type; }

    int AttackCount() const override { return 4; }
    /// Makes every choice from now on this attack.
    Routine RunAttack(int number) override;

private:
    friend Boss12Event;

    void OnAttach() override;
    void Wake() override;
    /// At each spawn.
    void Start() override;
    void OnEnable() override;
    void OnEnemyDie() override;

    Routine SetAttack();
    /// 0 aimed pairs, 1 beams, 2 spray, 3 fireball.
    void Choose(int attack);
    void SetAttack(std::string_view animation, AttackType kind);
    void StartChoice() { StartRoutine(SetAttack()); }
    void OnComplete(const std::string& animation, int track);

    void TargetAttack(const TemplateRef& bullet, const SceneObject& hand, float speed) const;
    Routine ShootTargetAtk();
    Routine ShootLaser();
    Routine ShootNormalAtk();
    void ShootFireBall();

    float _timePerAttack;
    TemplateRef _target, _normal, _skill;
    Handle<SceneObject> _leftHand, _rightHand, _mouth, _twoHands;
    Atk _targetAtk, _normalAtk;
    std::string _normalLoop, _laserLoop;
    Handle<LaserScript> _leftLaser, _rightLaser;
    Handle<SceneObject> _charge;
    float _fireBallSpeed;
    std::string _eventName;
    AttackType _type = AttackType::Target;
    /// For the gallery and the tests: the attack that every choice makes, from 1; 0 draws one.
    int stagedAttack = 0;
};

/// Hears the boss's attack event and fires the attack that the boss has chosen.
class Boss12Event : public Component {
public:
    Boss12Event(Boss12& boss, std::string event) : _event(std::move(event)), _boss(boss) {}

private:
    void Start() override;
    void OnDisable() override { StopAllRoutines(); }
    /// Listens to the boss's animation events.
    void OnAtkEvent();
    void HandleEvent(const std::string& event);

    std::string _event;
    Handle<Boss12> _boss;
};
