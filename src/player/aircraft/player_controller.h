// The player's aircraft: its ships, its bullet level and super mode, and its life from entry to death, revival or win.
#pragma once

#include "battle/seams/aircraft.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "framework/events/game_event.h"

class DroneController;
class Graphic;
class PlayerAttack;
class PlayerMovement;

class PlayerController : public Aircraft {
public:
    static inline Handle<PlayerController> Instance;

    bool IsSuper = false;
    /// While set, super mode does not run out.
    bool IsCustomSuper = false;
    /// The weapon of the ship in use.
    Handle<PlayerAttack> CurPlayer;
    Handle<::DroneController> DroneController;

    /// From 1 to 10.
    int PlayerBulletLevel() const { return _playerBulletLevel; }
    void SetPlayerBulletLevel(int level);
    /// Starts super mode, or gives it its full time again.
    void SetSuper();
    void ChangePlayer(int playerIndex);
    void HideAllPlayers();
    int ShipCount() const { return _playerContainer->ChildCount(); }

    void StartAttack() override;
    void HitPlayer() override { PlayerHitBullet(); }
    /// Also lets time run again, for the popup that held it.
    void RevivePlayer();
    void SetPlayerWin() override;

    bool IsUnDead() const { return _isUnDead; }
    /// A switch for testing: the button turns green while the aircraft can't be hit, and red while it can.
    void Undead(Graphic& thisBtn);
    /// A second and a half of flickering invulnerability.
    Routine FadeUndead();
    /// A bomb that needs no skill button.
    void ThrowBomb();

    void ShowBombEffect() const;
    void ShowLevelUpEffect() const { ShowEffect(effects->LevelUp); }
    void ShowPowerEffect() const { ShowEffect(effects->Power); }
    void ShowChangeShipEffect() const { ShowEffect(effects->ChangeShip); }
    void ShowCollectHalloweenEffect() const { ShowEffect(effects->HalloweenItem); }

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    struct Effects {
        TemplateRef Die, Revive, LevelUp, Power, ChangeShip, Bomb, HalloweenItem;
        void Fields(Archive& archive);
    };

private:
    void OnAttach() override;
    void Wake() override;
    void OnDisable() override;
    void Update() override;

    void OnStartGame(const GameEvent::OnStartGame& start);
    void OnStartAttack();
    void OnStopGame();
    void OnRevive();

    void MoveAppear();
    void UseItem(int itemUse);
    void SetPlayerStartGame();
    void PlayerHitBullet();
    void CheckLifeCard();
    void Revive();
    void FinishRevive();
    Routine FadeRevived();
    void SetOpacity(float opacity);
    void PlayOnEveryShip(std::string_view animation);
    void ShowEffect(const TemplateRef& effect) const;

    std::shared_ptr<const Effects> effects;
    Handle<SceneObject> _playerContainer;
    Handle<PlayerMovement> movement;
    int _playerBulletLevel = 1;
    float _timeSuper = 0;
    bool _isUnDead = false;
    bool won = false;
    /// The next step of a death or a revival, which runs in real time and while the aircraft is inactive.
    Tween pendingStep;
};
