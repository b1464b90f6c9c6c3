#pragma once

#include "game/core/Engine.h"

namespace game {

class ParentsEntrance;
class PlayBut;
class WebPage;

/// The title screen ("first scene"): the title drops in over the doctor's bag. Play leads to the
/// menu, and the corner button to the parental gate.
class FristScene : public Node {
public:
    FristScene();

    /// Set while the player is on the way to the menu or to the grown-ups page: Play is ignored and
    /// its pulse does not start. All titles of a run share it.
    static bool& clicked();
    /// The grown-ups page and the promotion page, while they are open.
    static Ref<WebPage>& forParentsScene();
    static Ref<WebPage>& moreAppsScene();

protected:
    void onDispose() override;

private:
    void dropTitle();
    void addPlayButton();
    void addGrownUpsButton();
    void ontrigered();

    Ref<PlayBut> playBut_;
    Ref<ParentsEntrance> entrance_;
};

}  // namespace game
