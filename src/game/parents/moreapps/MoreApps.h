#pragma once

#include <functional>
#include <string>

#include "game/parents/moreapps/IPhoneScroll.h"

namespace game {

class Header;

/// A scrolling page of other apps, made from the web-content cache, for the native display list.
/// No scene opens it at present.
class MoreApps : public Node {
public:
    MoreApps();

    /// Whether every link asks the parental gate first. It does by default.
    static bool& needKidlock();
    /// Hears what happens to the links, if it is set.
    static std::function<void(const std::string&)>& onClick();

    /// Puts the page on the screen once more, with a close button that works again.
    void show();

    /// The owner hides or disposes the page in it.
    std::function<void()> onClose;

private:
    Ref<Header> header_;
    std::optional<IPhoneScroll> scroller_;
};

}  // namespace game
