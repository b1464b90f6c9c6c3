/*
 * Checks each request, then passes it to a backend that is loaded once and kept; a refusal comes
 * back as a future that is ready already.
 */
#include "platform/SystemHttp.h"

#include "platform/Address.h"
#include "platform/Module.h"
#include "platform/Ready.h"

namespace platform {

std::future<HttpResponse> SystemHttp::send(HttpRequest request) {
    if (!isWebAddress(request.address)) {
        return ready(HttpResponse::notSent("not an http or https address"));
    }
    for (const auto& [name, value] : request.headers) {
        if (hasControls(value)) {
            return ready(HttpResponse::notSent("a control character in the header " + name));
        }
    }
    if (!backend_) {
        const auto make = moduleEntry<decltype(getwellMakeHttp)>("curl", "getwellMakeHttp");
        // `backend_` stays null here, so the next request tries the load again.
        if (!make) return ready(HttpResponse::notSent("the HTTP module cannot be loaded"));
        backend_.reset(make());
    }
    return backend_->send(std::move(request));
}

}  // namespace platform
