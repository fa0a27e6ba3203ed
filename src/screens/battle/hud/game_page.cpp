/*
 * Builds the HUD of a battle and keeps it in step with the game through events. Build creates the
 * widgets, and Wake subscribes to the score, the start of a wave and the stop of the game. A
 * starting wave stores its round in the shared GamePlayState and, unless it has no banner text,
 * plays that text on the one round label. Pausing goes through PopupPage, whether it comes from
 * the button or from the application losing the foreground.
 */
#include "screens/battle/hud/game_page.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tutorial_state.h"
#include "engine/core/format.h"
#include "engine/render/text.h"
#include "engine/widgets/widget_tweens.h"
#include "screens/battle/hud/status_controller.h"
#include "screens/battle/popups/popup_page.h"
#include "screens/debug/test_menu.h"

namespace {

/// The ladder and the Halloween mode count from 1 already.
int RoundOf(const GameEvent::OnStartWave& wave) {
    // The comparison counts as 0 or 1, so wave 0 of a Normal battle becomes round 1, while wave 1
    // of a Boss battle stays 1.
    return wave.currentWave + (wave.modePlay == ModePlay::Normal || wave.modePlay == ModePlay::Endless);
}

/// Empty for a boss, which has a warning in its place.
std::string BannerOf(const GameEvent::OnStartWave& wave) {
    // Tested before the wave type, so that a ladder fight shows its count even when its wave is of
    // type Boss.
    if (wave.modePlay == ModePlay::Boss)
        return Format("BOSS {0}/{1}", RoundOf(wave), wave.totalWave);
    // StatusController tests the same condition for its warning, so the two have to change
    // together or a boss gets both texts or neither.
    if (wave.waveType == WaveType::Boss)
        return "";
    // A Halloween gift box falls through to the plain round text.
    if (wave.waveType == WaveType::GiftBox && wave.modePlay != ModePlay::Halloween)
        return "BONUS ROUND";
    // The total is passed either way, but only the Normal pattern has a place for it: currentWave
    // 2 of 10 gives "ROUND 3/10" in Normal, and currentWave 4 gives "ROUND 5" in Endless.
    return Format(wave.modePlay == ModePlay::Normal ? "ROUND {0}/{1}" : "ROUND {0}", RoundOf(wave), wave.totalWave);
}

} // namespace

void GamePage::Build() {
    SceneObject& hud = Object();
    TxtScore = AddText(hud, "Score", Place::At(Anchor::TopLeft, {400, 84}, {36, -16}), "",
                       Theme::Headline(68, White, TextAlign::Left));
    BulletLevelView =
        AddWidget<PlayerBulletLevelView>(hud, "BulletLevel", Place::At(Anchor::TopLeft, {300, 40}, {32, -100}));
    // Down the right edge, under the pause button: outside the column that the bosses keep to, on any screen.
    BossHpBar = AddWidget<::BossHpBar>(hud, "BossHpBar", Place::At(Anchor::TopRight, BossHpBar::Size, {-40, -250}));

    TxtWave = AddText(hud, "Round", Place::Centered({900, 150}, {0, 260}), "", Theme::Headline(104, Theme::Ice));
    TxtWave->Object().SetActive(false);
    WaveViewAnim = TxtWave->Object().Add<PageAnimator>();
    // Starts transparent, wide and flat, springs to full size in 0.25 s, holds for 0.8 s and fades
    // in 0.3 s, 1.35 s in all. The label is left active but transparent at the end; only the stop
    // of the game deactivates it.
    WaveViewAnim->Add("Show", [&text = *TxtWave](Sequence show) {
        text.Tint.a = 0;
        text.Object().SetLocalScale({1.7f, 0.4f});
        show.Append(Tween::Scale(text.Object(), 1, 0.25f).Ease(Ease::OutBack)).Join(WidgetTween::Fade(text, 1, 0.15f));
        show.AppendInterval(0.8f).Append(WidgetTween::Fade(text, 0, 0.3f));
    });
    AddWidget<StatusController>(hud, "Status", Place::Centered({1600, 220}, {0, 260}));

    // High enough that the count under each keeps clear of the screen's edge.
    const float skillsUp = 60 + ButtonSkill::CountBelow - 20;
    auto& bomb = AddWidget<ButtonSkill>(hud, "Bomb", Place::At(Anchor::BottomLeft, ButtonSkill::Size, {30, skillsUp}));
    auto& skill =
        AddWidget<ButtonSkill>(hud, "Skill", Place::At(Anchor::BottomRight, ButtonSkill::Size, {-30, skillsUp}));
    // The bar works on these two buttons, so both have to exist first.
    Skills = hud.Add<SkillBar>(bomb, skill);

    ButtonAnimation& pause = AddIconButton(hud, "Pause", Place::At(Anchor::TopRight, {104, 104}, {-28, -24}), "pause");
    pause.OnClick.Add(this, ButtonPauseClick);
    // Decided once, when the HUD is built; the tutorial gets no pause button.
    pause.Object().SetActive(!TutorialState::InTutorialLvl);
    AddWidget<TestMenu>(hud, "TestMenu", {});
    // Writes the first text into TxtScore, so it has to come after the label is made.
    ResetInfor();
    // What the score and the banners come to show, so that no glyph of theirs is made in the middle of a battle.
    TextLayout::Prewarm("0123456789", TxtScore->Style);
    // "BOSS" needs no letters of its own here, since B, O and S already occur in "BONUS". A banner
    // with new letters has to add them.
    TextLayout::Prewarm("BONUS ROUND 0123456789/", TxtWave->Style);
}

void GamePage::Wake() {
    PageBase::Wake();
    GamePlayState& state = GamePlayState::Instance();
    state.OnInGameScoreChanged.Add(this, [this, &state] { ShowScore(state.InGameScore); });
    EventDispatcher::AddListener<GameEvent::OnStartWave>(this, &GamePage::OnStartWave);
    // A banner cut off in the middle of its animation and a boss still alive would otherwise stay
    // on the screen after the battle.
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, [this] {
        TxtWave->Object().SetActive(false);
        BossHpBar->Hide();
    });
}

// Pads to six digits: 1250 shows as "001250".
void GamePage::ShowScore(int score) {
    TxtScore->SetText(FormatValue(score, "000000"));
}

void GamePage::OnStartWave(const GameEvent::OnStartWave& wave) {
    // Stored before the banner is looked at, so that boss waves without a banner update the round
    // too.
    GamePlayState::Instance().Wave = RoundOf(wave);
    if (const std::string banner = BannerOf(wave); !banner.empty())
        ViewWave(banner);
}

void GamePage::ViewWave(std::string content) {
    TxtWave->SetText(std::move(content));
    // Build and the stop of the game both leave the label inactive, so each banner has to switch
    // it on again.
    TxtWave->Object().SetActive(true);
    WaveViewAnim->Play("Show");
}

void GamePage::ButtonPauseClick() {
    UIManager::Find<::PopupPage>()->ShowGamePausePopup();
}

void GamePage::OnApplicationPause(bool paused) {
    // Only going away opens the pause popup; coming back leaves it up for the player to close.
    if (paused)
        UIManager::Find<::PopupPage>()->PauseIfFighting();
    // Endless reports both directions to the backup, and PopupPause::OnDisable adds a report of
    // false when the player closes the pause popup.
    if (GamePlayState::Instance().ModePlay == ModePlay::Endless)
        GameData::Instance().BackupData.OnEndlessPause(paused);
}
