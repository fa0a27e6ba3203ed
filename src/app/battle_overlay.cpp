/*
 * Builds the labels and skill buttons over a battle, keeps them current from score and wave
 * events, and puts up a card of choices when the aircraft falls or the level is won. The endings
 * all go through ShowCard, which stops game time and replaces any earlier card. Choices that quit,
 * retry or go on end in Leave, which restores the time scale before it loads the next scene. The
 * card handle is shared state: its object's name tells whether the win has already been paid out.
 */
#include "app/battle_overlay.h"

#include "battle/flow/game_controller.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/sound/sound_controller.h"
#include "player/aircraft/player_controller.h"
#include "player/cards/skill_bar.h"
#include "ui/pages/loading.h"

namespace {

constexpr Color Ice = Color::Hex(0xa5f3ff), Gold = Color::Hex(0xffe27a), Night = Color::Hex(0x060a1e);

TextStyle Heading(float size, Color color = White, TextAlign align = TextAlign::Center) {
    return {
        .font = Font::Title, .size = size, .color = color, .outlineColor = Night, .outlineWidth = 4, .align = align};
}

} // namespace

// Wake writes to the banner, so the labels have to exist before it runs. The skill bar takes both
// buttons by reference and therefore comes last.
void BattleOverlay::OnAttach() {
    Offer(this);
    SceneObject& hud = Object();
    score = AddWidget<Label>(hud, "Score", Place::AlongTop(90, 24), "0", Heading(72));
    waveCount = AddWidget<Label>(hud, "Wave", Place::AlongTop(90, 24, 40), "", Heading(46, Ice, TextAlign::Left));
    bulletLevel = AddWidget<Label>(hud, "Power", Place::AlongTop(90, 24, 40), "", Heading(46, Gold, TextAlign::Right));
    banner = AddWidget<Label>(hud, "Banner", Place::Centered({900, 160}, {0, 300}), "", Heading(110, Ice));

    auto& bomb = AddWidget<ButtonSkill>(hud, "Bomb", Place::At(Anchor::BottomLeft, ButtonSkill::Size, {30, 60}));
    auto& skill = AddWidget<ButtonSkill>(hud, "Skill", Place::At(Anchor::BottomRight, ButtonSkill::Size, {-30, 60}));
    hud.Add<SkillBar>(bomb, skill);
}

void BattleOverlay::Wake() {
    GamePlayState& state = GamePlayState::Instance();
    state.OnInGameScoreChanged.Add(this, [this, &state] { score->SetText(std::to_string(state.InGameScore)); });
    EventDispatcher::AddListener<GameEvent::OnStartWave>(this, &BattleOverlay::AnnounceWave);
    banner->SetText(fmt::format("第 {} 关", LevelManager::GetLevel()));
    WidgetTween::Fade(*banner, 0, 0.4f).Delay(1.5f);
}

void BattleOverlay::ShowBulletLevel(int level) {
    bulletLevel->SetText(fmt::format("火力 {}", level));
}

// Waves count from 0: currentWave 2 of 10 shows "3 / 10", and currentWave 9 is announced as the
// last.
void BattleOverlay::AnnounceWave(const GameEvent::OnStartWave& wave) {
    waveCount->SetText(fmt::format("{} / {}", wave.currentWave + 1, wave.totalWave));
    banner->SetText(wave.currentWave + 1 == wave.totalWave ? "最后一波"
                                                           : fmt::format("第 {} 波", wave.currentWave + 1));
    // The banner was left faded out, so it has to fade in first. It then holds for 0.8 seconds and
    // fades again, 1.3 seconds in all.
    Sequence(*banner)
        .Append(WidgetTween::Fade(*banner, 1, 0.2f))
        .Append(WidgetTween::Fade(*banner, 0, 0.3f).Delay(0.8f));
}

// A revival is offered only while IsRevive is unset; after that the defeat card comes at once.
void BattleOverlay::CheckShowOver() {
    if (GamePlayState::Instance().IsRevive)
        return ShowDefeat();
    ShowCard("战机被击落", "每场战斗可以复活一次",
             {{"放弃", [this] { ShowDefeat(); }}, {"复活", [] { PlayerController::Instance->RevivePlayer(); }}});
}

void BattleOverlay::ShowDefeat() {
    const GamePlayState& state = GamePlayState::Instance();
    ShowCard("任务失败", fmt::format("得分 {}", state.InGameScore),
             {{"返回", [] { Leave(); }}, {"重来", [&state] { Leave(state.CurrentLevelSelect); }}});
}

void BattleOverlay::ShowGameWinPopup() {
    // A repeated call must not add the gold and finish the level again.
    if (card && card->Name == "Win")
        return;
    const GamePlayState& state = GamePlayState::Instance();
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    player.AddGold(state.InGameCoin, ChangeCurrencyArea::Endgame);
    player.FinishLevel();
    ShowCard("任务完成", fmt::format("得分 {}\n<color=#ffe27a>金币 +{}</color>", state.InGameScore, state.InGameCoin),
             {{"返回", [] { Leave(); }}, {"下一关", [&state] { Leave(state.CurrentLevelSelect + 1); }}});
    // ShowCard makes a new object named "Card", so the mark that the check above looks for can
    // only be set afterwards.
    card->Name = "Win";
}

void BattleOverlay::ShowCard(const std::string& title, const std::string& text, const std::vector<Choice>& choices) {
    if (card)
        card->Destroy();
    Time::SetScale(0);
    // Added beside the overlay under its parent, not inside it.
    auto& shade = AddWidget<Image>(*Object().Parent(), "Card", {}, Color::Hex(0x02040f, 0.6f));
    shade.BlocksPointer = true;
    card = shade.Object();

    SceneObject& panel =
        AddWidget<Image>(*card, "Panel", Place::Centered({920, 700}), "interface/theme/panel").Object();
    AddWidget<Label>(panel, "Title", Place::AlongTop(140, 70), title, Heading(96, Ice));
    AddWidget<Label>(panel, "Text", Place::Centered({760, 180}, {0, 20}), text, TextStyle{.size = 52});
    // Choices are 390 apart and centred: two sit at -195 and 195, a single one at 0. The exchange
    // uses the current x and moves it on for the next.
    for (float x = -195 * float(choices.size() - 1); const Choice& choice : choices) {
        const Place place = Place::At(Anchor::Bottom, {340, 124}, {std::exchange(x, x + 390), 90});
        SceneObject& key = AddWidget<Image>(panel, "Choice", place, "interface/theme/button_blue").Object();
        AddWidget<Label>(key, "Text", {}, choice.text, Heading(54));
        // The action is copied, because the list of choices is gone by the time of a click.
        key.Add<Button>().OnClick.Add(this, [this, action = choice.action] {
            SoundController::Instance->RunClickSound();
            // Hidden before the action runs, since the action may show another card, and hiding
            // afterwards would hide that one.
            card->SetActive(false);
            action();
        });
    }
    panel.SetLocalScale(0.8f);
    // Game time stands still here, so the tween has to run in real time.
    Tween::Scale(panel, 1, 0.3f).Ease(Ease::OutBack).RealTime();
}

void BattleOverlay::Leave(std::optional<int> level) {
    GameController::Instance->StopGame();
    // ShowCard set the scale to 0, and the next scene would start frozen without this.
    Time::SetScale(1);
    GamePlayState::Instance().CurrentLevelSelect = level.value_or(0);
    // Tests whether a level was given, not its value, so level 0 still loads a battle.
    level ? LoadingController::Instance().LoadGamingScene() : LoadingController::Instance().LoadUIScene();
}
