/*
 * Sends a request, waits for the answer, then asks again after kInterval, with one request under
 * way at a time.
 */
#include "game/parents/page/Probe.h"

#include <utility>

#include "game/parents/Await.h"
#include "platform/Http.h"

namespace game {

namespace {

constexpr double kInterval = 30;
constexpr double kPatience = 10;

}  // namespace

void Probe::start() {
    stop();
    reachable_.reset();
    ask();
}

void Probe::ask() {
    auto answer =
        runtime().platform().http.send({.address = address_, .timeoutSeconds = kPatience});
    waiting_ = whenReady(*this, std::move(answer), [this](const platform::HttpResponse& response) {
        // Set before the dispatch, so that a listener that calls stop or start also cancels this
        // next round.
        waiting_ = runtime().timers().after(*this, kInterval, [this] { ask(); });
        const bool reachable = !response.error;
        // An empty reachable_ differs from both true and false, so the first answer is reported
        // whatever it is.
        if (std::exchange(reachable_, reachable) != reachable) reported.dispatch(reachable);
    });
}

}  // namespace game
