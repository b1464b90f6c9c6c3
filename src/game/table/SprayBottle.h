#pragma once

#include "game/table/DragItem.h"

namespace game {

/// A bottle that is pressed, and sends out a cloud of mist, for as long as it is aimed well.
class SprayBottle : public DragItem {
public:
    struct Look {
        std::string_view atRest;
        std::string_view pressed;
        Vec2 foot;  ///< the anchor of the bottle's picture
        Pose mist;
        bool mistBehind = false;
        Vec2 reach;  ///< from the finger to the working tip
    };

    void startDrag(Vec2 touchPoint) override;
    void startUsig() override;
    void stopUsig() override;

protected:
    SprayBottle(std::string_view type, const Look& look);

private:
    Look look_;
    Image& bottle_;
    Image& mist_;
    bool started_ = false;
};

}  // namespace game
