// A web server on this machine, for the publisher's configuration.
#pragma once

#include "engine/core/format.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <system_error>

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
