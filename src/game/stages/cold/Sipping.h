#pragma once

namespace game {

/// The sound of the child drinking from the cup or the spoon, and its sigh afterwards.
class Sipping {
public:
    /// False if the child is drinking already.
    bool start();
    /// False if it was not drinking.
    bool stop();

private:
    bool drinking_ = false;
};

}  // namespace game
