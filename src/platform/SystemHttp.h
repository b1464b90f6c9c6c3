#pragma once

#include <memory>

#include "platform/Http.h"

namespace platform {

/// The real network. It turns unsafe requests away, and loads its backend for the first that is
/// not, since most runs of the game make none.
class SystemHttp final : public Http {
public:
    std::future<HttpResponse> send(HttpRequest request) override;

private:
    std::unique_ptr<Http> backend_;
};

}  // namespace platform

/// The entry of the module "curl". The caller owns the result.
extern "C" platform::Http* getwellMakeHttp();
