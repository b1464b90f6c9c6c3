/*
 * Turns a tap on a link into an opened address, reporting each stage to the page's click listener.
 * With the gate on, the address opens only from the callback given to the shared gate; otherwise
 * it opens at once.
 */
#include "game/parents/moreapps/IClickable.h"

#include "engine/input/Pointer.h"
#include "game/parents/KidLock.h"
#include "game/parents/Outside.h"
#include "game/parents/moreapps/MoreApps.h"

namespace game {

namespace {

void report(const std::string& event) {
    if (MoreApps::onClick()) MoreApps::onClick()(event);
}

}  // namespace

IClickable::IClickable() {
    // Any phase other than a move or a beginning ends the press look.
    onTouch(*this, [this](const Touch& touch) {
        if (touch.phase != Phase::Moved) showPressed(touch.phase == Phase::Began);
    });
    onPointer(*this, *this, {.tap = [this] { click(); }});
}

void IClickable::setUrl(std::string id, std::string address) {
    id_ = std::move(id);
    address_ = std::move(address);
}

void IClickable::killTouchEvent() {
    showPressed(false);
    touchable = false;
}

void IClickable::openDirectly() {
    openOutside(address_);
}

void IClickable::click() {
    touchClick.dispatch();
    if (!MoreApps::needKidlock()) {
        report("gotoApp_" + id_);
        return openDirectly();
    }
    report("gotoApp_kidlock_" + id_);
    KidLock& gate = KidLock::getInstance();
    // Holds copies of the id and the address, so the callback does not depend on the link still
    // being there.
    const auto pass = [&gate, id = id_, address = address_] {
        report("gotoApp_link_" + id);
        openOutside(address);
        gate.hide();
    };
    gate.show();
    gate.setup(pass, [&gate] { gate.hide(); });
    // Comes after show, since center does nothing to a hidden overlay.
    gate.center();
}

}  // namespace game
