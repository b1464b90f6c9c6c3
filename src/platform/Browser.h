#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/Renderer.h"
#include "platform/Shell.h"

namespace platform {

/// Something that happened in a web view.
struct WebEvent {
    enum class Kind {
        Navigating,  ///< it wants to go to the address in `text`, and waits for `decide`
        Requesting,  ///< likewise, but nobody has tapped, and it may be for an embedded frame. If
                     ///< it is for the whole page, a `Navigating` follows
        Loaded,
        Failed,       ///< `text` says why
        Unavailable,  ///< no view could be had at all, so no page can open; `text` says why
        Painted,      ///< `picture` is how it looks now
    };

    Kind kind;
    std::string text;
    Pixels picture;
};

/// One web page, drawn out of sight. Places are pixels from its top left. It stores nothing.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void load(const std::string& address) = 0;
    /// The oldest event not yet handed out.
    virtual std::optional<WebEvent> nextEvent() = 0;
    /// Answers the last `Navigating` or `Requesting`; no other comes until then.
    virtual void decide(bool allowed) = 0;
    /// Whether more events are likely to come by themselves.
    virtual bool busy() const = 0;

    virtual void tap(int x, int y) = 0;
    /// Scrolls what lies at (x, y) to the right and down.
    virtual void scroll(int x, int y, int right, int down) = 0;
    virtual void type(const std::string& text) = 0;
    virtual void edit(EditKey key) = 0;
};

/// The two ways to a web page: inside the game's window, and in the user's own browser.
class Browser {
public:
    virtual ~Browser() = default;

    /// A view that cannot be had reports `Failed`. `zoom` is screen pixels to a pixel of the page.
    virtual std::unique_ptr<WebView> createView(int width, int height, double zoom) = 0;
    /// Hands a web address to the system. The future tells whether the system took it.
    virtual std::future<bool> openOutside(const std::string& address) = 0;
};

}  // namespace platform
