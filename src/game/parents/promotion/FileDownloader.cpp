#include "game/parents/promotion/FileDownloader.h"

#include <mutex>
#include <utility>

#include "game/parents/Await.h"
#include "game/parents/promotion/Storage.h"
#include "game/parents/promotion/WebContent.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Pictures.h"
#include "platform/Ready.h"

namespace game {

namespace {

using Content = FileDownloader::Content;
using platform::HttpResponse;

/// Returns what went wrong, if anything did.
std::optional<std::string> store(const std::string& body, const std::string& path,
                                 Content content) {
    // One at a time, since judging a picture takes all the memory of its pixels, and the room left
    // in the folder holds only until the next file is stored.
    static std::mutex turn;
    const std::scoped_lock lock(turn);

    // A server may send anything under any name, and the folder is on the player's disk.
    if (content == Content::Description && !WebContent::parse(body)) return "not well-formed XML";
    if (content == Content::Picture && !platform::decodePicture(body)) return "not a picture";
    if (!storage::hasRoomFor(path, body.size())) return "no room left in dwn/";
    return platform::replaceFile(path, body);
}

}  // namespace

void FileDownloader::load() {
    if (std::exchange(busy_, true)) return;
    platform::HttpRequest request{.address = remotePath_};
    if (content_ == Content::Description) request.maxBytes = WebContent::kMaxBytes;
    auto arrival = localFile_.empty() ? platform::ready(HttpResponse::notSent("unusable file name"))
                                      : runtime().platform().http.send(std::move(request));

    whenReady(*this, std::move(arrival), [this](HttpResponse response) {
        if (response.error) return finish(response.error->text);
        inBackground(*this, std::bind_front(store, std::move(response.body), localFile_, content_),
                     [this](const std::optional<std::string>& error) { finish(error); });
    });
}

void FileDownloader::finish(const std::optional<std::string>& error) {
    busy_ = false;
    error ? onFail(*error) : onComplete();
}

}  // namespace game
