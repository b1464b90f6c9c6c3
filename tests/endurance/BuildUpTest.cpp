/*
 * Plays 200 stages in one game and checks that neither the engine's counts nor the heap keep
 * growing. The counts are compared with those after the first stage, the heap with its size after
 * the thirtieth, when lists and records have reached their full size.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "play/Treatments.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

double heapKiB() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped separately and counted only in hblkhd, so both fields are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

std::map<std::string, std::size_t> census(Player& player) {
    // Gives what is still running time to end before it is counted.
    player.wait(3);
    player.forgetHistory();
    Runtime& engine = runtime();
    return {
        {"objects", Object::count()},
        {"tweens", engine.tweener().count()},
        {"timers", engine.timers().count()},
        {"clock entries", engine.frameClock.listenerCount() + engine.skeletonClock.listenerCount()},
        {"key handlers", engine.keyDown.listenerCount()},
        {"sound sources", player.device().liveChannels()},
        {"textures", player.device().liveTextures()}};
}

TEST(BuildUp, TwoHundredStagesLeaveNothingBehind) {
    Player player;
    int played = 0;
    const auto playUpTo = [&](int count) {
        for (; played < count; ++played) {
            // Treatments and characters each start over at the end of their own list.
            const Treatment& treatment = *kTreatments[played % std::size(kTreatments)];
            ASSERT_TRUE(player.enter(kCharacters[played % std::size(kCharacters)], treatment));
            ASSERT_TRUE(player.heal(treatment)) << treatment.id << ", stage " << played;
            player.forgetHistory();
        }
    };

    playUpTo(1);
    const auto afterTheFirst = census(player);
    // By now each sound has its record, and each list its longest length.
    playUpTo(30);
    const double heap = heapKiB();
    playUpTo(200);

    EXPECT_EQ(census(player), afterTheFirst);
    // Over 170 stages this allows less than 400 bytes a stage.
    EXPECT_LT(heapKiB() - heap, 64);
    RecordProperty("heap_growth_kib", std::to_string(heapKiB() - heap));
}

}  // namespace
}  // namespace game
