#pragma once

#include "game/stages/splinters/Gall.h"
#include "game/table/ToolsBehavior.h"

namespace game {

class Leaf;
class PlasterDarg;
class Splinter;
class SprayDrag;

/// An unseen place on the patient that wants a plaster, and how that plaster is to lie.
struct PlasterPosition : Node {
    bool isOpen = true;
};

/// What the spray and the plasters do to the patient, and the stage's lists of what is left to do.
/// The body, the head and the hand fill the lists while they are built.
class SplinterRules {
public:
    explicit SplinterRules(ToolsBehavior& behavior);

    // Each adds the ailment to `holder` and to its list.
    void addSplinter(Node& holder, const Pose& pose);
    void addLeaf(Node& holder, int id, const Pose& pose);
    Gall& addGall(Node& holder, const std::string& texture, const Pose& pose);
    PlasterPosition& addPlasterPosition(Node& holder, const Pose& pose);

    /// Whether every splinter and leaf is out; if so, the stage moves on. False while there are
    /// none at all.
    bool checkSplinters();
    /// Lets the plasters and the washed spots fade, for the healed child's last pose.
    void fadeMarks();

private:
    void spray(SprayDrag& tool);
    void releaseSpray(SprayDrag& tool);
    void putPlaster(const PlasterDarg& tool);
    bool checkGalls();
    void checkPlasters();

    std::vector<Ref<Splinter>> splinters_;
    std::vector<Ref<Leaf>> leaves_;
    std::vector<Ref<Gall>> galls_;
    std::vector<Ref<PlasterPosition>> plasters_;
    std::vector<Ref<Image>> plastersImg_;
};

}  // namespace game
