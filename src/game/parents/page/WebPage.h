#pragma once

#include <functional>
#include <string>

#include "game/parents/page/Probe.h"

namespace game {

class Header;
class Viewport;

/// A web page under a title bar, over the whole screen. It is made for one opening: it starts to
/// load at once, and its owner disposes it when it asks to be closed.
class WebPage : public Node {
public:
    WebPage(const std::string& title, std::string url);

    std::function<void()> onClose;
    /// Tells that the page is being disposed, whoever does it.
    Signal<> removed;

protected:
    void onDispose() override;

private:
    void addHeader(const std::string& title, double scale);
    void addView(double scale);
    void handleLoad();
    void showAlert();
    void close();

    std::string url_;
    Probe probe_;
    Ref<Node> preloader_;
    Ref<Header> header_;
    Ref<Viewport> view_;  ///< gone once the page has closed
    Ref<Node> alert_;
};

}  // namespace game
