#pragma once

#include "engine/display/Clip.h"
#include "game/stages/dentist/Handpiece.h"

namespace game {

/// The drill that shrinks the caries away. It screws up its eyes while it works.
class CleanerDrag3 : public Handpiece {
public:
    static constexpr std::string_view kType = ItemsType::CLEANER3;

    CleanerDrag3();

    void startDrag(Vec2 touchPoint) override;
    void startUsig() override;
    void stopUsig() override;

protected:
    void goHome() override;

private:
    Clip& head_;
    Ref<Image> kotasEye_;
};

}  // namespace game
