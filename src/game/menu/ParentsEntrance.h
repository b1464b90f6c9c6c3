#pragma once

#include <functional>
#include <string>

#include "game/menu/PlayBut.h"
#include "game/parents/KidLock.h"

namespace game {

class MiniBanner;
class WebPage;

/// The ways from the title to the grown-ups' pages, during which the engine stands still. It lives
/// on the native display list, because a gate opened during the fade to the menu outlasts the title
/// and must still give the game back.
class ParentsEntrance : public Node {
public:
    explicit ParentsEntrance(PlayBut& playBut);

    /// Opens the gate to the grown-ups page.
    void createForParentsScene();
    /// Has the promotion banner made in a few seconds.
    void scheduleBanner();
    void removeBanner();
    /// Tells it that its title is going. It follows as soon as nothing of it is open.
    void release();

private:
    void makeBanner();
    void showBanner();
    void onBannerCliked();

    void openKidLock(std::function<void()> onCorrect);
    void removeKidLock();
    void closeKidLock();
    void showForParents();
    void showMoreApss();
    WebPage& openPage(const std::string& title, std::string_view setupKey);
    void removeForParents();
    void returnToGame();
    void leaveIfDone();

    Ref<PlayBut> playBut_;
    KidLock& kidlock_;
    Ref<MiniBanner> banner_;
    Ref<WebPage> page_;
    Handle backKey_;
    bool released_ = false;
};

}  // namespace game
