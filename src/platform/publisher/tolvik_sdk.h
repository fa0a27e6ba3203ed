// The game's face of the publisher's library on the Java side: analytics, sharing and the store's rating page. It also
// fetches the publisher's configuration, once, at the start.
#pragma once

#include "framework/config/settings.h"
#include "platform/host/java_host.h"

#include <map>

class TolvikSDK : public Component, public JavaReceiver {
public:
    /// The Java side sends its answers to the object of this name.
    static constexpr const char* ObjectName = "TolvikSDK";

    static inline Handle<TolvikSDK> instance;

    void Init();
    /// Does nothing unless the settings name a host. A failure is logged, and not tried again.
    void RequestVunnJson();
    /// A value of the configuration as text; "0" when it has no such key, or has not arrived.
    std::string getJsonInfo(const std::string& key) const;

    void SendVunnEvent(const std::string& msg1, const std::string& msg2);
    void SendVunnEvent(const std::string& eveId, const std::vector<std::pair<std::string, int>>& paramValuePair);
    void TTeventRegister(const std::string& value);
    void TTeventUpdateLevel(int level);
    void TTevent(const std::string& strEvent, const std::string& param, const std::string& value);

    // `complete` runs with every answer until the next call replaces it. Only Android answers.
    void share(Delegate<> complete, const std::string& imgPath);
    void appraise(Delegate<> complete = {});

    int getBottomHeight() const { return 0; }
    static void ShowAndroidToast(const std::string& msg);

    void OnJavaMessage(std::string_view method, const std::string& text) override;

protected:
    void Wake() override;

private:
    Routine FetchConfig(std::string address);
    void ReadConfig(const std::string& body);

    PublisherSettings settings = Settings::Current().Publisher;
    std::map<std::string, std::string> tolvikJsonData;
    Delegate<> shareCompleteCallback, appraiseCompleteCallback;
};
