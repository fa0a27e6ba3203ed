// The gift code: the settings may name one code and what it grants, which a player redeems once.
#pragma once

#include "data/kinds.h"
#include "ui/parts.h"

#include <optional>

class InputField;
class ProfilePage;
struct OfferSettings;

struct GiftReward {
    AllRewardType Kind = AllRewardType::None;
    int ExtendId = 0;
    int Number = 0;

    bool operator==(const GiftReward&) const = default;
};

/// What the settings' gift grants. An entry whose kind or numbers can't be read is left out.
std::vector<GiftReward> GiftRewards(const OfferSettings& offers);

enum class GiftCodeResult { Wrong, AlreadyRedeemed, Granted };
/// Grants the gift for `code` and remembers it, unless it was the last one redeemed. There is no code while the
/// settings name none, or an empty one.
GiftCodeResult RedeemGiftCode(const std::string& code);

class ProfileGiftCodePopup : public Widget {
public:
    /// Shown in turn for each wrong code, and then the last again and again.
    std::vector<std::string> _lsNotifi{"兑换码无效", "兑换码无效，请检查后重新输入", "兑换码仍然无效，请注意大小写"};

    void OnEnterClick();
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsOpen() const { return Object().ActiveSelf(); }
    InputField& Field() const { return *_inputGift; }
    const std::string& Notice() const;

private:
    friend class ProfilePage;

    void Build();
    void OnEnable() override;
    void ShowNotice(const std::string& text, Color color);

    Handle<InputField> _inputGift;
    Handle<ButtonAnimation> _btnEnter, _btnClose;
    Handle<Label> _txtNotifi;
    std::string _code;
    int _wrongTime = -1;
};
