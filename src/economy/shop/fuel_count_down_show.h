// The time to the next unit of fuel, beside a fuel counter. It shows only while the tank is not full.
#pragma once

#include "engine/widgets/label.h"

class FuelCountDownShow : public Component {
public:
    explicit FuelCountDownShow(Label& timeShow) : TimeShow(timeShow) {}

    Handle<Label> TimeShow;

private:
    void Start() override { StartRoutine(Attach()); }

    Routine Attach();
    void OnTick();
    void OnStateChanged();
    static bool Refilling();
};
