/*
 * Tests the grown-ups' page from the gate on the title to its closing. start() writes setup.xml
 * and runs the game to the title; open() sets the probe's reply, starts, and passes the gate. The
 * test plays the web view, feeding it events through report() and reading in calls() what the page
 * asked of it, while the probe is a real request to a local server. probeStatus and realWebView
 * take effect during the opening, so they are set before it. PageWithItsViewer uses the real
 * viewer instead and controls its environment.
 */
#include "game/parents/page/WebPage.h"

#include "game/menu/ParentsEntrance.h"
#include "game/parents/Publisher.h"
#include "game/parents/page/Alert.h"
#include "game/parents/page/PreloaderAni.h"
#include "game/parents/page/Viewport.h"
#include "platform/headless/StandIns.h"

namespace game {
namespace {

using Kind = platform::WebEvent::Kind;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The grown-ups page with a real probe, and a web view whose part the test plays.
class Page : public testing::Test {
protected:
    void start(const std::string& address, platform::Screen screen = {}) {
        // The store's host has a capital here, and links in small letters still have to match it.
        app.write("setup.xml",
                  element("data", element("target", "amazon") + element("for_parents", address) +
                                      element("probe_url", server.url("/probe")) +
                                      element("appstore_host", "Store.example.com")));
        game.reset();
        game.emplace(GameRig::Options{
            .screen = screen, .appDir = app.path(), .realHttp = true, .realWebView = realWebView});
        game->reachTitle();
    }

    void open(platform::Screen screen = {}) {
        server.serve("/probe", {.status = probeStatus});
        start("https://example.com/", screen);
        passGate();
    }

    void passGate() {
        game->tapOn("for_parents");
        game->tap(game->gateAnswer(true));
    }

    std::vector<std::string>& calls() { return game->device().browser().calls; }

    void report(Kind kind, const std::string& text = "") {
        game->device().browser().events.push_back({kind, text});
        // The event is only queued; this gives the game time to take it and answer.
        game->wait(0.1);
    }

    bool awaitAlert(double seconds = 20) {
        return game->waitUntil([] { return static_cast<bool>(sight::one<Alert>()); }, seconds);
    }

    int timesTraced(const std::string& line) {
        return static_cast<int>(std::ranges::count(game->lines("trace"), line));
    }

    int probeStatus = 200;
    bool realWebView = false;
    LoopbackServer server;
    AppFolder app;
    std::optional<MenuRig> game;
};

TEST_F(Page, ShowsTheViewUnderTheBarOnceItHasLoaded) {
    open({1536, 2048});
    // 1536 pixels over 720 units give the scale 2.13333. The view's 1920 of 2048 pixels leave 128
    // for the bar, which is 60 units at that scale.
    EXPECT_EQ(timesTraced("HEADER: 1536 : 720 : 2.13333"), 1);
    EXPECT_EQ(sight::picture("gate/close")->position(), (Vec2{690, 30}));
    EXPECT_THAT(calls(), ElementsAre("view 1536 1920", "load https://example.com/"));

    // A failed load is traced but does not end the waiting: the preloader stays until Loaded is
    // reported.
    report(Kind::Failed, "no such host");
    EXPECT_EQ(timesTraced("no such host"), 1);
    EXPECT_TRUE(sight::one<PreloaderAni>() && !sight::one<Viewport>());

    report(Kind::Loaded);
    report(Kind::Loaded);
    EXPECT_FALSE(sight::one<PreloaderAni>());
    EXPECT_EQ(sight::one<Viewport>()->bounds(), (Rect{0, 126, 1536, 1920}));
    EXPECT_THAT(game->lines("missing"), IsEmpty());
}

TEST_F(Page, PassesOnTapsDragsTheWheelAndTyping) {
    open();
    report(Kind::Loaded);
    report(Kind::Loaded);
    calls().clear();
    game->tap({192, 256});
    game->down(0, {192, 256});
    // The move by 2 makes no call of its own. The drag of 50 in all gives one scroll of 100 and no
    // tap, and the wheel's 2 gives 120.
    game->move(0, {192, 254});
    game->move(0, {192, 206});
    game->up(0);
    game->device().push({.kind = platform::Event::Kind::Wheel, .y = 2});
    game->device().push({.kind = platform::Event::Kind::Text, .text = "é"});
    game->device().push({.kind = platform::Event::Kind::Edit, .key = 2});
    game->wait(0.1);
    EXPECT_THAT(calls(),
                ElementsAre("tap 320 422", "scroll 0 100", "scroll 0 120", "type é", "edit 2"));
}

TEST_F(Page, SendsStoreLinksOutsideAndFollowsOtherWebLinksOnly) {
    open();
    // Until the page has loaded, even a store address is allowed inside; the rules below hold from
    // then on.
    report(Kind::Navigating, "https://store.example.com/early");
    EXPECT_EQ(calls().back(), "allow");
    report(Kind::Loaded);

    // The host decides, not the text: case, port, user name and a final dot do not matter. What
    // stands before an @ is no host, and a backslash ends the host as a slash does, so the
    // evil.example links count as ordinary web links. Schemes other than http and https are
    // refused, even with the store's host.
    const struct {
        std::string address, answer;
        int outside;
    } kLinks[] = {
        {"https://store.example.com/app?id=1", "refuse", 1},
        {"HTTP://me@STORE.example.com.:8080", "refuse", 1},
        {"https://example.com/?from=store.example.com", "allow", 0},
        {"https://store.example.com.evil.example/", "allow", 0},
        {"https://store.example.com@evil.example/", "allow", 0},
        {"https://evil.example\\@store.example.com/", "allow", 0},
        {"file://store.example.com/etc/passwd", "refuse", 0},
        {"mailto:a@store.example.com", "refuse", 0},
        {"data:text/html,http://example.com", "refuse", 0},
    };
    for (const auto& [address, answer, outside] : kLinks) {
        calls().clear();
        report(Kind::Navigating, address);
        EXPECT_THAT(calls(), ElementsAre(answer)) << address;
        EXPECT_EQ(timesTraced("open outside " + address), outside) << address;
    }

    EXPECT_EQ(timesTraced("Error occurred!"), 0);
    // The device now declines to open the store link, which has to end in a traced error.
    game->device().browser().opensOutside = false;
    report(Kind::Navigating, "https://store.example.com/");
    EXPECT_EQ(timesTraced("Error occurred!"), 1);
}

TEST_F(Page, AFrameFromTheStoreStaysInside) {
    open();
    report(Kind::Loaded);
    calls().clear();
    // Unlike Navigating, Requesting does not send the store's address outside: it is allowed in
    // place. The data: address is refused here too.
    report(Kind::Requesting, "https://store.example.com/badge");
    report(Kind::Requesting, "data:text/html,hello");
    EXPECT_THAT(calls(), ElementsAre("allow", "refuse"));
    EXPECT_EQ(timesTraced("open outside https://store.example.com/badge"), 0);
}

TEST_F(Page, DoesNotLoadAFile) {
    start("file:///etc/passwd");
    passGate();
    EXPECT_THAT(calls(), ElementsAre("view 640 900"));
    EXPECT_EQ(timesTraced("Web view error"), 1);
}

TEST_F(Page, AlertsWhileTheProbeFails) {
    probeStatus = 503;
    open();
    ASSERT_TRUE(awaitAlert());
    game->tapOn("alert/right");
    ASSERT_TRUE(awaitAlert());
    // One load from the opening and one from the retry; the failing probe brings the alert back
    // each time.
    EXPECT_EQ(std::ranges::count(calls(), "load https://example.com/"), 2);

    server.serve("/probe", {});
    game->tapOn("alert/right");
    // Waits the full 25 seconds to show that a good probe keeps the alert away. The reply then
    // turns bad, and the alert that follows proves that probing goes on while the page is open.
    EXPECT_FALSE(awaitAlert(25));
    server.serve("/probe", {.status = 503});
    ASSERT_TRUE(awaitAlert(60));

    game->tapOn("alert/left");
    EXPECT_TRUE(runtime().running() && !sight::one<WebPage>());
    // Closing the page has to end the probing too, so the count stands still from here.
    const auto asked = server.requests().size();
    game->wait(100);
    EXPECT_EQ(server.requests().size(), asked);
}

TEST_F(Page, AsksToBeClosedOnceATenthOfASecondAfterTheFirstTap) {
    probeStatus = 503;
    open();
    int closes = 0;
    FristScene::forParentsScene()->onClose = [&closes] { ++closes; };
    ASSERT_TRUE(awaitAlert());
    game->tapOn("gate/close");
    // 0.05 seconds after the tap is too early, and 0.11 is past the tenth of a second.
    game->wait(0.05);
    EXPECT_EQ(closes, 0);
    game->wait(0.06);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(calls().back(), "dispose");

    game->tapOn("gate/close");
    game->tapOn("alert/left");
    game->wait(1);
    EXPECT_EQ(closes, 1);
}

TEST_F(Page, BackClosesItAndThePauseTakesItAwayWithItsBackKey) {
    open();
    // The page uses up this press of back, so the game keeps running and the title is left
    // unclicked.
    game->back();
    EXPECT_TRUE(runtime().running() && !FristScene::clicked() && !sight::one<WebPage>());

    passGate();
    game->deactivate();
    EXPECT_EQ(calls().back(), "dispose");
    game->back();
    EXPECT_FALSE(runtime().running() || sight::one<WebPage>());
    // Of the two presses only the second, made after the pause had removed the page, was left to
    // its default action.
    EXPECT_EQ(game->device().defaultKeyActions(), 1);
    game->tap({40, 490});
    game->reachChoice();
    EXPECT_EQ(Setup::currentScene(), "char");
}

TEST_F(Page, OutlivesTheTitleAndGivesTheGameBack) {
    start("https://example.com/");
    // One finger holds the entrance while another taps play, and lets go afterwards. The gate
    // still opens, and its page has to outlast the title.
    game->down(1, game->pointOn("for_parents"));
    game->tapOn("playbut");
    game->up(1);
    game->tap(game->gateAnswer(true));
    game->wait(1);
    ASSERT_FALSE(sight::one<FristScene>());
    game->closePage();
    EXPECT_TRUE(runtime().running() && !sight::one<ParentsEntrance>());
}

/// The page with the viewer that the game starts, without a display, and with the temporary folder
/// that a test names.
class PageWithItsViewer : public Page {
protected:
    PageWithItsViewer() {
        realWebView = true;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "TMPDIR"}) {
            // The value is copied into a string before unsetenv(), after which getenv's pointer
            // can no longer be relied on.
            if (const char* value = std::getenv(name)) environment_.emplace_back(name, value);
            unsetenv(name);
        }
    }
    ~PageWithItsViewer() override {
        // A test may have set TMPDIR itself. It is removed first, so that it comes back only if it
        // was set before the test.
        unsetenv("TMPDIR");
        for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
    }

    bool awaitTrace(const std::string& part) {
        return game->waitUntil([&] {
            return std::ranges::any_of(game->lines("trace"), [&](const std::string& line) {
                return line.find(part) != std::string::npos;
            });
        });
    }

private:
    std::vector<std::pair<std::string, std::string>> environment_;
};

TEST_F(PageWithItsViewer, OpensWithTmpdirNamingNoFolderAndSaysWhyWithoutOne) {
    // A TMPDIR that does not exist gives way to /tmp. /proc does exist but takes no new folder, so
    // there the viewer cannot run and the alert shows.
    const struct {
        const char* tmpdir;
        std::string said;
        bool alert;
    } kCases[] = {
        // The viewer runs, with a folder in /tmp.
        {"/nowhere/at/all", "a web view needs a display", false},
        // No page can open, and the grown-up is told so as when there is no network.
        {"/proc",
         "The page cannot open: the web viewer cannot run: cannot make the folder /proc/getwell-",
         true},
    };
    for (const auto& [tmpdir, said, alert] : kCases) {
        setenv("TMPDIR", tmpdir, 1);
        open();
        EXPECT_TRUE(awaitTrace(said)) << tmpdir;
        EXPECT_TRUE(sight::one<PreloaderAni>() && !sight::one<Viewport>()) << tmpdir;
        EXPECT_EQ(static_cast<bool>(sight::one<Alert>()), alert) << tmpdir;
        game->shot(alert ? "page-without-a-temporary-folder" : "page-with-tmpdir-naming-none");
        if (alert) {
            // Retry tries anew, and is told the same.
            game->tapOn("alert/right");
            EXPECT_TRUE(awaitAlert());
            // One line from the opening and one from the retry.
            EXPECT_EQ(std::ranges::count_if(game->lines("trace"),
                                            [](const std::string& line) {
                                                return line.starts_with("The page cannot open");
                                            }),
                      2);
        }
        game->closePage();
        EXPECT_TRUE(runtime().running() && !sight::one<WebPage>()) << tmpdir;
    }
}

}  // namespace
}  // namespace game
