/*
 * Plays short banners between waves: a random word of praise when a wave ends, and a warning when
 * a boss wave starts. OnAttach registers one animation for each text under the text itself, and
 * ViewStatus plays one by that name after a delay. All of them share one band and one label, so
 * each animation first sets the state it needs. When an animation ends or the game stops, the
 * banner is hidden again.
 */
#include "screens/battle/hud/status_controller.h"

#include "engine/core/random.h"
#include "engine/widgets/widget_tweens.h"

namespace {

// Each entry is both the animation's name and the words it shows. A new one is registered, warmed
// and drawn at random without further changes.
constexpr std::array _aniNames{"漂亮！", "完美！", "势不可挡！", "干净利落！"};
constexpr const char* _warningBoss = "WARNING";

} // namespace

void StatusController::OnAttach() {
    Widget::OnAttach();
    SceneObject& banner = AddRect(Object(), "Banner").Object();
    band = AddPicture(banner, "Band", {}, Theme::Picture("interface/hud/warning_band"));
    text = AddText(banner, "Words", {}, "", Theme::Headline(110));
    _ani = banner.Add<PageAnimator>();
    for (const char* words : _aniNames) {
        // The pointer is captured by value and leads to a string literal, so it stays good for as
        // long as the animation does.
        _ani->Add(words, [this, words](Sequence show) { Praise(show, words); });
        _ani->OnEnd(words).Add(this, &StatusController::OnEndAnimation);
    }
    _ani->Add(_warningBoss, [this](Sequence show) { Warn(show); });
    _ani->OnEnd(_warningBoss).Add(this, &StatusController::OnEndAnimation);
    // Keeps the empty banner hidden until the first status plays; _ani has to be set by now.
    OnEndAnimation();
    // They show between waves, in the middle of a battle, where no glyph should be made.
    for (const char* words : _aniNames)
        TextLayout::Prewarm(words, text->Style);
    TextLayout::Prewarm(_warningBoss, text->Style);
}

void StatusController::OnAwake() {
    EventDispatcher::AddListener<GameEvent::OnEndWave>(this, &StatusController::ViewRandomStatus);
    // Stopping the routines drops a status still waiting out its delay, which would otherwise
    // bring the banner up after the battle has ended.
    EventDispatcher::AddListener<GameEvent::OnStopGame>(this, [this] {
        StopAllRoutines();
        OnEndAnimation();
    });
    EventDispatcher::AddListener<GameEvent::OnStartWave>(this, [this](const GameEvent::OnStartWave& wave) {
        // The ladder is left out because there GamePage shows a "BOSS 1/5" kind of banner instead.
        if (wave.modePlay != ModePlay::Boss && wave.waveType == WaveType::Boss)
            ViewWarnningStatus();
    });
}

void StatusController::ViewStatus(std::string name) {
    // Real time, so that the delay does not depend on the time scale. The name is moved into the
    // closure because it is needed after this call returns.
    After(RealSeconds(0.8f), [this, name = std::move(name)] {
        _ani->Play(name);
        _ani->Object().SetActive(true);
    });
}

void StatusController::ViewRandomStatus() {
    // The upper bound is the size and is itself not drawn: four entries give 0 to 3.
    ViewStatus(_aniNames.at(Random::Cosmetic().Range(0, int(_aniNames.size()))));
}

void StatusController::ViewWarnningStatus() {
    ViewStatus(_warningBoss);
}

void StatusController::Praise(Sequence show, const std::string& words) {
    // Praise has no band, and the picture is shared with the warning, so it is made transparent
    // here. Setting the text's tint below also restores the alpha that the last fade took to 0.
    // The whole takes 0.3 + 0.5 + 0.25 = 1.05 s.
    band->Tint.a = 0;
    text->SetText(words);
    text->Tint = Theme::Gold;
    text->Object().SetLocalScale(0);
    show.Append(Tween::Scale(text->Object(), 1, 0.3f).Ease(Ease::OutBack)).AppendInterval(0.5f);
    show.Append(WidgetTween::Fade(*text, 0, 0.25f)).Join(Tween::Scale(text->Object(), 1.25f, 0.25f));
}

void StatusController::Warn(Sequence show) {
    text->SetText(_warningBoss);
    // Praise leaves the label at 1.25 of its size.
    text->Object().SetLocalScale(1);
    text->Tint = band->Tint = {1, 1, 1, 0};
    show.Append(WidgetTween::Fade(*band, 1, 0.2f));
    // Six loops back and forth make three blinks in 1.8 s. The even number ends on transparent, so
    // the band can fade out alone.
    show.Append(WidgetTween::Fade(*text, 1, 0.3f).Loops(6, Loop::Yoyo)).Append(WidgetTween::Fade(*band, 0, 0.2f));
}
