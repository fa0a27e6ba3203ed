/*
 * Builds the card, then runs it as one routine: Play fades it in, counts the seconds, fades it
 * out, destroys it and reports through onEnd. The skip button and the Back key only set a flag,
 * which Play reads between frames. While the card is enabled it holds the game's time, so its own
 * motion is measured in real time.
 */
#include "platform/host/video_card.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

constexpr float FadeSeconds = 0.12f;
// One full turn over the whole card: 3 s * -120 = -360 degrees.
constexpr float OrbitDegreesPerSecond = -120;

constexpr TextStyle TitleStyle{.font = Font::Title, .size = 72};
constexpr TextStyle ButtonStyle{.font = Font::Title, .size = 54};
constexpr TextStyle CountdownStyle{.size = 42};
constexpr TextStyle NoteStyle{.size = 34, .color = Color::Hex(0x9db8e8)};

SpriteRef Art(const std::string& name) {
    return Assets::Get<Sprite>("interface/video_card/" + name);
}

Image& AddPicture(SceneObject& parent, const std::string& name, float y = 0) {
    const SpriteRef sprite = Art(name);
    return AddWidget<Image>(parent, name, Place::Centered(sprite->Size(), {0, y}), sprite);
}

Label& AddLine(SceneObject& parent, std::string name, float y, std::string text, const TextStyle& style) {
    return AddWidget<Label>(parent, std::move(name), Place::Centered({820, 96}, {0, y}), std::move(text), style);
}

class SinkingButton final : public Button {
    void OnPress() override { Object().SetLocalScale(Vec2(0.94f)); }
    void OnRelease() override { Object().SetLocalScale(Vec2(1)); }
};

} // namespace

VideoCard& VideoCard::Show(SceneObject& parent, Delegate<bool> onEnd) {
    // Built unseen, so that missing art leaves nothing over the game.
    SceneObject& object = parent.AddInactiveChild("VideoCard");
    object.Add<Canvas>().SetSorting(SortingLayer::Overlay, INT_MAX);
    auto& card = object.Add<VideoCard>();
    // Set before Play starts, which calls it at its end.
    card.onEnd = std::move(onEnd);
    object.SetActive(true);
    card.StartRoutine(card.Play());
    return card;
}

void VideoCard::OnAttach() {
    auto& shade = AddWidget<Image>(Object(), "Shade", Place::Fill(), Color::Hex(0x02040f, 0.86f));
    // The shade fills the canvas, so touches beside the panel don't reach the game.
    shade.BlocksPointer = true;
    group = shade.Object().Add<CanvasGroup>();
    // FadeTo starts from the current alpha, so the first fade runs from 0 to 1.
    group->Alpha = 0;

    SceneObject& panel = AddWidget<Image>(shade.Object(), "Panel", Place::Centered({960, 1120}), Art("panel")).Object();
    AddLine(panel, "Title", 455, "奖励视频", TitleStyle);

    SceneObject& screen = AddPicture(panel, "screen", 160).Object();
    orbit = AddPicture(screen, "orbit");
    AddPicture(screen, "play");
    progress = AddPicture(AddPicture(panel, "track", -112).Object(), "progress");

    countdown = AddLine(panel, "Countdown", -190, "", CountdownStyle);
    AddLine(panel, "Note", -285, "电脑版不播放广告，此卡片代替一段视频。\n跳过将无法获得奖励。", NoteStyle);

    SceneObject& skip = AddPicture(panel, "button", -430).Object();
    AddWidget<Label>(skip, "Caption", Place::Fill({.right = 70, .bottom = 8}), "跳过", ButtonStyle);
    skip.Add<SinkingButton>().OnClick.Add(this, [this] { skipped = true; });
    ShowProgress(0);
}

void VideoCard::OnEnable() {
    Time::SetHeld(true);
    Input::CaptureKeys(true);
}

// Must undo all that OnEnable does, or the game would stay held after the card.
void VideoCard::OnDisable() {
    Time::SetHeld(false);
    Input::CaptureKeys(false);
}

void VideoCard::Update() {
    // Or-ed in, so that a skip by the button is never cleared by a frame without the key.
    for (const Keystroke& stroke : Input::Keystrokes())
        skipped |= stroke.Key == Key::Back;
}

Routine VideoCard::Play() {
    co_await FadeTo(1);
    // A skip during the fade-in already counts: the loop is then not entered.
    for (float elapsed = 0; elapsed < Length && !skipped;) {
        co_await NextFrame();
        elapsed += Time::RealDelta;
        ShowProgress(elapsed);
    }
    // Decided before the fade-out, so that a late press can't turn a watched video into a skipped
    // one.
    const bool watched = !skipped;
    co_await FadeTo(0);
    Object().Destroy();
    onEnd(watched);
}

Routine VideoCard::FadeTo(float alpha) {
    const float from = group->Alpha;
    for (float share = 0; share < 1;) {
        co_await NextFrame();
        // At 60 frames a second each step adds about 0.139, so the eighth reaches 1. The clamp
        // makes it end at the wanted alpha instead of beyond it.
        share = Clamp01(share + Time::RealDelta / FadeSeconds);
        group->Alpha = Lerp(from, alpha, share);
    }
}

void VideoCard::ShowProgress(float elapsed) {
    progress->FillAmount = Clamp01(elapsed / Length);
    orbit->Object().SetLocalRotation(elapsed * OrbitDegreesPerSecond);
    // Rounded up, so the count starts at 3 and shows 1 until the end: 2.1 s elapsed leaves 0.9,
    // shown as 1. At 3 s it is 0, and the closing text appears.
    const int left = int(std::ceil(Length - elapsed));
    countdown->SetText(left > 0 ? Format("<color=#ffd45c>{0}</color> 秒后获得奖励", left) : "播放完毕");
}
