#pragma once

#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string address;
    std::vector<std::pair<std::string, std::string>> headers;
    /// With a body the request is a POST, which follows no redirect: what it carries is meant for
    /// its own address alone.
    std::optional<std::string> body;
    /// A longer response is a failure.
    std::size_t maxBytes = 8 << 20;
    double timeoutSeconds = 60;
};

struct HttpResponse {
    struct Error {
        int number = 0;  ///< the backend's own, or the HTTP status; zero if nothing was sent
        std::string text;
    };

    /// Set unless a whole body came with a status of success.
    std::optional<Error> error;
    int status = 0;  ///< zero if no server answered
    std::string body;

    static HttpResponse notSent(std::string why) { return {.error = Error{0, std::move(why)}}; }
};

/// Requests over http and https. No cache is read or written.
class Http {
public:
    virtual ~Http() = default;

    /// Returns at once. Whoever loses interest simply drops the future.
    virtual std::future<HttpResponse> send(HttpRequest request) = 0;
};

}  // namespace platform
