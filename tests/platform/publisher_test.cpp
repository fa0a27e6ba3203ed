#include "platform/publisher/http_request.h"
#include "platform/publisher/tolvik_sdk.h"
#include "platform_test.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

/// Served from the test's own thread, so a request that was made on the main thread would never be answered.
class LoopbackServer {
public:
    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (bind(listener, raw, length) != 0 || listen(listener, 4) != 0 || getsockname(listener, raw, &length) != 0)
            throw std::system_error(errno, std::generic_category());
        Host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~LoopbackServer() { close(listener); }

    std::string Host;

    bool Called(int patienceMs) const {
        pollfd waiting{listener, POLLIN};
        return poll(&waiting, 1, patienceMs) == 1;
    }

    /// Answers the next request, and returns it.
    std::string Answer(const std::string& body) const {
        if (!Called(20'000))
            return "";
        const int client = accept(listener, nullptr, nullptr);
        std::string request;
        for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;)
            request += byte;
        const std::string response = Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n{1}", body.size(), body);
        send(client, response.data(), response.size(), MSG_NOSIGNAL);
        close(client);
        return request;
    }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
};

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
        const auto outcomes = [&] { return TimesLogged("The publisher's configuration"); };
        const int before = outcomes();
        std::string request = server.Answer(body);
        for (int i = 0; i < 20'000 && outcomes() == before; ++i) {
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
    EXPECT_THAT(Serve("{}"), StartsWith("GET /capi/config?gameid=1234&type=a "));
    StartWithServer(DevicePlatform::IOS);
    EXPECT_THAT(Serve("{}"), StartsWith("GET /capi/config?gameid=1234&type=i "));
    StartWithServer(DevicePlatform::Android, false);
    EXPECT_FALSE(server.Called(100));
}

TEST_F(PublisherTest, ReadsWhatItCanOfAnyAnswer) {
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
    ASSERT_TRUE(server.Called(20'000));
    const auto start = std::chrono::steady_clock::now();
    Run(1);
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    Start();
    server.Answer(R"({"errno":100,"info":{"rrr":"2"}})");
    Run(1);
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
        EXPECT_THAT(
            host->TakeCalls(),
            ElementsAre(Format("Tolvik_toolAppraise({0}, TolvikSDK, AppraiseCompleteCallback)", safe ? address : "0")));
    }
}
