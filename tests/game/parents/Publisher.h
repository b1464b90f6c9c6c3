/*
 * Sets up what the promotion tests share: a local server with a description, a banner and
 * pictures, an app folder whose setup.xml points to it, and a game that can be started repeatedly
 * on one storage folder. A test changes replies first, then calls launch(), starts WebProxy itself
 * and waits with finishCheck(). As the storage outlives each launch, a later run meets what an
 * earlier one stored.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/parents/promotion/WebProxy.h"
#include "loopback/LoopbackServer.h"
#include "platform/Files.h"
#include "support/AppFolder.h"
#include "support/MenuRig.h"

namespace game {

/// A PNG file of one grey.
inline std::string png(int width, int height, std::uint8_t grey = 200) {
    const TempFolder folder;
    platform::Pixels pixels{width, height, std::vector<std::uint8_t>(4u * width * height, grey)};
    // The fill above gave alpha the grey value too, so each fourth byte from index 3 is set to
    // opaque.
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
    platform::writePng(pixels, folder / "picture");
    return platform::readFile(folder / "picture").value();
}

// The text goes in unescaped, which is what lets elements be nested.
inline std::string element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

/// A publisher's server with a banner and five apps, and a device whose setup file points to it.
class Publisher : public testing::Test {
protected:
    Publisher() {
        app.write("setup.xml", element("data", element("minibanner", server.url("/content.xml")) +
                                                   element("more_apps", server.url("/more"))));
        server.serve("/content.xml", {description()});
        server.serve("/banner", {png(300, 100)});
        server.serve("/more", {"<p>More</p>"});
        server.serve("/img/wide.png", {png(300, 100)});
        server.serve("/img/tall.png", {png(200, 100)});
        server.serve("/img/icon.png", {png(32, 32, 90)});
        server.serve("/img/cover.png", {png(80, 50, 140)});
    }

    std::string image(const std::string& tag, const std::string& name) const {
        return element(tag, server.url("/img/" + name));
    }

    std::string description(const std::string& timestamp = "5",
                            const std::string& icon = "icon.png",
                            const std::string& size = "width='300' height='100'") const {
        std::string apps;
        // All apps name the same icon and cover, so with the header's three pictures the default
        // description has 13 images but only four files.
        for (const std::string id : {"a", "b", "c", "d", "e"}) {
            apps += "<app id='" + id + "'>" + element("url", "https://store.example.com/" + id) +
                    element("title", "App " + id) + image("icon", icon) +
                    image("cover", "cover.png") + "</app>";
        }
        const std::string header =
            "<header id='top'><url>https://store.example.com/top</url>"
            "<button>Get it</button><title>Featured</title>" +
            image("cover_horizontal", "wide.png") + image("cover_vertical", "tall.png") +
            image("icon", "icon.png") + "</header>";
        // The description's banner element is minibaner, unlike minibanner in setup.xml.
        return element("content", element("timestamp", timestamp) + "<minibaner " + size + ">" +
                                      server.url("/banner") + "</minibaner>" +
                                      element("more_apps", header + "<apps title='New'>" + apps +
                                                               "</apps><apps title='Empty'/>"));
    }

    /// Starts the promotion edition anew, on the same storage.
    void launch(platform::Screen screen = {}, bool online = true) {
        // The running game ends before the next one is built on the same folders.
        game.reset();
        game.emplace(GameRig::Options{.promotion = true,
                                      .screen = screen,
                                      .appDir = app.path(),
                                      .storageDir = storage.path(),
                                      .realHttp = online});
        game->reachTitle();
    }

    bool traced(const std::string& text) const {
        return testing::Value(game->lines("trace"), testing::Contains(testing::HasSubstr(text)));
    }

    /// Waits until the check has completed, and with it the images if it has begun on them.
    void finishCheck() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game->waitUntil([] { return WebProxy::result().isComplete; }, 30));
        // Without this line the images were not begun, and a wait for their end would run out its
        // 30 seconds and fail.
        if (!traced("[MPS] Load xml")) return;
        ASSERT_TRUE(game->waitUntil([this] { return traced("complete creating"); }, 30));
    }

    LoopbackServer server;
    AppFolder app;
    TempFolder storage;
    // Declared last, so it is destroyed first, while the server and both folders still exist.
    std::optional<MenuRig> game;
};

}  // namespace game
