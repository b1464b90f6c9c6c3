/*
 * Brings the stored description and pictures up to date, then hands on whatever banner can be read
 * from disk. The stored description is read first; without one the download starts at once,
 * otherwise the server's copy is fetched and the timestamps compared. A downloaded description is
 * stored, read back and used to clear the folder, and only then are the pictures fetched. Each
 * step starts the next from a callback, and a failure skips ahead to reading the banner.
 */
#include "game/parents/promotion/ContentCheck.h"

#include "game/parents/Await.h"
#include "game/parents/promotion/Storage.h"
#include "game/parents/promotion/WebProxy.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace game {

namespace {

using Content = FileDownloader::Content;

/// Zero unless the description gives both sides.
Vec2 sizeOf(const WebContent::Banner& banner) {
    // MiniBanner takes a zero width for no declared size, and then goes by the picture's own.
    const Vec2 size{WebContent::number(banner.width), WebContent::number(banner.height)};
    return size.x > 0 && size.y > 0 ? size : Vec2{};
}

}  // namespace

ContentCheck::ContentCheck() {
    WebProxy::print("ContentXmlUrl ::file://" + storage::pathOf("data.xml"));
    readStored([this](const Description& stored) {
        localAssetsExist_ = stored.has_value();
        WebProxy::print(stored ? "Check for update" : "First loading");
        stored ? readRemote(*stored) : download();
    });
}

void ContentCheck::readStored(std::function<void(const Description&)> then) {
    // The background work gets its own copy of the path and does not touch this object.
    const auto read = [path = storage::pathOf(storage::kDescription)] {
        return WebContent::parse(platform::readFile(path).value_or(""));
    };
    inBackground(*this, read, std::move(then));
}

void ContentCheck::readRemote(const WebContent& stored) {
    WebProxy::print("-- loadind local & web webcontent.xml files");
    auto arrival = runtime().platform().http.send(
        {.address = WebProxy::settings().webcontentUrl, .maxBytes = WebContent::kMaxBytes});
    // stored is copied into the callback, because the caller's reference need not last until the
    // answer arrives.
    whenReady(*this, std::move(arrival), [this, stored](const platform::HttpResponse& response) {
        // The body decides: the error is looked at only when the body does not parse, to word the
        // log.
        if (const Description remote = WebContent::parse(response.body)) {
            return compare(*remote, stored);
        }
        WebProxy::print("IO error: " +
                        (response.error ? response.error->text : "not well-formed XML"));
        WebProxy::print("-- web loading failed, localAssetsExist:", localAssetsExist_);
        decodeBanner();
    });
}

void ContentCheck::compare(const WebContent& remote, const WebContent& stored) {
    WebProxy::print("-- loadind webcontent.xml files complete");
    WebProxy::print("WEB", remote.timestamp, "::: LOCAL", stored.timestamp);
    // Only a higher number counts: with 7 stored, a remote 7 keeps the stored files and a remote 8
    // replaces them. allwaysUpdate downloads in either case.
    const bool newer = WebContent::number(remote.timestamp) > WebContent::number(stored.timestamp);
    if (newer || WebProxy::settings().allwaysUpdate) {
        WebProxy::print("-- need update");
        return download();
    }
    WebProxy::print("-- do not need update");
    decodeBanner();
    images_.load(stored, true);
}

void ContentCheck::download() {
    WebProxy::print("Updating web content");
    // After a comparison the description is fetched a second time, since readRemote parses the
    // body but does not store it.
    auto& download =
        descriptionDownload_.emplace(WebProxy::settings().webcontentUrl,
                                     storage::pathOf(storage::kDescription), Content::Description);
    download.onComplete = [this] { readBack(); };
    download.onFail = [this](const std::string&) {
        WebProxy::print("-- loading failed, localAssetsExist:", localAssetsExist_);
        // A stored description that cannot be read may lie beside a banner that is still good.
        localAssetsExist_ ? decodeBanner() : readBanner();
    };
    download.load();
}

void ContentCheck::readBack() {
    WebProxy::print("-- complete updating web content");
    WebProxy::print("Loading local webcontent.xml file");
    // The file is read again from disk, so that the steps after this go by what was really stored.
    readStored([this](const Description& description) {
        if (description) return clearOut(*description);
        WebProxy::print("ERROR:: Loading local webcontent.xml failed");
        WebProxy::print("IO error: the file cannot be read or parsed");
        decodeBanner();
    });
}

void ContentCheck::clearOut(const WebContent& description) {
    WebProxy::print("-- complete loading local webcontent.xml file -----------------------");
    WebProxy::print("Updating web assets");
    // What the description no longer names goes before the downloads, which need the room.
    std::vector<std::string> names;
    for (const auto& record : MoreAppsDownloader::recordsOf(description)) {
        names.push_back(record.fileName);
    }
    // The downloads wait for the clearing to end, whatever it returns. The callback holds a copy
    // of the description, since it runs after this method has returned.
    inBackground(*this, std::bind_front(storage::keepOnly, storage::pathOf(""), std::move(names)),
                 [this, description](std::size_t) { downloadAssets(description); });
}

void ContentCheck::downloadAssets(const WebContent& description) {
    const std::string file = storage::pathOf(storage::kBanner);
    WebProxy::print("appFile::file://" + file);

    auto& download = bannerDownload_.emplace(description.minibaner.url, file, Content::Picture);
    download.onComplete = [this] {
        WebProxy::print("-- complete updating web assets");
        decodeBanner();
    };
    // A failed download does not touch the file, so a banner that is still there from before can
    // be shown.
    download.onFail = [this](const std::string&) {
        WebProxy::print("ERROR:: data loading failed");
        decodeBanner();
    };
    download.load();

    trace("_localcontentXml " + description.minibaner.width);
    // Set after load, yet in time: a FileDownloader never calls back within load, so complete
    // cannot run first.
    WebProxy::result().miniBannerSize = sizeOf(description.minibaner);
    // These pictures load on their own; complete waits for the banner alone.
    images_.load(description);
}

void ContentCheck::decodeBanner() {
    const std::string file = storage::pathOf(storage::kBanner);
    WebProxy::print("Loading local assets");
    WebProxy::print("Local assets:", file);
    readBanner();
}

void ContentCheck::readBanner() {
    const std::string file = storage::pathOf(storage::kBanner);
    inBackground(*this, std::bind_front(storage::readPicture, file), complete);
}

void ContentCheck::complete(const Bitmap& banner) {
    WebProxy::print("COMPLETE", banner ? "[Bitmap]" : "", "");
    WebProxy::Result& result = WebProxy::result();
    // The banner and the flag are set before the call, because MiniBanner reads the picture from
    // within it. An empty bitmap completes as well, and MiniBanner then calls its error callback.
    result.miniBanerBitmap = banner;
    result.isComplete = true;
    if (result.onComplete) result.onComplete();
}

}  // namespace game
