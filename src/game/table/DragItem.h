#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/core/Engine.h"
#include "game/core/util/FingerHold.h"
#include "game/core/util/Layout.h"
#include "game/table/ItemsType.h"

namespace game {

class Table;

/// A treatment tool. The table moves it under the finger; its picture, `dragSprite`, takes a pose
/// of its own within it, so that the finger does not hide the working tip.
class DragItem : public Node {
public:
    /// What a stage wants to hear of its tool.
    struct Callbacks {
        std::function<void()> onStartDrag;
        std::function<void()> onStopDrag;  ///< not when a part of the patient takes the tool
        std::function<void()> onMoveDrag;
    };

    /// Picked up, at `touchPoint` of its own space: time to pose and to set `hitPoint`.
    virtual void startDrag(Vec2 touchPoint) = 0;
    /// Let go, and no part of the patient has taken it.
    virtual void stopDrag() = 0;
    /// The tip has begun, or goes on, to act on the patient.
    virtual void startUsig() {}
    /// The tip has stopped acting. Called at every release too.
    virtual void stopUsig() {}

    /// The working tip, in stage coordinates or in the space of any node.
    Vec2 tip() const;
    Vec2 tipIn(const Node& space) const { return space.fromStage(tip()); }

    /// Taken by the finger of `touch` at the point `grip` of its own space: it moves so that the
    /// grip lies under the finger, as far as the parts in `shown` stay in sight. Where they hold it
    /// back, the grip becomes the point that is under the finger now: that is where the finger
    /// holds it from then on.
    void pickUpBy(const Touch& touch, Vec2& grip, std::span<const InSight> shown = {});
    /// Moves with the finger that holds it at `grip`, as far as the parts in `shown` stay in sight.
    /// Where they hold it back, it follows again as soon as the finger turns back, and comes back
    /// to the grip on the finger's way back (`FingerHold`).
    void followFinger(const Touch& touch, Vec2 grip, std::span<const InSight> shown = {});
    /// Brings the parts in `shown` back into sight, after the tool has grown or moved by itself,
    /// and holds it back as above.
    void keepInSight(std::span<const InSight> shown);
    /// Where it stands once the parts in `shown` are in sight.
    Vec2 placeInSight(std::span<const InSight> shown) const;

    void playItemSound() const;
    /// Whether a finger holds it on its table.
    bool inHand() const { return localPos_.has_value(); }
    /// Whether its table still lets the player take it.
    bool onTable() const { return tableTouches_.active(); }
    /// What of it must stay in sight while a finger holds it, so that it can be seen and taken
    /// again wherever it is let go: parts of it, each where it lies in the parent's space while the
    /// tool stands at the parent's origin. Its table and the tray keep them in sight in every
    /// frame. By default nothing, which on a stage's table leaves the tool free to go anywhere,
    /// since it goes home when it is let go; the tray, which lets it go where it is, then keeps two
    /// thirds of all that it paints in sight.
    virtual std::vector<InSight> mustShow() const { return {}; }
    /// Where a rectangle of its own space lies in the parent's space while it stands at the origin.
    Rect atOrigin(const Rect& own) const;
    /// Two thirds each way of what a part of it paints: enough to be seen and taken again.
    InSight mostOf(const Node& part) const {
        return {atOrigin(paintedBounds(part, *this)), 2.0 / 3};
    }

    const std::string_view type;
    Vec2 hitPoint;         ///< the working tip, in its own space
    Vec2 defaultPosition;  ///< its home on the table
    Vec2 dragOfset;
    bool used = false;      ///< it has done its job
    bool finished = false;  ///< it has nothing left to clean
    Callbacks callbacks;
    Ref<Table> table;

protected:
    /// `itemSound` is the sound of the tool being put down.
    explicit DragItem(std::string_view type,
                      std::string_view itemSound = "G_Stikline_ant_staliuko_01");

    /// Stops whatever the picture is doing and starts a new tween of it.
    Tween& animate(double seconds);
    /// Lets the picture grow from small to its full size, by default with a bounce.
    void popIn(double seconds = 0.3, Ease ease = Ease::BackOut);
    /// Puts the tool at home and the picture at rest, at once, and lets it be touched.
    void jumpHome();
    /// The usual way home: it fades where it is, then pops up at home with its sound.
    void fadeHome(double fadeSeconds, std::function<void()> atHome = {});
    /// The end of a tool that has done its job: it fades where it is.
    void fadeAway(double seconds) { animate(seconds).alpha(0); }

    Node& dragSprite;
    bool oneOfMany = false;         ///< other fingers may take other tools while this one is held
    Ease homeEase = Ease::BackOut;  ///< how it pops up at home

private:
    friend class Table;

    /// Where it stands when the finger at `finger`, in its parent's space, holds it at `grip`.
    Vec2 heldAt(Vec2 finger, Vec2 grip) const;

    std::string_view itemSound_;
    Handle tableTouches_;
    std::optional<Vec2> localPos_;    ///< where the finger holds it, in its own space
    Handle keepingInSight_;           ///< while it is in hand
    std::optional<FingerHold> hold_;  ///< how the finger holds it against the edges of the screen
};

}  // namespace game
