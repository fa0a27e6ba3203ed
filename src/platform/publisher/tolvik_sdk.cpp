/*
 * Forwards the game's calls to the Java side under their fixed names, and does so only on Android
 * outside development. On waking it starts the libraries and, when there is a connection, a
 * routine that polls an HttpRequest each frame and reads the answer into a map of texts. Share and
 * appraise store a callback and pass this object's name along, and the answer comes back by that
 * name to OnJavaMessage.
 */
#include "platform/publisher/tolvik_sdk.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/utilities/networks.h"
#include "platform/host/web_address.h"
#include "platform/publisher/http_request.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* AppName = "bevo";
constexpr const char* AndroidChannel = "TapTap";
constexpr const char* AndroidTTKey = "";
constexpr const char* NoValue = "0";
constexpr int SuccessErrno = 100;
constexpr std::chrono::seconds ConfigTimeout(10);

// The single gate to the activity: on other platforms and in development the call is dropped, so
// callers needn't check.
void CallActivity(std::string method, decltype(JavaCall::arguments) arguments) {
    if (JavaHost::Current().OnAndroid())
        JavaHost::Current().Call({JavaCall::Activity, std::move(method), std::move(arguments)});
}

/// Lists and objects within are left out: nothing reads one, and a hostile one could be too deep to write.
std::map<std::string, std::string> TextsOf(const nlohmann::json& object) {
    std::map<std::string, std::string> texts;
    // Anything but an object gives an empty map. {"a": 1, "b": "x", "c": [2]} gives a = "1" and b
    // = "x"; a null becomes the text "null".
    if (object.is_object())
        for (const auto& [key, value] : object.items())
            if (value.is_primitive())
                texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return texts;
}

} // namespace

void TolvikSDK::Wake() {
    // Messages are delivered only to objects under the persistent root, so this one has to stay
    // there.
    Object().KeepAcrossScenes();
    instance = this;
    Init();
}

void TolvikSDK::Init() {
    CallActivity("Tolvik_initUmeng", {settings.AndroidAnalyticsKey, AndroidChannel});
    CallActivity("Tolvik_initVunn", {settings.GameId, settings.AppId});
    CallActivity("Tolvik_initTT", {AndroidTTKey, AndroidChannel, AppName});
    if (Networks::IsInternetConnection())
        RequestVunnJson();
}

void TolvikSDK::RequestVunnJson() {
    if (settings.ConfigHost.empty())
        return;
    // Everything that isn't iOS asks as "a", the desktop included.
    const char* type = JavaHost::Current().Platform == DevicePlatform::IOS ? "i" : "a";
    StartRoutine(
        FetchConfig(Format("http://{0}/capi/config?gameid={1}&type={2}", settings.ConfigHost, settings.GameId, type)));
}

// The request lives in the routine, and so is abandoned when the game quits.
Routine TolvikSDK::FetchConfig(std::string address) {
    // The address is a by-value parameter because the routine outlives the string that its caller
    // formatted.
    HttpRequest request(address, ConfigTimeout);
    while (!request.Done())
        co_await NextFrame();
    // TakeBody rethrows what failed on the worker thread, so network errors and unreadable answers
    // end in the same warning.
    try {
        ReadConfig(request.TakeBody());
    } catch (const std::exception& error) {
        Log::Warning("The publisher's configuration could not be read: {}", error.what());
    }
}

void TolvikSDK::ReadConfig(const std::string& body) {
    // With exceptions turned off here, bad JSON gives a discarded value, which is checked next.
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_discarded())
        throw std::runtime_error("the answer is not JSON");
    // Kept first, so that an answer with another errno can still be looked up: {"errno": 5, "msg":
    // "x"} leaves "5" and "x" in the map.
    tolvikJsonData = TextsOf(answer);
    // An answer that is no object, such as a list, also ends here, because contains is false for
    // it.
    if (!answer.contains("errno") || !answer["errno"].is_number_integer())
        throw std::runtime_error("the answer has no errno");
    // On success the fields of "info" replace the outer ones, so errno is no longer in the map. A
    // missing "info" throws, and the outer texts stay.
    if (answer["errno"] == SuccessErrno)
        tolvikJsonData = TextsOf(answer.at("info"));
    Log::Info("The publisher's configuration arrived with errno {}", answer["errno"].dump());
}

std::string TolvikSDK::getJsonInfo(const std::string& key) const {
    const auto entry = tolvikJsonData.find(key);
    return entry == tolvikJsonData.end() ? NoValue : entry->second;
}

void TolvikSDK::SendVunnEvent(const std::string& msg1, const std::string& msg2) {
    const JavaHost& host = JavaHost::Current();
    // An iOS host outside development matches neither branch, so there the event is neither sent
    // nor logged.
    if (host.OnAndroid())
        CallActivity("Tolvik_sendVunnEvent", {msg1, msg2});
    else if (host.Development || host.Platform != DevicePlatform::IOS)
        Log::Info("发送VunnEvent!Id:{},param:{}", msg1, msg2);
}

void TolvikSDK::SendVunnEvent(const std::string& eveId,
                              const std::vector<std::pair<std::string, int>>& paramValuePair) {
    std::string text;
    // Every pair gets a leading "&": {level, 3} and {win, 1} give "&level=3&win=1". No pairs give
    // an empty text.
    for (const auto& [key, value] : paramValuePair)
        text += Format("&{0}={1}", key, value);
    SendVunnEvent(eveId, text);
}

void TolvikSDK::TTeventRegister(const std::string& value) {
    CallActivity("Tolvik_TTeventRegister", {value});
}

void TolvikSDK::TTeventUpdateLevel(int level) {
    CallActivity("Tolvik_TTeventUpdateLevel", {level});
}

void TolvikSDK::TTevent(const std::string& strEvent, const std::string& param, const std::string& value) {
    CallActivity("Tolvik_TTevent", {strEvent, param, value});
}

void TolvikSDK::share(Delegate<> complete, const std::string& imgPath) {
    // Stored before the call, so it is in place whenever the answer arrives.
    shareCompleteCallback = std::move(complete);
    CallActivity("Tolvik_toolShare", {imgPath, ObjectName, "ShareCompleteCallback"});
}

void TolvikSDK::appraise(Delegate<> complete) {
    appraiseCompleteCallback = std::move(complete);
    // The address came over plain HTTP, so anybody on the way may have written it.
    std::string address = getJsonInfo("rate_url");
    if (address != NoValue && !IsSafeToOpen(address)) {
        Log::Warning("The rating address is no http, https or market address, and is not opened");
        address = NoValue;
    }
    // Called even with "0", since the completion depends on the answer to this call.
    CallActivity("Tolvik_toolAppraise", {address, ObjectName, "AppraiseCompleteCallback"});
}

void TolvikSDK::ShowAndroidToast(const std::string& msg) {
    if (JavaHost::Current().OnAndroid())
        CallActivity("showLongToast", {msg});
    else
        Log::Info("{}", msg);
}

void TolvikSDK::OnJavaMessage(std::string_view method, const std::string& /*text*/) {
    Log::Info("{} arrived", method);
    // These names must match the ones that share and appraise pass along.
    if (method == "ShareCompleteCallback")
        shareCompleteCallback();
    else if (method == "AppraiseCompleteCallback")
        appraiseCompleteCallback();
}
