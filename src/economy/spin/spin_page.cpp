/*
 * Runs a two-wheel prize draw, in which an outer wheel of table rows and an inner wheel of
 * multipliers turn together. Build makes the widgets and takes hold of the two waits, and Start
 * fills the wheel from the table. A tap passes the checks on its wait, then StartRotate draws the
 * result first and turns the wheels so that they stop on it. When the outer wheel stops,
 * FinishRotate pays the prize, celebrates and announces it. isSpinning bars a second spin and
 * leaving the page meanwhile, and together with the waits, prizeUntil and _isHasVideo it decides
 * the buttons and the wheel's colour.
 */
#include "economy/spin/spin_page.h"

#include "data/economy/spin/spin_data.h"
#include "data/economy/weights.h"
#include "data/game_data.h"
#include "data/quests/quest_controller.h"
#include "data/tables/endless_data.h"
#include "data/timers/count_down_controller.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/ads/ads_modify.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/sound/sound_controller.h"
#include "ui/currency/effect_currency.h"
#include "ui/messages/badges.h"
#include "ui/messages/popup_announce.h"
#include "ui/pages/ui_manager.h"

#include <cmath>
#include <numbers>

namespace {

// The wheel, in canvas units from its centre.
constexpr float RimSize = 940, DiscSize = 808, MultiplierSize = 352, HubSize = 124;
// Midway on the rim: the disc ends at 808 / 2 = 404 and the rim at 940 / 2 = 470, so a lamp 52
// wide covers 410 to 462.
constexpr float LampRadius = 436;
// Must stay even, since neighbours are lit in turn: with an odd count the first and the last lamp,
// which stand side by side, would always be alike.
constexpr int LampCount = 24;
/// Above the page's middle, so that the buttons fit beneath.
constexpr Vec2 WheelCentre{0, 120};

// The turns: a speeding up and a long slowing down, each about three turns.
constexpr float SpeedUpSeconds = 2, SlowDownSeconds = 5;
// Both are measured from zero, so the second includes the first. They must stay whole multiples of
// 360 (3 and 6 turns here), or the wheel would stop beside the slot that was drawn.
constexpr float Turns1 = 1080, Turns2 = 2160;

/// The lamps chase by so many steps a second.
constexpr float IdleChase = 1.5f, SpinChase = 9, PrizeChase = 12;
// The rays and the flashing lamps run by this, while the glow's own steps in Celebrate add up to
// it, so change them together.
constexpr float PrizeSeconds = 1.8f;
// The least time between two clicks, which holds them to about 22 a second however fast the slots
// pass.
constexpr float TickGap = 0.045f;

// Neighbouring sectors take turns.
constexpr std::array SectorTints{Color::Hex(0x3a86ff), Color::Hex(0x8a4dff)};

// Zero points up and angles grow clockwise: 0 gives (0, 1) and 90 gives (1, 0). SetLocalRotation
// counts the other way, which is why callers negate the same angle to turn a thing to face
// outward.
Vec2 Direction(float clockwiseDegrees) {
    const float radians = clockwiseDegrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/spin/{}", name));
}

} // namespace

// With MultiplierRates of 80, 15 and 5, draws of 0 to 79 give entry 0, 80 to 94 give entry 1 and
// 95 to 99 give entry 2.
int SpinPage::GetRandomIndex(std::span<const int> percent) {
    return WeightedIndex(percent, Random::Range(0, 100));
}

// Slot `index` stands `index` steps clockwise from the top, so turning the wheel back by as much
// brings it up. With 8 rows, slot 3 is at 135 degrees and the stops are 135 - 1080 = -945 and 135
// - 2160 = -2025, both the same place on the wheel. The falling angle makes this wheel run
// clockwise.
std::array<float, 2> SpinPage::RewardWheelStops(int index, int rows) {
    const float angle = float(index * SlotStep(rows));
    return {angle - Turns1, angle - Turns2};
}

// `multiplier` is the index from 0, so 2 means x3 and gives 1320 and 2400. The angles rise, so
// this wheel runs against the outer one.
std::array<float, 2> SpinPage::MultiplierWheelStops(int multiplier) {
    const float angle = 120.0f * float(multiplier);
    return {Turns1 + angle, Turns2 + angle};
}

// fmod keeps the sign of its input, hence the correction: -2025 leaves -225, which becomes 135.
float SpinPage::Normalised(float degrees) {
    const float angle = std::fmod(degrees, 360.0f);
    return angle < 0 ? angle + 360 : angle;
}

void SpinPage::Build() {
    _btnBack = AddHeader(Object(), "幸运转盘");
    BuildWheel(Object());
    BuildButtons(Object());
    OnTap(*BtaSpinAvailable, [this] { RunFreeSpin(); });
    OnTap(*BtaVideo, [this] { RunSpinVideo(); });
    lampOn = Art("lamp");
    lampOff = Art("lamp_off");
    tickSound = Assets::Get<AudioClip>("Effects/SpinTick");
    winSound = Assets::Get<AudioClip>("Effects/SpinWin");

    // For the life of the page, so that the home page's badge follows the waits before the wheel was ever seen.
    const CountDownController& timers = CountDownController::Instance();
    // Set only after the wheel and the buttons are built. OnEnable takes a set handle as the sign
    // that those widgets exist.
    CountDownFree = timers.CountDownFree;
    CountDownVideo = timers.CountDownVideo;
    CountDownFree->OnStateChanged.Add(this, &SpinPage::ShowNotifi);
    CountDownVideo->OnStateChanged.Add(this, &SpinPage::ShowNotifi);
    FadeIn();
}

void SpinPage::BuildWheel(SceneObject& page) {
    WheelRoot = AddRect(page, "Wheel", Place::Centered(Vec2(RimSize), WheelCentre)).Object();
    SceneObject& root = *WheelRoot;
    AddPicture(root, "Rim", Place::Fill(), Art("rim"));
    Wheel1Rect = AddRect(root, "Wheel1", Place::Centered(Vec2(DiscSize))).Object();
    for (int i = 0; i < LampCount; ++i) {
        const Vec2 at = Direction(360.0f * float(i) / LampCount) * LampRadius;
        lamps.emplace_back(AddPicture(root, fmt::format("Lamp{}", i), Place::Centered({52, 52}, at), Art("lamp")));
    }

    Wheel2Rect = AddRect(root, "Wheel2", Place::Centered(Vec2(MultiplierSize))).Object();
    AddPicture(*Wheel2Rect, "Disc", Place::Fill(), Art("multiplier"));
    for (int k = 0; k < 3; ++k) {
        const Vec2 at = Direction(120.0f * float(k)) * ((float(Radius) - 16) / 3);
        Label& multi = AddText(*Wheel2Rect, fmt::format("Multi{}", k), Place::Centered({110, 64}, at),
                               fmt::format("x{}", k + 1), Theme::Headline(54));
        // Each label leans outward by its own angle, so that it is upright once its multiplier has
        // come to the top.
        multi.Object().SetLocalRotation(-120.0f * float(k));
    }
    AddPicture(root, "Hub", Place::Centered(Vec2(HubSize)), Art("hub"));
    AddPicture(root, "Marker", Place::Centered({54, 54}, {0, MultiplierSize / 2 - 4}), Art("pointer_small"));

    // The glow lies under the pointer, over the slot that wins.
    const Vec2 prize{0, float(Radius) + 30};
    prizeRays = AddPicture(root, "Rays", Place::Centered({440, 440}, prize), Art("rays"));
    prizeGlow = AddPicture(root, "Glow", Place::Centered({300, 300}, prize), Art("glow"));
    for (const Handle<Image>& light : {prizeRays, prizeGlow}) {
        light->Additive = true;
        light->Object().SetActive(false);
    }
    // Hung on the glow, which is switched on for each prize; Celebrate starts the sparks itself,
    // so they must not also start on being enabled.
    prizeSparks = AddWorldSpace(prizeGlow->Object(), "Sparks").Add<ParticleSystem>("Particles/SpinPrize");
    prizeSparks->PlayOnEnable = false;

    // Its pivot is the ring at its top, about which each peg flicks it.
    Pointer =
        AddPicture(root, "Pointer", Place::Centered({100, 125}, {0, 468}).WithPivot({0.5f, 0.72f}), Art("pointer"))
            .Object();
}

void SpinPage::BuildButtons(SceneObject& page) {
    constexpr Vec2 button{450, 150};
    BtaSpinAvailable = AddButton(page, "FreeSpin", Place::At(Anchor::Bottom, button, {-245, 310}), "免费转动",
                                 "button_gold", Theme::Icon("spin"));
    BtaVideo = AddButton(page, "VideoSpin", Place::At(Anchor::Bottom, button, {245, 310}), "视频转动", "button_green",
                         Theme::Icon("video"));
    _timeFree = AddText(page, "TimeFree", Place::At(Anchor::Bottom, {450, 50}, {-245, 205}), "", Theme::Hint);
    _timeVideo = AddText(page, "TimeVideo", Place::At(Anchor::Bottom, {450, 50}, {245, 205}), "", Theme::Hint);
}

// The slots have to exist before SetupUi, whose greying walks the graphics that are on the wheels
// at that moment.
void SpinPage::Start() {
    CountDownFree->OnComplete.Add(this, &SpinPage::OnCompletedFreeCountDown);
    ShowNotifi();
    _isHasVideo = PraddAdAggregate::instance && PraddAdAggregate::instance->IsVideoAvaliable();
    InitSpinData();
    ChangeStateBtnSpin(*BtaSpinAvailable, CountDownFree->Done());
    ChangeStateBtnSpin(*BtaVideo, CountDownVideo->Done());
    SetCountDownFreeAndVideoAction();
    SetupUi();
}

// Whether a video is ready may have changed since the page was last seen.
void SpinPage::OnEnable() {
    PageBase::OnEnable();
    // Without the waits the page is not built yet, and the calls below would reach for labels and
    // buttons that are not there.
    if (!CountDownFree)
        return;
    // This empties the video label, so CheckVideo has to come after it; the two calls below fill
    // the times at once instead of at the next tick.
    OnRewardVideoChanged();
    if (!CountDownFree->Done())
        OnTickFree();
    if (!CountDownVideo->Done())
        CheckVideo();
}

void SpinPage::InitSpinData() {
    data = SpinData::Instance();
    for (SceneObject* child : Wheel1Rect->Children())
        child->DestroyImmediate();
    const int rows = int(data->Items.size());
    // The step is in whole degrees, so the table needs at least one row and a count that divides
    // 360: 8 rows give 45, but 7 would give 51 and leave a gap of 3 degrees.
    const int step = SlotStep(rows);
    SceneObject& wheel = *Wheel1Rect;
    for (int i = 0; i < rows; ++i) {
        Image& sector = AddPicture(wheel, fmt::format("Sector{}", i), Place::Fill(), Art("disc"));
        sector.Fill = FillFrom::Clockwise;
        sector.FillAmount = float(step) / 360;
        sector.Tint = SectorTints.at(std::size_t(i) % SectorTints.size());
        // The fill starts at the top and runs clockwise, so half a step is taken off to centre the
        // sector on its slot. With a step of 45, sector 1 covers 22.5 to 67.5 round its slot at
        // 45, and the spoke below falls on the border at 67.5.
        sector.Object().SetLocalRotation(-(float(i * step) - float(step) / 2));
    }
    for (int i = 0; i < rows; ++i) {
        const Place foot = Place::Centered({24, 406}).WithPivot({0.5f, 0});
        AddPicture(wheel, fmt::format("Spoke{}", i), foot, Art("spoke"))
            .Object()
            .SetLocalRotation(-(float(i * step) + float(step) / 2));
    }
    // Sectors, spokes and slots go in by separate loops, so that no later sector covers an earlier
    // spoke or picture.
    for (int i = 0; i < rows; ++i)
        AddSlot(wheel, data->Items[std::size_t(i)], i, step);
    wheel.SetLocalRotation(0);
    lastPeg = 0;
}

void SpinPage::AddSlot(SceneObject& wheel, const SpinItemData& row, int i, int step) {
    const float angle = float(i * step);
    // A row of one shows no amount beneath its picture, so the slot moves 26 inward to fill the
    // space.
    const float radius = row.Number == 1 ? float(Radius) - 26 : float(Radius);
    SceneObject& slot =
        AddRect(wheel, fmt::format("Slot{}", i), Place::Centered({180, 220}, Direction(angle) * radius)).Object();
    slot.SetLocalRotation(-angle);
    const float size = float(row.IconSize);
    AddPicture(slot, "Icon", Place::Centered({size, size}, {0, 30}), Theme::Picture(row.Icon));
    AddText(slot, "Value", Place::Centered({180, 56}, {0, -48}), row.Number == 1 ? "" : fmt::format("{}", row.Number),
            Theme::Headline(46));
    // Where an amount would stand, as large, since the row has none.
    Label& infor = AddText(slot, "Infor", Place::Centered({180, 56}, {0, -48}), SkipInfor(row), Theme::Headline(42));
    // Both labels stand in the same place, so a skip row must have a Number of 1, or its amount
    // would be printed through the wave.
    infor.Object().SetActive(row.Type == AllRewardType::SkipEndless);
}

std::string SpinPage::SkipInfor(const SpinItemData& row) {
    if (row.Type != AllRewardType::SkipEndless)
        return {};
    // ExtendId is an index into SkipItems, and one outside that list throws here.
    return fmt::format("第{}波", EndlessData::Instance()->SkipItems.at(std::size_t(row.ExtendId)).Wave);
}

void SpinPage::ShowNotifi() {
    if (IngameNotifiController::Instance)
        IngameNotifiController::Instance->SetActiveNotifi(NotifiKey::Spin, CheckCanSpin());
}

// Asks the controller for the waits, not the page's own handles, so the badge can be answered for
// before Build has set them.
bool SpinPage::CheckCanSpin() {
    const CountDownController& timers = CountDownController::Instance();
    if (!timers.CountDownFree || !timers.CountDownVideo)
        return false;
    const bool videoReady =
        (PraddAdAggregate::instance && PraddAdAggregate::instance->IsVideoAvaliable()) || _isHasVideo;
    return timers.CountDownFree->Done() || (videoReady && timers.CountDownVideo->Done());
}

void SpinPage::RunFreeSpin() {
    CheckForFreeSpin();
}

// Only the free wait counts in the end: with a video ready but the free wait still running, the
// first test lets the call through and the second refuses it.
bool SpinPage::CheckForFreeSpin() {
    if (isSpinning || (!CountDownFree->Done() && !(CountDownVideo->Done() && _isHasVideo)))
        return false;
    if (!CountDownFree->Done())
        return false;
    ChangeStateBtnSpin(*BtaSpinAvailable, false);
    CountDownFree->StartCountDown(true);
    StartRotate();
    return true;
}

void SpinPage::RunSpinVideo() {
    // A second spin would start over the first, and its prize be lost.
    if (isSpinning || !CountDownVideo->Done() || !_isHasVideo)
        return;
    // The gateway shows a video exactly when one is ready. Without one the wait must not start again, or the player
    // would lose a spin that was never given.
    const bool starts = PraddAdAggregate::instance && PraddAdAggregate::instance->IsVideoAvaliable();
    // Cleared before the request, because the skip handler may run inside the call and the test
    // below has to see what it set.
    videoFailed = false;
    AdsModify::ShowRewardVideo(VideoPlacement::LuckySpin, {this, &SpinPage::OnVideoWatched},
                               {this, &SpinPage::OnVideoSkipped});
    // A skip reported during the call keeps the wait from starting. One reported later finds the
    // wait running, and OnVideoSkipped stops it.
    if (starts && !videoFailed) {
        CountDownVideo->StartCountDown(true);
        ChangeStateBtnSpin(*BtaVideo, false);
    } else {
        OnRewardVideoChanged();
    }
}

void SpinPage::OnVideoWatched() {
    if (!isSpinning)
        StartRotate();
}

void SpinPage::OnVideoSkipped() {
    videoFailed = true;
    CountDownVideo->StopImmediately();
}

void SpinPage::StartRotate() {
    QuestController::Instance().AddMissionProgress(QuestType::LuckySpin, -1, 1, true);
    SetupUi();
    const int rows = int(data->Items.size());
    // The result is settled here and handed to SpinPrize before anything moves; the wheels only
    // show it, and FinishRotate takes it back through Pay.
    const int index = GetRandomIndex(data->Rates());
    const int multiplier = GetRandomIndex(MultiplierRates);
    isSpinning = true;
    SpinPrize::Draw(index, multiplier);
    // Neither button does anything until the wheel stops.
    ChangeStateBtnSpin(*BtaSpinAvailable, false);
    ChangeStateBtnSpin(*BtaVideo, false);
    // Cuts off a celebration that is still running. It comes after isSpinning is set because it
    // also refreshes the colour, which would otherwise turn grey when neither wait has a spin
    // left.
    HidePrize();

    // From where the last spin left it, the wheel would turn back, or hardly at all.
    Wheel1Rect->SetLocalRotation(Normalised(Wheel1Rect->LocalRotation()));
    Wheel2Rect->SetLocalRotation(Normalised(Wheel2Rect->LocalRotation()));
    // Bringing the angle into range changes the count too: with a step of 45, -2025 is peg -45 but
    // 135 is peg 3. Without a fresh count the first Tick would click for a slot that never passed.
    lastPeg = PegAt(Wheel1Rect->LocalRotation());

    // Both sequences last 2 + 5 seconds, but only the outer one calls FinishRotate. If their times
    // differed, the prize could be announced with the inner wheel still turning.
    const auto [inner1, inner2] = MultiplierWheelStops(multiplier);
    Sequence(*Wheel2Rect)
        .Append(Tween::Spin(*Wheel2Rect, inner1, SpeedUpSeconds).Ease(Ease::InSine))
        .Append(Tween::Spin(*Wheel2Rect, inner2, SlowDownSeconds).Ease(Ease::OutQuad));
    const auto [outer1, outer2] = RewardWheelStops(index, rows);
    Sequence(*Wheel1Rect)
        .Append(Tween::Spin(*Wheel1Rect, outer1, SpeedUpSeconds).Ease(Ease::InSine))
        .Append(Tween::Spin(*Wheel1Rect, outer2, SlowDownSeconds).Ease(Ease::OutQuad))
        .OnComplete(this, [this] { FinishRotate(); });
}

void SpinPage::FinishRotate() {
    // Has to come before SetupUi, since ChangeStateBtnSpin keeps both buttons off for as long as
    // this is set.
    isSpinning = false;
    SetupUi();
    const std::optional<std::pair<int, int>> prize = SpinPrize::Pay();
    // With nothing to pay, the spin ends without glow or announcement.
    if (!prize)
        return;
    const auto [index, number] = *prize;
    const SpinItemData& row = data->Items.at(std::size_t(index));
    Celebrate(index, row, number);
    UIManager::Instance->Announce->StartAnnounce(
        {.Sprite = Theme::Picture(row.Icon), .Number = number, .Infor = SkipInfor(row)}, true);
}

void SpinPage::Celebrate(int index, const SpinItemData& row, int number) {
    prizeUntil = Time::Now() + PrizeSeconds;
    if (winSound)
        SoundController::PlaySoundEffect(winSound, 1);

    SceneObject& glow = prizeGlow->Object();
    SceneObject& rays = prizeRays->Object();
    glow.SetActive(true);
    rays.SetActive(true);
    prizeGlow->Tint.a = 0;
    prizeRays->Tint.a = 0;
    glow.SetLocalScale(0.6f);
    // The steps take 0.3 + 0.45 + 0.45 + 0.6 = 1.8 seconds, the first fade running within the
    // first scaling. The rays start to fade at 1.8 - 0.6 = 1.2 and so go out together with the
    // glow.
    Sequence(glow)
        .Append(WidgetTween::Fade(*prizeGlow, 1, 0.18f))
        .Join(Tween::Scale(glow, 1.15f, 0.3f).Ease(Ease::OutBack))
        .Append(Tween::Scale(glow, 0.95f, 0.45f).Ease(Ease::InOutQuad))
        .Append(Tween::Scale(glow, 1.1f, 0.45f).Ease(Ease::InOutQuad))
        .Append(WidgetTween::Fade(*prizeGlow, 0, 0.6f))
        .OnComplete(this, &SpinPage::HidePrize);
    Sequence(rays)
        .Append(WidgetTween::Fade(*prizeRays, 1, 0.3f))
        .Join(Tween::Spin(rays, rays.LocalRotation() - 60, PrizeSeconds).Ease(Ease::Linear))
        .Insert(PrizeSeconds - 0.6f, WidgetTween::Fade(*prizeRays, 0, 0.6f));
    prizeSparks->Play();

    // Found by the name that AddSlot gave it. If the two names part, the slot silently stops
    // jumping.
    if (SceneObject* slot = Wheel1Rect->FindChild(fmt::format("Slot{}", index)))
        Sequence(*slot)
            .Append(Tween::Scale(*slot, 1.28f, 0.22f).Ease(Ease::OutBack))
            .Append(Tween::Scale(*slot, 1, 0.5f).Ease(Ease::InOutQuad));

    // The cast needs both enums to agree in their values up to Fuel; rows beyond that have no
    // counter to fly to here.
    if (row.Type <= AllRewardType::Fuel && EffectCurrency::Instance)
        EffectCurrency::Instance->IconFlow(glow.Position(), number, TypeReward(row.Type));
}

// Called both when the glow has run out and when a new spin begins, so it kills the tweens first,
// or they would go on changing hidden pictures.
void SpinPage::HidePrize() {
    Tween::KillAll(prizeGlow->Object());
    Tween::KillAll(prizeRays->Object());
    prizeGlow->Object().SetActive(false);
    prizeRays->Object().SetActive(false);
    SetSaturation();
}

// Changes halfway between two slots: with a step of 45, 22 degrees is still 0 and 23 is 1. The
// floor matters because the outer wheel runs into negative angles, where a plain cast would merge
// the slots on both sides of zero.
int SpinPage::PegAt(float degrees) const {
    const float step = float(SlotStep(int(data->Items.size())));
    return int(std::floor((degrees + step / 2) / step));
}

void SpinPage::Update() {
    const bool celebrating = Time::Now() < prizeUntil;
    // Whole steps of this clock set the phase, so a new speed changes the pace without making the
    // lamps jump.
    lampClock += Time::Delta() * (isSpinning ? SpinChase : celebrating ? PrizeChase : IdleChase);
    LightLamps(int(lampClock) % 2 == 0, celebrating);
    if (isSpinning && data)
        Tick();
}

// Each slot that passes the pointer flicks it, with a click.
void SpinPage::Tick() {
    const int peg = PegAt(Wheel1Rect->LocalRotation());
    if (peg == lastPeg)
        return;
    lastPeg = peg;
    SceneObject& pointer = *Pointer;
    Tween::KillAll(pointer);
    // The outer wheel's top moves to the right, and a positive turn about the upper pivot swings
    // the pointer's lower end the same way.
    pointer.SetLocalRotation(16);
    Tween::Spin(pointer, 0, 0.16f).Ease(Ease::OutBack);
    // Only the sound is held back; the pointer is flicked at every change of slot.
    if (tickSound && Time::Now() - lastTickTime >= TickGap) {
        lastTickTime = Time::Now();
        SoundController::PlaySoundEffect(tickSound, 0.8f);
    }
}

void SpinPage::LightLamps(bool even, bool all) {
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        // At a prize they flash together.
        const bool lit = all ? even : (i % 2 == 0) == even;
        Image& lamp = *lamps[i];
        lamp.Sprite = lit ? lampOn : lampOff;
    }
}

void SpinPage::SetupUi() {
    SetSaturation();
    ChangeStateBtnSpin(*BtaSpinAvailable, CountDownFree->Done());
    ChangeStateBtnSpin(*BtaVideo, CountDownVideo->Done() && _isHasVideo);
}

// The wheel is in full colour while a spin waits, turns or pays; otherwise it rests in grey.
void SpinPage::SetSaturation() {
    const bool lit =
        isSpinning || Time::Now() < prizeUntil || CountDownFree->Done() || (CountDownVideo->Done() && _isHasVideo);
    // Just the two discs and what hangs on them; rim, lamps, hub and pointer are their siblings
    // and keep their colour.
    for (const Handle<SceneObject>& wheel : {Wheel1Rect, Wheel2Rect})
        for (Graphic* graphic : wheel->FindAllInChildren<Graphic>())
            graphic->Greyscale = !lit;
}

// Nothing is available while the wheel turns, whatever the waits say meanwhile.
void SpinPage::ChangeStateBtnSpin(ButtonAnimation& btnSpin, bool availb) {
    availb = availb && !isSpinning;
    btnSpin.SetGrey(!availb);
    btnSpin.SetInteractable(availb);
}

// These keep the page's own buttons and times up to date; the handlers that Build put on the same
// signals serve only the badge.
void SpinPage::SetCountDownFreeAndVideoAction() {
    CountDownFree->OnStateChanged.Add(this, &SpinPage::OnFreeStateChanged);
    CountDownVideo->OnStateChanged.Add(this, &SpinPage::OnVideoStateChanged);
    CountDownVideo->OnTick.Add(this, &SpinPage::CheckVideo);
    CountDownFree->OnTick.Add(this, &SpinPage::OnTickFree);
}

void SpinPage::OnFreeStateChanged() {
    SetSaturation();
    ChangeStateBtnSpin(*BtaSpinAvailable, CountDownFree->Done());
    if (CountDownFree->Done())
        _timeFree->SetText("");
}

void SpinPage::OnVideoStateChanged() {
    const bool ready = CountDownVideo->Done() && _isHasVideo;
    if (ready) {
        _timeVideo->SetText("");
        SetSaturation();
    }
    ChangeStateBtnSpin(*BtaVideo, ready);
}

// Without a video the end of the wait would bring no spin, so no time is promised.
void SpinPage::CheckVideo() {
    if (_isHasVideo)
        _timeVideo->SetText("下一次视频 " + CountDownVideo->GetTime());
}

void SpinPage::OnTickFree() {
    _timeFree->SetText("下一次免费 " + CountDownFree->GetTime());
}

void SpinPage::OnCompletedFreeCountDown() {
    // If the wait runs out during a spin, the button still stays off, and SetupUi in FinishRotate
    // turns it on.
    ChangeStateBtnSpin(*BtaSpinAvailable, true);
    SetSaturation();
}

void SpinPage::OnRewardVideoChanged() {
    // Read first, because the colour and the button below both depend on it.
    _isHasVideo = PraddAdAggregate::instance && PraddAdAggregate::instance->IsVideoAvaliable();
    ShowNotifi();
    SetSaturation();
    _timeVideo->SetText("");
    if (_isHasVideo)
        ChangeStateBtnSpin(*BtaVideo, CountDownVideo->Done());
    else
        ChangeStateBtnSpin(*BtaVideo, false);
}

void SpinPage::HideToBackToPrePage() {
    // The prize is paid from the end of this page's own sequence, so the page stays until that has
    // run.
    if (isSpinning)
        return;
    PageBase::HideToBackToPrePage();
}
