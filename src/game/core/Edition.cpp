/*
 * Ties an action to a single press of the Back key.
 */
#include "game/core/Edition.h"

#include "game/core/Game.h"

namespace game {

Handle onBackKey(Object& owner, std::function<void()> action) {
    if (Game::edition().isPromotion()) return {};

    // The listener cancels itself through its handle, which exists only once `listen` has
    // returned, so both share a slot that is filled afterwards.
    const auto handle = std::make_shared<Handle>();
    *handle = runtime().keyDown.listen(owner, [handle, action = std::move(action)](KeyEvent& key) {
        if (key.code != platform::kBackKey) return;
        key.handled = true;
        handle->cancel();
        action();
    });
    return *handle;
}

}  // namespace game
