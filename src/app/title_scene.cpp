/*
 * Builds the title picture from the world up: a sliding sky, a planet, a ship that flies in, then
 * a canvas with the logo and a prompt. All motion is left to tweens that are started once here,
 * and a tap on the canvas leads to FlyLevel.
 */
#include "app/title_scene.h"

#include "app/battle_scene.h"
#include "data/game_data.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/sound/sound_controller.h"

void BuildTitleScene(SceneObject& root) {
    SceneObject& sky = root.AddChild("Sky");
    sky.SetLocalScale(1.32f);
    auto& stars = sky.Add<SpriteRenderer>("sectors/sector01/background", SortingLayer::Background);
    // An offset of 1 shows the same picture as 0, so the loop restarts without a visible jump.
    Tween::To(stars, stars.TextureOffset, {0, 1}, 40).Ease(Ease::Linear).Loops(Forever);
    root.AddChild("Planet", {2.2f, -3.9f}).Add<SpriteRenderer>("sectors/sector01/planet", SortingLayer::Background, 1);

    SceneObject& ship = root.AddChild("Ship", {0, -8});
    ship.SetLocalScale(1.7f);
    ship.Add<Skeleton>("Skeletons/Ships/Ship1", "Idle_2").SetSkin("Skin_Lv4");
    Tween::MoveY(ship, -1.7f, 1.2f).Ease(Ease::OutCubic);

    SceneObject& canvas = Canvas::Create("Canvas", 0, &root).Object();
    SceneObject& logo = AddRect(canvas, "Logo", Place::Centered({1000, 540}, {0, 400})).Object();
    AddWidget<Image>(logo, "Emblem", Place::Centered({540, 290}, {0, 135}), "interface/logo/emblem");
    AddWidget<Image>(logo, "Wordmark", Place::Centered({1000, 300}, {0, -120}), "interface/logo/wordmark");
    // Starts small to leave the tween room to grow; OutBack overshoots 1 briefly before it
    // settles.
    logo.SetLocalScale(0.85f);
    Tween::Scale(logo, 1, 0.6f).Ease(Ease::OutBack);

    const TextStyle invitation{.font = Font::Title, .size = 64, .outlineWidth = 4};
    auto& prompt = AddWidget<Label>(canvas, "Prompt", Place::AlongBottom(100, 200), "点击屏幕出击", invitation);
    WidgetTween::Fade(prompt, 0.35f, 0.8f).Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
    // The button sits on the canvas itself, so a tap anywhere counts and not just one on the
    // prompt.
    canvas.Add<Button>().OnClick.Add(&root, [] {
        SoundController::Instance->RunClickSound();
        // The level is read at the tap, not when the scene is built.
        FlyLevel(GameData::Instance().PlayerInfo.CurrentLevel());
    });
    SoundController::PlayBackgroundSound(SoundController::Instance->Menu, true);
}
