#pragma once

#include "platform/Browser.h"

namespace platform {

/// The desktop's browser: WebKitGTK for views, and `xdg-open` for whatever opens outside.
class WebKitBrowser final : public Browser {
public:
    std::unique_ptr<WebView> createView(int width, int height, double zoom) override;
    std::future<bool> openOutside(const std::string& address) override;
};

}  // namespace platform
