#pragma once

#include "game/tray/TableItem.h"

namespace game {

/// An item with one picture that rises under the finger, is gone while the tool is out, and comes
/// back when the tool is let go.
class RaisedItem : public TableItem {
public:
    void touchBegin() override;
    void touchEnd() override;
    void startDragState() override;
    void stopDragState() override;

protected:
    static constexpr double kRaisedScale = 1.4;

    /// The poses of the picture that rises.
    struct Manner {
        Pose touched;  ///< taken at once when the finger lands
        Pose raised{.y = -40, .scale = kRaisedScale};
        Pose lowered{.y = 0, .scale = 1};
        Pose returning{.y = 0, .scale = 0.1};  ///< from which it comes back to `lowered`
        std::string_view sound;
        double shadowSeconds = 0.2;  ///< how long the shadow takes to come back
        bool clearsUsed = true;
    };

    /// The manner of a picture that stands at `restY` and rises to `raisedY`.
    static Manner standingAt(double restY, double raisedY, std::string_view sound = {});

    using TableItem::TableItem;

    /// Where it stands on the tray, and the room it claims there.
    void stand(double restY, double width);
    void addShadow(std::string_view texture, Vec2 corner);
    /// Names the picture that rises.
    void raise(Node& picture, const Manner& manner);

private:
    void fadeShadow(double goal, double seconds);

    Ref<Node> picture_;
    Ref<Image> shadow_;
    Manner manner_;
};

}  // namespace game
