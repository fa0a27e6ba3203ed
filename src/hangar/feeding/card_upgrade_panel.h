// Feeding cards to a card: the card being raised, the slots of the cards that it eats, the gold that this costs, a
// preview of the experience and level, and the animation of the cards flying into it while its bar fills.
#pragma once

#include "data/cards/card_data.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

#include <functional>
#include <optional>

class ButtonAnimation;
class EquipmentPage;
class ItemShow;
class ParticleSystem;

class CardUpgradePanel : public Widget {
public:
    static constexpr int SlotCount = 5;

    /// Set by the page: reload the list.
    std::function<void()> UpdateInMain;

    float _timeDelayIngredientUp = 0.1f, _timeFadeIn = 0.1f, _timeFadeOut = 0.1f, _timeExpBar = 0.5f;

    explicit CardUpgradePanel(EquipmentPage& page) : page(&page) {}

    void SetMainData(const std::shared_ptr<IItemShowable>& item);
    /// True when the item is an ingredient now.
    bool AddItemToIngredient(const std::shared_ptr<IItemShowable>& item);
    void RemoveIngredient();
    void ButtonUpgrade();
    void UpdateUIUpgrade();

    const CardInfo* MainCard() const { return mainCard.get(); }
    const std::vector<std::shared_ptr<IItemShowable>>& Ingredients() const { return _ingredientItems; }
    int CostToUpgrade() const { return _costToUpgrade; }
    int ExpMore() const { return _expMore; }
    /// From the payment to the end of the animation.
    bool Animating() const { return animating; }

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildCard(SceneObject& panel);
    void BuildSlots(SceneObject& panel);
    void BuildPayment(SceneObject& panel);
    void CalculateNextLevel();
    /// The record of the main card: the equipped one, or one in the inventory.
    PlayerCard* Owner() const;
    void SetBars(float current, float next) const;
    void ShowFill(float fill) const;

    void AnimationUpgrade(float ratio, int rises);
    void RiseLevel();
    void EndAnimation();

    Handle<EquipmentPage> page;
    std::shared_ptr<CardInfo> mainCard;
    std::vector<std::shared_ptr<IItemShowable>> _ingredientItems;
    std::optional<CardUpgrade> _dataCardUpgrade;
    int _expMore = 0, _costToUpgrade = 0;
    bool animating = false;
    /// The level that the animation shows, from the old one up.
    int shownLevel = 0;

    Handle<Label> NextLevel, CurrentLevel, CurrentExp, Description, DescriptionNext, Cost, Name;
    Handle<Image> CurrentExpBar, NextExpBar, _backBackGround;
    Handle<SceneObject> _nextArrow, _descriptionArrow;
    Handle<ItemShow> MainItem;
    std::array<Handle<ItemShow>, SlotCount> IngredienItemShows;
    std::array<Vec2, SlotCount> slotHomes{};
    Vec2 mainHome;
    std::array<Handle<ParticleSystem>, SlotCount> _efx;
    Handle<ParticleSystem> _riseEfx;
    Handle<ButtonAnimation> _btaUpgradeCard;
};
