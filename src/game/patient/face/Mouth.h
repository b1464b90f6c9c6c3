#pragma once

#include <string>

#include "game/core/Engine.h"
#include "game/patient/face/Emotions.h"

namespace game {

/// The mouth of the expressions. Each new one swaps its picture, lets it grow into place and makes
/// its sound, also while a stage hides it behind an open mouth of its own.
class Mouth : public Node {
public:
    void newEmotion(std::string_view name);

    /// The brow pose that the whimper of "N_Pradine_liudna" wants next.
    Signal<int> browsWanted;

private:
    /// Puts up the picture and speaks. False if there is no such picture.
    bool open(const Emotions::MouthShape& shape);
    void show(const Emotions::MouthShape& shape);
    void greet();
    void takeEarDrop();
    void shiver(const Emotions::MouthShape& shape);
    void wince(const Emotions::MouthShape& shape);
    void whimper(const Emotions::MouthShape& shape);
    void sob(const Emotions::MouthShape& shape);
    void takeUp(Image& picture);
    void grow(const Pose& pose);

    std::string currentEmotion_;
    Ref<Image> currMouth_;
    Vec2 lastP_;
    Timeline mouthTimeLine_{*this};
    std::size_t ausu_lasai_ = 0;  ///< how many ear drops it has answered
};

}  // namespace game
