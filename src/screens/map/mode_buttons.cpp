/*
 * Runs the side mode buttons on the map from one table, SideModes, whose rows tie a mode to its
 * unlock entry, saved flags, badge, tutorial and page. ModePlayUI builds a ModePlayButton for each
 * row and sends every tap to Clicked, which opens the page of an open mode or unfolds the hint of
 * a locked one. Unlock repaints a button from the saved flags, so those must be up to date before
 * it is called. The animations share UIManager::IsLockClick with the rest of the interface: they
 * set it when they start and clear it when they complete.
 */
#include "screens/map/mode_buttons.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tables/unlock_level_mode_data.h"
#include "engine/core/format.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/messages/badges.h"
#include "ui/pages/ui_manager.h"
#include "ui/tutorial/tutorial_controller.h"

// One row of the table. The pointers to members let the same code reach each mode's data, and they
// are resolved on use, so a page handle or flag is read as it stands at that moment.
struct SideMode {
    const char* caption;
    NotifiKey badge;
    TutorialKey tutorial;
    UnlockLevelMode UnlockLevelModeData::*entry;
    bool UnlockModeData::*unlockedFlag, UnlockModeData::*playedFlag;
    Handle<PageBase> UIManager::*page;
    /// The others leave that to their pages.
    std::optional<ModePlay> plays;
    /// The Halloween button opens its page without a click of its own.
    bool clicks = true;

    UnlockLevelMode Entry() const { return (*UnlockLevelModeData::Instance()).*entry; }
    // A reference into the player's data, even from a const row: Clicked assigns through Played()
    // and must then call SaveData to keep the change.
    bool& Unlocked() const { return GameData::Instance().PlayerInfo.UnlockModeData().*unlockedFlag; }
    bool& Played() const { return GameData::Instance().PlayerInfo.UnlockModeData().*playedFlag; }
};

namespace {

using Levels = UnlockLevelModeData;
using Flags = UnlockModeData;

// From the top down, which is the reverse of the order in which they open.
const SideMode SideModes[] = {
    {"首领挑战", NotifiKey::BossMode, TutorialKey::UnlockBossBattle, &Levels::UnlockLevelBossBattleMode,
     &Flags::isUnlockBossBattleMode, &Flags::hasPlayBossBattleMode, &UIManager::BossBattlePage},
    {"万圣节", NotifiKey::HalloweenMode, TutorialKey::UnlockSpooky, &Levels::UnlockLevelHalloweenMode,
     &Flags::isUnlockHalloweenMode, &Flags::hasPlayHalloweenMode, &UIManager::HalloweenPage, std::nullopt, false},
    {"每日挑战", NotifiKey::DailyMode, TutorialKey::UnlockTrails, &Levels::UnlockLevelTrialMode,
     &Flags::isUnlocDailyMode, &Flags::hasPlayDailyMode, &UIManager::DailyChallengePage, ModePlay::Normal},
    {"无尽模式", NotifiKey::EndlessMode, TutorialKey::UnlockEndless, &Levels::UnlockLevelEndlessMode,
     &Flags::isUnlockEndlessMode, &Flags::hasPlayEndlessMode, &UIManager::EndlessPage, ModePlay::Endless},
};

} // namespace

void ModePlayButton::OnAttach() {
    Widget::OnAttach();
    Object().Add<Image>(Theme::Skin("plate"));
    _button = Object().Add<ButtonAnimation>();
    _button->canUseAni = false;
    // A square pinned to the left edge, so that the icon and caption stay put while the widget
    // widens.
    SceneObject& face = AddRect(Object(), "Face", Place::At(Anchor::Left, {hideWidth, hideWidth})).Object();
    _imgIcon = AddPicture(face, "Icon", Place::At(Anchor::Top, {104, 104}, {0, -10}));
    SetIcon(Theme::Picture(mode.Entry().Icon));
    lock = AddPicture(face, "Lock", Place::At(Anchor::TopRight, {52, 52}, {-6, -60}), Theme::Icon("lock"));
    AddText(face, "Caption", Place::AlongBottom(44, 8), mode.caption, Theme::Headline(32));
    // Starts where the face ends: of the full 900, 163 go to the face and 20 to the right margin,
    // which leaves 717 for the text.
    txtDescription = AddText(Object(), "Info", Place::Fill({hideWidth, 0, 20, 0}), "", Theme::Heading);
    // Keeps the hint on one line while the width is still changing.
    txtDescription->Wrap = false;
    SetInfo(mode.Entry().LevelUnlock);
    IngameNotifiController::Instance->AddBadge(face, mode.badge);
    // Needs the label made above, since folding hides it.
    FoldAtOnce();
    SetLocked(!mode.Unlocked());
}

void ModePlayButton::SetIcon(const SpriteRef& icon) {
    if (!icon)
        return;
    _imgIcon->Sprite = icon;
    // Replaces the 104 by 104 given at creation with the picture's own size.
    _imgIcon->SetNativeSize();
}

void ModePlayButton::SetInfo(int levelUnlock) {
    // For 10 this reads "完成关卡10解锁". It agrees with the test in ShowUpOpen: a current level of 10,
    // counted from 0, means that the levels labelled 1 to 10 are done.
    txtDescription->SetText(Format("完成关卡{0}解锁", levelUnlock));
}

void ModePlayButton::SetLocked(bool locked) {
    _imgIcon->Greyscale = locked;
    lock->Object().SetActive(locked);
}

void ModePlayButton::SetListenerAction(std::function<void()> action) {
    if (_button)
        _button->OnClick.Add(this, std::move(action));
}

// The result is the state being moved to, as Unfold sets isOpen before the animation starts. While
// clicks are locked it is the unchanged state.
bool ModePlayButton::PlayAnimClick() {
    if (!UIManager::IsLockClick)
        isOpen ? HideButton() : ShowButton();
    return isOpen;
}

void ModePlayButton::ShowButton() {
    if (!isOpen)
        Unfold(true);
}

void ModePlayButton::HideButton() {
    if (isOpen)
        Unfold(false);
}

void ModePlayButton::Unfold(bool open) {
    isOpen = open;
    UIManager::IsLockClick = true;
    Tween::KillAll(Object());
    const auto widen = [this](float width) {
        return WidgetTween::SizeDelta(RectTrans(), {width, hideWidth}, timeShow / 2).Ease(Ease::Linear);
    };
    // Passes through 450 either way, each half taking 0.25 s. Opening goes 163, 450, 900 and
    // folding 900, 450, 163, with the text switched at the midpoint, so that it is not shown on
    // the narrow button.
    Sequence(Object())
        .Append(widen(showWidth / 2))
        .AppendCallback(this, [this] { isOpen ? ShowInfo() : HideInfo(); })
        .Append(widen(open ? showWidth : hideWidth))
        .OnComplete(this, [] { UIManager::IsLockClick = false; });
}

void ModePlayButton::FoldAtOnce() {
    Tween::KillAll(Object());
    isOpen = false;
    RectTrans().SetWidth(hideWidth);
    HideInfo();
}

void ModePlayUI::OnAttach() {
    Widget::OnAttach();
    // Made before the buttons, so that they lie over it and get their own taps. It is on only
    // while a button is unfolded.
    _btnTap = AddTapArea(Object(), "Fold");
    _btnTap->OnClick.Add(this, &ModePlayUI::TapToHideAll);
    _btnTap->Object().SetActive(false);
    for (float y = 610; const SideMode& mode : SideModes) {
        // Rows sit at 610, 426, 242 and 58 from the bottom; a step of 184 leaves 21 between
        // buttons 163 high.
        const Place place =
            Place::At(Anchor::BottomLeft, Vec2(ModePlayButton::hideWidth), {24, std::exchange(y, y - 184)});
        // The badge's name becomes the child's name, which Button() searches for, so no two rows
        // may share a badge.
        AddWidget<ModePlayButton>(Object(), std::string(EnumName(mode.badge)), place, mode);
    }
    modeButtons = {Button(NotifiKey::HalloweenMode), Button(NotifiKey::BossMode), Button(NotifiKey::EndlessMode),
                   Button(NotifiKey::DailyMode)};
    Button(NotifiKey::BossMode).SetListenerAction([this] { ButtonBossBattleClicked(); });
    Button(NotifiKey::DailyMode).SetListenerAction([this] { ButtonDailyChallengeClicked(); });
    Button(NotifiKey::EndlessMode).SetListenerAction([this] { ButtonEndlessClicked(); });
    Button(NotifiKey::HalloweenMode).SetListenerAction([this] { ButtonHalloweenClicked(); });
}

ModePlayButton& ModePlayUI::Button(NotifiKey badge) const {
    // The result is used unchecked: call it only with a badge from SideModes, and after the
    // buttons have been made.
    return Object().FindChild(EnumName(badge))->Get<ModePlayButton>();
}

void ModePlayUI::UnlockModes(int currentPlayerLevel) {
    UnlockBossBattleMode(currentPlayerLevel);
    UnlockHalloweenMode(currentPlayerLevel);
    UnlockDailyMode(currentPlayerLevel);
    UnlockEndlessMode(currentPlayerLevel);
}

bool ModePlayUI::UnlockBossBattleMode(int /*level*/) {
    return Unlock(Button(NotifiKey::BossMode));
}

bool ModePlayUI::UnlockHalloweenMode(int /*level*/) {
    return Unlock(Button(NotifiKey::HalloweenMode));
}

bool ModePlayUI::UnlockDailyMode(int /*level*/) {
    return Unlock(Button(NotifiKey::DailyMode));
}

bool ModePlayUI::UnlockEndlessMode(int /*level*/) {
    return Unlock(Button(NotifiKey::EndlessMode));
}

bool ModePlayUI::Unlock(ModePlayButton& button) {
    const SideMode& mode = button.mode;
    button.SetLocked(!mode.Unlocked());
    if (!mode.Unlocked()) {
        button.SetInfo(mode.Entry().LevelUnlock);
        return false;
    }
    button.SetIcon(Theme::Picture(mode.Entry().Icon));
    // The badge stays lit until Clicked has recorded a first visit.
    IngameNotifiController::Instance->SetActiveNotifi(mode.badge, !mode.Played());
    // Requested on each refresh of an open mode, not only on the one that follows its unlocking.
    TutorialController::Instance().ShowTutorial(mode.tutorial);
    return true;
}

void ModePlayUI::ButtonHalloweenClicked() {
    Clicked(Button(NotifiKey::HalloweenMode));
}

void ModePlayUI::ButtonBossBattleClicked() {
    Clicked(Button(NotifiKey::BossMode));
}

void ModePlayUI::ButtonEndlessClicked() {
    Clicked(Button(NotifiKey::EndlessMode));
}

void ModePlayUI::ButtonDailyChallengeClicked() {
    Clicked(Button(NotifiKey::DailyMode));
}

void ModePlayUI::Clicked(ModePlayButton& button) {
    const SideMode& mode = button.mode;
    // Endless passes this test even while clicks are locked. A row with an empty `plays` does not,
    // since an empty optional differs from any value.
    if (UIManager::IsLockClick && mode.plays != ModePlay::Endless)
        return;
    const UIManager& ui = *UIManager::Instance;
    // An open mode whose page is absent falls through both branches, and the tap does nothing.
    if (const Handle<PageBase>& page = ui.*mode.page; mode.Unlocked() && page) {
        mode.Played() = true;
        GameData::Instance().PlayerInfo.SaveData();
        // The map's hide plays one more.
        if (mode.clicks)
            ClickSound();
        // Where `plays` is empty, ModePlay keeps its earlier value here.
        if (mode.plays)
            GamePlayState::Instance().ModePlay = *mode.plays;
        FoldAtOnce();
        ui.SelectLevelPage->HideToNextToNewPage();
        page->ShowPage();
    } else if (!mode.Unlocked()) {
        // The tap area follows this button alone, because the next line folds the others.
        _btnTap->Object().SetActive(button.PlayAnimClick());
        // HideButton does not test the click lock, so the others still fold although PlayAnimClick
        // has just set it.
        HideAllButton(&button);
    }
}

// Pass null to fold them all. Those already folded are left alone and start no animation.
void ModePlayUI::HideAllButton(const ModePlayButton* exceptButton) {
    for (const Handle<ModePlayButton>& button : modeButtons)
        if (button.Get() != exceptButton)
            button->HideButton();
}

void ModePlayUI::TapToHideAll() {
    if (UIManager::IsLockClick)
        return;
    HideAllButton(nullptr);
    _btnTap->Object().SetActive(false);
}

void ModePlayUI::FoldAtOnce() {
    for (const Handle<ModePlayButton>& button : modeButtons)
        button->FoldAtOnce();
    _btnTap->Object().SetActive(false);
}
