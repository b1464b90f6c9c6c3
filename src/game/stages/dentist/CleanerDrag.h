#pragma once

#include "game/stages/dentist/CreanerHead.h"
#include "game/stages/dentist/Handpiece.h"

namespace game {

/// The plaque cleaner, whose spinning head takes the yellow layer off the girl's teeth.
class CleanerDrag : public Handpiece {
public:
    static constexpr std::string_view kType = ItemsType::CLEANER;

    CleanerDrag();

    void startDrag(Vec2 touchPoint) override;
    void startUsig() override { humAtWork(); }
    void stopUsig() override { humIdle(); }

protected:
    void goHome() override;

private:
    CreanerHead& head_;
};

}  // namespace game
