/*
 * Takes calls by name and answers them with queued messages; only the two availability questions
 * return true. Call splits them by target: the activity's share and rating calls go to
 * CallActivity, the rest to CallAds, whose init names the object that later ad messages go to. A
 * video's outcome comes frames later through the card's callback, and a share waits in a routine
 * until its picture exists.
 */
#include "platform/host/desktop_host.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/host/video_card.h"

#include <filesystem>

namespace {

constexpr float SharePatience = 5;

std::string ArgumentsOf(const JavaCall& call) {
    std::string text;
    // Each argument brings its own leading blank, so the text can follow a method name directly.
    for (const auto& argument : call.arguments)
        text += " " + std::visit([](const auto& value) { return FormatValue(value); }, argument);
    return text;
}

} // namespace

bool DesktopHost::Call(const JavaCall& call) {
    if (call.target != JavaCall::Activity)
        return CallAds(call);
    CallActivity(call);
    return false;
}

void DesktopHost::CallActivity(const JavaCall& call) {
    if (call.method == "Tolvik_toolShare") {
        StartRoutine(AnswerShare(call.Text(0), call.Text(1), call.Text(2)));
    } else if (call.method == "Tolvik_toolAppraise") {
        if (IsSafeToOpen(call.Text(0)))
            open(call.Text(0));
        // Sent even when nothing was opened, as with the address "0", so the caller's completion
        // still runs.
        Send(call.Text(1), call.Text(2));
    } else {
        // The arguments of the init calls are keys and stay out of the log.
        const bool carriesKeys = call.method.starts_with("Tolvik_init");
        Log::Info("[Host] {}{}", call.method, carriesKeys ? "" : ArgumentsOf(call));
    }
}

bool DesktopHost::CallAds(const JavaCall& call) {
    if (call.method == "init")
        adObject = call.Text(1);
    else if (call.method == "refreshRemoteConfigs")
        Send(adObject, "OnRefreshRemoteConfigSucccess");
    else if (call.method == "showInterstitial")
        Send(adObject, "onAdComplete", call.Text(0));
    else if (call.method == "showVideo")
        PlayVideo(call.Text(0));
    return call.method == "isVideoAvalible" || call.method == "isInterstitialAvalible";
}

void DesktopHost::PlayVideo(const std::string& zone) {
    // One card at a time: a second request is dropped without a message.
    if (card)
        return;
    // The zone is captured by value, because the card ends long after this call has returned.
    const auto report = [this, zone](bool watched) { Send(adObject, watched ? "onAdComplete" : "onAdSkipped", zone); };
    try {
        card = VideoCard::Show(Object(), {this, report});
        Send(adObject, "OnAdDisplay", zone);
    } catch (const std::exception& error) {
        Log::Error("The video card can't be shown: {}", error.what());
        Send(adObject, "onAdDisplayError", zone);
    }
}

Routine DesktopHost::AnswerShare(std::string picture, std::string objectName, std::string method) {
    const float deadline = Time::RealNow() + SharePatience;
    // A file system error counts as "not there yet" instead of throwing. The file is looked for
    // before the deadline is checked, about every 0.1 s.
    for (std::error_code ignored; !std::filesystem::exists(picture, ignored);) {
        if (Time::RealNow() > deadline) {
            Log::Warning("There is no picture {} to share", picture);
            co_return;
        }
        co_await RealSeconds(0.1f);
    }
    Log::Info("[Host] The picture to share is {}", picture);
    Send(objectName, method);
}
