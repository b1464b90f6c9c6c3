#pragma once

#include "game/core/Engine.h"

namespace game {

/// The stage folder ("papke"): the chosen child's open file, with photo and name and a card for
/// each treatment. A card opens the stage that has its position in the stage list.
class Papke : public Node {
public:
    Papke();

    /// Shows the current child and allows one pick.
    void setup();
    bool sceneSelected() const { return sceneSelected_; }

    /// A card was picked; its stage opens a moment later.
    Signal<> picked;
    /// The photo was tapped, which leads back in the promotion edition.
    Signal<> backTapped;

private:
    void addCard(int index);
    void addBackArea();
    void pick(Image& card, int index);
    static void openScene(int index);

    Ref<Image> foto_;
    Ref<Image> namei_;
    bool sceneSelected_ = false;
};

}  // namespace game
