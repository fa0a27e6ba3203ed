// Wires the HUD's two skill buttons to the bomb and to the equipped card, and runs their countdowns.
#pragma once

#include "player/cards/button_skill.h"

class SkillBar : public Component {
public:
    static constexpr float BaseBombCooldown = 30;

    /// The first is the bomb or the missiles, and the second the card's skill.
    SkillBar(ButtonSkill& bomb, ButtonSkill& card) : bomb(bomb), card(card) {}

    /// Brings out the bomb button, which the tutorial level holds back until it has explained it.
    void ShowBombButton() { bomb->Object().SetActive(true); }

private:
    void Wake() override;
    void Start() override { SetFunction(); }
    void Update() override;

    void SetFunction();
    void WireBomb(const SpriteRef& icon, std::function<void()> use);
    void WireShield();
    void WirePow(const std::vector<float>& numerals);
    void WireLife();

    Handle<ButtonSkill> bomb, card;
    /// The buttons whose countdown is in seconds.
    std::vector<Handle<ButtonSkill>> timed;
};
