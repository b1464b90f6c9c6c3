#pragma once

#include <array>

#include "play/Player.h"

namespace game {

/// A toddler with five fingers. It taps, holds and drags at random and on whatever can be touched,
/// presses Back and sends the game to the background, and keeps snatching the device from a
/// sensible player in the middle of a move. Afterwards that player must still be able to heal the
/// child.
class Masher : public Player {
public:
    explicit Masher(const Options& options);

    /// Mashes through the menus and a few stages. Returns what went wrong, or nothing.
    std::optional<std::string> play();

protected:
    void turn() override;
    void afterCommand() override;

private:
    static constexpr int kFingers = 5;

    void playStage();
    /// Plays properly for about so many frames, and stops dead wherever that is.
    void makeProgress(const Treatment& treatment, int frames);
    void mash(double seconds);
    void useFinger(int id);
    void land(int id);
    Vec2 chooseGoal(int id);
    Vec2 anyPoint();
    /// Lifts all fingers and closes whatever lies over the game.
    void calmDown();
    void checkAtRest();
    /// Every tool that is still to be used can be seen and taken.
    void checkToolsInReach();

    bool chance(double share) { return dice_.next() < share; }
    template <class List>
    auto anyOf(const List& list) {
        return list[static_cast<std::size_t>(dice_.next(0, static_cast<double>(std::size(list))))];
    }

    Random dice_;
    std::array<Vec2, kFingers> goals_;  ///< where each finger is heading
    std::optional<int> framesLeft_;
};

}  // namespace game
