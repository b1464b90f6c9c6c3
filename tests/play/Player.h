#pragma once

#include <set>

#include "game/table/DragItem.h"
#include "support/GameRig.h"
#include "support/Sight.h"

namespace game {

class Player;

/// How to play one stage.
struct Treatment {
    std::string_view id;
    std::string_view folderPicture;
    /// Looks at the screen and does one thing that helps, with all fingers lifted at the end.
    /// Returns false if there is nothing to do but wait. It remembers nothing, so it can take over
    /// a stage in any state. Opening the bag is seen to already.
    bool (*step)(Player&);
};

/// Plays the game as a child would: by touches alone, aimed at what is on the screen.
class Player : public GameRig {
public:
    using GameRig::GameRig;
    using GameRig::tap;

    /// From wherever the menus stand to the start of a stage. False if it does not get there.
    bool enter(std::string_view character, const Treatment& treatment);
    /// Treats the child until `done`. False if that takes much too long.
    bool treatUntil(const Treatment& treatment, const std::function<bool()>& done);
    /// Treats the child, sits through the applause and arrives at the folder.
    bool heal(const Treatment& treatment);

    /// In a stage, or at the folder, with no scene switch under way.
    bool inStage() const;
    bool atFolder() const;

    // These return false, and do nothing, if the node is gone or cannot be touched now.

    bool tap(Node* node);
    bool tap(std::string_view picture) { return tap(sight::picture(picture).get()); }
    /// Puts a finger on the node.
    bool grab(Node* node, int finger = 0);
    /// Grabs a tool and waits until it has taken its pose in the hand.
    bool pickUp(DragItem* tool, int finger = 0);

    /// Slides the finger that holds a tool until the tool's tip is on `target`.
    void aim(const DragItem& tool, Vec2 target, int finger = 0);
    /// Wiggles that finger around where the tool's tip is on `target`, for so many moves.
    void rub(const DragItem& tool, Vec2 target, int moves, int finger = 0);
    /// Slides that finger until a picture of the tool lies on its guide, middle on middle.
    void layOn(const Node& picture, const Node& guide, int finger = 0);
    /// Grabs something stuck and drags it `distance` along the x axis of `along`, then lets go.
    bool pull(Node* piece, const Node& along, double distance);

    /// Takes a screenshot the first time that this moment of a stage comes.
    void show(const std::string& moment);

protected:
    /// Where the finger that holds a tool has to be for the tip to be on `target`.
    Vec2 fingerFor(const DragItem& tool, Vec2 target, int finger) const;

private:
    bool stepThroughMenus(std::string_view character, const Treatment& treatment);
    bool openBag();

    std::string title_;
    std::set<std::string> shown_;
};

}  // namespace game
