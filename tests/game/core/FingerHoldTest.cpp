#include <gmock/gmock.h>

#include <memory>
#include <random>

#include "game/core/Game.h"
#include "game/core/Scene.h"
#include "game/core/util/Layout.h"
#include "game/stages/xray/BodyRentgenBlack.h"
#include "game/stages/xray/BrokenBone.h"
#include "game/stages/xray/RentgenDrag.h"
#include "game/table/ChildScene.h"
#include "game/table/Table.h"
#include "game/tray/TableItem.h"
#include "game/tray/Tablo.h"
#include "play/Treatments.h"

namespace game {
namespace {

/// The shapes of screen that the game fills, from 3:4 to 9:20.
constexpr platform::Screen kScreens[] = {{768, 1024}, {640, 960}, {720, 1600}};

/// A tool of the tray, held smaller than on a stage's table.
constexpr const char* kTrayTool = "Seawater";

/// Less than this is rounding.
constexpr double kRounding = 1e-6;
/// The least move that a test finger makes on purpose: the script says a sixteenth of a unit.
constexpr double kLeastMove = 0.03;
/// The share of the finger's way back that pays a hold back: a held thing is at its own place again
/// once the finger has come back three times as far as it was held back.
constexpr double kPayBack = 1.0 / 3;
/// The share of its way to where it is going that a bone piece goes with each move of the finger.
constexpr double kPieceTrail = 0.2;

constexpr double Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};
constexpr const char* kAxisNames[] = {"across", "down"};

Vec2 inSpace(const Node& space, Vec2 point) {
    return space.fromStage(GameRig::toStage(point));
}

/// Where the game has a pointer that the script puts at `point`: beyond the window, it holds what
/// it holds as a finger at the window's edge would.
Vec2 reported(Vec2 point) {
    const Rect window = Game::screenSize();
    return {std::clamp(point.x, window.x, window.right()),
            std::clamp(point.y, window.y, window.bottom())};
}

/// Something that a finger holds, with where the game is to put it: by the finger, where the finger
/// would have it, and as far as it shows as it must. Points are in the space of its parent.
struct Held {
    std::string name;
    std::string shot;  ///< the start of the names of its screenshots
    Ref<Node> node;
    bool trails = false;  ///< it goes a fifth of its way to where it is going with each move
    /// Puts finger 0 on it; false if it cannot be taken now.
    std::function<bool()> take;
    /// Called just before each move of the finger, and after it with whether the finger moved.
    std::function<void()> beforeMove = [] {};
    std::function<void(bool moved)> afterMove = [](bool) {};
    /// Where the finger at this point of the design area would have it.
    std::function<Vec2(Vec2 finger)> own;
    /// Where it is on its way to.
    std::function<Vec2()> aim;
    /// The place nearest to a wanted one at which it shows as it must.
    std::function<Vec2(Vec2 wanted)> keptAt;
    /// Whether all of it that must show does.
    std::function<testing::AssertionResult()> shows;
    /// Whether letting it go now would leave it somewhere else than where the finger has it.
    std::function<bool()> settlesIfLetGo = [] { return false; };
};

/// A loose piece of bone: the afro child's hang above the finger, the others' keep where the
/// finger took them, raised 30 once the finger moves.
Held piece(Player& player, BrokenBone& bone, std::size_t number, bool above) {
    struct Grip {
        Vec2 grab;
        double height = 0;
        double coming = 0;
        bool moved = false;
    };
    const auto grip = std::make_shared<Grip>();
    const Ref<BrokenBone> ref = bone;
    const auto space = [ref]() -> const Node& { return *ref->parent(); };
    Held held{.name = "piece " + std::to_string(number), .node = bone, .trails = true};
    held.take = [ref, grip, &player, space] {
        if (!ref || ref->isPlased()) return false;
        const auto point = sight::touchPoint(*ref);
        if (!point) return false;
        const Vec2 lying = ref->position();
        *grip = {.height = ref->height()};
        player.down(0, *point);
        grip->grab = inSpace(space(), player.fingerAt(0)) - lying;
        return true;
    };
    // The height that the game reads as the move comes, while a finger that stands still
    // reports no move.
    held.beforeMove = [ref, grip] { grip->coming = ref->height(); };
    held.afterMove = [grip](bool moved) {
        if (!moved) return;
        grip->height = grip->coming;
        grip->moved = true;
    };
    held.own = [grip, above, space](Vec2 finger) {
        const Vec2 at = inSpace(space(), finger);
        if (above) return at - Vec2{0, grip->height / 2 + 15};
        return at - grip->grab - Vec2{0, grip->moved ? 30.0 : 0.0};
    };
    held.aim = [ref] { return ref->aim(); };
    held.keptAt = [ref, space](Vec2 wanted) {
        return ref->keptWithin(visibleWindowIn(space()), wanted);
    };
    held.shows = [ref, space]() -> testing::AssertionResult {
        const Vec2 at = ref->position();
        if (distance(ref->keptWithin(visibleWindowIn(space()), at), at) > kRounding)
            return testing::AssertionFailure() << "it stands beyond its bound";
        // Turned as it lies in the hand, all that is drawn of it shows.
        if (std::abs(ref->rotation - *ref->endPos.rotation) > kRounding)
            return testing::AssertionSuccess();
        const Rect drawn = sight::drawnBounds(*ref);
        const Rect window = Game::screenSize().grown(1e-6);
        if (window.contains(drawn.origin()) &&
            window.contains(drawn.origin() + drawn.size() - Vec2{1e-6, 1e-6}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is drawn beyond the window";
    };
    held.settlesIfLetGo = [ref] { return ref->isNearItsPlace(); };
    return held;
}

/// A tool held where the finger took it once it was in sight, which must keep `parts` in sight.
Held tool(std::string name, const std::function<DragItem*()>& current, std::function<bool()> take,
          const std::function<std::vector<InSight>(const DragItem&)>& parts, Player& player) {
    const auto grip = std::make_shared<Vec2>();
    const auto space = [current]() -> const Node& { return *current()->parent(); };
    Held held{.name = std::move(name), .node = *current()};
    held.take = [take = std::move(take), current, grip, &player, space] {
        if (!take()) return false;
        *grip = inSpace(space(), player.fingerAt(0)) - current()->position();
        return true;
    };
    held.own = [grip, space](Vec2 finger) { return inSpace(space(), finger) - *grip; };
    held.aim = [current] { return current()->position(); };
    held.keptAt = [current, parts, space](Vec2 wanted) {
        return keptInSight(wanted, visibleWindowIn(space()), parts(*current()));
    };
    held.shows = [current, held]() -> testing::AssertionResult {
        const Vec2 at = current()->position();
        if (distance(held.keptAt(at), at) <= kRounding) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "less of it shows than must";
    };
    return held;
}

/// Where a thing and the finger stand between two moves.
struct Moment {
    Vec2 finger;  ///< in the thing's parent's space
    Vec2 own;
    Vec2 aim;
    Vec2 at;
};

/// Moves a finger that holds a thing along a path and checks, after every move, that the thing
/// goes where a held thing must.
class Walk {
public:
    Walk(Player& player, Held& held) : player_(player), held_(held) {}

    bool take() {
        if (!held_.take()) return false;
        for (auto& back : returns_) back = {};
        for (auto& out : setOuts_) out = {};
        for (auto& side : comingBack_) side = 0;
        inSight_ = false;
        const Moment now = moment();
        // A fresh pick-up, whatever the thing went through before: held back by the bound alone.
        const Vec2 kept = held_.keptAt(now.own);
        EXPECT_LT(distance(now.aim, kept), kRounding) << "taken up";
        return true;
    }

    void letGo() { player_.up(0); }

    void move(Vec2 to) {
        const Moment before = moment();
        const Vec2 from = reported(player_.fingerAt(0));
        held_.beforeMove();
        player_.move(0, to);
        // The script's points are exact, so a finger sent where it stands reports no move, and
        // neither does a pointer that moves beyond the window where it stays beside the same point
        // of the edge.
        moved_ = reported(player_.fingerAt(0)) != from;
        held_.afterMove(moved_);
        ++moves_;
        check(before, moment());
    }

    int moves() const { return moves_; }
    Moment now() const { return moment(); }

private:
    /// How a thing comes back to its own place after the bound has held it back on an axis.
    struct Return {
        bool on = false;
        double side = 0;    ///< from its own place towards where it is held
        double hold = 0;    ///< how far it stood from its own place
        double travel = 0;  ///< how far its own place has come back since
    };
    /// Where a trailing thing goes on an axis on which the finger turned back from the edge while
    /// the thing was still on its way there: it sets out from where it stood, towards a point that
    /// comes back two thirds as far as its own place, as a held thing does, until where the finger
    /// holds it catches up with that point; going out again, the finger gives the point up.
    struct SetOut {
        double side = 0;  ///< towards the open side; 0 while it goes where the finger holds it
        double point = 0;
    };

    Moment moment() const {
        const Node& space = *held_.node->parent();
        const Vec2 finger = reported(player_.fingerAt(0));
        return {inSpace(space, finger), held_.own(finger), held_.aim(), held_.node->position()};
    }

    /// Whether the bound holds `aim` on this axis, on one side or the other.
    bool atBound(Vec2 aim, double Vec2::*axis) const {
        for (const double way : {-1e5, 1e5}) {
            Vec2 far = aim;
            far.*axis += way;
            if (std::abs(held_.keptAt(far).*axis - aim.*axis) < kRounding) return true;
        }
        return false;
    }

    void check(const Moment& before, const Moment& now) {
        // A piece that lies partly off the screen comes onto it as it turns in the hand; from then
        // on, whatever the finger does, it stays in sight.
        const testing::AssertionResult shows = held_.shows();
        if (inSight_) {
            EXPECT_TRUE(shows) << "move " << moves_;
        }
        inSight_ = inSight_ || shows;
        // Where a trailing thing is going, on each axis.
        Vec2 going = now.aim;
        for (std::size_t i = 0; i < std::size(kAxes); ++i) {
            SCOPED_TRACE(testing::Message() << kAxisNames[i] << ", move " << moves_);
            checkAxis(kAxes[i], returns_[i], before, now);
            if (held_.trails) going.*kAxes[i] = setOut(kAxes[i], setOuts_[i], before, now);
        }
        if (held_.trails) {
            going = held_.keptAt(going);
            for (std::size_t i = 0; i < std::size(kAxes); ++i) {
                SetOut& out = setOuts_[i];
                double Vec2::*const axis = kAxes[i];
                out.point = going.*axis;
                // Where the finger holds it has caught up with the point.
                if (out.side != 0 && (now.aim.*axis - out.point) * out.side >= 0) {
                    out.side = 0;
                    going.*axis = now.aim.*axis;
                }
            }
            for (std::size_t i = 0; i < std::size(kAxes); ++i) {
                SCOPED_TRACE(testing::Message() << kAxisNames[i] << ", move " << moves_);
                checkTrail(kAxes[i], comingBack_[i], going, before, now);
            }
        }
    }

    /// Where a trailing thing is going on this axis after the move.
    double setOut(double Vec2::*axis, SetOut& out, const Moment& before, const Moment& now) const {
        const double held = before.aim.*axis - before.own.*axis;
        const double fingerWay = now.finger.*axis - before.finger.*axis;
        if (fingerWay * out.side < -kLeastMove / 2) out.side = 0;
        if (out.side == 0) {
            const double side = held > 0 ? 1 : -1;
            const bool turnedBack = std::abs(held) > kRounding && fingerWay * side > kLeastMove / 2;
            // Still on its way to the edge, that is: it stands on the open side of where the
            // finger holds it.
            if (!turnedBack || (before.at.*axis - before.aim.*axis) * side <= kRounding)
                return now.aim.*axis;
            out = {side, before.at.*axis};
        }
        const double ownWay = std::max(0.0, (now.own.*axis - before.own.*axis) * out.side);
        out.point += out.side * ownWay * (1 - kPayBack);
        return out.point;
    }

    /// Checks a trailing thing's move on this axis against where it is going (`going`, as far as
    /// it shows).
    void checkTrail(double Vec2::*axis, double& comingBack, Vec2 going, const Moment& before,
                    const Moment& now) {
        // With each reported move, a fifth of its way there, as far as it shows.
        if (moved_) {
            const Vec2 fifth = held_.keptAt(before.at + (going - before.at) * kPieceTrail);
            EXPECT_NEAR(now.at.*axis, fifth.*axis, kRounding)
                << "it does not go a fifth of its way to " << going.*axis << " from "
                << before.at.*axis;
        }
        // It never passes the point it goes to.
        const double side = (going.*axis - before.at.*axis) > 0 ? 1 : -1;
        EXPECT_LE((now.at.*axis - going.*axis) * side, kRounding)
            << "it goes past the point it goes to, " << going.*axis;

        // From the moment the finger turns back from the edge until it goes out again, the thing
        // never goes towards the edge, however little is left of its hold.
        const double held = before.aim.*axis - before.own.*axis;
        const double fingerWay = now.finger.*axis - before.finger.*axis;
        if (fingerWay * comingBack < -kLeastMove / 2) comingBack = 0;
        if (comingBack == 0 && std::abs(held) > kRounding && fingerWay * held > kLeastMove / 2) {
            comingBack = held > 0 ? 1 : -1;
        }
        if (comingBack != 0) {
            EXPECT_GE((now.at.*axis - before.at.*axis) * comingBack, -kRounding)
                << "it goes towards the edge while the finger comes back";
        }
    }

    void checkAxis(double Vec2::*axis, Return& back, const Moment& before, const Moment& now) {
        const double held = before.aim.*axis - before.own.*axis;
        const double side = held > 0 ? 1 : -1;
        const double fingerWay = (now.finger.*axis - before.finger.*axis) * side;
        const double ownWay = (now.own.*axis - before.own.*axis) * side;
        const bool heldBack = std::abs(held) > kRounding;
        const bool turnedBack = heldBack && fingerWay > kLeastMove / 2 && ownWay > 0;

        // Only the bound makes a hold: it grows only where the bound holds the thing back, and
        // shrinks only as the finger comes back, never while it stands, goes on outwards or slides
        // along the edge. From the first move after a pick-up, too.
        const double stillHeld = std::abs(now.aim.*axis - now.own.*axis);
        if (!atBound(now.aim, axis)) {
            EXPECT_LE(stillHeld, std::abs(held) + kRounding)
                << "the hold grows, the finger going " << fingerWay;
            if (fingerWay <= kRounding) {
                EXPECT_GE(stillHeld, std::abs(held) - kRounding)
                    << "the hold is paid back, the finger going " << fingerWay;
            }
        }

        if (turnedBack && !atBound(now.aim, axis)) {
            // A third of the way that its own place comes back pays the hold back, no more and
            // no less.
            EXPECT_NEAR(stillHeld, std::max(0.0, std::abs(held) - ownWay * kPayBack), kRounding)
                << "the hold is not paid back by a third of " << ownWay;
        }
        if (turnedBack) {
            // It follows at once, at least half as far as the finger and never against it.
            // As far as the other edge lets it, that is.
            const double aimWay = (now.aim.*axis - before.aim.*axis) * side;
            Vec2 farIn = before.aim;
            farIn.*axis += side * 1e5;
            const double room = (held_.keptAt(farIn).*axis - before.aim.*axis) * side;
            EXPECT_GE(aimWay, std::min(ownWay / 2, room) - kRounding)
                << "the finger came back " << fingerWay;
            if (held_.trails) {
                EXPECT_GE((now.at.*axis - before.at.*axis) * side, -kRounding)
                    << "it goes on towards the edge";
            }
            if (!back.on) back = {true, side, std::abs(held), 0};
        } else if (heldBack && held_.trails && fingerWay < kLeastMove / 2 && ownWay <= 0) {
            // Going on outwards or along the edge, a piece on its way there does not stop short.
            Vec2 farOut = before.aim;
            farOut.*axis -= side * 1e5;
            const double edge = held_.keptAt(farOut).*axis;
            if (std::abs(before.aim.*axis - edge) < kRounding) {
                EXPECT_NEAR(now.aim.*axis, edge, kRounding) << "sent short of the edge";
                // A piece moves with each move of the finger, and a finger that stands still
                // reports none.
                if (moved_) {
                    EXPECT_LE(std::abs(now.aim.*axis - now.at.*axis),
                              0.8 * std::abs(before.aim.*axis - before.at.*axis) + kRounding)
                        << "it stops on its way to the edge";
                }
            }
        }

        if (!back.on) return;
        if ((now.finger.*axis - before.finger.*axis) * back.side < -kLeastMove / 2) {
            back.on = false;  // the finger has gone out again
            return;
        }
        if (stillHeld > back.hold + kRounding) {
            back.hold = stillHeld;  // held back again on the way, by a tool that grows, say
            back.travel = 0;
        }
        back.travel += std::max(0.0, (now.own.*axis - before.own.*axis) * back.side);
        if (back.travel < back.hold / kPayBack) return;
        // Back at its own place, where there is room for it there.
        const double room = held_.keptAt(now.own).*axis;
        if (std::abs(room - now.own.*axis) > kRounding) return;
        EXPECT_NEAR(now.aim.*axis, now.own.*axis, kRounding)
            << "not back at its own place after " << back.travel << " for a hold of " << back.hold;
        back.on = false;
    }

    Player& player_;
    Held& held_;
    Return returns_[2];
    SetOut setOuts_[2];
    /// On each axis, the side towards which the finger has come back from the edge since it
    /// turned, until it goes out again; 0 where it has not.
    double comingBack_[2] = {};
    bool inSight_ = false;  ///< since it was taken
    bool moved_ = false;    ///< whether the finger's last move was reported
    int moves_ = 0;
};

/// A random path for one finger: quick pulls past each edge and corner, slides along an edge with
/// the other coordinate held exactly, small wobbles, turns back, pauses, letting go and taking
/// again.
class RandomPath {
public:
    RandomPath(Player& player, Walk& walk, Held& held, unsigned seed)
        : player_(player), walk_(walk), held_(held), random_(seed) {}

    void run(int moves) {
        while (walk_.moves() < moves && held_.node) {
            switch (pick({25, 20, 15, 25, 7, 8})) {
                case 0: pull(); break;
                case 1: slide(); break;
                case 2: wobble(); break;
                case 3: turnBack(); break;
                case 4: player_.wait(between(0.05, 0.5)); break;
                case 5: retake(); break;
            }
        }
    }

private:
    std::size_t pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<std::size_t>(weights)(random_);
    }
    double between(double least, double most) {
        return std::uniform_real_distribution<double>(least, most)(random_);
    }
    int count(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    Vec2 finger() const { return player_.fingerAt(0); }

    /// Quickly past an edge or a corner, a little or a long way.
    void pull() {
        const Rect window = Game::screenSize();
        const double beyond = std::array{between(2, 60), between(60, 200),
                                         window.width + window.height}[pick({70, 20, 10})];
        const int way = count(0, 7);
        const Vec2 directions[] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                   {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        const Vec2 direction = directions[way];
        Vec2 to = finger();
        if (direction.x != 0)
            to.x = (direction.x > 0 ? window.right() : window.x) + direction.x * beyond;
        if (direction.y != 0)
            to.y = (direction.y > 0 ? window.bottom() : window.y) + direction.y * beyond;
        glide(to, count(1, 8));
    }

    /// Along the nearest edge, with the coordinate across it held exactly.
    void slide() {
        const Rect window = Game::screenSize();
        const Vec2 at = finger();
        const double gaps[] = {std::abs(at.x - window.x), std::abs(at.x - window.right()),
                               std::abs(at.y - window.y), std::abs(at.y - window.bottom())};
        const auto nearest = std::ranges::min_element(gaps) - std::begin(gaps);
        double Vec2::*along = nearest < 2 ? &Vec2::y : &Vec2::x;
        const bool probe = pick({70, 30}) == 1;
        const int moves = count(3, 15);
        for (int i = 0; i < moves; ++i) {
            Vec2 to = finger();
            to.*along += probe ? (i % 2 == 0 ? 2 : -2) : between(-30, 30);
            walk_.move(to);
        }
    }

    void wobble() {
        const int moves = count(3, 12);
        for (int i = 0; i < moves; ++i) {
            const double size = between(0.01, 2) * (pick({1, 1}) == 0 ? 1 : -1);
            Vec2 to = finger();
            switch (pick({2, 2, 1})) {
                case 0: to.x += size; break;
                case 1: to.y += size; break;
                default: to += Vec2{size, -size}; break;
            }
            walk_.move(to);
        }
    }

    /// Back into the window, in steps of one to fifteen units.
    void turnBack() {
        const Rect inside = Game::screenSize().grown(-20);
        const Vec2 goal{between(inside.x, inside.right()), between(inside.y, inside.bottom())};
        const int moves = count(3, 25);
        for (int i = 0; i < moves && distance(finger(), goal) > 1; ++i) {
            const double step = std::min(between(1, 15), distance(finger(), goal));
            walk_.move(finger() + (goal - finger()) / distance(finger(), goal) * step);
        }
    }

    void retake() {
        if (held_.settlesIfLetGo()) return;
        walk_.letGo();
        player_.wait(std::array{0.0, between(0.02, 0.3)}[pick({1, 1})]);
        if (!walk_.take()) held_.node = nullptr;
    }

    void glide(Vec2 to, int moves) {
        const Vec2 from = finger();
        for (int i = 1; i <= moves; ++i) walk_.move(from + (to - from) * (i / double(moves)));
    }

    Player& player_;
    Walk& walk_;
    Held& held_;
    std::mt19937 random_;
};

/// A point at which a finger takes the x-ray screen without opening the bone window.
std::optional<Vec2> awayFromTheFracture(RentgenDrag& screen) {
    const BodyRentgenBlack& view = *sight::one<BodyRentgenBlack>();
    const Rect drawn = sight::drawnBounds(*sight::picture("rentgenttv"));
    const Rect window = Game::screenSize().grown(-1);
    for (double y = drawn.center().y; y < drawn.bottom(); y += 4) {
        for (double x = drawn.x; x < drawn.right(); x += 4) {
            const Vec2 point{x, y};
            const Node* hit = runtime().stage().hitTest(GameRig::toStage(point));
            if (window.contains(point) && hit && screen.contains(*hit) &&
                !view.hitpoint.hit(view.fromStage(GameRig::toStage(point)))) {
                return point;
            }
        }
    }
    return std::nullopt;
}

/// A player in a stage on a screen, with a name for the trace and the screenshots.
struct Visit {
    std::string character;
    platform::Screen screen;
    std::string name() const {
        return character + "-" + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    }
};

std::vector<Visit> everyVisit() {
    std::vector<Visit> visits;
    for (const platform::Screen screen : kScreens) {
        for (const std::string_view character : kCharacters) {
            visits.push_back({std::string(character), screen});
        }
    }
    return visits;
}

/// One way for a finger to go with what it holds, from where it has taken it.
struct Path {
    const char* name;
    std::function<void(Player&, Walk&, Held&, unsigned seed)> go;
};

/// Straight along `way`, so many moves of so many units.
void carry(Walk& walk, Player& player, Vec2 way, int moves, double step) {
    for (int i = 0; i < moves; ++i) walk.move(player.fingerAt(0) + way * step);
}

/// Quickly to `beyond` past the edge of the window that lies along `way`.
void pullPast(Walk& walk, Player& player, Vec2 way, double beyond) {
    const Rect window = Game::screenSize();
    Vec2 to = player.fingerAt(0);
    if (way.x != 0) to.x = (way.x > 0 ? window.right() : window.x) + way.x * beyond;
    if (way.y != 0) to.y = (way.y > 0 ? window.bottom() : window.y) + way.y * beyond;
    const Vec2 from = player.fingerAt(0);
    for (int i = 1; i <= 3; ++i) walk.move(from + (to - from) * (i / 3.0));
}

/// In moves of at most five units to `inside` from the edge of the window that lies along `way`,
/// the other coordinate held; beyond it where `inside` is less than 0.
void toTheEdge(Walk& walk, Player& player, Vec2 way, double inside) {
    const Rect window = Game::screenSize();
    const Vec2 from = player.fingerAt(0);
    Vec2 to = from;
    if (way.x != 0) to.x = (way.x > 0 ? window.right() : window.x) - way.x * inside;
    if (way.y != 0) to.y = (way.y > 0 ? window.bottom() : window.y) - way.y * inside;
    const int moves = std::max(1, static_cast<int>(std::ceil(distance(from, to) / 5)));
    for (int i = 1; i <= moves; ++i) walk.move(from + (to - from) * (i / double(moves)));
}

/// Out along `way` by `size` and back again, `moves` moves in all, or across the edge from `size`
/// inside it to `size` beyond it and back where `across`; how much further than at the start the
/// point that the thing goes to has stood meanwhile from its own place.
double tremble(Walk& walk, Player& player, Vec2 way, double size, int moves, bool across = false) {
    const Vec2 rest = player.fingerAt(0);
    const auto hold = [&walk] { return distance(walk.now().aim, walk.now().own); };
    const double start = hold();
    double most = start;
    for (int i = 0; i < moves; ++i) {
        walk.move(i % 2 == 0 ? rest + way * size : across ? rest - way * size : rest);
        most = std::max(most, hold());
    }
    if (across) walk.move(rest);
    return most - start;
}

constexpr std::pair<Vec2, const char*> kWays[] = {
    {{1, 0}, "right"}, {{0, 1}, "down"}, {{-1, 0}, "left"}, {{0, -1}, "up"}};

/// Carries a piece so far from its place that it stays loose when it is let go.
void awayFromItsPlace(Walk& walk, Player& player, Held& held) {
    for (const auto& [way, name] : kWays) {
        for (int step = 0; step < 10 && held.settlesIfLetGo(); ++step) {
            walk.move(reported(player.fingerAt(0)) + way * 20);
        }
    }
}

/// Random paths from several seeds, and five drawn by hand: a thing taken again at once after a
/// pull past an edge is taken afresh; one taken where the edge holds it back (the afro child's
/// top pieces) follows at once as it is carried down; one turned back at each edge the moment a
/// quick pull ends, still on its way there (a tool of the tray at its own scale among them), comes
/// back to the finger, and so does one pulled far beyond the window, as from its edge; and a finger
/// that trembles at an edge leaves the thing where it was.
const Path kPaths[] = {
    {"taken again after a pull",
     [](Player& player, Walk& walk, Held& held, unsigned) {
         pullPast(walk, player, {1, 0}, 40);
         awayFromItsPlace(walk, player, held);
         walk.letGo();
         ASSERT_TRUE(walk.take());
         carry(walk, player, {-1, 0}, 12, 5);
     }},
    {"carried down",
     [](Player& player, Walk& walk, Held&, unsigned) {
         carry(walk, player, {0, 1}, 56, 5);
     }},
    {"brought back from each edge",
     [](Player& player, Walk& walk, Held& held, unsigned) {
         for (const auto& [way, name] : kWays) {
             // Turned back the moment a quick pull ends, with a piece still on its way there.
             pullPast(walk, player, way, 40);
             carry(walk, player, -way, 3, 5);
             player.shot(held.shot + "-turned-back-at-once-from-" + name);
             carry(walk, player, -way, 37, 5);
             player.shot(held.shot + "-back-from-" + name);
             carry(walk, player, way, 10, 5);
         }
     }},
    {"pulled far beyond the window and back",
     [](Player& player, Walk& walk, Held& held, unsigned) {
         for (const auto& [way, name] : kWays) {
             pullPast(walk, player, way, 300);
             carry(walk, player, {way.y, way.x}, 6, 10);  // along it, out there
             pullPast(walk, player, way, 0);
             carry(walk, player, -way, 40, 5);
             player.shot(held.shot + "-back-from-beyond-" + name);
         }
     }},
    {"trembling at each edge",
     [](Player& player, Walk& walk, Held& held, unsigned) {
         for (const auto& [way, name] : kWays) {
             SCOPED_TRACE(name);
             // On the edge, and across it, from inside to beyond and back. Where that edge holds
             // the thing back, the point that it goes to across the edge is back where it stood,
             // and once it has caught up with that point (the finger sliding along the edge), so
             // is the thing.
             toTheEdge(walk, player, way, 0);
             double Vec2::*const across = way.x != 0 ? &Vec2::x : &Vec2::y;
             const Vec2 along{way.y, way.x};
             const auto catchUp = [&] {
                 for (int i = 0; i < 40; ++i)
                     walk.move(player.fingerAt(0) + along * (i % 2 ? -1 : 1));
             };
             catchUp();
             const Moment stood = walk.now();
             Vec2 farOut = stood.aim;
             farOut.*across += (way.x + way.y) * 1e5;
             const bool heldThere =
                 std::abs(held.keptAt(farOut).*across - stood.aim.*across) < kRounding;
             for (const double size : {1.0, 3.0}) tremble(walk, player, way, size, 40, true);
             catchUp();
             const Moment after = walk.now();
             if (heldThere) {
                 EXPECT_NEAR(after.aim.*across, stood.aim.*across, kRounding)
                     << "where it is to go";
                 // Forty moves along the edge take a piece all but 0.8^40 of its way.
                 EXPECT_NEAR(after.at.*across, stood.at.*across, 0.01) << "where it is";
             }
             player.shot(held.shot + "-trembling-at-" + name);
             // Just inside the edge, where the edge still holds the thing back, it may come closer
             // to the finger's grip, but it goes no further from it than the tremble.
             toTheEdge(walk, player, way, 3);
             for (const double size : {1.0, 2.0, 5.0}) {
                 EXPECT_LE(tremble(walk, player, way, size, 40), size + kRounding)
                     << "trembling by " << size << " inside the edge";
             }
             carry(walk, player, -way, 20, 5);
         }
     }},
    {"random 1",
     [](Player& player, Walk& walk, Held& held, unsigned seed) {
         RandomPath(player, walk, held, seed).run(walk.moves() + 300);
     }},
    {"random 2",
     [](Player& player, Walk& walk, Held& held, unsigned seed) {
         RandomPath(player, walk, held, seed).run(walk.moves() + 300);
     }},
    {"random 3",
     [](Player& player, Walk& walk, Held& held, unsigned seed) {
         RandomPath(player, walk, held, seed).run(walk.moves() + 300);
     }},
};

/// A name for a file.
std::string slug(std::string name) {
    std::ranges::replace(name, ' ', '-');
    return name;
}

/// Takes the thing and goes every path with it, letting go after each where it does not settle.
void goEveryPath(Player& player, Held& held, const std::string& visit, unsigned& seed) {
    SCOPED_TRACE(held.name);
    held.shot = "held-" + visit + "-" + slug(held.name);
    for (const Path& path : kPaths) {
        SCOPED_TRACE(path.name);
        Walk walk(player, held);
        if (!held.node || !walk.take()) {
            ADD_FAILURE() << "it cannot be taken";
            return;
        }
        path.go(player, walk, held, ++seed);
        player.shot(held.shot + "-" + slug(path.name));
        awayFromItsPlace(walk, player, held);
        walk.letGo();
        player.wait(0.5);
    }
}

/// Each loose piece of the bone window, the x-ray screen and a tool of the tray, on every screen
/// for every child, each along every path.
TEST(FingerHold, EveryHeldThingFollowsTheFingerOutOfEveryEdgeAndComesBackToItsGrip) {
    unsigned seed = 0;
    for (const Visit& visit : everyVisit()) {
        SCOPED_TRACE(visit.name());
        // The screen at rest, and taken in the first frame in which a finger can reach it as it
        // drops in, while its bound still brings it down into sight.
        for (const bool dropping : {false, true}) {
            Player player({.screen = visit.screen});
            ASSERT_TRUE(player.enter(visit.character, kRentgen));
            if (dropping) {
                player.back();
                ASSERT_TRUE(player.waitUntil([&player] { return player.atFolder(); }));
                player.wait(1);
                ASSERT_TRUE(player.tap(kRentgen.folderPicture));
                ASSERT_TRUE(player.waitUntil([] {
                    const auto screen = sight::one<RentgenDrag>();
                    return screen && awayFromTheFracture(*screen);
                }));
            } else {
                player.wait(2.5);
            }
            const Ref<RentgenDrag> screen = sight::one<RentgenDrag>();
            Held held = tool(
                dropping ? "xray-screen-in-its-drop" : "xray-screen",
                [screen]() -> DragItem* { return screen.get(); },
                [&player, screen] {
                    const auto point = awayFromTheFracture(*screen);
                    if (!point) return false;
                    player.down(0, *point);
                    return screen->inHand();
                },
                [](const DragItem& tool) { return tool.mustShow(); }, player);
            goEveryPath(player, held, visit.name(), seed);
        }
        {
            Player player({.screen = visit.screen});
            ASSERT_TRUE(player.enter(visit.character, kSplinters));
            sight::one<Table>()->visible = false;
            const Ref<Tablo> tray =
                Scene::childScene->add<Tablo>(std::vector<std::string>{kTrayTool});
            tray->y = Game::screenSize().bottom() - 112;
            const auto nothing = [](DragItem&) {};
            tray->init(nothing, nothing, nothing);
            player.wait(2);
            const Ref<TableItem> item = tray->puodeliai().at(2);
            Held held = tool(
                kTrayTool, [item]() -> DragItem* { return item->dragItem.get(); },
                [&player, tray, item] {
                    player.wait(0.5);  // until the item is back on the shelf
                    if (!player.grab(item.get())) return false;
                    player.move(0, player.fingerAt(0) - Vec2{0, 30});
                    return tray->dragItem.is(*item->dragItem);
                },
                [](const DragItem& tool) {
                    std::vector<InSight> parts = tool.mustShow();
                    if (parts.empty()) parts.push_back(tool.mostOf(tool));
                    return parts;
                },
                player);
            goEveryPath(player, held, visit.name(), seed);
        }
        {
            Player player({.screen = visit.screen});
            ASSERT_TRUE(player.enter(visit.character, kRentgen));
            ASSERT_TRUE(
                player.treatUntil(kRentgen, [] { return !sight::all<BrokenBone>().empty(); }));
            player.wait(0.5);
            const auto bones = sight::all<BrokenBone>();
            ASSERT_FALSE(bones.empty());
            for (std::size_t i = 0; i < bones.size(); ++i) {
                if (bones[i]->isPlased()) continue;
                Held held = piece(player, *bones[i], i + 1, visit.character == "afro");
                goEveryPath(player, held, visit.name(), seed);
            }
        }
    }
}

}  // namespace
}  // namespace game
