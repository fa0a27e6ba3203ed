// The one message popup: a reward, a message, or a shortage with a way to the shop. Messages may wait for their turn.
#pragma once

#include "ui/pages/page_base.h"

#include <deque>

struct GiftWonModeInfo;

struct AnnounceData {
    /// The headline and the text under it. Either may be empty.
    std::string Main, Description;
    SpriteRef Sprite;
    /// Not shown when it is 0.
    int Number = 0;
    /// Under the picture, such as a skip item's wave. A message that has waited loses this, and its button's caption.
    std::string Infor;
    /// A small picture on the corner of the other.
    SpriteRef ForeignImg;
    std::string BackBtnDes;
    /// Makes it the notice of a shortage of this currency.
    std::optional<TypeReward> TypeLose;
};

/// Lays one message out.
class GetRewardAnnounce : public Widget {
public:
    Handle<ButtonAnimation> ShopButton, ExitButton, BackButton;

    SceneObject& Panel() const { return *panel; }
    void StartAnnounce(const AnnounceData& message);
    void NotEnoughCurrency(const std::string& description, TypeReward typeLose);
    void RemoveAll();

private:
    void OnAttach() override;
    void ShowPicture(const SpriteRef& picture, const std::string& infor);

    Handle<SceneObject> panel, BoundImage;
    Handle<Label> MainAnnounce, TextInformation, Number, infor;
    Handle<Image> MainObject, ForeignImg;
};

class PopupAnnounce : public PageBase {
public:
    /// The messages that wait, oldest first.
    std::deque<AnnounceData> CacheAnnounce;
    /// Shows the boss ladder's completion gift in place of the message panel, and is given the way to close the popup.
    Delegate<const GiftWonModeInfo&, Delegate<>> ShowBossBattleAnnounce;

    /// With `isWait` it waits for the open message; without, it replaces that.
    void StartAnnounce(AnnounceData message, bool isWait);
    void StartAnnounce(std::string description, TypeReward typeLose, bool isWait);
    void ShowRewardBossBattlePopUp();
    void RemoveAll() { RewardAnnounce->Object().SetActive(false); }

    // While messages wait, these show the next in place of closing.
    void HideToNextToNewPage() override;
    void HideToBackToPrePage() override;

private:
    void Build() override;
    bool ShowNext();
    /// Of a save or settings file that could not be read.
    void TellOfDamage();
    void OnBackBtnClick();
    void GoToShop();

    Handle<GetRewardAnnounce> RewardAnnounce;
    TypeReward missing = TypeReward::Coin;
};
