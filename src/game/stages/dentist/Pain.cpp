#include "game/stages/dentist/Pain.h"

#include "game/core/SoundManager.h"
#include "game/core/Time.h"

namespace game {

namespace {

/// One bolt, which flies out along its own y axis.
class Bolt : public Node {
public:
    explicit Bolt(double angle) : picture_(addImage("zaibas", {.anchor = kTopCenter})) {
        rotation = angle;
        flight_.add(picture_, 0.2).to({.y = 20, .scale = 0.7, .alpha = 1}).ease(Ease::Linear);
        flight_.add(picture_, 0.3).to({.y = 50, .scale = 1}).ease(Ease::Linear);
        flight_.add(picture_, 0.3).to({.y = 80, .alpha = 0}).ease(Ease::Linear).then([this] {
            Time::delay(*this, 1, [this] { flash(); });
        });
        flash();
    }

private:
    void flash() {
        picture_.set({.y = 0, .scale = 0.5, .alpha = 0});
        flight_.play();
        SoundManager::playSound("D_zandukas");
    }

    Image& picture_;
    Timeline flight_{*this};
};

}  // namespace

Pain::Pain() {
    touchable = false;  // a tap that is meant for the cheek must reach it
    for (const double angle : {0.0, 0.9, -0.9}) add<Bolt>(angle);
}

}  // namespace game
