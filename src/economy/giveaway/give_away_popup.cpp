/*
 * Runs a giveaway popup with two faces: a video that pays a random amount of coins, gems or fuel,
 * and a gift card offered on one calendar day. On the video side, a finished video leaves a
 * result, the icons spin for a fixed time, the result is revealed, and only the claim click pays
 * it. From the video's end to that click the popup refuses to close, so the prize can't be left
 * behind. The card side borrows the popup's own claim button, which appears once the card reports
 * its gift earned. Claiming there puts the video side back for the next visit.
 */
#include "economy/giveaway/give_away_popup.h"

#include "data/game_data.h"
#include "data/timers/count_down_controller.h"
#include "economy/chests/earned_card.h"
#include "engine/core/calendar.h"
#include "engine/core/time.h"
#include "framework/utilities/game_helper.h"
#include "ui/pages/ui_manager.h"

namespace {

constexpr Vec2 PanelSize{900, 980};
constexpr float IconSize = 200;

SpriteRef Art(std::string_view name) {
    return Theme::Picture(fmt::format("interface/spin/{}", name));
}

/// The ranges that the popup shows and the video draws from.
std::vector<GetRewardByAds::RewardInfor> Rewards() {
    // Both the labels and the video's draw are built from this list, so a range changed here
    // changes in both. The order matters too: the cells in BuildWatchAds pair names and captions
    // with it by index.
    return {{.Type = AllRewardType::Coin, .Icon = Theme::Icon("coin"), .MinNumber = 100, .MaxNumber = 300},
            {.Type = AllRewardType::Gem, .Icon = Theme::Icon("gem"), .MinNumber = 5, .MaxNumber = 10},
            {.Type = AllRewardType::Fuel, .Icon = Theme::Icon("fuel"), .MinNumber = 2, .MaxNumber = 5}};
}

} // namespace

// Cycles an image through a list of icons until told to stop. The size is either the width or the
// height of the picture, as the flag chooses.
RandomRewardSprite::RandomRewardSprite(Image& icon, std::vector<SpriteRef> icons, float frameTime,
                                       bool setSizeFollowWidth, int size)
    : _icon(&icon), _icons(std::move(icons)), _frameTime(frameTime), _setSizeFollowWidth(setSizeFollowWidth),
      _size(size) {
    // The choice is made once and kept as a callable, since the size has to be set again after
    // each change of sprite: icons may differ in proportions.
    if (_setSizeFollowWidth)
        _setSize = [this] { GameHelper::SetSizeFollowWidth(*_icon, float(_size)); };
    else
        _setSize = [this] { GameHelper::SetSizeFollowHeight(*_icon, float(_size)); };
}

void RandomRewardSprite::SetSprite(SpriteRef sprite) {
    _icon->Sprite = std::move(sprite);
    _setSize();
}

void RandomRewardSprite::Update() {
    // The empty check also guards the modulo below, which would otherwise divide by zero.
    if (!_isChangingIcon || _icons.empty())
        return;
    // With a frame time of 0.08 and frames of 0.03 s, the count goes 0.05, 0.02, -0.01, so the
    // icon changes on the third frame.
    _countFrame -= Time::Delta();
    if (_countFrame >= 0)
        return;
    ++_countChange;
    // The counter keeps growing and the modulo wraps it: with three icons, a count of 4 shows
    // index 1.
    _icon->Sprite = _icons[size_t(_countChange) % _icons.size()];
    _setSize();
    // Reset to the full time rather than added to, so a long frame moves on by one icon and
    // doesn't cause a burst of catching up.
    _countFrame = _frameTime;
}

GiveAwayWatchAds::GiveAwayWatchAds(GiveAwayPopup& popup, const Parts& parts)
    : popup(&popup), _reward(&parts.reward), _rewardSet(&parts.rewardSet), _txtCoinNum(&parts.txtCoinNum),
      _txtGemNum(&parts.txtGemNum), _txtFuelNum(&parts.txtFuelNum), _txtEarnedNum(&parts.txtEarnedNum),
      _rewardIcon(&parts.rewardIcon), _btnClaim(&parts.btnClaim), background(&parts.background) {}

void GiveAwayWatchAds::Wake() {
    SetTextReward();
    _btnClaim->OnClick.Add(this, &GiveAwayWatchAds::OnClaimClick);
    _reward->OnCompletedAds.Add(this, &GiveAwayWatchAds::OnCompletedAds);
}

void GiveAwayWatchAds::SetTextReward() {
    // Whatever is neither gem nor coin is written to the fuel label, so a fourth kind of reward
    // would need a label and a case of its own.
    for (const GetRewardByAds::RewardInfor& infor : _reward->Infors) {
        Label& text = infor.Type == AllRewardType::Gem    ? *_txtGemNum
                      : infor.Type == AllRewardType::Coin ? *_txtCoinNum
                                                          : *_txtFuelNum;
        text.SetText(fmt::format("{} - {}", infor.MinNumber, infor.MaxNumber));
    }
}

// Swaps the watching side for the claiming side. The icon's parent is the whole claim set, so the
// rays, glow and number go with it; the two buttons hang outside the sets and are switched
// separately.
void GiveAwayWatchAds::ClaimSetting(bool activeClaimSet, bool activeRewardSet) {
    _btnClaim->Object().SetActive(activeClaimSet);
    _rewardIcon->Object().Parent()->SetActive(activeClaimSet);
    _reward->Object().SetActive(activeRewardSet);
    _rewardSet->SetActive(activeRewardSet);
}

void GiveAwayWatchAds::OnCompletedAds() {
    // Without a result there is nothing to reveal, and the popup stays as it was, still closable.
    if (!_reward->Result)
        return;
    // Holds the popup open from here until the claim, because HideToBackToPrePage asks for it.
    revealing = true;
    popup->BtnBack()->Object().SetActive(false);
    background->Tint = background->Tint.WithAlpha(0);
    _txtEarnedNum->Object().SetActive(false);
    ClaimSetting(true, false);
    // ClaimSetting has just shown the button; it's hidden again until Reveal, so the prize can't
    // be claimed while the icons still spin.
    _btnClaim->Object().SetActive(false);
    _rewardIcon->Play();
    After(Seconds(SpinSeconds), &GiveAwayWatchAds::Reveal);
}

// The prize was settled before the spin began: the spin is only show, and this stops it on the
// icon of the result already held.
void GiveAwayWatchAds::Reveal() {
    const GetRewardByAds::Reward& result = *_reward->Result;
    _rewardIcon->Stop();
    _rewardIcon->SetSprite(result.Icon);
    _txtEarnedNum->Object().SetActive(true);
    _txtEarnedNum->SetText("0");
    // The label is captured as a handle and tested on each step, since the count may outlive it.
    // The claim needn't wait for the count to end: it pays from the result, not from the text.
    Tween::Scramble(*_txtEarnedNum, std::to_string(result.Number), CountSeconds,
                    [label = _txtEarnedNum](const std::string& text) {
                        if (label)
                            label->SetText(text);
                    });
    _btnClaim->Object().SetActive(true);
}

void GiveAwayWatchAds::OnClaimClick() {
    if (UIManager::IsLockClick || !revealing || !_reward->Result)
        return;
    ClickSound();
    // The home page follows its timer, and so waits again for the next video.
    CountDownController::Instance().CountDownHomeRandomReward->StartCountDown(true);
    background->Tint = background->Tint.WithAlpha(1);
    popup->BtnBack()->Object().SetActive(true);
    ClaimSetting(false, true);
    _txtEarnedNum->Object().SetActive(true);
    // Taking the result out empties it before anything is paid, so a second click stops at the
    // check above and one video pays once.
    const GetRewardByAds::Reward result = *std::exchange(_reward->Result, std::nullopt);
    // Must come before the hide at the end, which would be refused while the reveal is still on.
    revealing = false;
    GameData::Instance().PlayerInfo.GetAllRewardType(result.Type, result.ExtendId, result.Number,
                                                     ChangeCurrencyArea::Ads);
    popup->HideToBackToPrePage();
}

// The two arguments work apart: active drives only the effect, while grayScale is cut to on or off
// at 0.5, so 0.4 stays in colour and 0.5 turns grey.
void GiveAwayBtn::SetBtnWatchAds(bool active, float grayScale) {
    const bool grey = grayScale >= 0.5f;
    _frame->Greyscale = grey;
    _icon->Greyscale = grey;
    if (active)
        _effectContain->OnEffect();
    else
        _effectContain->OffEffect();
}

void GiveAwayPopup::Build() {
    const Dialog dialog = AddDialog(Object(), "好礼相送", PanelSize);
    SceneObject& bg = AddRect(dialog.panel, "BG", Place::Fill({.top = 110})).Object();
    BuildWatchAds(bg);
    BuildCardGift(bg);
    _btnClaim = AddButton(bg, "btnClaim", Place::At(Anchor::Bottom, {360, 130}, {0, 60}), "领取", "button_gold");
    _btnClaim->Object().SetActive(false);
    _btnBack = dialog.AddClose();
    // A click on the shade goes through the same override as other ways out, so it too is refused
    // during a reveal.
    dialog.shade.OnClick.Add(this, &GiveAwayPopup::HideToBackToPrePage);
    PopIn(dialog.panel);
}

void GiveAwayPopup::BuildWatchAds(SceneObject& panel) {
    SceneObject& root = AddRect(panel, "WatchAds", Place::Fill()).Object();
    _watchAdsRoot = root;
    Image& background = AddSkin(root, "Background", Place::Fill({.left = 30, .right = 30, .bottom = 30}), "well");
    background.Object().SetSiblingIndex(0);

    SceneObject& rewardSet = AddRect(root, "RewardSet", Place::Centered({780, 330}, {0, 90})).Object();
    AddText(rewardSet, "Hint", Place::At(Anchor::Top, {780, 70}, {0, 115}), "观看一段视频，随机获得以下奖励之一",
            Theme::Plain(40));
    std::array<Handle<Label>, 3> ranges;
    const std::array<const char*, 3> names{"Coin", "Gem", "Fuel"};
    const std::array<const char*, 3> captions{"金币", "钻石", "燃料"};
    const std::vector<GetRewardByAds::RewardInfor> rewards = Rewards();
    for (int i = 0; i < 3; ++i) {
        // The offsets come out at -255, 0 and 255; cells 230 wide leave gaps of 25 and span 740 of
        // the set's 780.
        SceneObject& cell =
            AddSkin(rewardSet, names[i], Place::Centered({230, 320}, {float(i - 1) * 255, 0}), "plate").Object();
        AddPicture(cell, "Icon", Place::Centered({130, 130}, {0, 50}), rewards[i].Icon);
        AddText(cell, "Caption", Place::Centered({200, 50}, {0, -50}), captions[i], Theme::Plain(36));
        ranges[i] = AddText(cell, "Num", Place::Centered({210, 64}, {0, -110}), {}, Theme::Headline(44));
    }

    ButtonAnimation& watch = AddButton(root, "Watch", Place::At(Anchor::Bottom, {440, 140}, {0, 110}), "观看视频",
                                       "button_green", Theme::Icon("video"));
    auto& reward = watch.Object().Add<GetRewardByAds>(watch, Rewards(), false);

    // What the spin and the claim show, over the rays of a prize.
    SceneObject& claimSet = AddRect(root, "ClaimSet", Place::Centered({600, 600}, {0, 140})).Object();
    Image& rays = AddPicture(claimSet, "Rays", Place::Centered({560, 560}), Theme::Skin("rays"));
    rays.Tint = Color::Hex(0xffd66b, 0.8f);
    rays.Additive = true;
    Image& glow = AddPicture(claimSet, "Glow", Place::Centered({380, 380}), Art("glow"));
    glow.Additive = true;
    Image& icon = AddPicture(claimSet, "RewardIcon", Place::Centered(Vec2(IconSize)));
    std::vector<SpriteRef> icons;
    for (const GetRewardByAds::RewardInfor& infor : Rewards())
        icons.push_back(infor.Icon);
    // A change each 0.08 s is about twelve icons a second. The false makes the size the height, so
    // wide icons keep the same height as the rest.
    auto& spinner = icon.Object().Add<RandomRewardSprite>(icon, icons, 0.08f, false, int(IconSize));
    spinner.SetSprite(icons.front());
    // With the reveal, so that the claim takes it away with the icon and the next visit does not show it.
    Label& earned = AddText(claimSet, "EarnedNum", Place::Centered({500, 100}, {0, -235}), {}, Theme::Headline(76));
    // Sits exactly where the watch button does, so the two must not be shown together;
    // ClaimSetting shows one and hides the other.
    ButtonAnimation& claim =
        AddButton(root, "Claim", Place::At(Anchor::Bottom, {440, 140}, {0, 110}), "领取", "button_gold");

    // The labels are passed in the order coin, gem, fuel, matching the cells above; swapping them
    // would put ranges under the wrong captions.
    _watchAds =
        root.Add<GiveAwayWatchAds>(*this, GiveAwayWatchAds::Parts{reward, rewardSet, *ranges[0], *ranges[1], *ranges[2],
                                                                  earned, spinner, claim, background});
    _watchAds->ClaimSetting(false, true);
    earned.Object().SetActive(false);
}

void GiveAwayPopup::BuildCardGift(SceneObject& panel) {
    _cardGift = AddRect(panel, "CardGift", Place::Fill()).Object();
    SceneObject& gift = *_cardGift;
    AddText(gift, "Title", Place::AlongTop(80, 0, 30), "节日礼物：一张五星卡片", Theme::Plain(44));
    EarnedCard& card = AddEarnedCard(gift, "Card", Place::Centered({300, 420}, {0, 70}), true);
    // The claim button stays hidden until the card reports its gift, so the player can't claim
    // before then.
    card.OnGiftEarned.Add(this, [this] { ActiveBtn(true); });
    _giftCard = card;
    AddText(gift, "Tap", Place::Centered({600, 50}, {0, -180}), "点击翻开", Theme::Plain(36));
    // An empty rectangle that only marks where SetBtn is to place the shared claim button.
    _claimCardGiftPos = AddRect(gift, "ClaimPos", Place::At(Anchor::Bottom, {360, 130}, {0, 60})).Object();
    gift.SetActive(false);
}

void GiveAwayPopup::ShowCardGift() {
    const DateTime today = Calendar::Today();
    // Does nothing if the gift was already earned or if year, month or day differs, so the offer
    // lasts a single day by the calendar's date.
    if (GameData::Instance().GiveAwaySaver.IsEarnedGiveAway(GiveAwayEvent::BoxingDay) || today.Year() != GiftYear ||
        today.Month() != GiftMonth || today.Day() != GiftDay)
        return;
    ShowPage();
    _watchAdsRoot->SetActive(false);
    _cardGift->SetActive(true);
    SetBtn(*_cardGift, *_claimCardGiftPos, false, nullptr);
}

void GiveAwayPopup::SetBtn(SceneObject& parent, SceneObject& anchorPos, bool isActiveBtn,
                           std::function<void()> onExtendClaim) {
    // Old handlers go first; otherwise each call would add another and one click would run Claim
    // several times.
    _btnClaim->OnClick.Clear();
    _btnClaim->OnClick.Add(this, [this, onExtendClaim = std::move(onExtendClaim)] { Claim(onExtendClaim); });
    // Moving the button under the face it serves makes it show and hide with that face. The
    // position is set after the move, so it holds under the new parent.
    _btnClaim->Object().SetParent(&parent);
    _btnClaim->Object().SetPosition(anchorPos.Position());
    ActiveBtn(isActiveBtn);
}

void GiveAwayPopup::ActiveBtn(bool isActive) {
    _btnClaim->Object().SetActive(isActive);
}

// Pays nothing itself; a caller with something to grant passes it as onExtendClaim. That may be
// empty, as for the card, and calling an empty std::function would throw, hence the test.
void GiveAwayPopup::Claim(const std::function<void()>& onExtendClaim) {
    HideToBackToPrePage();
    _cardGift->SetActive(false);
    _watchAdsRoot->SetActive(true);
    if (onExtendClaim)
        onExtendClaim();
}

void GiveAwayPopup::HideToBackToPrePage() {
    // The prize is paid only by the claim click, so closing during the reveal would leave it
    // unpaid.
    if (_watchAds && _watchAds->IsRevealing())
        return;
    PageBase::HideToBackToPrePage();
}
