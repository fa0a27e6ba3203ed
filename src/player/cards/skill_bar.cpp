/*
 * Decides what the two skill buttons do and what charges them. Start() calls SetFunction(), which
 * wires the bomb and then lets the equipped card replace it or take the second button. Buttons in
 * `timed` get the frame's seconds from Update(); POW and Life get 1 for an enemy's death instead,
 * so their countdown is a number of kills.
 */
#include "player/cards/skill_bar.h"

#include "battle/enemies/life/event_in_game.h"
#include "data/cards/card_data.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tutorial_state.h"
#include "engine/core/time.h"
#include "player/cards/bomb.h"
#include "player/cards/card_effect_controller.h"
#include "player/cards/life_card.h"

namespace {

CardEffectController& Effects() {
    return *CardEffectController::Instance();
}

float Numeral(CardType type, int index) {
    return GameData::Instance().GetNumeralCard(type, index);
}

} // namespace

void SkillBar::Wake() {
    bomb->Object().SetActive(!TutorialState::InTutorialLvl);
    card->Object().SetActive(false);
}

void SkillBar::Update() {
    for (const Handle<ButtonSkill>& button : timed)
        button->UpdateData(Time::Delta());
}

void SkillBar::SetFunction() {
    const GamePlayState& state = GamePlayState::Instance();
    // Nothing is wired in these battles and `timed` stays empty, so neither button counts down.
    if (state.IsTry || state.ModePlay == ModePlay::Halloween) {
        bomb->Object().SetActive(false);
        return;
    }

    timed = {bomb};
    WireBomb(Assets::Get<Sprite>("interface/skills/bomb"), [] { Effects().ThrowBomb(); });
    const auto equipped = GameData::Instance().GetInformationCard();
    if (!equipped)
        return;
    Log::Info("load function for card!!! Card name: {}", EnumName(equipped->Name));

    const std::vector<float>& numerals = GameData::Instance().PlayerInfo.Card().Numeral;
    const auto icon = [&] { return Assets::Get<Sprite>(equipped->IconInGame); };
    switch (equipped->Name) {
    case CardType::Missiles:
        // Missiles take over the bomb's button, with its stock and cooldown, and the card's button
        // stays hidden.
        WireBomb(icon(), [] { Effects().LaunchMissile(); });
        return Effects().SetDataMissile(numerals);
    case CardType::Shield:
        WireShield();
        break;
    case CardType::POW:
        WirePow(numerals);
        break;
    case CardType::Life:
        WireLife();
        break;
    default:
        return;
    }
    card->SetupUI(icon());
    card->Object().SetActive(true);
}

// The CooldownBomb numeral is taken off the base time: 5 makes it 30 - 5 = 25 seconds.
void SkillBar::WireBomb(const SpriteRef& icon, std::function<void()> use) {
    bomb->SetupUI(icon);
    bomb->SetupFunction({
        .actionButtonTake = std::move(use),
        .checkFunction = [] { return GameData::Instance().PlayerInfo.CanUseItem(BombItem); },
        .valueAfterUse = [] { return GameData::Instance().PlayerInfo.GetNumberItem(BombItem); },
        .time = BaseBombCooldown - Numeral(CardType::CooldownBomb, 0),
    });
}

// The player cannot click it: when the countdown ends, the button is used from here. Numeral 1 is
// that countdown, and numeral 0 the duration that ActiveShield() reads.
void SkillBar::WireShield() {
    timed.push_back(card);
    card->SetupFunction({
        .actionButtonTake = [] { Effects().ActiveShield(); },
        .actionLoadDone = [this] { card->UseItem(); },
        .time = Numeral(CardType::Shield, 1),
        .fromStart = true,
        .canClick = false,
    });
}

void SkillBar::WirePow(const std::vector<float>& numerals) {
    card->SetupFunction({
        .actionButtonTake = [] { Effects().UsePow(); },
        .actionLoadDone = [] { Effects().ShowCanUsePOW(); },
        .time = Numeral(CardType::POW, 1),
        .fromStart = true,
    });
    // The rings take their size from this when they are shown, so it has to be there before the
    // first charge is complete.
    Effects().SetDataPow(numerals);
    EventInGame::OnEnemiesDie = {this, [this] {
                                     // Kills do not count while the rings are up or the blast
                                     // runs, so a blast cannot charge the next one.
                                     if (!Effects().IsPowStill())
                                         card->UpdateData(1);
                                 }};
}

void SkillBar::WireLife() {
    const float kills = Numeral(CardType::Life, 0);
    const auto earnLife = [this, kills] {
        // With room for 3, the first and second life set the count back to `kills`; the third does
        // not, as there is no room for a fourth.
        if (LifeCard::IncreaseLife() && LifeCard::GetCurrentLife() < LifeCard::GetMaxLife())
            card->SetCurrentTime(kills);
        card->SetBombShow();
    };
    // UseLife() has already taken the life off, so GetCurrentLife() gives the lower number by now.
    const auto spendLife = [this] {
        card->UseItem();
        card->SetBombShow();
    };
    LifeCard::InitData();
    card->SetupFunction({
        .checkFunction = LifeCard::IsCanRevive,
        .valueAfterUse = LifeCard::GetCurrentLife,
        .actionLoadDone = earnLife,
        .time = kills,
        .fromStart = true,
        .canClick = false,
    });
    LifeCard::UseItem = {this, spendLife};
    EventInGame::OnEnemiesDie = {this, [this] { card->UpdateData(1); }};
}
