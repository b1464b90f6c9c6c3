/*
 * Subscribes to notifications and registers each delivered token with the push service. `init`
 * fills the run's `Registration`, then a listener on every frame takes the waiting reports and
 * hands each to the `handle` overload for its type. A token leads to an HTTP request whose outcome
 * `report` traces; notifications and statuses are traced directly. The keys and tokens gather in
 * `secrets`, which stars them out of the texts passed through it.
 */
#include "game/parents/push/PushNotificationsParse.h"

#include <nlohmann/json.hpp>

#include "game/core/SetupProxy.h"
#include "game/parents/Await.h"
#include "game/parents/push/Secrets.h"
#include "platform/Http.h"
#include "platform/Notifier.h"

namespace game {

namespace {

using nlohmann::json;
using platform::Notifier;

constexpr std::size_t kLongestResponse = 64 << 10;

/// The subscription of this run.
struct Registration : Object {
    void handle(const Notifier::Token& token) {
        trace("Device token received");
        // Added before the request is sent, so that a response repeating the token is traced with
        // stars.
        secrets.add(token.value);
        whenReady(*this, runtime().platform().http.send(requestFor(token.value)),
                  [this](const platform::HttpResponse& response) { report(response); });
    }

    void handle(const Notifier::Notification& notification) const {
        std::string entry = notification.kind;
        for (const auto& [key, value] : notification.payload) entry += '\n' + key + ":  " + value;
        // Hiding works on the finished entry, so the kind, the payload keys and the values are all
        // covered.
        trace(secrets.hiddenIn(entry));
    }

    void handle(const Notifier::Status& status) const {
        trace("statusHandler Level" + secrets.hiddenIn(status.level));
        trace("event code " + secrets.hiddenIn(status.code));
        trace("[Notifier]");
    }

    platform::HttpRequest requestFor(const std::string& token) const {
        // An absent device is sent as JSON null, not as an empty string.
        const json installation{{"deviceType", device ? json(*device) : json()},
                                {"deviceToken", token},
                                {"channels", channels}};
        // The `replace` handler puts a substitute character for bytes that are not UTF-8, where
        // `dump` would by default throw.
        return {.address = SetupProxy::getString("parse_url").value_or("") + "/1/installations",
                .headers = {{"Content-Type", "application/json"},
                            {"Cache-Control", "no-store"},
                            {"X-Parse-Application-Id", appid},
                            {"X-Parse-REST-API-Key", restapikey}},
                .body = installation.dump(-1, ' ', false, json::error_handler_t::replace),
                .maxBytes = kLongestResponse};
    }

    void report(const platform::HttpResponse& response) const {
        // Tested apart from the error, because a response with both should have both traced.
        if (response.status != 0) {
            trace("resp  [HTTP " + std::to_string(response.status) + "]");
            trace("Http status," + std::to_string(response.status));
        }
        if (response.error) {
            trace("IOError::" + std::to_string(response.error->number) + " ioError");
            trace("IOError::" + response.error->text);
        } else {
            trace("Complete handler:complete");
            trace("--" + secrets.hiddenIn(response.body));
        }
    }

    std::optional<std::string> device;
    std::string appid;
    std::string restapikey;
    std::vector<std::string> channels;
    // Earlier tokens stay in here, so they remain hidden after a new one arrives.
    Secrets secrets;
};

}  // namespace

void PushNotificationsParse::init(Setting device, const Setting& appid, const Setting& restapikey,
                                  std::vector<std::string> channels) {
    // It must outlive this call, since the frame listener keeps a reference to it.
    auto& registration = perRun<Registration>();
    registration.device = std::move(device);
    registration.appid = appid.value_or("");
    registration.restapikey = restapikey.value_or("");
    registration.channels = std::move(channels);
    // The keys go in before the subscription, so they are hidden from the first report on. `add`
    // ignores an empty one.
    registration.secrets.add(registration.appid);
    registration.secrets.add(registration.restapikey);

    Notifier& notifier = runtime().platform().notifier;
    if (notifier.supportedStyles().empty()) {
        return trace("Remote Notifications not supported on this Platform !");
    }
    trace("Remote Notifications supported");
    runtime().displayFrame.listen(registration, [&registration, &notifier] {
        // Several reports may wait in one frame, so this runs until the notifier has none left.
        while (const auto report = notifier.nextReport()) {
            // A new kind of report needs a `handle` overload of its own, or this will not compile.
            std::visit([&registration](const auto& news) { registration.handle(news); }, *report);
        }
    });
    notifier.subscribe({"alert", "sound", "badge"});
}

}  // namespace game
