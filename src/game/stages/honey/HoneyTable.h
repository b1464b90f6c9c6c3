#pragma once

#include <span>

#include "game/table/Table.h"

namespace game {

class BiteBump;
class CreamDrag;
class Sirse;
class ToolsBehavior;

/// The script of the honey stage: first the stingers by hand, then the cream, then a tissue. Its
/// tools appear in a burst of sparkles; the bag never comes.
class HoneyTable : public Table {
public:
    enum State { kPulling, kCreaming, kWiping };

    explicit HoneyTable(ToolsBehavior& behavior);

    void setupChild(Child& child) override;

    /// Adds a sting for each pose to `holder` and to `bumps`.
    void addBumps(Node& holder, std::span<const Pose> poses);

    /// A stinger is out.
    void checkBumps();
    /// A sting has healed.
    void checkBumps2();
    /// A wasp is down, or the moustache is wiped.
    void check();

    std::vector<Ref<BiteBump>> bumps;
    std::vector<Ref<Sirse>> sirses;  ///< those that have to be down for the stage to end

protected:
    void enterState(int id) override;
    void onDispose() override;

private:
    Image& conjure(std::string_view picture, Vec2 place);
    void initCream();
    void squeezeTube();
    void spread(const CreamDrag& cream);
    void moveTubeAside();
    void initBox();

    Ref<Image> tube_;
    Ref<CreamDrag> cream_;
    bool isCreamOn_ = false;
};

}  // namespace game
