/*
 * Stacks a wallpaper, a loading sign, a title bar and a web view, and removes the sign once the
 * page has loaded. A probe runs beside the view; either of them can raise the one alert, whose
 * buttons close the page or try again. The bar's button and the alert's OK both end in close,
 * which tells the owner before it takes the view away.
 */
#include "game/parents/page/WebPage.h"

#include <sstream>

#include "game/core/SetupProxy.h"
#include "game/core/util/Layout.h"
#include "game/parents/Outside.h"
#include "game/parents/page/Alert.h"
#include "game/parents/page/Header.h"
#include "game/parents/page/PreloaderAni.h"
#include "game/parents/page/Viewport.h"
#include "game/parents/page/Wallpaper.h"
#include "platform/Address.h"

namespace game {

namespace {

/// How far the view reaches into the title bar, in pixels.
constexpr double kOverlap = 2;

std::string probeAddress(const std::string& page) {
    const std::string setting = SetupProxy::getString("probe_url").value_or("");
    return setting.empty() ? page : setting;
}

/// Sends a link to the app store outside, and lets the view follow any other.
bool keepInside(const std::string& address) {
    const std::string store = SetupProxy::getString("appstore_host").value_or("");
    if (platform::hostOf(address) != platform::lowerCase(store)) return true;
    openOutside(address);
    return false;
}

}  // namespace

// url_ is declared before probe_, so it is already filled when probeAddress reads it.
WebPage::WebPage(const std::string& title, std::string url)
    : url_(std::move(url)), probe_(probeAddress(url_)) {
    const Vec2 screen = runtime().screenSize();
    const double scale = baseOverlayScale(runtime().shell().screen());
    // The fill is in the wallpaper's own units: at scale 2, a screen 800 pixels wide needs 400.
    setParams(add<Wallpaper>(), {.scale = scale}).fill(screen / scale);
    preloader_ =
        setParams(add<PreloaderAni>(), {.x = screen.x / 2, .y = screen.y / 2, .scale = scale});
    // The bar comes first, since addView places the view by its height.
    addHeader(title, scale);
    addView(scale);

    probe_.reported.listen(*this, [this](bool reachable) {
        if (!reachable) showAlert();
    });
    probe_.start();
}

void WebPage::onDispose() {
    probe_.stop();
    removed.dispatch();
}

void WebPage::addHeader(const std::string& title, double scale) {
    const double width = runtime().screenSize().x;
    std::ostringstream line;
    line << "HEADER: " << width << " : " << width / scale << " : " << scale;
    trace(line.str());

    header_ = setParams(add<Header>(), {.scale = scale});
    header_->setup(width / scale, title);
    header_->onClose = [this] { close(); };
}

void WebPage::addView(double scale) {
    const Vec2 screen = runtime().screenSize();
    const double bar = header_->height();
    view_ = add<Viewport>(Rect{0, bar - kOverlap, screen.x, screen.y - bar}, scale);
    view_->loaded.listen(*this, [this] { handleLoad(); });
    view_->failed.listen(*this, [](const std::string& reason) {
        trace("Web view error");
        trace(reason);
    });
    // As good as no network to a grown-up: the page can only be closed, or tried again.
    view_->unavailable.listen(*this, [this](const std::string& reason) {
        trace("The page cannot open: " + reason);
        showAlert();
    });
    view_->load(url_);
}

void WebPage::handleLoad() {
    trace("handleLoad");
    // Set only now, so navigation before the first load is done is not put to keepInside. Later
    // loads pass through here again and set the same function.
    view_->mayGoTo = keepInside;
    view_->show();
    if (preloader_) preloader_->dispose();
}

void WebPage::showAlert() {
    if (alert_) return;
    const auto retry = [this] {
        if (!view_) return;
        // Starting afresh forgets the last finding. Otherwise a second failure would be no change,
        // and the probe would raise no new alert.
        probe_.start();
        view_->load(url_);
    };
    alert_ = add<Alert>("Cannot Open Page", "Please make sure you have an internet connection",
                        Alert::Choice{"OK", [this] { close(); }}, Alert::Choice{"Retry", retry});
    header_->toFront();  // the close button always works
}

// An empty view_ marks a page already closed. It is tested again after onClose, since the owner
// may dispose the page, and the view with it, in that call.
void WebPage::close() {
    if (!view_) return;
    if (onClose) onClose();
    if (view_) view_->dispose();
    probe_.stop();
}

}  // namespace game
