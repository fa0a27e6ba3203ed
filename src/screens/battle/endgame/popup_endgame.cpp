/*
 * Shows the result of a battle, won or lost, and on a win offers to double its coins for a video.
 * OnAttach builds one of two layouts by _isWin, and the later methods branch on the same flag
 * because the other layout's widgets are never made. OnEnable then records and tracks the battle,
 * fills the labels and draws the progress: of the level after a loss, of the saved video counter
 * after a win. Each video watched to its reward fills one of five blocks, and the fifth pays out
 * gems and empties the row.
 */
#include "screens/battle/endgame/popup_endgame.h"

#include "battle/enemies/life/enemy_base.h"
#include "battle/enemies/spawning/enemy_pool.h"
#include "battle/flow/endless_mode_controler.h"
#include "battle/flow/game_controller.h"
#include "battle/flow/halloween_mode_controller.h"
#include "battle/seams/wave_boss.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_service.h"
#include "data/saved_record.h"
#include "engine/core/format.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/ads/ads_modify.h"
#include "platform/tracking/tracking.h"
#include "screens/battle/popups/video_offer.h"

namespace {

constexpr int AD_FULL_AWARD_GEM_COUNT = 10, BlockCount = 5;
constexpr const char* AD_GEM_PROGRESS_KEY = "ad_gem_progress";
constexpr float widthMax = 630;

/// An icon, a caption and, returned, a value.
Label& AddFigure(SceneObject& panel, std::string name, float top, const char* icon, const char* caption, Color color) {
    SceneObject& row = AddSkin(panel, std::move(name), Place::AlongTop(100, top, 70), "well").Object();
    AddPicture(row, "Icon", Place::At(Anchor::Left, {72, 72}, {24, 0}), Theme::Icon(icon));
    AddText(row, "Caption", Place::Fill({116, 0, 0, 0}), caption, Theme::Plain(42, Theme::Mist, TextAlign::Left));
    return AddText(row, "Value", Place::Fill({0, 0, 36, 0}), "", Theme::Headline(58, color, TextAlign::Right));
}

/// Of the boss's life once it is out, and before that of the waves.
float ShareDone() {
    // With bosses out, their life is summed: two at 300 and 500 of 1000 each give 1 - 800 / 2000 =
    // 0.6. With none, only the waves before the current one count, so wave 4 of 10 gives 0.3.
    float left = 0, whole = 0;
    for (const WaveBoss* boss :
         EnemyPool::Instance()->Object().FindAllInChildren<WaveBoss>(SceneObject::Among::Active)) {
        left += boss->Object().Get<EnemyBase>().CurHp;
        whole += boss->Object().Get<EnemyBase>().Hp;
    }
    const GamePlayState& state = GamePlayState::Instance();
    const LevelRef level = LevelService::Instance().GetById(state.CurrentLevelSelect);
    return Clamp01(whole > 0 ? 1 - left / whole : float(state.Wave - 1) / float(level->Waves.size()));
}

} // namespace

void PopupEndgame::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), _isWin ? "任务完成" : "任务失败", {920, _isWin ? 1160 : 880});
    SceneObject& panel = dialog.panel;
    dialog.title.Tint = _isWin ? Theme::Gold : Theme::Red;
    Mode = AddText(panel, "Mode", Place::At(Anchor::Top, {420, 90}, {-190, -120}), "",
                   Theme::Headline(64, Theme::Ice, TextAlign::Right));
    Level = AddText(panel, "Level", Place::At(Anchor::Top, {300, 90}, {190, -120}), "",
                    Theme::Headline(64, White, TextAlign::Left));
    NumberScore = AddFigure(panel, "Score", 230, "score", "得分", White);
    HighestScore = AddFigure(panel, "Best", 346, "trophy", "最高分", White);
    // BuildRewards sets the coin, video and gem widgets, BuildProgress the bar and its percentage.
    // Whatever touches them later must check _isWin first.
    _isWin ? BuildRewards(panel) : BuildProgress(panel);

    BtnLevelPage = AddIconButton(panel, "Map", Place::At(Anchor::BottomLeft, {140, 130}, {70, 70}), "map");
    BtnLevelPage->OnClick.Add(this, [this] { host->ButtonMapClick(true); });
    // Both places are filled either way: a win puts replay in the small one and next in the large,
    // a loss puts the hangar in the small one and replay in the large.
    const Place second = Place::At(Anchor::BottomLeft, {140, 130}, {240, 70});
    const Place main = Place::At(Anchor::BottomRight, {440, 130}, {-70, 70});
    BtnReplay = _isWin ? AddIconButton(panel, "Replay", second, "replay")
                       : AddButton(panel, "Replay", main, "再试一次", "button_gold", Theme::Icon("replay"));
    BtnReplay->OnClick.Add(host.Get(), &PopupPage::ButtonReplayClick);
    if (_isWin) {
        BtnNext = AddButton(panel, "Next", main, "下一关", "button_gold");
        BtnNext->OnClick.Add(host.Get(), &PopupPage::ButtonNextClick);
    } else {
        // A lost battle points at the hangar, where the ship grows stronger.
        BtnUpgradeShip = AddIconButton(panel, "UpgradeShip", second, "hangar");
        BtnUpgradeShip->OnClick.Add(host.Get(), &PopupPage::ButtonUpgradeShipClick);
    }
}

void PopupEndgame::BuildRewards(SceneObject& panel) {
    Coin = AddFigure(panel, "Coins", 462, "coin", "金币", Theme::Gold);
    SceneObject& offer = AddSkin(panel, "Offer", Place::AlongTop(310, 600, 70), "plate").Object();
    Image& glow = AddPicture(offer, "Glow", Place::At(Anchor::Top, {760, 250}, {-90, 30}), Theme::Skin("glow"));
    glow.PreserveAspect = false;
    glow.Tint = Theme::Green;
    WidgetTween::Fade(glow, 0.2f, 0.6f).Loops(Forever, Loop::Yoyo).RealTime();
    EfxDoubleCoin = glow.Object();
    BtnVideo = AddButton(offer, "Double", Place::At(Anchor::Top, {480, 124}, {-90, -34}), "金币翻倍", "button_green",
                         Theme::Icon("video"));
    BtnVideo->OnClick.Add(this, &PopupEndgame::ButtonVideoDoubleCoin);
    CoinUp = AddText(offer, "CoinUp", Place::At(Anchor::TopRight, {210, 124}, {-16, -34}), "",
                     Theme::Headline(54, Theme::Gold));

    adProgressTrs = AddRect(offer, "AdProgress", Place::AlongBottom(100, 24, 50)).Object();
    // ShowBlocks looks these up by name, so the two formats must stay alike.
    for (int i = 0; i < BlockCount; ++i)
        AddGauge(*adProgressTrs, Format("block{0}", i), Place::At(Anchor::Left, {92, 36}, {i * 100, 0}), Theme::Green);
    SceneObject& gem =
        AddPicture(*adProgressTrs, "gem", Place::At(Anchor::Right, {84, 84}, {-84, 0}), Theme::Icon("gem")).Object();
    AddText(gem, "Count", Place::Centered({100, 60}, {86, 0}), Format("x{0}", AD_FULL_AWARD_GEM_COUNT),
            Theme::Headline(44));
    gemAward = AddText(gem, "Text", Place::Centered({200, 70}, {0, 40}), Format("+ {0}", AD_FULL_AWARD_GEM_COUNT),
                       Theme::Headline(56, Theme::Green));
    // Hidden until the fifth block fills and SetAdProgress floats it away.
    gemAward->Object().SetActive(false);
}

void PopupEndgame::BuildProgress(SceneObject& panel) {
    AddText(panel, "Caption", Place::AlongTop(56, 484, 76), "关卡进度", Theme::Plain(38, Theme::Mist, TextAlign::Left));
    imgPercent = AddGauge(panel, "Progress", Place::At(Anchor::TopLeft, {widthMax, 44}, {70, -560}), Theme::Ice);
    txtPercent =
        AddText(panel, "Percent", Place::At(Anchor::TopRight, {150, 80}, {-64, -542}), "", Theme::Headline(56));
}

// Runs at each showing, so the popup is to be enabled once a battle, or the battle is finished and
// tracked again. FinishLevel goes before ShowResult, which reads the highest score from the same
// PlayerInfo.
void PopupEndgame::OnEnable() {
    GameData::Instance().PlayerInfo.FinishLevel();
    Track();
    ShowResult();
    SetProcess();
}

void PopupEndgame::Track() const {
    const GamePlayState& state = GamePlayState::Instance();
    const int level = LevelManager::GetLevel();
    // Read before the win is marked below, so the first win is still reported as the first.
    const bool firstWin = _isWin && !PrefData::TrackingFirstWin(level);
    if (firstWin)
        PrefData::TriggerFirstWin(level);
    Tracking::LogIngame(level, state.ModePlay, state.Wave, firstWin, _isWin, state.IsRevive, state.CurPlayerIndex,
                        state.CurDroneIndex, state.CardId, state.ItemUse, state.BombCount);
}

// The level number is written only in normal and endless battles, and the highest score only in
// normal ones; elsewhere those labels keep the blank text from OnAttach.
void PopupEndgame::ShowResult() {
    const GamePlayState& state = GamePlayState::Instance();
    const bool normal = state.ModePlay == ModePlay::Normal, endless = state.ModePlay == ModePlay::Endless;
    if (state.ModePlay == ModePlay::Halloween)
        Mode->SetText(Format("ROUND: {0}", HalloweenModeController::Instance()->waves));
    else
        Mode->SetText(normal ? "关卡" : endless ? "无尽: " : "BOSS");
    if (normal || endless)
        Level->SetText(
            std::to_string(normal ? LevelManager::GetLevel() : EndlessModeControler::Instance()->CurrentEndless()));
    NumberScore->SetText(std::to_string(state.InGameScore));
    if (normal)
        HighestScore->SetText(
            std::to_string(GameData::Instance().PlayerInfo.HighestScore().at(state.CurrentLevelSelect)));
    if (!_isWin) {
        BtnUpgradeShip->Object().SetActive(normal);
        // The rest concerns widgets that only a won popup has.
        return;
    }

    // The video button has three states: absent with ads disabled, grey when no video can be
    // offered, and live otherwise. The glow and the extra amount show only with an offer.
    const bool offered = CanOfferVideo();
    wasSeenVideo = false;
    Coin->SetText(std::to_string(state.InGameCoin));
    CoinUp->SetText(Format("+ {0}", state.InGameCoin));
    CoinUp->Object().SetActive(offered);
    EfxDoubleCoin->SetActive(offered);
    BtnVideo->Object().SetActive(GameConfig::Instance().IsAdsEnable);
    BtnVideo->SetGrey(!offered);
    BtnNext->Object().SetActive(!endless);
}

void PopupEndgame::SetProcess() {
    // After a win this redraws the saved counter, which passes through the same method that adds
    // to it.
    if (_isWin)
        return SetAdProgress(AdProgress());
    imgPercent->FillAmount = ShareDone();
    // The cast cuts the fraction off, so 99.6 shows as 99% and 100% appears only at the full
    // share.
    txtPercent->SetText(Format("{0}%", int(imgPercent->FillAmount * 100)));
}

// SetAdProgress stores 0 to 4; the clamp keeps any other saved value within the row of blocks.
int PopupEndgame::AdProgress() {
    return std::clamp(Saved::ReadInt(AD_GEM_PROGRESS_KEY), 0, BlockCount);
}

// The award and the emptied counter are written in one step, and so are saved together.
void PopupEndgame::SetAdProgress(int value) {
    // A fourth block saved and one more video give 5: 0 is stored, all five blocks light up and
    // the gems are paid. A value of 3 is stored and drawn as 3, with no award.
    Saved::WriteInt(AD_GEM_PROGRESS_KEY, value % BlockCount);
    ShowBlocks(value);
    if (value < BlockCount)
        return;
    GameData::Instance().PlayerInfo.AddGem(AD_FULL_AWARD_GEM_COUNT, ChangeCurrencyArea::Endgame);
    // The blocks stay full while the award floats off, and empty when its tween is killed.
    FloatAway(*gemAward, 50, 0.5f, 1).OnKill(this, [this] { ShowBlocks(0); });
}

void PopupEndgame::ShowBlocks(int count) const {
    for (int i = 0; i < BlockCount; ++i)
        adProgressTrs->FindChild(Format("block{0}/Fill", i))->SetActive(i < count);
}

// The offer is checked again at the tap, because ShowResult only greys the button and a video may
// have come or gone since. Both delegates lead to EndOffer, the first by way of DoubleCoins.
void PopupEndgame::ButtonVideoDoubleCoin() {
    ClickSound();
    if (!wasSeenVideo && CanOfferVideo())
        AdsModify::ShowRewardVideo(VideoPlacement::DoubleCoins, {this, &PopupEndgame::DoubleCoins},
                                   {this, &PopupEndgame::EndOffer});
}

void PopupEndgame::DoubleCoins() {
    // Ended first, so that wasSeenVideo already blocks another tap while the coins are counted up.
    EndOffer();
    const int coins = GamePlayState::Instance().InGameCoin;
    const auto show = [this](const std::string& text) { Coin->SetText(text); };
    // The label shows double but only the extra share is added below: 350 coins count up to 700
    // and add 350. The product is taken as long long, as twice an int can exceed its range.
    Tween::Scramble(*Coin, std::to_string(2LL * coins), 0.2f, show).Ease(Ease::Linear);
    GameData::Instance().PlayerInfo.AddGold(coins, ChangeCurrencyArea::Endgame,
                                            Format("_x2_Lvl_{0}", LevelManager::GetLevel()));
    SetAdProgress(AdProgress() + 1);
}

// Running it twice changes nothing more. The button stays in place, greyed, and wasSeenVideo
// refuses its taps until ShowResult clears the flag.
void PopupEndgame::EndOffer() {
    wasSeenVideo = true;
    EfxDoubleCoin->SetActive(false);
    CoinUp->Object().SetActive(false);
    BtnVideo->SetGrey(true);
}
