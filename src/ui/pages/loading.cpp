/*
 * Hides a change of view behind a dark cover with an emblem, in two forms that share `AddCover`
 * and `MarkAlpha`. `Loadding` sits under the persistent root and so outlives the scene it
 * replaces; `LoadingController` creates it and sends it to the menus or a battle, and a routine
 * then fades in, loads and fades out. `LoadingPage` covers a change within the menus and is driven
 * by the end signals of its animations: show, callback, hide. It holds the click lock for the
 * whole of that run.
 */
#include "ui/pages/loading.h"

#include "battle/enemies/spawning/loaders.h"
#include "battle/flow/game_controller.h"
#include "data/game_data.h"
#include "data/game_play_state.h"
#include "data/quests/quest_controller.h"
#include "engine/core/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/utilities/resource_logger.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr float FadeTime = 0.5f;

/// Of the emblem, while the ground has `alpha`: none until the ground is half there.
float MarkAlpha(float alpha) {
    // 0.5 and below give 0, 0.75 gives 0.5, and 1 gives 1.
    return Clamp01(2 * alpha - 1);
}

/// The emblem on a dark ground, and under it the label "Caption". The emblem and its caption have a group of their own
/// within the ground's, so that a fade takes them in after the ground and out before it: what the next page shows
/// through is the dark ground alone, not a ghost of the emblem over its buttons.
std::pair<CanvasGroup&, CanvasGroup&> AddCover(SceneObject& parent) {
    // The ground reaches 400 beyond each edge of its parent, and the inset of 400 on the mark
    // brings that back to the parent's own area.
    SceneObject& cover = AddWidget<Image>(parent, "Cover", Place::Fill(Padding::All(-400)), Theme::Night).Object();
    SceneObject& mark = AddRect(cover, "Mark", Place::Fill(Padding::All(400))).Object();
    AddPicture(mark, "Emblem", Place::Centered({540, 290}, {0, 90}), Theme::Picture("interface/logo/emblem"));
    AddText(mark, "Caption", Place::Centered({600, 90}, {0, -140}), "加载中…", Theme::Headline(56, Theme::Ice));
    return {cover.Add<CanvasGroup>(), mark.Add<CanvasGroup>()};
}

} // namespace

void RegisterLoadingOverlay() {
    Template::Register(LoadingController::ResourcePath, [](SceneObject& overlay) {
        constexpr int OverTheScenesOwn = 10;
        overlay.Add<Canvas>(OverTheScenesOwn);
        overlay.Add<Loadding>();
    });
}

void Loadding::OnAttach() {
    Widget::OnAttach();
    auto [ground, mark] = AddCover(Object());
    bg = &ground;
    emblem = &mark;
    loading = Object().FindInChildren<Label>();
    SetShown(false);
}

// Showing needs the alpha at 0 for the fade to start from. The caption's blink repeats forever and
// may be caught half faded, so it is killed and the tint is made full again for the next time.
void Loadding::SetShown(bool shown) {
    isLoading = shown;
    bg->Object().SetActive(shown);
    SetAlpha(0);
    Tween::KillAll(*loading);
    loading->Tint = White;
}

void Loadding::LoadScene(std::string sceneName, Delegate<> onComplete) {
    if (!isLoading)
        StartRoutine(LoadCovered(std::move(sceneName), std::move(onComplete)));
}

void Loadding::LoadSceneNoBg(std::string sceneName, Delegate<> onComplete) {
    StartRoutine(Load(std::move(sceneName), std::move(onComplete)));
}

// The order keeps the swap out of sight: the load starts once the ground is opaque, and the fade
// out waits until `Load` has ended, its closing pause included.
Routine Loadding::LoadCovered(std::string sceneName, Delegate<> onComplete) {
    SetShown(true);
    co_await Fade(1);
    LoadingTextAnim();
    Routine change = Load(std::move(sceneName), std::move(onComplete));
    co_await std::move(change);
    co_await Fade(0);
    SetShown(false);
}

void Loadding::LoadingTextAnim() {
    WidgetTween::Fade(*loading, loading->Tint.a > 0.5f ? 0 : 1, FadeTime).RealTime().Loops(Forever, Loop::Yoyo);
}

void Loadding::SetAlpha(float value) {
    bg->Alpha = value;
    emblem->Alpha = MarkAlpha(value);
}

Routine Loadding::Fade(float to) {
    return Tween::Value(*this, bg->Alpha, to, FadeTime, [this](float value) { SetAlpha(value); }).RealTime().Finished();
}

Routine Loadding::Load(std::string sceneName, Delegate<> onComplete) {
    // A popup that held the old scene must not hold the new one.
    Time::SetScale(1);
    const std::shared_ptr<SceneLoad> load = Scene::Load(sceneName);
    // Waits about 1.5 real seconds at most; after that `onComplete` runs even if the load has not
    // reported `Done`.
    for (float waited = 0; !load->Done && waited < 1.5f; waited += Time::RealDelta)
        co_await NextFrame();
    onComplete();
    co_await RealSeconds(0.5f);
}

void LoadingController::Reload() {
    if (_loadingPage)
        _loadingPage->Object().Destroy();
    // Made under the persistent root, so that a scene change does not destroy the overlay in the
    // middle of its own routine. The template must be registered under `ResourcePath` before this
    // runs.
    SceneObject& overlay = ResourceLogger::Load<Template>(ResourcePath)->Instantiate(&Scene::PersistentRoot());
    overlay.Name = "LoadingController";
    _loadingPage = overlay.Get<Loadding>();
}

void LoadingController::LoadGamingScene() {
    UIManager::OpenGameScene();
    const GameData& data = GameData::Instance();
    const ModePlay mode = GamePlayState::Instance().ModePlay;
    if (mode == ModePlay::Normal)
        EnemiesPreloader::Instance().GetAllEnemies();
    // A start in another mode than Normal counts towards the quest as it is. A Normal start counts
    // only on a level that is a daily challenge, and with the daily mode unlocked.
    if (mode != ModePlay::Normal || (data.DailyChallengeSaver.IsChallenge(LevelManager::GetLevel()) &&
                                     data.PlayerInfo.UnlockModeData().isUnlocDailyMode))
        QuestController::Instance().AddMissionProgress(QuestType::PlayMode, int(mode), 1, true);
    _loadingPage->LoadScene(SceneName::Battle);
}

void LoadingController::LoadTutorial() {
    UIManager::OpenGameScene();
    GamePlayState::Instance().ModePlay = ModePlay::Normal;
    EnemiesPreloader::Instance().GetAllEnemies();
    _loadingPage->LoadScene(SceneName::TutorialBattle);
}

void LoadingPage::Build() {
    auto [ground, mark] = AddCover(Object());
    cover = &ground;
    emblem = &mark;
    Anim = Object().Add<PageAnimator>();
    // One builder serves both states: the target is `1 - from`, so "Show" runs from 0 to 1 and
    // "Hide" from 1 to 0. `from` is copied because the loop variable is gone by the time the
    // animation plays.
    for (const auto& [state, from] : {std::pair{"Show", 0.0f}, {"Hide", 1.0f}}) {
        Anim->Add(state, [this, from = from](Sequence fade) {
            UpdatePage(from);
            fade.Append(Tween::Value(*this, from, 1 - from, 0.3f, [this](float value) { UpdatePage(value); }));
        });
    }
    Anim->OnEnd("Show").Add(this, &LoadingPage::OnShowLoadingCompleted);
    Anim->OnEnd("Hide").Add(this, &LoadingPage::OnHideLoadingCompleted);
}

void LoadingPage::UpdatePage(float value) {
    cover->Alpha = value;
    emblem->Alpha = MarkAlpha(value);
}

// The page's flag and the click lock are taken together here and released together in
// `OnHideLoadingCompleted`.
bool LoadingPage::Begin() {
    if (IsLoading || UIManager::IsLockClick)
        return false;
    UIManager::IsLockClick = IsLoading = true;
    Object().SetActive(true);
    return true;
}

void LoadingPage::Loading(Delegate<> callBack) {
    if (!Begin())
        return;
    _callBack = std::move(callBack);
    Anim->Play("Show");
}

void LoadingPage::OnLoading() {
    if (Begin())
        Tween::Value(*this, 0, 1, FadeTime, [this](float value) { UpdatePage(value); });
}

// The cover rests at full for 0.3 seconds before the callback, and "Hide" is played only after it,
// so the change itself stays covered.
void LoadingPage::OnShowLoadingCompleted() {
    After(RealSeconds(0.3f), [this] {
        _callBack();
        Anim->Play("Hide");
    });
}

void LoadingPage::OnHideLoadingCompleted() {
    UIManager::IsLockClick = IsLoading = false;
    Object().SetActive(false);
}
