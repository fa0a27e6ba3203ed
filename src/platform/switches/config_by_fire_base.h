// Asks for the remote switches at the start, remembers the market region, and sets the rule that balances battles.
#pragma once

#include "framework/services/mono_service.h"

class ConfigByFireBase : public MonoService<ConfigByFireBase> {
public:
    static inline PerRun<std::string> USADependence;

    static bool IsShowUSADependence() { return *USADependence == "show"; }
    const std::string& SwitchMode() const { return _switchMode; }
    void SetData();

    void OnAwake() override;

private:
    void RequestSwitches();
    void OnRegion(const std::string& region);

    bool _isHasKey = false;
    std::string _switchMode = "Power";
};
