// The module "curl".

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/SystemHttp.h"
#include "platform/curl/CurlTransfer.h"

namespace platform {

namespace {

/// The rest wait their turn, which bounds the memory that the bodies take.
constexpr std::size_t kMostAtOnce = 16;
constexpr int kLongestSleepMs = 60'000;

/// Runs all transfers on one thread of its own: even libcurl's non-blocking calls take longer than
/// a frame when they read the system's certificates.
class CurlHttp final : public Http {
public:
    ~CurlHttp() override {
        worker_.request_stop();
        curl_multi_wakeup(multi_);
        worker_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    std::future<HttpResponse> send(HttpRequest request) override {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::make_unique<CurlTransfer>(std::move(request)));
        curl_multi_wakeup(multi_);
        return waiting_.back()->response();
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            finishEnded();
            startWaiting();
            curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void startWaiting() {
        const std::scoped_lock lock(mutex_);
        for (; !waiting_.empty() && running_.size() < kMostAtOnce; waiting_.pop_front()) {
            CURL* handle = waiting_.front()->open();
            curl_multi_add_handle(multi_, handle);
            running_[handle] = std::move(waiting_.front());
        }
    }

    void finishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            CURL* handle = message->easy_handle;
            running_.at(handle)->finish(message->data.result);
            curl_multi_remove_handle(multi_, handle);
            running_.erase(handle);
        }
    }

    CURLM* multi_ = curl_multi_init();
    std::mutex mutex_;  ///< guards `waiting_`
    std::deque<std::unique_ptr<CurlTransfer>> waiting_;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;
    std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace

}  // namespace platform

platform::Http* getwellMakeHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return new platform::CurlHttp;
}
