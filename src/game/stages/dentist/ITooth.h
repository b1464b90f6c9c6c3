#pragma once

#include "game/core/Engine.h"

namespace game {

/// What the cleaning tools see of a tooth, sound or bad: a yellow layer that fades under their tip.
class ITooth {
public:
    virtual ~ITooth() = default;

    /// Whether a tool's tip, in stage coordinates, lies on the tooth.
    virtual bool isUnder(Vec2 tip) const = 0;

    /// Lets the yellow layer fade from where it stands, until it is gone or `stopCleaning` comes.
    virtual void clean() = 0;
    /// Pauses the fade. If little is left, the tooth counts as clean and the rest fades by itself.
    void stopCleaning();
    bool isClean() const { return isClean_; }

protected:
    /// `toothTime` is what a whole layer takes, in seconds.
    void fadeYellow(double toothTime);

    Ref<Image> yellow;

private:
    bool isClean_ = false;
};

}  // namespace game
