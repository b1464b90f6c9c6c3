/*
 * Carries one request through libcurl: `open` turns it into an easy handle, `receive` gathers the
 * body as it arrives, and `finish` turns the outcome into the response. `open` comes before
 * `finish`, and `finish` runs once, since a promise takes one value. libcurl holds pointers to
 * this object, its header list and the request's body, so the object must stay in place until the
 * transfer has ended.
 */
#include "platform/curl/CurlTransfer.h"

namespace platform {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kConnectSeconds = 10;
constexpr long kMostRedirects = 8;

/// People write file names with blanks into addresses, and browsers put up with it.
std::string withoutBlanks(std::string address) {
    // The search goes on from the inserted text, which holds no blank: "a b c" becomes
    // "a%20b%20c".
    for (std::size_t at = 0; (at = address.find(' ', at)) != address.npos;) {
        address.replace(at, 1, "%20");
    }
    return address;
}

}  // namespace

CurlTransfer::~CurlTransfer() {
    // The handle goes first, as it still points to the list. Both calls accept null, as for a
    // transfer that was never opened.
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

CURL* CurlTransfer::open() {
    for (const auto& [name, value] : request_.headers) {
        // A semicolon is how libcurl is told to send an empty header rather than none.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers_ = curl_slist_append(headers_, line.c_str());
    }

    handle_ = curl_easy_init();
    // The value goes on as a variadic argument, which libcurl reads by the option's type: numbers
    // must come as long, not int.
    const auto set = [this](CURLoption option, auto value) {
        curl_easy_setopt(handle_, option, value);
    };
    set(CURLOPT_URL, withoutBlanks(request_.address).c_str());
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, request_.body ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // a name server that does not answer must not hold up quitting
    set(CURLOPT_USERAGENT, "GetWellSoon");
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_HTTPHEADER, headers_);
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, this);
    // libcurl does not copy these bytes. With the size given, a zero byte does not end the body.
    if (request_.body) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    return handle_;
}

void CurlTransfer::finish(CURLcode outcome) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status)};
    // This is how libcurl reports that `receive` took fewer bytes than it was offered.
    if (outcome == CURLE_WRITE_ERROR) {
        response.error = {outcome, "the response is too large"};
    } else if (outcome != CURLE_OK) {
        response.error = {outcome, curl_easy_strerror(outcome)};
    } else if (status / 100 != 2 || status == 206) {  // 206 is a part, which nobody asked for
        // A 204 passes, as 204 / 100 is 2. A POST that is answered with a 302 ends here, since its
        // redirect is not followed.
        response.error = {response.status, "HTTP status " + std::to_string(status)};
    } else {
        response.body = std::move(body_);
    }
    promise_.set_value(std::move(response));
}

std::size_t CurlTransfer::receive(const char* bytes, std::size_t, std::size_t count,
                                  void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    // With 10 bytes allowed and 8 held, 2 more fit but 3 do not; returning 0 then makes libcurl
    // stop the transfer.
    if (self.body_.size() + count > self.request_.maxBytes) return 0;
    self.body_.append(bytes, count);
    return count;
}

}  // namespace platform
