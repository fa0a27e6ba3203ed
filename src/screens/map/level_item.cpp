/*
 * Draws a level's node, keeps it in step with the player's progress, and draws the mark for the
 * chosen one. OnAttach builds the pictures, while Refresh decides how a node looks from the saved
 * level and isCurrent. A tap goes through SelectLevel, which makes the node current through the
 * CreateLockImg above it, fills GamePlayState and hands the node on. The mark is moved and
 * triggered from outside, in one colour for normal levels and another for bosses.
 */
#include "screens/map/level_item.h"

#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/levels/level_data.h"
#include "screens/map/select_level_page.h"
#include "screens/start/start_page.h"

// The last level of each sector: as Level counts from 0, the first boss is at LevelsPerSector - 1.
bool LevelItemUI::IsBoss() const {
    return (Level + 1) % LevelsPerSector == 0;
}

void LevelItemUI::OnAttach() {
    Widget::OnAttach();
    ButtonAnimation& button = AddTapArea(Object(), "Button");
    button.OnClick.Add(this, &LevelItemUI::SelectLevel);
    SceneObject& face = button.Object();
    Round = AddPicture(face, "Round", {});
    TxtLevel =
        AddText(face, "Number", Place::Centered({160, 110}, {0, 8}), std::to_string(Level + 1), Theme::Headline(84));
    Lock = AddPicture(face, "Lock", Place::Centered({84, 84}, {0, 8}), Theme::Icon("lock"));
    Boss = AddPicture(face, "Boss", Place::Centered({110, 110}), Theme::Icon("boss"));
}

void LevelItemUI::Refresh() {
    const int reached = GameData::Instance().PlayerInfo.CurrentLevel();
    // With level 5 reached, nodes 0 to 4 are cleared, 5 is open (its label reads 6) and 6 onwards
    // are locked.
    const bool locked = Level > reached, cleared = Level < reached, badgeOnly = IsBoss() && isCurrent && !locked;
    const Color dim = DataConfig::Instance().ColorLevelCantPlay;
    Round->Sprite = Theme::Picture(IsBoss()  ? "interface/map/node_boss"
                                   : cleared ? "interface/map/node_cleared"
                                             : "interface/map/node");
    Round->Tint = locked ? dim : White;
    Round->Greyscale = locked && !IsBoss();
    Lock->Object().SetActive(locked);
    TxtLevel->Object().SetActive(!locked && !badgeOnly);
    Boss->Object().SetActive(IsBoss());
    // At 8 the badge takes the hidden number's place; at 112 it stands clear of the number or the
    // padlock.
    Boss->RectTrans().SetAnchoredPosition({0, badgeOnly ? 8 : 112});
    for (const Handle<Image>& dot : Dots)
        dot->Tint = cleared ? White : dim;
}

void LevelItemUI::SetCurrent(bool current) {
    isCurrent = current;
    Refresh();
}

void LevelItemUI::SetMyState() {
    auto* container = Object().FindInParents<CreateLockImg>();
    if (!container)
        return;
    // The old node is cleared first, so that choosing the current node again still leaves it
    // current.
    if (LevelItemUI* previous = container->CurrentLevel())
        previous->SetCurrent(false);
    SetCurrent(true);
    container->SetCurrentLevel(this);
}

void LevelItemUI::SelectLevel() {
    SetMyState();
    GamePlayState& state = GamePlayState::Instance();
    state.IsTry = false;
    state.ModePlay = ModePlay::Normal;
    state.CurrentLevelSelect = Level;
    SelectItemStartGameUI::LevelItemClicked(*this);
}

void LevelSelectMark::OnAttach() {
    Widget::OnAttach();
    halo = AddPicture(Object(), "Glow", Place::Centered({480, 480}), Theme::Skin("glow"));
    ring = AddPicture(Object(), "Ring", Place::Centered({320, 320}), Theme::Picture("interface/map/current"));
    Tween::Spin(ring->Object(), -360, 9).Ease(Ease::Linear).Loops(Forever);
    animator = Object().Add<PageAnimator>();
    animator->Add("Start", [this](Sequence start) {
        ring->Object().SetLocalScale(1.6f);
        start.Append(Tween::Scale(ring->Object(), 1, 0.35f).Ease(Ease::OutBack));
    });
}

// An empty callback shows the mark even while clicks are locked, which is how
// SelectLevelPage::OnEnable places it.
bool LevelSelectMark::RunCallBack(const std::function<void()>& callBack) {
    if (!callBack)
        return true;
    if (UIManager::IsLockClick)
        return false;
    callBack();
    UIManager::IsLockClick = false;
    return true;
}

void LevelSelectMark::SetSelectNormalLevel(const std::function<void()>& callBack) {
    if (RunCallBack(callBack))
        Mark(Theme::Ice);
}

void LevelSelectMark::SetSelectBossLevel(const std::function<void()>& callBack) {
    if (RunCallBack(callBack))
        Mark(Theme::Red);
}

void LevelSelectMark::SelectDone() {
    UIManager::IsLockClick = false;
    OnFocus();
}

void LevelSelectMark::Mark(Color color) {
    ring->Tint = halo->Tint = color;
    // Comes after the shared colour is assigned, so that the ring keeps its own alpha.
    halo->Tint.a = 0.55f;
    animator->Play("Start");
}
