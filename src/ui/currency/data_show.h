// Keeps a label showing one of the player's balances.
#pragma once

#include "engine/widgets/label.h"

enum class DataType { Fuel, Coin, Gem };

class DataShow : public Component {
public:
    DataShow(DataType type, Label& textShow) : _type(type), TextShow(textShow) {}

    /// The digits roll into place.
    void SetData(int data);
    void SetData(int data, int maxData);
    void SetTxtFuel();

private:
    void OnEnable() override;
    void OnDisable() override;

    DataType _type;
    Handle<Label> TextShow;
};
