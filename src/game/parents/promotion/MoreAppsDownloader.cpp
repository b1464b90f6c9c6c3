/*
 * Turns a web-content description into a list of picture records, brings their files into storage
 * and decodes them. `load` fills the list, then either queues one download per record or goes
 * straight to `decode`. The last download to end, whether it succeeded or failed, starts the
 * decoding, which tries every record's path. Bitmaps return in list order and are matched by
 * index, so `allImages` must stay unchanged between `decode` and `takeDecoded`.
 */
#include "game/parents/promotion/MoreAppsDownloader.h"

#include <algorithm>
#include <iterator>

#include "game/parents/Await.h"
#include "game/parents/promotion/Storage.h"
#include "game/parents/promotion/WebProxy.h"

namespace game {

namespace {

/// Each download holds its body in memory until it is stored, so they take turns.
constexpr std::size_t kDownloadsAtOnce = 8;
/// All the decoded pictures together. Those that come after it is spent stay empty.
constexpr std::size_t kMemoryBudget = 128 << 20;

std::vector<Bitmap> readPictures(const std::vector<std::string>& paths) {
    std::vector<Bitmap> bitmaps(paths.size());
    // The budget is tested before each picture, so the last one may overrun it: with 120 MiB
    // spent, a 20 MiB picture is still decoded, and the entries after it stay null.
    for (std::size_t i = 0, spent = 0; i < paths.size() && spent < kMemoryBudget; ++i) {
        bitmaps[i] = storage::readPicture(paths[i]);
        if (bitmaps[i]) spent += bitmaps[i]->rgba.size();
    }
    return bitmaps;
}

}  // namespace

MoreAppsDownloader::MoreAppsDownloader() {
    instance = *this;
    trace("Storage folder: " + runtime().shell().storageDir());
}

void MoreAppsDownloader::load(const WebContent& description, bool local) {
    WebProxy::print("[MPS] Load xml, local:", local);
    xml = description;
    std::ranges::move(recordsOf(xml), std::back_inserter(allImages));
    local ? decode() : download();
}

std::vector<MoreAppsDownloader::Record> MoreAppsDownloader::recordsOf(
    const WebContent& description) {
    std::vector<Record> records;
    const auto add = [&records](std::string id, const std::string& url) {
        // "a/b.png" gives "b.png". A url that ends in a slash gives an empty name, for which
        // `pathOfImage` returns an empty path.
        const auto slash = url.rfind('/');
        records.push_back({.id = std::move(id),
                           .url = url,
                           .fileName = slash == url.npos ? url : url.substr(slash + 1)});
    };
    add("header_horizontal", description.header.coverHorizontal);
    add("header_vertical", description.header.coverVertical);
    add("header", description.header.icon);
    for (const WebContent::Group& group : description.groups) {
        for (const WebContent::App& app : group.apps) {
            add(app.id, app.icon);
            // App "12" gets the records "12" and "12cover".
            add(app.id + "cover", app.cover);
        }
    }
    return records;
}

Bitmap MoreAppsDownloader::bitmapOf(const std::string& id) const {
    const auto found = std::ranges::find(allImages, id, &Record::id);
    // Null means an unknown id or a picture not decoded yet; a failed one is an empty object.
    return found == allImages.end() ? nullptr : found->bitmap;
}

void MoreAppsDownloader::download() {
    WebProxy::print("[MPS] Load images, count:", allImages.size());
    for (const Record& record : allImages) {
        auto& download = downloads_.emplace_back(record.url, storage::pathOfImage(record.fileName),
                                                 FileDownloader::Content::Picture);
        download.onComplete = [this] {
            WebProxy::print("-- assetLoaded", finished_ + 1, downloads_.size());
            downloadEnded();
        };
        // A failure must count as an end too, or `finished_` would never reach the total and
        // `decode` would not run.
        download.onFail = [this](const std::string& error) {
            WebProxy::print("[MPS] Error", error);
            downloadEnded();
        };
    }
    // Starting waits until the queue is complete, because `downloadEnded` compares against its
    // size.
    startDownloads();
}

void MoreAppsDownloader::startDownloads() {
    // With 20 downloads and 3 finished, this starts entries up to index 10, which leaves eight
    // under way.
    while (started_ < std::min(downloads_.size(), finished_ + kDownloadsAtOnce)) {
        downloads_[started_++].load();
    }
}

void MoreAppsDownloader::downloadEnded() {
    if (++finished_ < downloads_.size()) return startDownloads();
    WebProxy::print("[MPS] complete updating ,moreapps assets");
    decode();
}

void MoreAppsDownloader::decode() {
    WebProxy::print("[MPS] Load Local Assets, count:", allImages.size());
    std::vector<std::string> paths;
    for (const Record& record : allImages) paths.push_back(storage::pathOfImage(record.fileName));
    inBackground(*this, std::bind_front(readPictures, std::move(paths)),
                 [this](const std::vector<Bitmap>& bitmaps) { takeDecoded(bitmaps); });
}

void MoreAppsDownloader::takeDecoded(const std::vector<Bitmap>& bitmaps) {
    for (std::size_t i = 0; i < bitmaps.size(); ++i) {
        if (!bitmaps[i]) WebProxy::print("[MPS] Error");
        allImages[i].bitmap = bitmaps[i] ? bitmaps[i] : std::make_shared<platform::Pixels>();
    }
    // Set before the dispatch, so that listeners already see it as true.
    prepared = true;
    WebProxy::print("[MPS] complete creating ,moreapps assets");
    assetsPrapared.dispatch();
}

}  // namespace game
