#include <gmock/gmock.h>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/patient/CursorMovement.h"
#include "game/stages/xray/BodyRentgen.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/GypsDrag.h"
#include "game/stages/xray/RentgenDrag.h"
#include "game/stages/xray/RentgenTable.h"
#include "game/stages/xray/RentgenWindow.h"
#include "play/Treatments.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The glass of the screen's picture, in its pixels from the picture's pivot.
constexpr Rect kGlassFromPivot{-62, -40, 164, 166};

/// A player in the x-ray stage, with the screen at rest.
struct Doctor : Player {
    explicit Doctor(std::string_view character, platform::Screen display = {})
        : Player({.screen = display}) {
        EXPECT_TRUE(enter(character, kRentgen));
        wait(2.5);
        screen = sight::one<RentgenDrag>();
        view = sight::one<BodyRentgenBlack>();
    }

    void takeScreen() { EXPECT_TRUE(grab(sight::picture("rentgenttv").get())); }

    /// Moves the screen in hand until it listens at a point of the view.
    void listenAt(Vec2 point) { aim(*screen, fromStage(view->toStage(point)) - Vec2{10, 5}); }

    void openBoneWindow() {
        EXPECT_TRUE(treatUntil(kRentgen, [] { return !sight::all<BrokenBone>().empty(); }));
    }

    double gain(const std::string& sound) { return device().gainOf(sound).value_or(-1); }

    /// A rectangle of the screen's picture, in pixels from its pivot, in the design area.
    static Rect onScreen(const Rect& part) {
        const Image& casing = *sight::picture("rentgenttv");
        const auto place = [&casing](Vec2 point) {
            return fromStage(casing.toStage(Vec2{casing.pivotX, casing.pivotY} + point));
        };
        const Vec2 from = place(part.origin());
        const Vec2 to = place(part.origin() + part.size());
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    static Rect casing() { return onScreen({-84, -91, 240, 260}); }
    /// The middle half of the glass, each way.
    static Rect glassMiddle() {
        const Rect& glass = kGlassFromPivot;
        return onScreen({glass.x + glass.width / 4, glass.y + glass.height / 4, glass.width / 2,
                         glass.height / 2});
    }

    /// Where to take the screen: by the far end of its arm where that shows, else by its elbow.
    static Vec2 armEnd() {
        const Image& arm = *sight::picture("rentgenttv_hand");
        const Vec2 end = fromStage(arm.toStage({28, 176}));
        return Game::screenSize().grown(-2).contains(end) ? end : fromStage(arm.toStage({210, 44}));
    }
    static Vec2 glassCenter() { return glassMiddle().center(); }

    /// Whether the window of the x-ray view shows, and fills the glass with a little to spare.
    testing::AssertionResult windowFillsTheGlass() const {
        if (!view->maske.visible) return testing::AssertionFailure() << "the view is hidden";
        const Image& casing = *sight::picture("rentgenttv");
        const Vec2 pivot{casing.pivotX, casing.pivotY};
        const Image& mask = view->maske.mask();
        for (const Vec2 corner :
             {kGlassFromPivot.origin(), kGlassFromPivot.origin() + kGlassFromPivot.size()}) {
            const Vec2 inMask = casing.convert(pivot + corner, mask);
            if (!mask.localBounds().contains(inMask) ||
                mask.localBounds().grown(-3).contains(inMask))
                return testing::AssertionFailure() << "a corner of the glass is at " << inMask.x
                                                   << ", " << inMask.y << " in the window";
        }
        return testing::AssertionSuccess();
    }

    Ref<RentgenDrag> screen;
    Ref<BodyRentgenBlack> view;
};

/// Where a player takes the screen, and what to call it.
constexpr std::pair<Vec2 (*)(), const char*> kGrips[] = {{&Doctor::armEnd, "arm"},
                                                         {&Doctor::glassCenter, "glass"}};

/// The shapes of screen that the game fills, from 3:4 to 9:20.
constexpr platform::Screen kScreens[] = {{768, 1024}, {640, 960}, {720, 1600}};

/// Lets each child into the stage on each of those screens, and hands over the doctor with a name
/// for the trace and the screenshots.
void onEveryScreen(const std::function<void(Doctor&, const std::string&)>& check) {
    for (const platform::Screen screen : kScreens) {
        for (const std::string_view character : kCharacters) {
            const std::string name = std::string(character) + "-" + std::to_string(screen.width) +
                                     "x" + std::to_string(screen.height);
            SCOPED_TRACE(name);
            Doctor doctor(character, screen);
            check(doctor, name);
        }
    }
}

TEST(Rentgen, SoundsGrowLouderAsTheScreenComesNear) {
    Doctor doctor("girl");
    const RentgenTable& table = *Scene::rentgenTable;
    EXPECT_EQ(doctor.gain("R_kojyciu_muzikike"), 0);
    doctor.takeScreen();

    const struct {
        Vec2 ear;
        double beep, lungs, mouth, legs;
    } cases[] = {
        {{-100, 120}, 0.525, 0.5, 0, 0},
        {{0, 120}, 0.175, 1, 0, 0},
        {{0, 280}, 0, 0.2, 0, 0.75},
        {{0, -150}, 0, 0, 0.75, 0},
    };
    for (const auto& [ear, beep, lungs, mouth, legs] : cases) {
        SCOPED_TRACE(testing::Message() << ear.x << ", " << ear.y);
        constexpr double kSlack = 0.01;
        doctor.listenAt(ear);
        EXPECT_NEAR(table.mouthLevel, mouth, kSlack);
        EXPECT_NEAR(doctor.gain("P_fonas"), 1 - legs, kSlack);
        EXPECT_NEAR(doctor.gain("R_kojyciu_muzikike"), legs, kSlack);

        // Each sound starts anew at that level while the screen rests.
        for (const auto& [sound, level] : {std::pair<std::string, double>{"R_pypsi_rengenas", beep},
                                           {"R_plauciai_short", lungs},
                                           {"R_kojyciu_muzikike", legs},
                                           {"emo2", mouth}}) {
            const int before = doctor.timesHeard(sound);
            ASSERT_TRUE(
                doctor.waitUntil([&, &s = sound] { return doctor.timesHeard(s) > before; }));
            EXPECT_NEAR(doctor.gain(sound), level, kSlack) << sound;
        }
    }
}

TEST(Rentgen, TheWindowTravelsInTheGlassAndTheSkeletonStaysPut) {
    Doctor doctor("boy");
    EXPECT_FALSE(doctor.view->maske.visible);
    doctor.takeScreen();
    doctor.wait(1);

    for (const Vec2 step : {Vec2{}, Vec2{120, 200}}) {
        if (step != Vec2{}) doctor.glide(0, doctor.fingerAt(0) + step, 0.2);
        EXPECT_TRUE(doctor.windowFillsTheGlass());
        EXPECT_LT(distance(doctor.view->holder.toStage(), doctor.view->toStage()), 1e-6);
    }

    doctor.up(0);
    doctor.takeScreen();
    doctor.wait(1);
    EXPECT_EQ(doctor.timesHeard("R_isijungia_rengenas"), 1);
}

TEST(Rentgen, ASecondFingerOpensOneBoneWindowAndTheChildBlinksAgain) {
    Doctor doctor("girl");
    doctor.takeScreen();
    doctor.listenAt(doctor.view->hitpoint.position() - Vec2{0, 30});
    const Vec2 fracture = sight::centerOf(doctor.view->hitpoint);

    doctor.down(1, fracture + Vec2{51 * 0.65, 0});
    EXPECT_THAT(sight::all<RentgenWindow>(), IsEmpty());
    doctor.down(2, fracture + Vec2{49 * 0.65, 0});
    doctor.down(3, fracture);
    EXPECT_TRUE(CursorMovement::paused());

    doctor.glide(0, doctor.fingerAt(0) + Vec2{40, 40}, 0.6);
    EXPECT_EQ(sight::all<RentgenWindow>().size(), 1u);
    EXPECT_FALSE(doctor.screen);
    EXPECT_FALSE(doctor.view);
    EXPECT_FALSE(CursorMovement::paused());
}

TEST(Rentgen, TheBoneWindowAndItsFlashCoverEveryScreen) {
    for (const platform::Screen screen :
         {platform::Screen{.width = 384, .height = 512}, {.width = 360, .height = 800}}) {
        Doctor doctor("afro", screen);
        doctor.openBoneWindow();
        const auto expectCover = [](std::string_view picture) {
            const auto panel = sight::picture(picture);
            ASSERT_TRUE(panel);
            for (const Vec2 corner : {Vec2{0.1, 0.1}, runtime().stageSize() - Vec2{0.1, 0.1}}) {
                EXPECT_TRUE(panel->covers(panel->fromStage(corner))) << picture;
            }
        };
        expectCover("blackback");
        ASSERT_TRUE(doctor.treatUntil(kRentgen, [] { return !!sight::picture("whiteback"); }));
        expectCover("whiteback");
    }
}

TEST(Rentgen, EveryPieceShowsWhollyWhileHeldAndInPlaceOnEveryScreen) {
    onEveryScreen([](Doctor& doctor, const std::string&) {
        doctor.openBoneWindow();
        const Rect view = Game::screenSize().grown(1e-6);
        const auto shows = [&view](BrokenBone& bone) {
            const Rect drawn = sight::drawnBounds(bone);
            return view.contains(drawn.origin()) &&
                   view.contains(drawn.origin() + drawn.size() - Vec2{1e-6, 1e-6});
        };
        const Rect edge = Game::screenSize().grown(-1);
        const Vec2 corners[] = {edge.origin(),
                                {edge.right(), edge.y},
                                edge.origin() + edge.size(),
                                {edge.x, edge.bottom()}};

        const auto bones = sight::all<BrokenBone>();
        for (std::size_t i = 0; i < bones.size(); ++i) {
            BrokenBone& bone = *bones[i];
            if (bone.isPlased()) continue;
            ASSERT_TRUE(doctor.grab(&bone));
            doctor.wait(0.25);
            EXPECT_TRUE(shows(bone)) << "piece " << i + 1 << " lifted";
            for (const Vec2 corner : corners) {
                doctor.glide(0, corner, 0.5);
                EXPECT_TRUE(shows(bone))
                    << "piece " << i + 1 << " at " << corner.x << ", " << corner.y;
            }
            doctor.up(0);
            doctor.wait(0.4);
        }

        ASSERT_TRUE(doctor.treatUntil(kRentgen, [&bones] {
            return std::ranges::all_of(bones, [](const auto& bone) { return bone->isPlased(); });
        }));
        doctor.wait(0.4);
        for (const auto& bone : bones) EXPECT_TRUE(shows(*bone)) << "in place";
    });
}

TEST(Rentgen, HeldBackAtAnEdgeAPieceFollowsAsSoonAsTheFingerTurns) {
    onEveryScreen([](Doctor& doctor, const std::string& name) {
        doctor.openBoneWindow();
        const Rect window = Game::screenSize();
        const std::pair<Vec2, const char*> ways[] = {
            {{0, 1}, "down"}, {{1, 0}, "right"}, {{-1, 0}, "left"}, {{0, -1}, "up"}};
        // A quick pull just past the edge leaves the piece still on its way there; one far
        // beyond it sends the finger a long way past where the piece must stop; one in the first
        // frames after the piece is taken catches it still turning and rising into the hand.
        // Each turns back at once.
        const struct {
            double beyond;
            double settle;
            double seconds;
            const char* name;
        } pulls[] = {{40, 0.25, 0.3, "past"},
                     {window.width + window.height, 0.25, 0.3, "far"},
                     {40, 0, 0.05, "at-once"}};
        const auto bones = sight::all<BrokenBone>();
        for (std::size_t number = 1; number <= bones.size(); ++number) {
            BrokenBone& bone = *bones[number - 1];
            if (bone.isPlased()) continue;
            for (const auto& [way, wayName] : ways) {
                for (const auto& pull : pulls) {
                    SCOPED_TRACE(std::string(wayName) + ", " + pull.name + ", piece " +
                                 std::to_string(number));
                    // A piece let go near its place snaps into it.
                    if (bone.isPlased()) break;
                    ASSERT_TRUE(doctor.grab(&bone));
                    doctor.wait(pull.settle);
                    const Vec2 from = doctor.fingerAt(0);
                    const Vec2 edge{way.x > 0   ? window.right()
                                    : way.x < 0 ? window.x
                                                : from.x,
                                    way.y > 0   ? window.bottom()
                                    : way.y < 0 ? window.y
                                                : from.y};
                    doctor.glide(0, edge + way * pull.beyond, pull.seconds);
                    const std::string shot =
                        name + "-" + wayName + "-" + pull.name + "-bn" + std::to_string(number);
                    if (number == 1) doctor.shot("bone-pulled-" + shot);
                    // Beyond the window the finger holds the piece as at its edge, so the way
                    // back starts there.
                    doctor.move(0, edge);
                    // A piece that hangs above the finger may have room at the bottom edge.
                    const Vec2 farOut = bone.aim() + way * 1e5;
                    const bool heldBack =
                        distance(bone.keptWithin(visibleWindowIn(*bone.parent()), farOut),
                                 bone.aim()) < 1e-6;
                    // The finger comes back 15 units as a finger does, in three moves of 5 over
                    // a tenth of a second each: the piece comes back with it at once, never
                    // towards the edge at any report, and at least half of the 15 by the end.
                    const Vec2 start = bone.position();
                    const auto back = [&way](Vec2 moved) {
                        return -(moved.x * way.x + moved.y * way.y);
                    };
                    for (int step = 1; heldBack && step <= 3; ++step) {
                        const Vec2 to = doctor.fingerAt(0) - way * 5;
                        for (int report = 1; report <= 6; ++report) {
                            const Vec2 before = bone.position();
                            doctor.move(0, to + way * (5 * (6 - report) / 6.0));
                            EXPECT_GE(back(bone.position() - before), -1e-6)
                                << "step " << step << ", report " << report;
                        }
                    }
                    if (heldBack) {
                        EXPECT_GE(back(bone.position() - start), 7.5)
                            << "after the finger came back 15";
                    }
                    if (number == 1) doctor.shot("bone-back-" + shot);
                    doctor.up(0);
                    doctor.wait(0.4);
                }
            }
        }
    });
}

TEST(Rentgen, AScreenPulledDownByTheEndOfItsArmCanBeTakenAgainAndFindTheFracture) {
    Doctor doctor("girl", {640, 960});
    // The drag that once lost the screen: a finger on the arm 6.25 inside the left edge, where the
    // arm comes into the window, pulled to half a unit above the bottom edge.
    const Rect window = Game::screenSize();
    const Vec2 onArm{window.x + 6.25, 35.63};
    const Image& arm = *sight::picture("rentgenttv_hand");
    ASSERT_TRUE(arm.covers(arm.fromStage(GameRig::toStage(onArm))));
    doctor.down(0, onArm);
    ASSERT_TRUE(doctor.screen->inHand());
    doctor.glide(0, {153, window.bottom() - 0.5}, 0.5);
    doctor.up(0);
    doctor.wait(1);

    // Taken again by its glass, it looks at the fracture, and a tap there opens the bone window.
    const Vec2 glass = Doctor::glassCenter();
    ASSERT_TRUE(Game::screenSize().contains(glass));
    doctor.down(0, glass);
    ASSERT_TRUE(doctor.screen->inHand());
    const Vec2 fracture = sight::centerOf(doctor.view->hitpoint);
    doctor.glide(0, fracture, 0.5);
    EXPECT_TRUE(Doctor::glassMiddle().contains(fracture));
    doctor.up(0);
    doctor.tap(fracture);
    doctor.wait(0.5);
    EXPECT_THAT(sight::all<BrokenBone>(), testing::Not(IsEmpty()));
}

TEST(Rentgen, TheScreenStaysInSightWhereverItIsTakenAndLetGo) {
    onEveryScreen([](Doctor& doctor, const std::string& name) {
        const Rect view = Game::screenSize();
        const auto expectInSight = [&view](const std::string& when) {
            const Rect casing = Doctor::casing();
            const Vec2 shown = sight::shownOf(casing);
            EXPECT_GE(shown.x, casing.width * 2 / 3 - 1e-6) << when;
            EXPECT_GE(shown.y, casing.height * 2 / 3 - 1e-6) << when;
            const Rect middle = Doctor::glassMiddle();
            EXPECT_TRUE(view.grown(1e-6).contains(middle.origin()) &&
                        view.grown(1e-6).contains(middle.origin() + middle.size()))
                << when;
        };

        const Rect edge = view.grown(-1);
        const Vec2 places[] = {edge.origin(),
                               {edge.center().x, edge.y},
                               {edge.right(), edge.y},
                               {edge.right(), edge.center().y},
                               edge.origin() + edge.size(),
                               {edge.center().x, edge.bottom()},
                               {edge.x, edge.bottom()},
                               {edge.x, edge.center().y}};
        for (const auto& [grip, gripName] : kGrips) {
            for (std::size_t i = 0; i < std::size(places); ++i) {
                const std::string when =
                    std::string("by its ") + gripName + " to place " + std::to_string(i + 1);
                doctor.down(0, grip());
                ASSERT_TRUE(doctor.screen->inHand()) << when;
                doctor.glide(0, places[i], 0.4);
                expectInSight(when + ", held");
                doctor.up(0);
                const Vec2 letGo = doctor.screen->position();
                doctor.wait(0.5);
                EXPECT_EQ(doctor.screen->position(), letGo) << when;
                expectInSight(when + ", let go");
                doctor.shot(name + "-" + gripName + "-" + std::to_string(i + 1));
            }
        }
    });
}

TEST(Rentgen, TheGlassStillReachesEverythingItMustLookAtOnEveryScreen) {
    onEveryScreen([](Doctor& doctor, const std::string&) {
        doctor.takeScreen();
        doctor.wait(0.3);
        const BodyRentgenBlack& view = *doctor.view;
        for (const auto& [place, name] :
             {std::pair<const HitArea&, const char*>{view.hitpoint_mth, "skull"},
              {view.hitpoint_pl, "ribs"},
              {view.hitpoint_leg, "legs"},
              {view.hitpoint, "fracture"}}) {
            const Vec2 target = sight::centerOf(place);
            const Vec2 fingerToGlass = Doctor::glassMiddle().center() - doctor.fingerAt(0);
            doctor.glide(0, target - fingerToGlass, 0.4);
            EXPECT_TRUE(Doctor::glassMiddle().contains(target)) << name;
        }
    });
}

TEST(Rentgen, OnlyAPieceNearItsPlaceSnapsIn) {
    Doctor doctor("girl");
    doctor.openBoneWindow();
    const auto bones = sight::all<BrokenBone>();
    std::vector<bool> placed;
    for (const auto& bone : bones) {
        ASSERT_TRUE(doctor.tap(bone.get()));
        doctor.wait(0.4);
        placed.push_back(bone->isPlased());
        const Pose& rest = bone->isPlased() ? bone->endPos : bone->startPos;
        EXPECT_NEAR(distance(bone->position(), {*rest.x, *rest.y}), 0, 1e-6);
        EXPECT_NEAR(bone->rotation, *rest.rotation, 1e-6);
    }
    EXPECT_THAT(placed, ElementsAre(false, true, false, true, true, false, false));
    EXPECT_FALSE(doctor.tap(bones[1].get()));
}

TEST(Rentgen, EachPieceFollowsItsOwnFinger) {
    Doctor doctor("girl");
    doctor.openBoneWindow();
    const auto bones = sight::all<BrokenBone>();
    const Vec2 start = bones[0]->position();
    doctor.down(0, sight::centerOf(*bones[0]) - Vec2{12, 8});
    ASSERT_TRUE(doctor.grab(bones[5].get(), 1));
    doctor.up(1);

    doctor.move(0, doctor.fingerAt(0) + Vec2{50, -20});
    EXPECT_LT(distance(bones[0]->position(), start + Vec2{10, -10}), 0.01);
}

TEST(Rentgen, TwoFingersOnTheLastPieceHealTheLimbOnce) {
    Doctor doctor("girl");
    doctor.openBoneWindow();
    const auto bones = sight::all<BrokenBone>();
    const auto last = bones[1];  // it lies near enough for a tap
    last->visible = false;       // so that the player leaves it alone
    doctor.treatUntil(kRentgen, [&] { return doctor.timesHeard("Kauliuko_istatymas") == 6; });
    last->visible = true;

    ASSERT_TRUE(doctor.grab(last.get(), 0) && doctor.grab(last.get(), 1));
    doctor.up(0);
    doctor.up(1);
    doctor.wait(4);
    EXPECT_EQ(doctor.timesHeard("Rankos_atitinimas"), 1);
    EXPECT_THAT(sight::all<RentgenWindow>(), IsEmpty());
    EXPECT_EQ(doctor.gain("P_fonas"), 1);
    EXPECT_EQ(doctor.gain("R_kauliuku_muzika"), 0);
}

TEST(Rentgen, ACastThatMissesRollsUpAgainAtHome) {
    Doctor doctor("boy");
    ASSERT_TRUE(doctor.treatUntil(kRentgen, [] { return !!sight::one<GypsDrag>(); }));
    doctor.wait(2.5);
    const auto cast = sight::one<GypsDrag>();
    const Vec2 arm = sight::centerOf(*sight::one<BodyRentgen>()->handHit);
    const auto dropAt = [&](double distance) {
        ASSERT_TRUE(doctor.pickUp(cast.get()));
        doctor.aim(*cast, arm + Vec2{distance * 0.6, 0});
        doctor.up(0);
        doctor.wait(0.7);
    };

    dropAt(72);
    EXPECT_EQ(cast->position(), cast->defaultPosition);
    EXPECT_TRUE(sight::picture("bandage_gyps"));
    EXPECT_EQ(doctor.timesHeard("P_plojimai"), 0);

    dropAt(68);
    doctor.tap(cast.get());
    doctor.wait(0.5);
    EXPECT_EQ(doctor.timesHeard("P_plojimai"), 1);
}

TEST(Rentgen, LeavingUnderTheOpeningFlashLeavesNoMusicBehind) {
    Doctor doctor("girl");
    doctor.takeScreen();
    doctor.listenAt(doctor.view->hitpoint.position());
    doctor.down(1, sight::centerOf(doctor.view->hitpoint));
    ASSERT_TRUE(sight::one<RentgenWindow>());
    doctor.back();

    ASSERT_TRUE(doctor.waitUntil([&] { return doctor.atFolder(); }));
    EXPECT_THAT(doctor.device().soundingLoops(), ElementsAre("Doctor_muzikike"));
}

/// A player in the x-ray stage at the moment its screen appears, before it starts to drop in.
struct EarlyDoctor : Doctor {
    explicit EarlyDoctor(std::string_view character, platform::Screen display)
        : Doctor(character, display) {
        back();
        EXPECT_TRUE(waitUntil([this] { return atFolder(); }));
        wait(1);
        EXPECT_TRUE(tap(kRentgen.folderPicture));
        EXPECT_TRUE(waitUntil([] { return !!sight::one<RentgenDrag>(); }));
        screen = sight::one<RentgenDrag>();
        view = sight::one<BodyRentgenBlack>();
    }

    /// Waits until a finger can land on the casing as it drops in, and then so many frames more.
    /// Where a finger lands on it then, or nothing if it never comes into sight.
    std::optional<Vec2> casingInItsDrop(int frames) {
        const auto onCasing = [] { return sight::touchPoint(*sight::picture("rentgenttv")); };
        if (!waitUntil([&onCasing] { return onCasing().has_value(); }, 2)) return std::nullopt;
        wait(frames / runtime().frameRate());
        return onCasing();
    }
};

/// When the tests take the screen in its drop, in frames after the first in which it shows: each
/// frame of its first tenth of a second in the window, while its bound may still have to bring it
/// down into sight (fewer on a tall screen, where it falls from higher and so faster), then at its
/// swings.
constexpr int kDropFrames[] = {0, 1, 2, 3, 4, 5, 11, 20, 29, 44, 65};

TEST(Rentgen, TheScreenIsOutOfReachUntilItDropsIn) {
    for (const platform::Screen display : kScreens) {
        SCOPED_TRACE(testing::Message() << display.width << "x" << display.height);
        EarlyDoctor doctor("girl", display);
        const double appeared = doctor.now();
        ASSERT_TRUE(doctor.waitUntil([&doctor] { return doctor.inStage(); }));
        ASSERT_LT(doctor.now() - appeared, 0.4);
        // Anywhere along the top of the window, before the screen starts to fall.
        const Rect window = Game::screenSize();
        std::vector<Vec2> taking;
        for (double x = window.x; x <= window.right(); x += 0.5) {
            for (const double y : {window.y, window.y + 3}) {
                const Node* hit = runtime().stage().hitTest(GameRig::toStage({x, y}));
                if (hit && doctor.screen->contains(*hit)) taking.push_back({x, y});
            }
        }
        EXPECT_THAT(taking, IsEmpty());
        // A finger on the strip, below the middle of the casing, where the edge of its canvas once
        // reached in.
        doctor.down(0, {Doctor::casing().center().x, window.y + 3});
        EXPECT_FALSE(doctor.screen->inHand());
        EXPECT_LT(doctor.now() - appeared, 0.5);
    }
}

TEST(Rentgen, TheScreenFollowsTheFingerFromTheFirstTouch) {
    for (const platform::Screen display : kScreens) {
        for (const std::string_view character : kCharacters) {
            for (const int frames : kDropFrames) {
                SCOPED_TRACE(testing::Message()
                             << character << " " << display.width << "x" << display.height << ", "
                             << frames << " frames after it shows");
                EarlyDoctor doctor(character, display);
                const auto onScreen = doctor.casingInItsDrop(frames);
                ASSERT_TRUE(onScreen) << "the screen is not in sight";
                doctor.down(0, *onScreen);
                ASSERT_TRUE(doctor.screen->inHand());

                // Every move counts, while the screen still grows in the hand.
                const Vec2 taken = doctor.screen->position();
                for (int step = 1; step <= 8; ++step) {
                    doctor.move(0, *onScreen + Vec2{0, 10.0 * step});
                    EXPECT_NEAR(doctor.screen->y - taken.y, 10.0 * step, 1e-6) << "step " << step;
                    EXPECT_NEAR(doctor.screen->x, taken.x, 1e-6);
                }
            }
        }
    }
}

TEST(Rentgen, TakenInItsDropAndHeldStillTheScreenShowsTheViewInItsGlass) {
    for (const platform::Screen display : kScreens) {
        for (const std::string_view character : kCharacters) {
            for (const int frames : kDropFrames) {
                const std::string name = std::string(character) + "-" +
                                         std::to_string(display.height) + "-frame-" +
                                         std::to_string(frames);
                SCOPED_TRACE(name);
                EarlyDoctor doctor(character, display);
                const auto onScreen = doctor.casingInItsDrop(frames);
                ASSERT_TRUE(onScreen) << "the screen is not in sight";
                doctor.down(0, *onScreen);
                doctor.shot("xray-taken-in-its-drop-" + name);
                doctor.wait(0.3);
                EXPECT_TRUE(doctor.windowFillsTheGlass());
                doctor.wait(0.5);
                doctor.shot("xray-held-still-" + name);
            }
        }
    }
}

TEST(Rentgen, HeldBackAtAnEdgeTheScreenFollowsAsSoonAsTheFingerTurns) {
    onEveryScreen([](Doctor& doctor, const std::string&) {
        const Rect window = Game::screenSize();
        const std::pair<Vec2, const char*> ways[] = {
            {{0, 1}, "down"}, {{1, 0}, "right"}, {{-1, 0}, "left"}, {{0, -1}, "up"}};
        for (const auto& [grip, gripName] : kGrips) {
            for (const auto& [way, wayName] : ways) {
                SCOPED_TRACE(std::string("by its ") + gripName + ", " + wayName);
                doctor.down(0, grip());
                ASSERT_TRUE(doctor.screen->inHand());
                doctor.glide(0, doctor.fingerAt(0) + way * (window.width + window.height), 0.4);
                // Each move back from the window's edge, where a finger beyond it holds it, takes
                // it along at once, at least half and at most all the way, while it comes back to
                // where the finger took it.
                const Vec2 out = doctor.fingerAt(0);
                doctor.move(0, {std::clamp(out.x, window.x, window.right()),
                                std::clamp(out.y, window.y, window.bottom())});
                for (int step = 1; step <= 4; ++step) {
                    const Vec2 stopped = doctor.screen->position();
                    doctor.move(0, doctor.fingerAt(0) - way * 10);
                    const Vec2 moved = doctor.screen->position() - stopped;
                    const double back = -(moved.x * way.x + moved.y * way.y);
                    EXPECT_GE(back, 5 - 1e-6) << "step " << step;
                    EXPECT_LE(back, 10 + 1e-6) << "step " << step;
                    EXPECT_NEAR(moved.x * way.y - moved.y * way.x, 0, 1e-6) << "step " << step;
                }
                doctor.up(0);
            }
        }
    });
}

}  // namespace
}  // namespace game
