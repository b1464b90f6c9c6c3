#pragma once

#include "game/stages/dentist/ITooth.h"

namespace game {

/// One of the thirteen teeth that stay. It hangs from its origin, and under its yellow layer it may
/// have a spot of caries, which shrinks under the drill.
class Tooth : public Node, public ITooth {
public:
    struct Kind {
        int id;
        bool bottom;
        bool sick;
    };

    explicit Tooth(Kind kind);

    bool isUnder(Vec2 tip) const override { return covers(fromStage(tip)); }
    void clean() override;

    /// Lets the caries shrink from where it stands, until it is gone or `stopCleaning2` comes.
    void clean2();
    /// Pauses that. If little is left, the caries counts as gone and the rest shrinks by itself.
    void stopCleaning2();
    bool carFree() const { return carFree_; }

private:
    void makeSick();
    void addYellow(Kind kind);

    Ref<Image> caries_;
    bool carFree_ = true;
};

}  // namespace game
