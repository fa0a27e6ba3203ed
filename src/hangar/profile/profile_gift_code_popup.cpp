/*
 * Checks a typed code against the one in the remote settings, gives its rewards and keeps the
 * code, so that it is refused when entered again. The rewards arrive as three texts, for kinds,
 * ids and numbers, whose words belong together by position. The popup reads its field at the
 * click, passes the text to RedeemGiftCode and turns the result into a green or red line. Each
 * opening clears the field, the line and the count of wrong tries.
 */
#include "hangar/profile/profile_gift_code_popup.h"

#include "data/game_data.h"
#include "engine/widgets/input_field.h"
#include "platform/switches/remote_config_extra.h"
#include "ui/pages/ui_manager.h"

#include <charconv>
#include <sstream>

namespace {

// Splits at whitespace, so several blanks in a row make no empty words. A missing text gives an
// empty list.
std::vector<std::string> Words(const std::optional<std::string>& text) {
    std::vector<std::string> words;
    std::istringstream stream(text.value_or(""));
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Lower(std::string text) {
    // The cast is needed because tolower is undefined for the negative values that a plain char
    // can hold.
    for (char& letter : text)
        letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Walks the enum from 0 up to None, so the kinds have to be numbered without gaps and None has to
// stay last. Case is ignored, and the name of None itself finds nothing.
std::optional<AllRewardType> KindNamed(const std::string& name) {
    for (int kind = 0; kind < int(AllRewardType::None); ++kind)
        if (Lower(EnumName(AllRewardType(kind))) == Lower(name))
            return AllRewardType(kind);
    return std::nullopt;
}

std::optional<int> Integer(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size())
        return std::nullopt;
    const std::string& word = words[index];
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number that fits: "12" gives 12, while "12a", "+5" and a value
    // too large for an int give nothing.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::vector<GiftReward> GiftRewards(const OfferSettings& offers) {
    const std::vector<std::string> kinds = Words(offers.GiftType), ids = Words(offers.GiftExtendId);
    const std::vector<std::string> numbers = Words(offers.Number);
    std::vector<GiftReward> rewards;
    // The kinds set the count, and surplus ids or numbers are ignored. Two kinds with the ids "0
    // 3" and the numbers "100" give one reward with id 0 and number 100; the second lacks its
    // number, so it is logged as reward 2 and left out.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::optional<AllRewardType> kind = KindNamed(kinds[i]);
        const std::optional<int> id = Integer(ids, i), number = Integer(numbers, i);
        if (kind && id && number)
            rewards.push_back({*kind, *id, *number});
        else
            Log::Warning("The gift code's reward {} can't be read, and is not given", i + 1);
    }
    return rewards;
}

GiftCodeResult RedeemGiftCode(const std::string& code) {
    const OfferSettings& offers = RemoteConfigExtra();
    // A missing or empty setting refuses every input. The comparison is exact, so case and blanks
    // count.
    if (!offers.Code || offers.Code->empty() || code != *offers.Code)
        return GiftCodeResult::Wrong;
    GameData& data = GameData::Instance();
    if (code == data.GiveAwaySaver.CurGiftCode)
        return GiftCodeResult::AlreadyRedeemed;
    for (const GiftReward& reward : GiftRewards(offers))
        data.PlayerInfo.GetAllRewardType(reward.Kind, reward.ExtendId, reward.Number, ChangeCurrencyArea::GiftCode);
    data.GiveAwaySaver.SetCurGiftCode(code);
    return GiftCodeResult::Granted;
}

void ProfileGiftCodePopup::Build() {
    const Dialog dialog = AddDialog(Object(), "兑换码", {900, 700});
    SceneObject& bg = dialog.panel;
    bg.Name = "BG";
    AddText(bg, "Hint", Place::AlongTop(60, 190), "输入兑换码，领取专属礼包", Theme::Plain(40, Theme::Mist));
    SceneObject& well = AddSkin(bg, "InputField", Place::At(Anchor::Top, {700, 120}, {0, -270}), "well").Object();
    _inputGift = AddWidget<InputField>(well, "Field", Place::Fill(), Theme::Plain(48, White, TextAlign::Center),
                                       "点击输入兑换码");
    _inputGift->CharacterLimit = 32;
    _inputGift->OnEndEdit.Add(this, [this](const std::string& text) { _code = text; });
    _txtNotifi = AddText(bg, "txtNotifi", Place::At(Anchor::Top, {780, 60}, {0, -410}), "", Theme::Plain(38));
    _btnEnter = AddButton(bg, "btnEnter", Place::At(Anchor::Bottom, {360, 130}, {0, 60}), "兑换", "button_gold");
    _btnEnter->OnClick.Add(this, [this] {
        if (UIManager::IsLockClick)
            return;
        ClickSound();
        OnEnterClick();
    });
    _btnClose = dialog.AddClose();
    _btnClose->Object().Name = "btnClose";
    _btnClose->OnClick.Add(this, [this] {
        ClickSound();
        Hide();
    });
    dialog.shade.OnClick.Add(this, &ProfileGiftCodePopup::Hide);
    Object().SetActive(false);
}

void ProfileGiftCodePopup::OnEnable() {
    Widget::OnEnable();
    // One before the first text, so that the first wrong try shows index 0.
    _wrongTime = -1;
    ShowNotice("", Theme::Red);
    _inputGift->SetText("");
}

void ProfileGiftCodePopup::OnEnterClick() {
    // The field's text, also while it is still being edited.
    _code = _inputGift->Text();
    switch (RedeemGiftCode(_code)) {
    case GiftCodeResult::Granted:
        return ShowNotice("Successful", Theme::Green);
    case GiftCodeResult::AlreadyRedeemed:
        return ShowNotice("This code has already been redeemed", Theme::Red);
    case GiftCodeResult::Wrong:
        // Each wrong try moves on by one text and then stays at the last: with three texts, five
        // tries show 0, 1, 2, 2, 2. The list must hold at least one text, or the index becomes -1
        // and `at` throws.
        _wrongTime = std::min(_wrongTime + 1, int(_lsNotifi.size()) - 1);
        return ShowNotice(_lsNotifi.at(_wrongTime), Theme::Red);
    }
}

void ProfileGiftCodePopup::ShowNotice(const std::string& text, Color color) {
    _txtNotifi->SetText(text);
    _txtNotifi->Style.color = color;
}

const std::string& ProfileGiftCodePopup::Notice() const {
    return _txtNotifi->Text();
}
