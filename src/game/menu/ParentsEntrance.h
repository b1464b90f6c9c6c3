#pragma once

#include <functional>

#include "game/menu/PlayBut.h"
#include "game/parents/KidLock.h"

namespace game {

/// The way from the title to the grown-ups' pages, during which the engine stands still. It lives
/// on the native display list, because a gate opened during the fade to the menu outlasts the title
/// and must still give the game back.
class ParentsEntrance : public Node {
public:
    explicit ParentsEntrance(PlayBut& playBut);

    /// Opens the gate to the grown-ups page.
    void createForParentsScene();
    /// Tells it that its title is going. It follows as soon as nothing of it is open.
    void release();

private:
    void openKidLock(std::function<void()> onCorrect);
    void removeKidLock();
    void closeKidLock();
    void showForParents();
    void returnToGame();

    Ref<PlayBut> playBut_;
    KidLock& kidlock_;
    Handle backKey_;
    bool released_ = false;
};

}  // namespace game
