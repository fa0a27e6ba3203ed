/*
 * Runs a reward card from face down to face up and back. On waking it wires one button: the
 * cover's, which turns the card, or the gift's, which draws a card and gives it at once. A turn
 * narrows the card to an edge, swaps the faces there and widens it again, and the signal raised at
 * the swap lets an owner count turned cards. The face has to be filled in before the turn, and
 * whether the cover is active decides if its light breathes.
 */
#include "economy/chests/earned_card.h"

#include "data/cards/card_data.h"
#include "data/data_signals.h"
#include "data/game_data.h"
#include "engine/core/random.h"
#include "engine/widgets/widget_tweens.h"
#include "platform/sound/sound_controller.h"

EarnedCard::EarnedCard(const Parts& parts, bool isForGift, bool isLockClick)
    : _icon(&parts.icon), _frame(&parts.frame), _shine(&parts.shine), _txtName(&parts.txtName),
      _txtEffect(&parts.txtEffect), _backSide(&parts.backSide), _level(&parts.level), _btnFlip(&parts.btnFlip),
      _btnGift(parts.btnGift), _isForGift(isForGift), _isLockClick(isLockClick) {}

// The two buttons exclude each other: a gift card does not listen for Flip, so a tap on it gives
// the card without running the turn.
void EarnedCard::CheckForGift() {
    if (_isLockClick)
        return;
    if (_isForGift && _btnGift)
        _btnGift->OnClick.Add(this, &EarnedCard::EarnCardGift);
    else
        _btnFlip->OnClick.Add(this, &EarnedCard::Flip);
}

// A card hidden in the middle of a tween comes back at full size, and one that was left face up
// gets no breathing light.
void EarnedCard::OnEnable() {
    Object().SetLocalScale(1);
    AnimatorOn(_backSide->ActiveSelf());
}

// The cover's light breathes, so that a card that waits to be turned asks for it.
void EarnedCard::AnimatorOn(bool on) {
    // The old loop ends before a new one starts, so repeated calls leave one tween on the light.
    _anim.Kill();
    if (!on || !_shine)
        return;
    _shine->Tint.a = 0.15f;
    _anim = WidgetTween::Fade(*_shine, 0.7f, 0.8f).Ease(Ease::InOutSine).Loops(Forever, Loop::Yoyo);
}

// A card has no back face to show, so it turns by narrowing to an edge and widening again with the face up.
void EarnedCard::Flip() {
    if (!canFlip)
        return;
    // Shut until Turned, so that a second tap cannot start another narrowing and raise OnFlipped
    // twice.
    canFlip = false;
    AnimatorOn(false);
    SceneObject& card = Object();
    if (const auto sound = Assets::Get<AudioClip>("Effects/CardFlip"))
        SoundController::PlaySoundEffect(sound, 1);
    Tween::ScaleX(card, 0, timerOpen * 0.5f).Ease(Ease::Linear).OnComplete(this, &EarnedCard::Turned);
}

// Runs 0.3 s into the 0.6 s turn, when the card is an edge and the swap cannot be seen. Hiding the
// cover hides btnFlip with it, which keeps a tap from turning the card again although canFlip is
// true once more.
void EarnedCard::Turned() {
    _backSide->SetActive(false);
    canFlip = true;
    SceneObject& card = Object();
    // A four- or five-star card lands with a bigger bounce.
    const auto& frames = DataConfig::Instance().BoundCards;
    const bool grand = _frame->Sprite == frames[3] || _frame->Sprite == frames[4];
    Sequence(card)
        .Append(Tween::ScaleX(card, 1, timerOpen * 0.5f).Ease(Ease::Linear))
        .Append(Tween::Scale(card, grand ? 1.18f : 1.08f, 0.1f).Ease(Ease::OutQuad))
        .Append(Tween::Scale(card, 1, 0.12f).Ease(Ease::InQuad));
    OnFlipped.Raise();
}

void EarnedCard::ShowBackSide() {
    // The landing bounce may still be running, since OnFlipped is raised before it ends; left
    // alone it would go on scaling the covered card. On a card whose parent is hidden the light
    // stays off here, and OnEnable starts it at the next showing.
    Tween::KillAll(Object());
    Object().SetLocalScale(1);
    canFlip = true;
    _backSide->SetActive(true);
    AnimatorOn(Object().ActiveInHierarchy());
}

void EarnedCard::SetCard(const CardInfo& cardInfor, StarType cardStar) {
    _icon->Sprite = Theme::Picture(cardInfor.IconShow());
    _txtName->SetText(cardInfor.NameShow());
    _txtEffect->SetText(cardInfor.Info());
    // Stars count from 1 and frames from 0, so a four-star card takes frame 3, which Turned later
    // reads as a grand one.
    _frame->Sprite = DataConfig::Instance().BoundCards.at(std::size_t(cardStar) - 1);
    _level->SetActive(true);
    _currency = TreasureReward::None;
}

void EarnedCard::EarnCardGift() {
    GameData& data = GameData::Instance();
    if (data.GiveAwaySaver.IsEarnedGiveAway(GiveAwayEvent::BoxingDay))
        return;
    const auto catalogue = CardData::Instance();
    // Of the kinds that the gift may be, those that have a five-star card: never a drone.
    std::vector<CardType> kinds;
    for (int kind = 0; kind < CardKindCount; ++kind)
        if (catalogue->HasCard(CardType(kind), StarType::Legend) >= 0)
            kinds.push_back(CardType(kind));
    // Leaves before anything is recorded, so the gift can still be earned later.
    if (kinds.empty())
        return;
    _backSide->SetActive(false);
    const PlayerCard card = catalogue->NewPlayerCard(Random::Pick(kinds), StarType::Legend);
    SetCard(*catalogue->GetInfo(card, -1), StarType::Legend);
    data.Inventory.AddCard(card);
    data.SaveInventory();
    // Marked as earned after the card is in the saved inventory; from here the test at the top
    // turns further calls away.
    data.GiveAwaySaver.AddSaver(GiveAwayEvent::BoxingDay);
    DataSignals::OnCardsChanged->Raise();
    if (_btnGift)
        _btnGift->SetInteractable(false);
    OnGiftEarned.Raise();
    AnimatorOn(false);
}

EarnedCard& AddEarnedCard(SceneObject& parent, std::string name, const Place& place, bool isForGift) {
    SceneObject& card = AddRect(parent, std::move(name), place).Object();
    Image& frame = AddSkin(card, "frame", Place::Fill(), "card_0");
    // The places below derive from the card's own size. At 270 by 380 the inner width is 234, the
    // icon about 145 square, and the name and effect lines stand under it without overlapping.
    const Vec2 size = card.Get<RectTransform>().Size();
    const float inner = size.x - 36;
    Image& icon = AddPicture(card, "icon", Place::Centered(Vec2(inner * 0.62f), {0, size.y * 0.17f}));
    Label& txtName = AddText(card, "txtName", Place::Centered({inner, 46}, {0, -size.y * 0.09f}), {}, Theme::Caption);
    Label& txtEffect = AddText(card, "txtEffect", Place::Centered({inner, size.y * 0.27f}, {0, -size.y * 0.3f}), {},
                               Theme::Plain(28, Theme::Ice));
    SceneObject& level = AddSkin(card, "Level", Place::At(Anchor::TopLeft, {96, 48}, {58, -34}), "pill").Object();
    AddText(level, "Text", Place::Fill(), "1级", Theme::Plain(28));

    // Added after the face parts, so that it covers them until Turned hides it.
    SceneObject& back = AddRect(card, "BackSide", Place::Fill()).Object();
    AddPicture(back, "Cover", Place::Fill(), Theme::Picture("interface/chests/card_back"));
    Image& shine =
        AddPicture(back, "Shine", Place::Centered(Vec2(size.x * 0.9f)), Theme::Picture("interface/chests/glow"));
    shine.Additive = true;
    ButtonAnimation& flip = AddTapArea(back, "btnFlip", Place::Fill());
    flip.canUseAni = false;

    ButtonAnimation* gift = nullptr;
    if (isForGift) {
        gift = &AddTapArea(card, "btnGift", Place::Fill());
        gift->canUseAni = false;
    }
    return card.Add<EarnedCard>(EarnedCard::Parts{icon, frame, txtName, txtEffect, back, flip, level, shine, gift},
                                isForGift);
}
