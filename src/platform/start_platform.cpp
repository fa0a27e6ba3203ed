#include "platform/start_platform.h"

#include "platform/ads/pradd_ad_aggregate.h"
#include "platform/host/desktop_host.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform/switches/config_by_fire_base.h"

void StartPlatform() {
    if (!JavaHost::Installed())
        JavaHost::Install<DesktopHost>();
    Scene::PersistentRoot().AddChild(TolvikSDK::ObjectName).Add<TolvikSDK>();
    Scene::PersistentRoot().AddChild("PraddAdAggregate").Add<PraddAdAggregate>();
    ConfigByFireBase::Instance();
}
