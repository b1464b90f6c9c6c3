#include "platform/webkit/RemoteView.h"

#include <sys/mman.h>
#include <unistd.h>

#include <memory>
#include <utility>

#include "platform/DeviceError.h"
#include "platform/Folders.h"
#include "platform/webkit/Process.h"

namespace platform {

namespace {

using channel::Word;
using Kind = WebEvent::Kind;

/// How long a page may take to show its answer to a tap, a key or the end of its loading.
constexpr std::chrono::seconds kSettling{1};

std::string spelled(std::initializer_list<int> numbers) {
    std::string text;
    for (const int number : numbers) text += std::to_string(number) + ' ';
    return text;
}

}  // namespace

RemoteView::RemoteView(int width, int height, double zoom)
    : width_(width), height_(height), zoom_(zoom) {
    startViewer();
}

RemoteView::~RemoteView() {
    closeViewer();
}

void RemoteView::startViewer() {
    gone_ = false;
    // The viewer's caches go into a folder of the game's. The viewer removes it as it ends, even
    // if the game has gone first, as it may on a Ctrl+C; the game removes it once the viewer has
    // ended, if that was killed before it could or as it did, and leaves what the viewer left
    // otherwise. The viewer knows the folder for the game's as it is handed it open as well as
    // named: a folder merely named on its command line stays.
    std::shared_ptr<TemporaryFolder> scratch;
    try {
        scratch = std::make_shared<TemporaryFolder>();
    } catch (const DeviceError& error) {
        trouble_ = error.what();
        return;  // reported like a crash
    }
    trouble_.clear();
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) == 0) {
        socket_ = ends[0];
        picture_ = memfd_create("web-view", MFD_CLOEXEC);
        // If it does not start, its end of the socket closes here: that is reported like a crash.
        // It takes Ctrl+C, SIGTERM and SIGHUP only once it can clear up after them.
        startProcess(
            {moduleDir() + "/getwell-viewer", std::to_string(width_), std::to_string(height_),
             std::to_string(zoom_), scratch->path()},
            {ends[1], picture_, scratch->descriptor()},
            [scratch](bool ended) mutable {
                // Only once it is known to have ended is a lock that it holds one it was cut off
                // under.
                if (ended) scratch->handedToHasEnded();
                scratch.reset();
            },
            channel::kEndings);
        close(ends[1]);
    }
}

void RemoteView::closeViewer() {
    close(std::exchange(socket_, -1));
    close(std::exchange(picture_, -1));
}

void RemoteView::load(const std::string& address) {
    if (gone_) startViewer();
    loading_ = true;
    tell(Word::Load, address);
}

std::optional<WebEvent> RemoteView::nextEvent() {
    if (gone_) return std::nullopt;
    auto message = socket_ < 0 ? channel::Message{Word::Closed} : channel::receive(socket_);
    if (!message) return std::nullopt;
    if (message->word == Word::Painted) return takePicture();
    if (message->word == Word::Navigating) return WebEvent{Kind::Navigating, message->text};
    if (message->word == Word::Requesting) return WebEvent{Kind::Requesting, message->text};

    loading_ = false;
    lastStir_ = Clock::now();
    if (message->word == Word::Loaded) return WebEvent{Kind::Loaded};
    if (message->word == Word::Failed) return WebEvent{Kind::Failed, message->text};
    gone_ = true;
    closeViewer();
    if (!trouble_.empty())
        return WebEvent{Kind::Unavailable, "the web viewer cannot run: " + trouble_};
    return WebEvent{Kind::Failed, "the web viewer is not running"};
}

void RemoteView::decide(bool allowed) {
    loading_ = allowed;
    tell(allowed ? Word::Allow : Word::Refuse);
}

bool RemoteView::busy() const {
    return !gone_ && (loading_ || Clock::now() < lastStir_ + kSettling);
}

void RemoteView::tap(int x, int y) {
    tell(Word::Tap, spelled({x, y}));
}

void RemoteView::scroll(int x, int y, int right, int down) {
    tell(Word::Scroll, spelled({x, y, right, down}));
}

void RemoteView::type(const std::string& text) {
    tell(Word::Type, text);
}

void RemoteView::edit(EditKey key) {
    tell(Word::Edit, spelled({static_cast<int>(key)}));
}

void RemoteView::tell(Word word, std::string_view text) {
    lastStir_ = Clock::now();
    channel::send(socket_, word, text);
}

WebEvent RemoteView::takePicture() {
    Pixels pixels{width_, height_, std::vector<std::uint8_t>(4u * width_ * height_)};
    const bool read = pread(picture_, pixels.rgba.data(), pixels.rgba.size(), 0) > 0;
    channel::send(socket_, Word::PictureTaken);
    if (!read) return {Kind::Failed, "the page's picture cannot be read"};
    return {.kind = Kind::Painted, .picture = std::move(pixels)};
}

}  // namespace platform
