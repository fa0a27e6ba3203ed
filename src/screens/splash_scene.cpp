/*
 * Sets up the opening picture and loads the menus behind it. OnAttach builds the sky, planet,
 * craft and logo and starts their tweens; Start begins the load and holds back the switch of
 * scenes for two seconds.
 */
#include "screens/splash_scene.h"

#include "battle/backgrounds/background_parts.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "ui/pages/loading.h"

namespace {

constexpr const char* Sky = "sectors/sector01/background";
constexpr const char* Planet = "sectors/sector01/planet";
constexpr const char* Emblem = "interface/logo/emblem";
constexpr const char* Wordmark = "interface/logo/wordmark";

} // namespace

// Made from the same constants that the scene is built with, so the two cannot drift apart. The
// list is built on the first call and lives on, so the reference may be kept.
const std::vector<std::string>& SplashArt() {
    static const std::vector<std::string> art{Sky, Planet, Emblem, Wordmark};
    return art;
}

void AddMenuSky(SceneObject& root) {
    SceneObject& sky = root.AddChild("Sky");
    sky.Add<Backdrop>(Sky, SortingLayer::Background);
    sky.Add<BackgroundScroll>().AssignVariable(0.008f, 1);
}

void SplashScene::OnAttach() {
    SceneObject& root = Object();
    // The craft are shown enlarged.
    Texture::FullDensityFor = {root, {"craft"}};
    AddMenuSky(root);
    root.AddChild("Planet", {2.2f, -3.9f}).Add<SpriteRenderer>(Planet, SortingLayer::Background, 1);

    SceneObject& ship = root.AddChild("Ship", {0, -8});
    ship.SetLocalScale(1.7f);
    ship.Add<Skeleton>("Skeletons/Ships/Ship1", "Idle_2").SetSkin("Skin_Lv4");
    // The craft starts at -8 and rises to -1.7, slowing down towards the end.
    Tween::MoveY(ship, -1.7f, 1.2f).Ease(Ease::OutCubic);

    SceneObject& canvas = Canvas::Create("Canvas", 0, &root).Object();
    SceneObject& logo = AddRect(canvas, "Logo", Place::Centered({1000, 540}, {0, 400})).Object();
    AddWidget<Image>(logo, "Emblem", Place::Centered({540, 290}, {0, 135}), Emblem);
    AddWidget<Image>(logo, "Wordmark", Place::Centered({1000, 300}, {0, -120}), Wordmark);
    logo.SetLocalScale(0.85f);
    Tween::Scale(logo, 1, 0.6f).Ease(Ease::OutBack);
}

void SplashScene::Start() {
    const std::shared_ptr<SceneLoad> menus = Scene::Load(SceneName::Menus);
    menus->AllowActivation = false;
    // The lambda holds its own shared pointer, which keeps the load's handle alive until the timer
    // fires.
    After(Seconds(2), [menus] { menus->AllowActivation = true; });
}
