/*
 * Checks skeleton animation from encoded data to drawn quads and events. Each test builds an
 * armature from a small pack, plays animations by name and lets frames pass; the fixture notes
 * each loop and end with the number of its frame. Poses are read back as the quads that the
 * armature draws, in drawing order.
 */
#include "engine/effects/Armature.h"

#include "engine/assets/AssetFixture.h"

namespace engine {
namespace {

using Data = ArmatureData;
using testing::ElementsAre;

/// A body with an arm behind it. In "wave" the body moves 60 to the right and the arm vanishes.
Data germ() {
    // Key times are fractions of a loop: halfway through, after 15 frames, the body has moved 30,
    // and the arm goes at 0.75. The body's skin has its pivot at (5,5), so its quad starts at -5.
    // The arm is stretched to twice its width.
    return {
        .name = "Germ",
        .skins = {{"body", 5, 5}, {"arm", 0, 0}},
        .bones = {{.rest = {0, 0, 0, 1, 1, 1, 0}},
                  {.parent = 0, .behind = true, .rest = {20, 0, 0, 2, 1, 1, 1}}},
        .animations = {{.name = "wave",
                        .length = 0.5,
                        .loops = 2,
                        .channels = {{0, Data::X, {{1, 60}}},
                                     {1, Data::Skin, {{0.75, Data::kNone, Data::Curve::Step}}}}}}};
}

class Armatures : public AssetFixture {
protected:
    Armature& build() {
        Pack pack = packOf({"body", "arm"});
        pack.armatures = {germ()};
        // The parser returns something only when it fails, so false means that the pack was taken.
        EXPECT_FALSE(factory.parse(encodePack(pack)));
        auto& armature = run.stage().add<Armature>(factory, "Germ");
        run.frameClock.listen(armature, [this](double) { ++frame_; });
        // Connected before any listener of a test, so an event is noted before the test's own
        // reaction to it.
        armature.looped.listen(owner, [this] { note("loop"); });
        armature.completed.listen(owner, [this] { note("end"); });
        return armature;
    }

    ArmatureFactory factory;
    std::vector<std::string> events;

private:
    void note(const std::string& event) { events.push_back(event + " " + std::to_string(frame_)); }

    // Frames of the engine's clock since the first build, not set back by a later build in the
    // same test.
    int frame_ = 0;
};

TEST_F(Armatures, BonesFollowTheirParentsAndKeysAndHoldTheLastPose) {
    Armature& armature = build();
    EXPECT_THAT(quadsOf(armature), ElementsAre(Rect{20, 0, 20, 10}, Rect{-5, -5, 10, 10}));
    armature.play("wave");
    frames(15);
    EXPECT_THAT(quadsOf(armature), ElementsAre(Rect{50, 0, 20, 10}, Rect{25, -5, 10, 10}));
    frames(100);
    // The arm has gone by its step key and the body stays at 60 - 5 = 55, the pose of the last
    // key.
    EXPECT_THAT(quadsOf(armature), ElementsAre(Rect{55, -5, 10, 10}));
    // The last round reports its end in place of a loop: 0.5 s is 30 frames, and there are two
    // rounds.
    EXPECT_THAT(events, ElementsAre("loop 30", "end 60"));
}

TEST_F(Armatures, TheCallersTimingHoldsAndAnEndMayBeginTheNextAnimation) {
    Armature& armature = build();
    armature.play("wave", {.loopSeconds = 0.1, .loops = 3});
    armature.completed.once(owner, [&] { armature.play("wave", {.loops = 1}); });
    frames(100);
    // Rounds of 0.1 s take 6 frames each. The animation started from the end event falls back on
    // the data's 0.5 s, so it ends 30 frames after 18.
    EXPECT_THAT(events, ElementsAre("loop 6", "loop 12", "end 18", "end 48"));
}

TEST_F(Armatures, NoEventFollowsAStopOrADisposalFromInsideAnEvent) {
    for (const bool dispose : {false, true}) {
        Armature& armature = build();
        armature.looped.listen(owner, [&] { dispose ? armature.dispose() : armature.stop(); });
        // One frame spans four loops of 4 ms, so further events would be due in the very frame in
        // which the listener stops the armature.
        armature.play("wave", {.loopSeconds = 0.004, .loops = Armature::kForever});
        events.clear();
        frames(5);
        EXPECT_EQ(events.size(), 1u);
    }
}

TEST_F(Armatures, UnknownNamesAreReportedAndDoNothing) {
    build().play("dance");
    run.stage().add<Armature>(factory, "Ghost").play("wave");
    frames(60);
    EXPECT_THAT(events, testing::IsEmpty());
    // A missing animation is named together with its armature. An unknown armature can still be
    // created and told to play, and both are reported.
    EXPECT_THAT(lines("missing"), ElementsAre("Germ/dance", "Ghost", "Ghost/wave"));
}

}  // namespace
}  // namespace engine
