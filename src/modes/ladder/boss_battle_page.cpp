/*
 * Builds the ladder page and its gift popup from code and ties them to the play flow.
 * BuildDifficultyRow makes the slider, and the builders store the widgets of the row, the ladders
 * and the footer in it, while the page keeps the card loaders, indexed by difficulty. Each
 * ShowPage hands the ladder data to BossBattleLoader, has the loaders fill or reshade their
 * columns, and lastly offers a waiting gift. The play button opens the start page, whose
 * PlayGameAction brings control back to PlayGame.
 */
#include "modes/ladder/boss_battle_page.h"

#include "data/bosses/boss_info_data.h"
#include "data/game_play_state.h"
#include "data/modes/ladder/boss_battle_loader.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"
#include "modes/ladder/boss_battle_controller.h"
#include "modes/ladder/difficulty_slider.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

namespace {

// The difficulty row is 130 high, so the list below it begins 20 under the row; the footer, 240
// high and 30 off the edge, ends 30 short of the list.
constexpr float RowTop = TopBarHeight + 170, ViewTop = RowTop + 150, FooterHeight = 300;

} // namespace

void BossBattlePage::Build() {
    _btnBack = AddHeader(Object(), "首领挑战");
    BuildDifficultyRow();
    BuildLadders();
    BuildFooter();
    // Goes after the three builders, since each of them fills some of the slider's handles.
    slider->InitVariable(*BossBattleData);

    // The popup hangs under the announcer and not under this page, because ShowPage switches on
    // each direct child of the page and would open it every time.
    claim =
        AddWidget<GetRewardBossBattlePopUp>(UIManager::Instance->Announce->Object(), "BossBattleGift", Place::Fill());
    claim->Object().SetActive(false);
    UIManager::Instance->Announce->ShowBossBattleAnnounce = {claim.Get(),
                                                             &GetRewardBossBattlePopUp::ShowBossBattleAnnounce};
    FadeIn();
}

void BossBattlePage::BuildDifficultyRow() {
    SceneObject& row = AddSkin(Object(), "Difficulty", Place::AlongTop(130, RowTop, 30), "plate").Object();
    slider = AddWidget<SlideBossBattleController>(Object(), "Slider", Place::Fill({0, ViewTop, 0, FooterHeight}));
    SlideBossBattleController& s = *slider;
    s._iLevelOfDifficult = AddPicture(row, "Badge", Place::Centered({96, 96}, {-110, 0}), Theme::Icon("boss"));
    s._tLevelOfDifficult = AddText(row, "Title", Place::Centered({220, 100}, {60, 0}), "简单", Theme::Headline(64));
    s._easyTopIcon = s._mediumTopIcon = s._hardTopIcon = Theme::Icon("boss");
    s._preButton = AddButton(row, "Previous", Place::At(Anchor::Left, {250, 104}, {14, 0}), "简单", "button_blue",
                             Theme::Icon("back"));
    s._nextButton = AddButton(row, "Next", Place::At(Anchor::Right, {250, 104}, {-14, 0}), "困难", "button_blue",
                              Theme::Icon("next"));
}

void BossBattlePage::BuildLadders() {
    SlideBossBattleController& s = *slider;
    SceneObject& view = s.Object();
    view.Add<Mask>();
    auto& column = AddWidget<VerticalLayout>(view, "LeftIconLevel", Place::At(Anchor::Left, {120, 1100}, {16, 0}),
                                             LineOptions{.spacing = 0});
    s._leftIconLevel = column.RectTrans();
    SceneObject& lists = AddRect(view, "Lists", Place::Fill({130, 0, 30, 0})).Object();
    const char* names[] = {"Easy", "Medium", "Hard"};
    for (int i = 0; i < 3; ++i) {
        // Held by its lower edge with no height of its own; the fitter stretches it over the
        // cards, so the first boss stays at the bottom, from where ContentY measures.
        SceneObject& content =
            AddRect(lists, names[i], Place::At(Anchor::Bottom, {BossBattleDataViewLoader::CardSize.x, 0}, {20, 0}))
                .Object();
        content.Add<VerticalLayout>(LineOptions{.spacing = 30});
        content.Add<ContentFitter>(Axes::Vertical);
        s._contentsLOD[i] = content.Add<ScrollLevelBossBattleController>();
        loaders[i] = content.Add<BossBattleDataViewLoader>();
        // ShowPage's loop over the page's direct children does not reach these, so it cannot show
        // three ladders on top of each other.
        content.SetActive(false);
    }
    Image& focus = AddPicture(view, "Focus", Place::Centered({132, 132}), Theme::Skin("focus_ring"));
    focus.PreserveAspect = false;
    // The ring lies over the stage numbers and would otherwise take the taps meant for them.
    focus.BlocksPointer = false;
    focus.Tint = Theme::Ice;
    s._focusTrans = focus.Object();
}

void BossBattlePage::BuildFooter() {
    SceneObject& footer = AddSkin(Object(), "Footer", Place::AlongBottom(240, 30, 30), "plate").Object();
    AddText(footer, "Caption", Place::At(Anchor::TopLeft, {300, 60}, {36, -22}), "通关奖励",
            Theme::Plain(38, Theme::Mist, TextAlign::Left));
    SceneObject& gift = AddRect(footer, "Gift", Place::At(Anchor::Left, {260, 130}, {30, -30})).Object();
    AddPicture(gift, "Icon", Place::At(Anchor::Left, {120, 120}), DataConfig::Instance().BadBoxSprite);
    AddText(gift, "Count", Place::Fill({130, 0, 0, 0}), "x1", Theme::Headline(52, White, TextAlign::Left));
    slider->_giftWinModeTrans = gift;

    SceneObject& fuel = AddSkin(footer, "Fuel", Place::At(Anchor::Center, {200, 90}, {-40, 0}), "well").Object();
    AddPicture(fuel, "Icon", Place::At(Anchor::Left, {64, 64}, {14, 0}), Theme::Icon("fuel"));
    slider->_fuelNeed = AddText(fuel, "Value", Place::Fill({84, 0, 20, 0}), "", Theme::Headline(48, Theme::Green));
    _playGameButton =
        AddButton(footer, "Play", Place::At(Anchor::Right, {380, 150}, {-30, 0}), "开始挑战", "button_gold");
}

// Needs Build to have run, as the handles are empty before; at() throws for a mode outside 0 to 2.
BossBattleDataViewLoader& BossBattlePage::Ladder(BossBattleMode mode) const {
    return *loaders.at(int(mode));
}

void BossBattlePage::ShowPage() {
    GamePlayState::Instance().ModePlay = ModePlay::Boss;
    Init();
    PageBase::ShowPage();
    *BossBattlePlayInfo::PlayTime = 0;
    // The cards are made on the first showing; later ones reuse them and renew the keys and the
    // shading.
    LoadObjectFromData(*BossBattleData);
    for (SceneObject* child : Object().Children())
        child->SetActive(true);
    UIManager::Instance->Announce->ShowRewardBossBattlePopUp();
}

void BossBattlePage::Init() {
    BossBattleLoader::Instance().SetBossBattleData(BossBattleData);
    // The handler is added on the first call only. Init runs at every showing, and a second
    // handler would open the start page twice for one tap.
    if (!std::exchange(bound, true))
        _playGameButton->OnClick.Add(this, [this] {
            if (UIManager::IsLockClick)
                return;
            ClickSound();
            ShowStartGamePage();
        });
}

void BossBattlePage::LoadObjectFromData(const ::BossBattleData& data) {
    // Comes first, because each load below asks BossBattleLoader how far the player is in order to
    // shade its cards.
    BossBattleLoader::Instance().ResetAllLevelOfDifficult();
    const auto names = BossInfoData::Instance();
    for (const BossBattleMode mode : BossBattleModes)
        Ladder(mode).LoadModeFromData(mode, *names, data.Ladder(mode));
}

void BossBattlePage::ShowStartGamePage() {
    // Each opening of the start page adds PlayGame again, so the signal is emptied first;
    // otherwise three openings would run it three times.
    PlayGameActionEvent.Clear();
    PlayGameActionEvent.Add(this, &BossBattlePage::PlayGame);
    HideToNextToNewPage();
    UIManager::Instance->StartPage->ShowPage();
}

void BossBattlePage::PlayGame() {
    if (!BossBattleEditBbData)
        BossBattleEditBbData = BossBattleEditData::Instance();
    BossBattleLoader::Instance().BossBattleEditData = BossBattleEditBbData;
}

void GetRewardBossBattlePopUp::OnAttach() {
    Widget::OnAttach();
    const Dialog dialog = AddDialog(Object(), "通关奖励", {860, 860});
    AddText(dialog.panel, "Text", Place::AlongTop(70, 180, 40), "恭喜你击败了这一难度的全部首领！", Theme::Body);
    Image& glow = AddPicture(dialog.panel, "Glow", Place::Centered({420, 420}, {0, 50}), Theme::Skin("glow"));
    glow.Tint = Theme::Gold;
    _imgGift =
        AddPicture(dialog.panel, "Gift", Place::Centered({260, 260}, {0, 50}), DataConfig::Instance().BadBoxSprite);
    _txtGitCount = AddText(dialog.panel, "Count", Place::Centered({300, 80}, {0, -120}), "1", Theme::Headline(60));
    _btnClaim = AddButton(dialog.panel, "Claim", Place::At(Anchor::Bottom, {420, 140}, {0, 50}), "领取", "button_gold");
}

void GetRewardBossBattlePopUp::ShowBossBattleAnnounce(const GiftWonModeInfo& info, const Delegate<>& showPopupResult) {
    Object().SetActive(true);
    ShowRewardBossBattlePopup(info, showPopupResult);
}

void GetRewardBossBattlePopUp::ShowRewardBossBattlePopup(const GiftWonModeInfo& info,
                                                         const Delegate<>& showPopupResult) {
    Object().SetActive(true);
    // Drops the handler of an earlier showing, so that one tap reports once.
    _btnClaim->OnClick.Clear();
    // The gift and the callback are captured by copy, as the tap comes after this call has
    // returned. The callback runs last, with the popup already hidden.
    _btnClaim->OnClick.Add(this, [this, info, showPopupResult] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        RecievedGift(info);
        Object().SetActive(false);
        showPopupResult();
    });
    const DataConfig& theme = DataConfig::Instance();
    // Kinds 1 to 3 have a picture each; any other value leaves the one shown before.
    if (info.kindOfGift == 3)
        _imgGift->Sprite = theme.GoodBoxSprite;
    else if (info.kindOfGift == 2)
        _imgGift->Sprite = theme.NormalBoxSprite;
    else if (info.kindOfGift == 1)
        _imgGift->Sprite = theme.BadBoxSprite;
    _txtGitCount->SetText(std::to_string(info.giftCount));
}

// The record is read again, so that a gift shown twice is paid once.
// The saved gift is granted rather than the one shown, so that a popup shown twice pays once.
void GetRewardBossBattlePopUp::RecievedGift(const GiftWonModeInfo& /*info*/) {
    if (const GiftWonModeInfo saved = GiftWonModeInfo::Load(); saved.isWon)
        BossBattleController::ReceiveGiftWinMode(saved.kindOfGift, saved.giftCount);
    GiftWonModeInfo::Clear();
}
