/*
 * Tests the publisher's startup calls and its remote configuration over real HTTP, with a loopback
 * server in the test's hands. StartWithServer restarts the game with the server's address, which
 * makes it send its request; Serve answers that and steps the game until it logs an outcome. After
 * that the tests read the stored values or the calls made to Java.
 */
#include "platform/publisher/http_request.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform_test.h"
#include "support/loopback_server.h"

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

class PublisherTest : public PlatformTest {
protected:
    static TolvikSDK& Sdk() { return *TolvikSDK::instance; }

    void StartWithServer(DevicePlatform platform = DevicePlatform::Android, bool reachable = true) {
        Restart();
        Settings::Current().Publisher = {server.Host, "1234", "app", "key"};
        Start(platform, reachable);
    }

    /// Returns the request, once the game has dealt with the answer.
    std::string Serve(const std::string& body) {
        // Every answer, good or bad, is expected to log one line with these words, so a rise in
        // the count means it has been dealt with.
        const auto outcomes = [&] { return TimesLogged("The publisher's configuration"); };
        const int before = outcomes();
        std::string request = server.Answer(body);
        for (int i = 0; i < 20'000 && outcomes() == before; ++i) {
            // The answer travels in real time while the game moves on only by steps, so the loop
            // does both. It gives up after 20,000 rounds, at least 20 seconds, and the check below
            // then fails.
            std::this_thread::sleep_for(1ms);
            Step();
        }
        EXPECT_EQ(outcomes(), before + 1);
        return request;
    }

    LoopbackServer server;
};

TEST_F(PublisherTest, StartsTheJavaSideAndAsksForItsPlatformsConfiguration) {
    StartWithServer();
    EXPECT_THAT(host->TakeCalls(), IsSupersetOf({"Tolvik_initUmeng(key, TapTap)", "Tolvik_initVunn(1234, app)",
                                                 "Tolvik_initTT(, TapTap, bevo)"}));
    // The space at the end closes the address, so nothing may follow the type.
    EXPECT_THAT(Serve("{}"), StartsWith("GET /capi/config?gameid=1234&type=a "));
    StartWithServer(DevicePlatform::IOS);
    EXPECT_THAT(Serve("{}"), StartsWith("GET /capi/config?gameid=1234&type=i "));
    StartWithServer(DevicePlatform::Android, false);
    EXPECT_FALSE(server.Called(100));
}

TEST_F(PublisherTest, ReadsWhatItCanOfAnyAnswer) {
    // An errno of 100 means success: it reads back as "0" and rrr comes from info, as text or
    // number. With 101 the info is ignored and the number kept. Without info, rrr is taken from
    // the top level. Broken, deeply nested and over-long bodies all leave both values at "0".
    const struct {
        std::string body, rrr, errorNumber;
    } cases[] = {
        {R"({"errno":100,"info":{"rrr":"2"}})", "2", "0"},
        {R"({"errno":100,"info":{"rrr":3}})", "3", "0"},
        {R"({"errno":101,"info":{"rrr":"2"}})", "0", "101"},
        {R"({"errno":"x","rrr":"4"})", "4", "x"},
        {R"({"errno":100,"info":[1]})", "0", "0"},
        {"<html>", "0", "0"},
        {R"({"rrr":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "0", "0"},
        {R"({"rrr":"5"})" + std::string(2 << 20, ' '), "0", "0"},
    };
    for (const auto& [body, rrr, errorNumber] : cases) {
        SCOPED_TRACE(body.substr(0, 40));
        StartWithServer();
        Serve(body);
        EXPECT_EQ(Sdk().getJsonInfo("rrr"), rrr);
        EXPECT_EQ(Sdk().getJsonInfo("errno"), errorNumber);
    }
}

TEST_F(PublisherTest, ASilentServerHoldsUpNeitherTheGameNorItsEnd) {
    StartWithServer();
    // Waits until the request has reached the server, so the restart below really happens with an
    // answer outstanding.
    ASSERT_TRUE(server.Called(20'000));
    const auto start = std::chrono::steady_clock::now();
    Run(1);
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    Start();
    server.Answer(R"({"errno":100,"info":{"rrr":"2"}})");
    Run(1);
    // An answer given after the restart must not reach the new game, which keeps the default "0".
    EXPECT_EQ(Sdk().getJsonInfo("rrr"), "0");
    EXPECT_THROW(HttpRequest("http://" + server.Host, 50ms).TakeBody(), std::runtime_error);
}

TEST_F(PublisherTest, PassesOnOnlySafeRatingAddresses) {
    const std::pair<std::string, bool> cases[] = {
        {"https://store.example/a?b=$(c)", true},
        {"HTTP://store.example", true},
        {"market://details?id=a", true},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"javascript:alert(1)//http://", false},
        {"http://a b", false},
        {"http://a\\u0000b", false},
    };
    for (const auto& [address, safe] : cases) {
        StartWithServer();
        Serve(R"({"errno":100,"info":{"rate_url":")" + address + "\"}}");
        host->TakeCalls();
        Sdk().appraise();
        // A refused address does not cancel the call: Java is still asked, with "0" in the
        // address's place.
        EXPECT_THAT(
            host->TakeCalls(),
            ElementsAre(Format("Tolvik_toolAppraise({0}, TolvikSDK, AppraiseCompleteCallback)", safe ? address : "0")));
    }
}
