// The skip items of the start page, which begin the next endless run further on; and the run button that the endless
// page carries, whose own start, spending the fuel at once, no tap reaches: the start page spends it.
#pragma once

#include "engine/widgets/pointer.h"
#include "ui/parts.h"

/// What the start panel offers the skip items.
class EndlessSkipHost {
public:
    /// Puts the selection mark on `item`, or takes it away.
    virtual void SetEndlessItemSelect(bool isActive, SceneObject& item) = 0;
    /// A bubble over `item`.
    virtual void SetItemInfor(const SceneObject& item, bool isActive, std::string infor) = 0;

protected:
    ~EndlessSkipHost() = default;
};

class EndlessSkipItemUI : public Widget, public PressHandler {
public:
    EndlessSkipItemUI(EndlessSkipHost& host, int id) : host(&host), _id(id) {}

    int Id() const { return _id; }
    void OnBtnSelectClick();

private:
    void OnAttach() override;
    void OnEnable() override { SetItem(); }
    void Wake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void SetItem();

    EndlessSkipHost* host;
    int _id;
    Handle<Label> _txtWave, _txtNumber;
    Handle<ButtonAnimation> _btnSelect;
};

/// One tile for each skip item, side by side in `group`.
void AddEndlessSkipItems(SceneObject& group, EndlessSkipHost& host);

class EndlessStartGameUI : public Widget {
public:
    int _fuelCost = 5;

    /// Spends the fuel and starts the run in the battle that is loaded.
    void ButtonRunEndless() const;
};
