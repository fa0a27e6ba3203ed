// Answers as a phone's Java side would, with what a desktop has. Videos are always ready and play as a card,
// interstitials complete at once, banners and splashes are not drawn, and analytics go to the log.
#pragma once

#include "platform/host/java_host.h"
#include "platform/host/web_address.h"

class VideoCard;

class DesktopHost : public JavaHost {
public:
    using Opener = std::function<void(const std::string& address)>;

    explicit DesktopHost(Opener open = OpenInBrowser) : open(std::move(open)) {}

    bool Call(const JavaCall& call) override;

private:
    void CallActivity(const JavaCall& call);
    bool CallAds(const JavaCall& call);
    void PlayVideo(const std::string& zone);
    Routine AnswerShare(std::string picture, std::string objectName, std::string method);

    Opener open;
    /// Who hears the ad messages.
    std::string adObject;
    Handle<VideoCard> card;
};
