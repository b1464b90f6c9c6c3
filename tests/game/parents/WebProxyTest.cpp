/*
 * Tests how promotion content is fetched, stored in dwn/ and shown again. check() is one whole
 * run: it starts the game anew on the same storage, sets WebProxy's options, starts it and waits
 * for the end. Between runs the tests change the server's replies or the stored files, and then
 * compare stored(), the decoded pictures and the trace. Many of them rest on one rule: a spoilt
 * reply leaves the stored files as they were. Through meddling a test can also act in the middle
 * of a run, when the cache writes a given line.
 */
#include "game/parents/Publisher.h"
#include "game/parents/promotion/MoreAppsDownloader.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::Key;
using testing::StartsWith;

/// A picture that does not compress: its file is as large as its pixels.
std::string bmp(int width, int height) {
    // Rows are padded to a multiple of four bytes: a width of 1 takes 4 bytes for its 3, and 1600
    // takes exactly 4800.
    const int row = (3 * width + 3) / 4 * 4;
    std::string file = "BM";
    // Pairs of a value and its size in bytes: the file's size, a reserved field, the start of the
    // pixels (14 + 40 = 54), the size of the second header, width, height, planes, and bits per
    // pixel.
    for (const auto& [value, bytes] : {std::pair{54 + row * height, 4},
                                       {0, 4},
                                       {54, 4},
                                       {40, 4},
                                       {width, 4},
                                       {height, 4},
                                       {1, 2},
                                       {24, 2}}) {
        // BMP stores its numbers with the low byte first.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    }
    // 30 bytes are written so far, and 24 more reach the 54 where the pixels begin.
    file.resize(file.size() + 24, '\0');  // no compression, and the defaults
    file.resize(file.size() + static_cast<std::size_t>(row) * height, '\x70');
    return file;
}

class Cache : public Publisher {
protected:
    /// One run, without the wait for the title's banner.
    void check(bool allwaysUpdate = true, bool online = true) {
        launch({}, online);
        // Drops the lines of the start, so that traced() speaks of this run alone. The settings
        // below have to be in place before init().
        game->device().clearLines();
        WebProxy::settings().allwaysUpdate = allwaysUpdate;
        WebProxy::settings().loger = [this](const std::string& line) {
            trace(line);
            // extract() takes the entry out of the map before it runs, so it happens once, and the
            // handle keeps the function alive during the call.
            if (const auto step = meddling.extract(line)) step.mapped()();
        };
        WebProxy::init();
        finishCheck();
    }

    /// Every file in the storage folder.
    std::map<std::string, std::string> stored() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(storage.path())) {
            if (entry.is_directory()) continue;
            // Names are relative to the storage folder, as in dwn/icon.png.
            files[entry.path().lexically_relative(storage.path())] =
                *platform::readFile(entry.path());
        }
        return files;
    }

    static int bannerWidth() {
        const Bitmap& banner = WebProxy::result().miniBanerBitmap;
        return banner ? banner->width : 0;
    }

    /// Ways to spoil the delivery of a good file.
    std::vector<std::pair<std::string, Reply>> spoilt(const std::string& good) {
        // One byte away from the good file, so it would show in stored() if the cache accepted it.
        const std::string other = good + ' ';
        // This adds a file to the storage folder, so a test has to take its stored() snapshot
        // after calling spoilt().
        storage.write("local", other);
        server.serve("/loop", {.status = 302, .location = "/loop"});
        return {
            {"not found", {.body = other, .status = 404}},
            {"server error", {.body = other, .status = 500}},
            {"a part", {.body = other, .status = 206}},
            {"cut off", {.body = other, .cutOff = true}},
            {"half a file", {.body = good.substr(0, good.size() / 2)}},
            {"empty", {}},
            {"a portal's page", {.body = "<html><body>Log in<br></body></html>"}},
            {"too large", {.body = good + std::string(9 << 20, ' ')}},
            {"endless redirects", {.status = 302, .location = "/loop"}},
            {"to a file", {.status = 302, .location = "file://" + (storage / "local").string()}}};
    }

    /// A description of apps that each show one of these pictures of /img/, and of the banner.
    std::string naming(const std::vector<std::string>& pictures, bool banner = true) const {
        std::string apps;
        for (const std::string& name : pictures) {
            apps += "<app id='" + name + "'>" + image("icon", name) + "</app>";
        }
        return element("content", element("timestamp", "5") +
                                      (banner ? element("minibaner", server.url("/banner")) : "") +
                                      element("more_apps", element("apps", apps)));
    }

    /// How many lines of the trace log are exactly that.
    long tracedTimes(const std::string& line) const {
        return std::ranges::count(game->lines("trace"), line);
    }

    /// What happens, once, when the cache writes that line.
    std::map<std::string, std::function<void()>> meddling;
};

TEST_F(Cache, AFirstRunStoresAndDecodesEverything) {
    check();
    // Six files serve 13 images, the banner and the description, since the five apps share one
    // icon and one cover.
    EXPECT_THAT(stored(),
                ElementsAre(Key("dwn/cover.png"), Key("dwn/icon.png"), Key("dwn/minibaner.png"),
                            Key("dwn/tall.png"), Key("dwn/webcontent.xml"), Key("dwn/wide.png")));
    EXPECT_EQ(WebProxy::result().miniBannerSize, (Vec2{300, 100}));
    EXPECT_EQ(WebProxy::result().miniBanerBitmap->rgba.front(), 200);

    const MoreAppsDownloader& images = *MoreAppsDownloader::instance;
    std::string ids;
    for (const auto& record : images.allImages) ids += record.id + ' ';
    EXPECT_THAT(ids, StartsWith("header_horizontal header_vertical header a acover b bcover "));
    EXPECT_EQ(images.bitmapOf("ecover")->width, 80);
    // Three images for the header and two for each of the five apps make 13.
    EXPECT_TRUE(traced("2:[WEB]-- assetLoaded,13,13"));
}

TEST_F(Cache, AnUpdateTellsItsStepsInOrder) {
    check();
    // 6 is newer than the stored 5, so the log below tells of a whole update.
    server.serve("/content.xml", {description("6")});
    check();
    // The images are fetched beside the banner, so each has an order of its own.
    std::string banner, images;
    for (const std::string& line : game->lines("trace")) {
        // The assetLoaded lines are left out of both logs, and substr(7) cuts off the prefix
        // 2:[WEB].
        if (!line.starts_with("2:[WEB]") || line.starts_with("2:[WEB]-- assetLoaded")) continue;
        (line.starts_with("2:[WEB][MPS]") ? images : banner) += line.substr(7) + '\n';
    }
    const std::string folder = (storage / "dwn/").string();
    EXPECT_EQ(banner, "ContentXmlUrl ::file://" + folder + R"(data.xml
Check for update
-- loadind local & web webcontent.xml files
-- loadind webcontent.xml files complete
WEB,6,::: LOCAL,5
-- need update
Updating web content
-- complete updating web content
Loading local webcontent.xml file
-- complete loading local webcontent.xml file -----------------------
Updating web assets
appFile::file://)" + folder +
                          R"(minibaner.png
-- complete updating web assets
Loading local assets
Local assets:,)" + folder +
                          "minibaner.png\nCOMPLETE,[Bitmap],\n");
    EXPECT_EQ(images, R"([MPS] Load xml, local:,false
[MPS] Load images, count:,13
[MPS] complete updating ,moreapps assets
[MPS] Load Local Assets, count:,13
[MPS] complete creating ,moreapps assets
)");
}

TEST_F(Cache, WithoutANetworkItUsesWhatIsStored) {
    // With nothing stored and no network the run still completes, only without a banner.
    check(true, false);
    EXPECT_THAT(
        game->lines("trace"),
        ElementsAre(StartsWith("Storage"), StartsWith("2:[WEB]ContentXmlUrl ::"),
                    "2:[WEB]First loading", "2:[WEB]Updating web content",
                    "2:[WEB]-- loading failed, localAssetsExist:,false", "2:[WEB]COMPLETE,,"));
    check();
    // What the online run stored now serves: the banner is decoded from its file, but its size
    // stays at zero and the images of the apps are not prepared.
    check(true, false);
    EXPECT_TRUE(traced("2:[WEB]-- web loading failed, localAssetsExist:,true"));
    EXPECT_EQ(bannerWidth(), 300);
    EXPECT_EQ(WebProxy::result().miniBannerSize, Vec2{});
    EXPECT_FALSE(MoreAppsDownloader::instance->prepared);
}

TEST_F(Cache, DownloadsAgainForANewerTimestampOrWhenAlwaysToldTo) {
    check();
    // The rows build on each other, since each download stores its timestamp. 10 beats 5 as a
    // number, though not as text; 9x is no number and does not count as newer; and once soon is
    // stored, even 99 does not beat it.
    const struct {
        std::string timestamp;
        bool always, downloads;
    } kRuns[] = {{"5", false, false}, {"", false, false},   {"9x", false, false}, {"5", true, true},
                 {"10", false, true}, {"soon", true, true}, {"99", false, false}};
    for (const auto& [timestamp, always, downloads] : kRuns) {
        SCOPED_TRACE(timestamp);
        server.serve("/content.xml", {description(timestamp)});
        const auto before = server.requests().size();
        check(always);
        // A run asks for the description once in any case, so more than one request means a
        // download.
        EXPECT_EQ(server.requests().size() - before > 1, downloads);
        EXPECT_TRUE(traced("2:[WEB]WEB," + timestamp + ",::: LOCAL,"));
        EXPECT_TRUE(MoreAppsDownloader::instance->prepared);
        EXPECT_EQ(bannerWidth(), 300);
    }
}

TEST_F(Cache, ASpoiltDescriptionLeavesTheStoredContentWhole) {
    check();
    auto replies = spoilt(description());
    // In turn: two roots, text after the root, a bare &, an undeclared entity, a repeated
    // attribute, bytes that are not UTF-8, and an entity that the document declares itself.
    for (const std::string notXml :
         {"<a/><b/>", "<a/>Fatal error", "<a>this & that</a>", "<a>&nbsp;</a>", "<a b='1' b='2'/>",
          "<a>\xFF\x01</a>", "<!DOCTYPE a [<!ENTITY e 'lol'>]><a>&e;</a>"}) {
        replies.push_back({notXml, {notXml}});
    }
    const auto before = stored();
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        server.serve("/content.xml", reply);
        check();
        EXPECT_TRUE(traced("-- web loading failed"));
        EXPECT_TRUE(stored() == before);
        EXPECT_EQ(bannerWidth(), 300);
    }
    // After all these failures the game still goes on to its next scene.
    game->reachChoice();
    EXPECT_EQ(Setup::currentScene(), "char");
}

TEST_F(Cache, ADescriptionThatGoesBadBetweenItsTwoReadsIsNotStored) {
    check();
    const auto before = stored();
    // The description is read once to compare timestamps and again to be stored. The reply changes
    // between the two, so the second read meets an unclosed element.
    meddling["2:[WEB]-- need update"] = [this] { server.serve("/content.xml", {"<content>"}); };
    check();
    EXPECT_TRUE(traced("2:[WEB]-- loading failed, localAssetsExist:,true"));
    EXPECT_TRUE(stored() == before);
    EXPECT_EQ(bannerWidth(), 300);
}

TEST_F(Cache, ADescriptionThatCannotBeReadBackLeavesTheStoredBanner) {
    check();
    // The file vanishes between being stored and being read back, so the run has to fall back on
    // the banner it already had.
    meddling["2:[WEB]Loading local webcontent.xml file"] = [this] {
        fs::remove(storage / "dwn/webcontent.xml");
    };
    check();
    EXPECT_TRUE(traced("2:[WEB]ERROR:: Loading local webcontent.xml failed"));
    EXPECT_EQ(bannerWidth(), 300);
}

TEST_F(Cache, SpoiltPicturesLeaveTheStoredContentWhole) {
    check();
    auto replies = spoilt(png(64, 64, 7));
    // This has 10,000 pixels, fewer than the banner's 30,000, so it is the side of 5000 that goes
    // too far.
    replies.push_back({"too many pixels", {png(5000, 2)}});
    const auto before = stored();
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        // Spoils one picture on each path, the banner and an image of the page. The description
        // stays good, so the banner's size is still known.
        server.serve("/banner", reply);
        server.serve("/img/tall.png", reply);
        check();
        EXPECT_TRUE(traced("ERROR:: data loading failed") && traced("[MPS] Error,"));
        EXPECT_TRUE(stored() == before);
        EXPECT_EQ(bannerWidth(), 300);
        EXPECT_EQ(WebProxy::result().miniBannerSize, (Vec2{300, 100}));
        EXPECT_EQ(MoreAppsDownloader::instance->bitmapOf("header_vertical")->width, 200);
    }
}

TEST_F(Cache, AnImageCannotNameItsWayOutOfTheFolderOrOverTheBanner) {
    check();
    auto expected = stored();
    for (const std::string name :
         {"", ".", "..", "..\\up.png", "webcontent.xml", "MiniBaner.PNG", "minibaner.png"}) {
        SCOPED_TRACE(name);
        server.serve("/img/" + name, {png(8, 8)});
        // The description itself is good and gets stored, so the expectation changes with it. Its
        // header still names icon.png, which is why that file stays.
        server.serve("/content.xml", {expected["dwn/webcontent.xml"] = description("5", name)});
        check();
        EXPECT_TRUE(traced("[MPS] Error,unusable file name"));
        EXPECT_TRUE(stored() == expected);
        // A refused image has an empty bitmap, not a null one.
        EXPECT_EQ(MoreAppsDownloader::instance->bitmapOf("a")->width, 0);
    }
}

// A server could otherwise fill the disk with files of any name and content, run after run.
TEST_F(Cache, StoresOnlyPicturesAndOnlyThoseTheDescriptionNames) {
    std::vector<std::string> scripts;
    for (int i = 0; i < 40; ++i) {
        scripts.push_back("run" + std::to_string(i) + (i % 2 ? ".desktop" : ".sh"));
        server.serve("/img/" + scripts.back(), {"#!/bin/sh\nrm -rf \"$HOME\"\n"});
    }
    server.serve("/banner", {"[Desktop Entry]\nExec=sh\n"});
    server.serve("/content.xml", {naming(scripts)});
    check();  // a first run, with no good file in their way
    // The description is stored even though none of its pictures is.
    EXPECT_THAT(stored(), ElementsAre(Key("dwn/webcontent.xml")));
    EXPECT_EQ(tracedTimes("2:[WEB][MPS] Error,not a picture"), 40);
    EXPECT_TRUE(traced("2:[WEB]ERROR:: data loading failed"));

    server.serve("/banner", {png(300, 100)});
    server.serve("/content.xml", {description()});
    // Two leftovers that the next description does not name; the run below has to clear them away.
    storage.write("dwn/run0.sh", "#!/bin/sh\n");
    storage.write("dwn/.draft-Ab3dE9", "what a run that ended in a write left");
    check();
    EXPECT_THAT(stored(),
                ElementsAre(Key("dwn/cover.png"), Key("dwn/icon.png"), Key("dwn/minibaner.png"),
                            Key("dwn/tall.png"), Key("dwn/webcontent.xml"), Key("dwn/wide.png")));

    // The description and the banner stay, even when a description names no banner.
    server.serve("/content.xml", {naming({"icon.png"}, false)});
    check();
    // The cover and the header's two wide pictures are named no more, so they are gone.
    EXPECT_THAT(stored(), ElementsAre(Key("dwn/icon.png"), Key("dwn/minibaner.png"),
                                      Key("dwn/webcontent.xml")));
    EXPECT_EQ(bannerWidth(), 300);
}

TEST_F(Cache, KeepsTheFolderUnderItsSize) {
    // 7.3 MiB each, of which seven fit beside the room kept for the description and the banner.
    const std::string large = bmp(1600, 1600);
    std::vector<std::string> first, second;
    for (int i = 0; i < 10; ++i) {
        first.push_back("first" + std::to_string(i) + ".bmp");
        second.push_back("second" + std::to_string(i) + ".bmp");
        server.serve("/img/" + first.back(), {large});
        server.serve("/img/" + second.back(), {large});
    }
    // The same again replaces what it stored, and then a new description makes room for its own.
    for (const auto& pictures : {first, first, second}) {
        SCOPED_TRACE(pictures.front());
        server.serve("/content.xml", {naming(pictures)});
        check();
        std::size_t total = 0, kept = 0;
        for (const auto& [name, content] : stored()) {
            total += content.size();
            // substr(4) cuts dwn/ off the stored name.
            kept += std::ranges::count(pictures, name.substr(4));
        }
        EXPECT_LE(total, 64u << 20);
        // Each file has 54 + 4800 * 1600 = 7,680,054 bytes. Eight would come to 58.6 MiB, still
        // under 64, so it is the room kept free that turns the eighth away.
        EXPECT_EQ(kept, 7u);
        EXPECT_EQ(tracedTimes("2:[WEB][MPS] Error,no room left in dwn/"), 3);
        // The three images without room have empty bitmaps, so a width marks the seven that were
        // kept.
        EXPECT_EQ(std::ranges::count_if(MoreAppsDownloader::instance->allImages,
                                        [](const auto& record) { return record.bitmap->width; }),
                  7);
        EXPECT_EQ(bannerWidth(), 300);
    }
}

TEST_F(Cache, AGoodStoredBannerShowsBesideADescriptionThatCannotBeRead) {
    check();
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        // The stored description is cut short and the server has none to replace it, so both runs
        // count as a first loading. The stored banner still shows, as it does not depend on the
        // description.
        storage.write("dwn/webcontent.xml", "<content><timestamp>9");
        server.serve("/content.xml", {.status = 404});
        check(true, online);
        EXPECT_TRUE(traced("2:[WEB]First loading"));
        EXPECT_TRUE(traced("2:[WEB]-- loading failed, localAssetsExist:,false"));
        EXPECT_EQ(bannerWidth(), 300);
    }
}

TEST_F(Cache, FetchesWebAddressesOnly) {
    storage.write("secret.png", png(8, 8));
    const std::string file = "file://" + (storage / "secret.png").string();
    server.serve(
        "/content.xml",
        {element("c", element("minibaner", file) +
                          element("more_apps", element("header", element("icon", file))))});
    check();
    EXPECT_THAT(stored(), ElementsAre(Key("dwn/webcontent.xml"), Key("secret.png")));

    // A redirect may not leave the web protocols either.
    server.serve("/content.xml", {.status = 302, .location = "ftp://127.0.0.1:9/content.xml"});
    check();
    EXPECT_TRUE(traced("IO error: Unsupported protocol"));
}

TEST_F(Cache, ADamagedDescriptionCountsAsNoneAndAFailedWriteAsAFailure) {
    storage.write("dwn/webcontent.xml", "<content><timestamp>9");
    // A folder with something in it stands where the banner's file belongs, so that file cannot be
    // put in place.
    fs::create_directories(storage / "dwn/minibaner.png/in the way");
    // Even without being told to update always, this run downloads, because the damaged
    // description has no say about timestamps.
    check(false);
    EXPECT_TRUE(traced("First loading") && traced("ERROR:: data loading failed"));
    EXPECT_EQ(stored().at("dwn/webcontent.xml"), description());
    // The description, the cover, the icon and the header's two wide pictures; stored() does not
    // count folders.
    EXPECT_EQ(stored().size(), 5u) << "a draft was left behind";
    EXPECT_EQ(bannerWidth(), 0);
}

TEST_F(Cache, RefusesToStartWithoutAnAddressAndStartsOnce) {
    launch();
    EXPECT_TRUE(traced("2:[WEB]-- not started still"));
    // The address is put aside for one call. The init() that throws does not count as a start, so
    // the next one still runs the check.
    const std::string address = std::exchange(WebProxy::settings().webcontentUrl, "");
    EXPECT_THROW(WebProxy::init(), std::runtime_error);
    WebProxy::settings().webcontentUrl = address;
    WebProxy::init();
    finishCheck();
    const auto requests = server.requests().size();
    // A further init() in the same game sends nothing, even after a wait.
    WebProxy::init();
    game->wait(5);
    EXPECT_EQ(server.requests().size(), requests);
}

}  // namespace
}  // namespace game
