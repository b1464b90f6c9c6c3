/*
 * Keeps the cache's settings, result and single check for the run, and passes on its log lines;
 * `webcontentUrl` must be set before `init`, and once the check exists, further calls start no
 * other.
 */
#include "game/parents/promotion/WebProxy.h"

#include <stdexcept>

#include "game/parents/promotion/ContentCheck.h"

namespace game {

namespace {

struct State {
    std::optional<ContentCheck> check;
};

}  // namespace

WebProxy::Settings& WebProxy::settings() {
    return perRun<Settings>();
}

WebProxy::Result& WebProxy::result() {
    return perRun<Result>();
}

void WebProxy::init() {
    if (settings().webcontentUrl.empty()) {
        throw std::runtime_error("Error: webcontentUrl cannot be null");
    }
    auto& check = perRun<State>().check;
    if (!check) check.emplace();
}

void WebProxy::update() {
    print("---- UPDATE -----");
    if (!perRun<State>().check) print("-- not started still");
}

void WebProxy::log(const std::string& line) {
    if (settings().verbose) trace("2:[WEB] " + line);
    // An empty `std::function` throws when called, hence the test.
    if (settings().loger) settings().loger("2:[WEB]" + line);
}

}  // namespace game
