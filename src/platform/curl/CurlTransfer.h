#pragma once

#include <curl/curl.h>

#include "platform/Http.h"

namespace platform {

/// One request, and its response as it arrives.
class CurlTransfer {
public:
    explicit CurlTransfer(HttpRequest request) : request_(std::move(request)) {}
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    std::future<HttpResponse> response() { return promise_.get_future(); }
    /// Makes the handle that carries the request out, which stays this object's.
    CURL* open();
    /// Hands the response to whoever waits for it.
    void finish(CURLcode outcome);

private:
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

    HttpRequest request_;
    std::promise<HttpResponse> promise_;
    CURL* handle_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::string body_;
};

}  // namespace platform
