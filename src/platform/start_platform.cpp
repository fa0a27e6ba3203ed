/*
 * Adds the long-lived platform components under the persistent root and connects the currency and
 * aircraft signals to Tracking.
 */
#include "platform/start_platform.h"

#include "data/data_signals.h"
#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/host/desktop_host.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform/sound/sound_controller.h"
#include "platform/switches/config_by_fire_base.h"
#include "platform/tracking/tracking.h"

void StartPlatform() {
    // The host comes first, because TolvikSDK::Init asks JavaHost::Current for its platform. A
    // host installed earlier, as by a test, is kept.
    if (!JavaHost::Installed())
        JavaHost::Install<DesktopHost>();
    auto& publisher = Scene::PersistentRoot().AddChild(TolvikSDK::ObjectName).Add<TolvikSDK>();
    DataSignals::OnLogCurrency->Add(&publisher, Tracking::LogCurrency);
    DataSignals::OnLogAircraft->Add(&publisher, Tracking::LogAircraft);
    Scene::PersistentRoot().AddChild("PraddAdAggregate").Add<PraddAdAggregate>();
    ConfigByFireBase::Instance();
    Scene::PersistentRoot().AddChild("SoundController").Add<SoundController>();
}
