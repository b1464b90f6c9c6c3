#include <nlohmann/json.hpp>

#include "game/parents/Publisher.h"
#include "game/parents/push/PushNotificationsParse.h"
#include "platform/Http.h"
#include "platform/headless/StandIns.h"

namespace game {
namespace {

using nlohmann::json;
using platform::Notifier;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kPath = "/1/installations";

class Push : public testing::Test {
protected:
    void start(const std::string& appid = "AppSecret", bool supported = true) {
        app.write("setup.xml",
                  element("data", element("device", "ios") + element("parse_url", server.url()) +
                                      element("parse_appid", appid) +
                                      element("parse_restapikey", "Rest/Secret")));
        game.reset();
        game.emplace(GameRig::Options{.appDir = app.path(), .realHttp = true});
        // Set before the title is reached, since a device without any style is reported there as
        // one without notifications.
        if (supported) game->device().notifier().styles = {"alert"};
        game->reachTitle();
    }

    /// Delivers a token, and gives the trace lines up to the end of its request.
    std::vector<std::string> deliver(const std::string& token) {
        // Old lines go first because the wait below counts: the first line tells of the token, so
        // a second means that the answer has come.
        game->device().clearLines();
        game->device().notifier().reports.push_back(Notifier::Token{token});
        EXPECT_TRUE(game->waitUntil([this] { return game->lines("trace").size() > 1; }, 20));
        return game->lines("trace");
    }

    LoopbackServer server;
    AppFolder app;
    std::optional<MenuRig> game;
};

TEST_F(Push, ADeviceWithoutNotificationsSaysSoAndSendsNothing) {
    start("AppSecret", false);
    game->device().notifier().reports.push_back(Notifier::Token{"token"});
    game->wait(1);
    EXPECT_THAT(game->lines("trace"),
                Contains("Remote Notifications not supported on this Platform !").Times(1));
    EXPECT_THAT(game->device().notifier().subscribed, IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Push, RegistersEveryToken) {
    server.serve(kPath, {.body = "{}", .status = 201});
    start();
    // The device offers alert alone, yet the subscription names all three.
    EXPECT_THAT(game->device().notifier().subscribed, ElementsAre("alert", "sound", "badge"));
    EXPECT_THAT(deliver("first"),
                ElementsAre("Device token received", StartsWith("resp  "), "Http status,201",
                            "Complete handler:complete", "--{}"));
    // The quotes in this token show that the body is escaped as JSON.
    deliver("a \"second\"");

    ASSERT_EQ(server.requests().size(), 2u);
    auto request = server.requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
    EXPECT_EQ(request.headers["X-Parse-Application-Id"], "AppSecret");
    EXPECT_EQ(request.headers["X-Parse-REST-API-Key"], "Rest/Secret");
    EXPECT_EQ(
        json::parse(request.body),
        json::parse(R"({"deviceType":"ios","deviceToken":"a \"second\"","channels":["iosas"]})"));
}

TEST_F(Push, SendsAnAbsentDeviceAsNullAndNoChannelsAsAnEmptyArray) {
    // Started as unsupported, the game subscribes to nothing by itself, and the init() below
    // supplies the absent values. No reply is set for the path, hence the 404.
    start("", false);
    game->device().notifier().styles = {"badge"};
    PushNotificationsParse::init(std::nullopt, std::nullopt, std::nullopt, {});
    EXPECT_THAT(deliver("t"), Contains("IOError::404 ioError"));
    EXPECT_EQ(json::parse(server.requests().at(0).body),
              json::parse(R"({"deviceType":null,"deviceToken":"t","channels":[]})"));
}

TEST_F(Push, KeepsItsSecretsOutOfTheLog) {
    server.serve(kPath, {R"(APPSECRET Rest/Secret Rest\/Secret Rest%2FSecret t0ken ok)"});
    start();
    // Each secret becomes as many stars as it has characters: 9 for the first key, found despite
    // its capitals, 11 for the second, 12 and 13 for its JSON and URL forms, and 5 for the token.
    EXPECT_EQ(deliver("t0ken").back(),
              "--********* *********** ************ ************* ***** ok");

    game->device().clearLines();
    // The token delivered above stays masked when it comes back in a notification or a status.
    game->device().notifier().reports = {Notifier::Notification{"notification", {{"to", "t0ken"}}},
                                         Notifier::Status{"error", "bad t0ken"}};
    game->wait(0.1);
    EXPECT_THAT(game->lines("trace"),
                ElementsAre("notification\nto:  *****", "statusHandler Levelerror",
                            "event code bad *****", "[Notifier]"));
}

TEST_F(Push, TheKeysAddNoHeaderLineAndFollowNoRedirect) {
    // The two references stand for a carriage return and a line feed, which would end the header's
    // line and begin another. The request fails with status 0 and does not reach the server.
    start("key&#13;&#10;X-Evil: yes");
    EXPECT_THAT(deliver("token"), Contains("IOError::0 ioError"));
    EXPECT_THAT(server.requests(), IsEmpty());

    const LoopbackServer other;
    // A 307 asks for the same POST at the new address, so following it would hand the keys and the
    // token to the other server.
    server.serve(kPath, {.status = 307, .location = other.url(kPath)});
    start();
    EXPECT_THAT(deliver("token"), Contains("IOError::307 ioError"));
    EXPECT_THAT(other.requests(), IsEmpty());
}

TEST_F(Push, ASilentServerHoldsUpNeitherTheGameNorOtherRequests) {
    server.serve(kPath, {.silent = true});
    start();
    game->device().notifier().reports.push_back(Notifier::Token{"token"});
    game->reachChoice();
    EXPECT_EQ(Setup::currentScene(), "char");

    // Sent while the first request still hangs: it has to end by its own 0.2 seconds and not queue
    // behind the other.
    auto impatient =
        runtime().platform().http.send({.address = server.url(kPath), .timeoutSeconds = 0.2});
    ASSERT_EQ(impatient.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(impatient.get().error);
}

}  // namespace
}  // namespace game
