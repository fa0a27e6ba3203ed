/*
 * Lays out the level map along a winding route and takes the player from a node into the game.
 * Build creates the scrolling map, the nodes, the mark and the side mode buttons; OnEnable
 * repaints the nodes and centres on the reached level at each showing. Once the entrance animation
 * is over, FinishAnim grants and announces new craft, then opens side modes. SetSelect is the one
 * way the mark moves, both for the initial placing and for a tap, which adds a callback that loads
 * the game.
 */
#include "screens/map/select_level_page.h"

#include "battle/game_config.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/tables/unlock_level_mode_data.h"
#include "engine/scene/scene.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/loading.h"

namespace {

constexpr float Stride = 400;
/// How far above the map's middle the reached level comes, before the tilt.
constexpr float ReachedAt = 200;

/// A point of the winding route. Level i lies at i.
Vec2 Route(float along) {
    // Swings 230 to either side of x = 80 while climbing 400 a level: level 0 is near (-30, 0) and
    // level 1 near (237, 400).
    return {80 + 230 * std::sin(along * 1.25f - 0.5f), along * Stride};
}

/// Sets the mode's flag once the reached level is at its unlock level, and saves it. It is never cleared here.
void ShowUpOpen(UnlockLevelMode UnlockLevelModeData::*entry, bool UnlockModeData::*flag) {
    PlayerInfo& player = GameData::Instance().PlayerInfo;
    bool& unlocked = player.UnlockModeData().*flag;
    // Testing the flag as well avoids a save on every visit once the mode is open.
    if (player.CurrentLevel() >= ((*UnlockLevelModeData::Instance()).*entry).LevelUnlock && !unlocked) {
        unlocked = true;
        player.SaveData();
    }
}

void Announce(const std::vector<UnlockedAircraft>& unlocked, const char* description) {
    for (const UnlockedAircraft& craft : unlocked)
        UIManager::Instance->Announce->StartAnnounce(
            {.Main = craft.Name, .Description = description, .Sprite = Theme::Picture(craft.Icon)}, true);
}

} // namespace

void SelectLevelPage::Build() {
    const int levels = GameConfig::Instance().NumLevelOfGame;
    // The last node's height gives the map its length: for 10 levels, 9 * 400 = 3600.
    _scroll = AddWidget<TiltedMap>(Object(), "Map", {}, Route(float(levels - 1)).y, ReachedAt);
    // Must be on the map itself, because nodes look for it among their parents in SetMyState.
    _scroll->Object().Add<CreateLockImg>();
    BuildRoute(levels);
    // Starts on the first node, so the route must be built by now and hold at least one level;
    // at() throws otherwise.
    _levelSelectMark = AddWidget<LevelSelectMark>(Levels.at(0)->Object(), "Mark", Place::Centered({}));
    _btnBack = AddHeader(Object(), "星域航图");
    modePlayUI = AddWidget<ModePlayUI>(Object(), "Modes", {});
    FadeIn();
}

// From the far end, so that what is nearer is drawn over it.
void SelectLevelPage::BuildRoute(int levels) {
    constexpr int DotsPerLevel = 8;
    SceneObject& map = _scroll->Object();
    // A planet at every second level, beginning past the last node, with four pictures in
    // rotation: levels 1, 3, 5, 7 use 0, 1, 2, 3 and 9 uses 0 again.
    for (int level = levels + 1; level >= 0; level -= 2) {
        const SpriteRef planet = Theme::Picture(fmt::format("interface/map/planet_{}", level / 2 % 4));
        const Vec2 near = Route(float(level));
        // On the other side from the route's swing: at level 1, x is about 237, so the planet goes
        // to about -243.
        _scroll->Put(AddPicture(map, "Planet", Place::Centered({300, 300}), planet).Object(),
                     {near.x > 80 ? near.x - 480 : near.x + 500, near.y + 60});
    }
    // Sized beforehand because the loop fills it from the last index down.
    Levels.resize(levels);
    for (int level = levels - 1; level >= 0; --level) {
        std::vector<Handle<Image>> dots;
        // Five dots, 2/8 to 6/8 of a level before the node, leaving gaps around both nodes. For
        // level 3 they lie from 2.75 down to 2.25.
        for (int dot = 2; dot < DotsPerLevel - 1; ++dot) {
            dots.emplace_back(
                AddPicture(map, "Dot", Place::Centered({40, 40}), Theme::Picture("interface/map/route_dot")));
            _scroll->Put(dots.back()->Object(), Route(float(level) - float(dot) / DotsPerLevel));
        }
        Levels[level] =
            AddWidget<LevelItemUI>(map, fmt::format("Level{}", level + 1), Place::Centered(LevelItemUI::Size), level);
        // Given only after the node exists; the Refresh in OnEnable then paints them.
        Levels[level]->Dots = dots;
        _scroll->Put(Levels[level]->Object(), Route(float(level)));
    }
}

void SelectLevelPage::OnEnable() {
    // OnEnable can run again, so the background is added only if it is not there yet.
    if (!Object().Find<SelectLevelPageBg>())
        Object().Add<SelectLevelPageBg>(*_scroll, Scene::FindObject("Sky")->Get<SpriteRenderer>());
    // Held to the last node, in case the saved level has moved past the end: 10 with 10 levels
    // gives 9.
    const int reached = std::min(GameData::Instance().PlayerInfo.CurrentLevel(), int(Levels.size()) - 1);
    for (const Handle<LevelItemUI>& node : Levels)
        node->Refresh();
    // Shifts the map so that the reached node lands at ReachedAt: for level 3, 200 - 1200 = -1000.
    _scroll->MoveGroup({0, ReachedAt - Route(float(reached)).y});
    SetSelect(*Levels[reached]);
}

void SelectLevelPage::SetSelect(LevelItemUI& levelItem, const std::function<void()>& callBack) {
    // On the face, the mark sinks with the node under a press; as first sibling it is drawn
    // beneath the node's pictures.
    _levelSelectMark->Object().SetParent(&levelItem.Face(), SceneObject::Keep::LocalPlacement);
    _levelSelectMark->Object().SetSiblingIndex(0);
    levelItem.SetMyState();
    levelItem.IsBoss() ? _levelSelectMark->SetSelectBossLevel(callBack)
                       : _levelSelectMark->SetSelectNormalLevel(callBack);
}

void SelectLevelPage::LevelItemClicked(LevelItemUI& levelItem) {
    // Tested before anything is changed, so a refused tap leaves the selection and the mark alone.
    if (UIManager::IsLockClick)
        return;
    GamePlayState& state = GamePlayState::Instance();
    state.ModePlay = ModePlay::Normal;
    state.CurrentLevelSelect = levelItem.Level;
    // Drops any craft index set earlier, so that it does not carry over into this game.
    state.ShipIndex = state.DroneIndex = GamePlayState::CurrentCraft;
    SetSelect(levelItem, [this] {
        HideToNextToNewPage();
        LoadingController::Instance().LoadGamingScene();
    });
}

void SelectLevelPage::ChooseLevel(int index) {
    // An index outside the map is ignored; a valid one takes the same path as a tap on the node.
    if (HasIndex(Levels, index))
        Levels[std::size_t(index)]->SelectLevel();
}

void SelectLevelPage::HideToBackToPrePage() {
    if (UIManager::IsLockClick)
        return;
    // Folding locks the clicks, so with a button unfolded this only folds it.
    modePlayUI->TapToHideAll();
    PageBase::HideToBackToPrePage();
}

void SelectLevelPage::FinishAnim() {
    PageBase::FinishAnim();
    CheckNewUnlock();
    ShowUpOpenModes();
}

void SelectLevelPage::CheckNewUnlockShipOwn() {
    GameData& data = GameData::Instance();
    data.GetShipRewardIfUnlocked();
    data.GetDroneRewardIfUnlocked();
}

void SelectLevelPage::CheckNewUnlock() {
    // Rewards are granted before the checks below ask what is new.
    CheckNewUnlockShipOwn();
    GameData& data = GameData::Instance();
    Announce(data.CheckShipUnlock(), "您已解锁了新的战机");
    Announce(data.CheckDroneUnlock(), "您已解锁了新的僚机");
}

// The flags come first: UnlockModes reads them and not the level, so in the other order a newly
// opened mode would still be painted as locked.
void SelectLevelPage::ShowUpOpenModes() {
    ShowUpOpenEndless();
    ShowUpOpenHalloweenMode();
    ShowUpOpenBossBattle();
    ShowUpOpenTrial();
    modePlayUI->UnlockModes(GameData::Instance().PlayerInfo.CurrentLevel());
}

void SelectLevelPage::ShowUpOpenEndless() {
    ShowUpOpen(&UnlockLevelModeData::UnlockLevelEndlessMode, &UnlockModeData::isUnlockEndlessMode);
}

void SelectLevelPage::ShowUpOpenHalloweenMode() {
    ShowUpOpen(&UnlockLevelModeData::UnlockLevelHalloweenMode, &UnlockModeData::isUnlockHalloweenMode);
}

void SelectLevelPage::ShowUpOpenBossBattle() {
    ShowUpOpen(&UnlockLevelModeData::UnlockLevelBossBattleMode, &UnlockModeData::isUnlockBossBattleMode);
}

// The trial entry of the table belongs to the daily flag; they are the same mode under two names.
void SelectLevelPage::ShowUpOpenTrial() {
    ShowUpOpen(&UnlockLevelModeData::UnlockLevelTrialMode, &UnlockModeData::isUnlocDailyMode);
}
