// The lucky wheel: a reward wheel of the table's slots round a multiplier wheel of x1, x2 and x3. One spin is free each
// time its wait has run out, and one more for a video each time the other wait has. The prize is paid when the wheel
// stops.
#pragma once

#include "engine/audio/audio_clip.h"
#include "ui/pages/page_base.h"

#include <span>

class LocalCountDown;
class ParticleSystem;
struct SpinData;
struct SpinItemData;

class SpinPage : public PageBase {
public:
    /// Of x1, x2 and x3, in percent.
    static constexpr std::array<int, 3> MultiplierRates{80, 15, 5};

    /// Where the slots stand from the wheel's centre.
    int Radius = 300;

    /// The home page's spin badge.
    void ShowNotifi();
    void CheckNotice() override { ShowNotifi(); }
    /// A free spin, or a spin for a video that is ready.
    bool CheckCanSpin();

    void RunFreeSpin();
    void RunSpinVideo();
    /// Follows whether a video is ready.
    void OnRewardVideoChanged();
    /// Refused while the wheel turns.
    void HideToBackToPrePage() override;

    bool IsSpinning() const { return isSpinning; }

    /// The entry of `percent` in whose share a draw from 0 to 99 falls.
    static int GetRandomIndex(std::span<const int> percent);
    /// The angle between two slots of a wheel of `rows`, in whole degrees.
    static int SlotStep(int rows) { return 360 / rows; }
    /// Where each wheel's two turns end: slot `index` of `rows`, and multiplier `multiplier`, come to the top.
    static std::array<float, 2> RewardWheelStops(int index, int rows);
    static std::array<float, 2> MultiplierWheelStops(int multiplier);
    /// An angle brought into [0, 360), so that the next spin turns as far as the last.
    static float Normalised(float degrees);

private:
    void Build() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void BuildWheel(SceneObject& page);
    void BuildButtons(SceneObject& page);
    void InitSpinData();
    void AddSlot(SceneObject& wheel, const SpinItemData& row, int i, int step);
    void SetCountDownFreeAndVideoAction();

    void OnVideoWatched();
    void OnVideoSkipped();
    void StartRotate();
    void FinishRotate();
    /// A glow over the prize, sparks, lamps that flash, and coins that fly to their counter.
    void Celebrate(int index, const SpinItemData& row, int number);
    void HidePrize();
    /// Counts the slots that have passed the pointer.
    int PegAt(float degrees) const;
    void Tick();

    void SetupUi();
    void SetSaturation();
    void ChangeStateBtnSpin(ButtonAnimation& btnSpin, bool availb);
    bool CheckForFreeSpin();
    void OnFreeStateChanged();
    void OnVideoStateChanged();
    void OnTickFree();
    void CheckVideo();
    void OnCompletedFreeCountDown();
    void LightLamps(bool even, bool all);
    /// The wave from which a skip item of the endless mode starts, or nothing for another row.
    static std::string SkipInfor(const SpinItemData& row);

    Handle<SceneObject> Wheel1Rect, Wheel2Rect, WheelRoot, Pointer;
    Handle<Label> _timeFree, _timeVideo;
    Handle<ButtonAnimation> BtaSpinAvailable, BtaVideo;
    Handle<LocalCountDown> CountDownFree, CountDownVideo;
    std::vector<Handle<Image>> lamps;
    Handle<Image> prizeGlow, prizeRays;
    Handle<ParticleSystem> prizeSparks;
    std::shared_ptr<const SpinData> data;

    bool isSpinning = false;
    bool _isHasVideo = false;
    /// The video of the last request was skipped or failed.
    bool videoFailed = false;
    float prizeUntil = -1;
    /// The slot that was last under the pointer, counted through all the turns.
    int lastPeg = 0;
    float lastTickTime = -1;
    float lampClock = 0;
    AudioClipRef tickSound, winSound;
    SpriteRef lampOn, lampOff;
};
