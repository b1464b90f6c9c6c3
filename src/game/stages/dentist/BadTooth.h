#pragma once

#include "game/patient/ailments/PullOut.h"
#include "game/stages/dentist/ITooth.h"

namespace game {

/// The tooth that aches. It is cleaned with the others and sits fast in its swollen gum until the
/// syringe has numbed it; then it wobbles, and can be pulled out and dropped in the bin.
class BadTooth : public PullOut, public ITooth {
public:
    /// Once out, the tooth is carried in `overLips`, where the mouth's mask does not hide it.
    explicit BadTooth(Node& overLips);

    bool isUnder(Vec2 tip) const override { return covers(fromStage(tip)); }
    void clean() override { fadeYellow(2.5); }

    /// Loosens it: it starts to wobble and can be pulled.
    void createVibro();

    /// It is on its way into the bin.
    Signal<> onRemove;

protected:
    void onGrab() override;
    void onComeOut() override;
    void springBack() override;
    void onRelease() override;

private:
    void shake();

    Node& overLips_;
    Image& backGum_;
    Image& frontGum_;
    Ref<Node> tooth_;
    Timeline wobble_{*this};
    Handle nextShake_;
};

}  // namespace game
