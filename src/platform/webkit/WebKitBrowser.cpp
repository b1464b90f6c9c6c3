/*
 * Runs each web view in a process of its own through `RemoteView`, and passes outside addresses to
 * `xdg-open` as one argument.
 */
#include "platform/webkit/WebKitBrowser.h"

#include "platform/webkit/Process.h"
#include "platform/webkit/RemoteView.h"

namespace platform {

std::unique_ptr<WebView> WebKitBrowser::createView(int width, int height, double zoom) {
    return std::make_unique<RemoteView>(width, height, zoom);
}

std::future<bool> WebKitBrowser::openOutside(const std::string& address) {
    return startProcess({"xdg-open", address});
}

}  // namespace platform
