#include "play/Masher.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/core/Preloader.h"
#include "game/core/util/HitArea.h"
#include "game/patient/CursorMovement.h"
#include "game/table/ChildScene.h"
#include "game/table/Drugsbox.h"
#include "game/table/FinalPopup.h"
#include "game/table/Table.h"
#include "play/Treatments.h"

namespace game {

namespace {

struct Snatched {};

constexpr int kStagesPerRun = 3;
constexpr double kFingertip = 40;
constexpr std::string_view kBackgroundLoops[] = {"P_fonas", "R_kauliuku_muzika"};

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// Whether the tool shows well enough to be found and taken again: as much of it as a fingertip
/// covers at the least, and some point of it under a finger on the screen.
bool canBeTaken(DragItem& tool) {
    const Rect drawn = sight::drawnBounds(tool);
    const Vec2 shown = sight::shownOf(drawn);
    // All of a small tool, less a rounding.
    return shown.x >= std::min(drawn.width - 1, kFingertip) &&
           shown.y >= std::min(drawn.height - 1, kFingertip) && sight::touchPoint(tool);
}

/// Adds every tool in the node, hidden ones and those inside hidden parts too.
void findTools(Node& node, std::vector<Ref<DragItem>>& found) {
    if (auto* tool = dynamic_cast<DragItem*>(&node)) found.emplace_back(*tool);
    for (const auto& child : node.children()) findTools(*child, found);
}

const Treatment* treatmentOnScreen() {
    const auto stage = sight::one<ChildScene>();
    return stage ? *std::ranges::find(kTreatments, stage->stageId(), &Treatment::id) : nullptr;
}

}  // namespace

Masher::Masher(const Options& options) : Player(options), dice_(~options.seed) {}

std::optional<std::string> Masher::play() {
    try {
        wait(1);
        for (int i = 0; i < kStagesPerRun; ++i) {
            mash(dice_.next(0, 8));
            calmDown();
            playStage();
        }
        const auto missing = lines("missing");
        if (!missing.empty()) return "the asset " + missing.front() + " is missing";
        return std::nullopt;
    } catch (const std::runtime_error& fault) {
        return fault.what();
    }
}

void Masher::playStage() {
    require(enter(anyOf(kCharacters), *anyOf(kTreatments)), "no stage can be entered");
    for (int rounds = static_cast<int>(dice_.next(1, 14)); rounds > 0 && inStage(); --rounds) {
        makeProgress(*treatmentOnScreen(), static_cast<int>(dice_.next(1, 600)));
        mash(chance(0.7) ? dice_.next(0.1, 3) : dice_.next(3, 15));
        calmDown();
        if (chance(0.3)) checkAtRest();
    }

    checkAtRest();
    if (const Treatment* treatment = treatmentOnScreen()) {
        require(treatUntil(*treatment, [this] { return atFolder(); }),
                "the stage cannot be healed");
    }
    checkAtRest();
}

void Masher::turn() {
    Player::turn();
    if (framesLeft_) --*framesLeft_;
}

void Masher::makeProgress(const Treatment& treatment, int frames) {
    framesLeft_ = frames;
    try {
        treatUntil(treatment, [this] { return *framesLeft_ <= 0 || !inStage(); });
    } catch (const Snatched&) {
    }
    framesLeft_.reset();
}

void Masher::afterCommand() {
    if (framesLeft_ && *framesLeft_ <= 0) throw Snatched{};
}

void Masher::mash(double seconds) {
    const double hands = dice_.next(1, kFingers + 1);
    for (int id = 0; id < kFingers; ++id) goals_[id] = anyPoint();
    for (const double end = now() + seconds; now() < end && !runtime().exited();) {
        if (chance(inStage() ? 0.0002 : 0.004)) {
            back();
        } else if (chance(0.001)) {
            deactivate();
            wait(dice_.next(0, 2));
            activate();
        } else if (chance(0.03)) {
            wait(dice_.next(0, 0.4));
        } else {
            useFinger(static_cast<int>(dice_.next(0, std::floor(hands))));
        }
    }
}

void Masher::useFinger(int id) {
    if (!isDown(id)) return land(id);
    if (chance(0.06)) return up(id);

    const Vec2 way = goals_[id] - fingerAt(id);
    if (chance(way.length() < 3 ? 0.1 : 0.01)) goals_[id] = chooseGoal(id);
    move(id, fingerAt(id) + way * 0.4 + Vec2::polar(1, dice_.next(0, 2 * kPi)));
}

void Masher::land(int id) {
    std::optional<Vec2> point;
    if (const auto tools = sight::all<DragItem>(); !tools.empty() && chance(0.4)) {
        point = sight::touchPoint(*anyOf(tools));
    }
    const auto pictures = sight::all<Image>();
    for (int tries = chance(0.8) ? 4 : 0; tries > 0 && !point && !pictures.empty(); --tries) {
        point = sight::touchPoint(*anyOf(pictures));
    }
    if (!point) point = anyPoint();

    // Left to chance, the exit button would end most stages before they got anywhere.
    const auto exit = sight::picture("exit");
    if (exit && distance(*point, sight::centerOf(*exit)) < 30 && chance(0.95)) return wait(0.01);

    down(id, *point);
    goals_[id] = chooseGoal(id);
    if (chance(0.35)) up(id);
}

Vec2 Masher::chooseGoal(int id) {
    const auto table = sight::one<Table>();
    const auto targets = sight::all<HitArea>();
    if (!table || !table->dragItem || targets.empty() || chance(0.4)) return anyPoint();
    return fingerFor(*table->dragItem, sight::centerOf(*anyOf(targets)), id);
}

Vec2 Masher::anyPoint() {
    const Rect screen = Game::screenSize();
    return {dice_.next(screen.x, screen.right()), dice_.next(screen.y, screen.bottom())};
}

void Masher::calmDown() {
    for (int id = 0; id < kFingers; ++id) {
        if (isDown(id)) up(id);
    }
    for (int tries = 0; Node* overlay = sight::overlayAt(Game::center); ++tries) {
        require(tries < 200, "an overlay does not close");
        // Some tap on it will be the one that closes it.
        auto controls = sight::all<Image>();
        std::erase_if(controls,
                      [](const auto& image) { return !runtime().overlay().contains(*image); });
        tap(controls.empty() || chance(0.2) ? overlay : anyOf(controls).get());
    }
}

void Masher::checkAtRest() {
    wait(3);
    if (inStage()) {
        require(!sight::one<Table>()->bin.isLocked(), "the bin is stuck");
        require(!CursorMovement::paused(), "the child has stopped blinking");
        checkToolsInReach();
    }
    if (sight::one<Preloader>()) return;
    for (const std::string& loop : device().soundingLoops()) {
        const bool belongs =
            inStage() ? std::ranges::count(kBackgroundLoops, loop) > 0 : loop == "Doctor_muzikike";
        require(belongs || (inStage() && device().gainOf(loop) == 0),
                "the loop " + loop + " sounds on");
    }
}

void Masher::checkToolsInReach() {
    // The table of a healed child is on its way out.
    if (sight::one<FinalPopup>()) return;
    // What the bag brings out is not due while it still has something to bring. Any other tool
    // that is still to be used must be in sight, and enough of it in reach.
    const auto bag = sight::one<Drugsbox>();
    const bool bagWaits = bag && bag->onComplete.listenerCount() > 0;
    struct Stack {
        bool seen = false;
        bool inReach = false;
    };
    // A stack of napkins or a cup of sticks needs only the one on top in reach.
    std::map<std::string_view, Stack> stacks;
    std::vector<Ref<DragItem>> tools;
    findTools(runtime().stage(), tools);
    for (const auto& tool : tools) {
        if (!tool->onTable() || tool->used || tool->finished) continue;
        const bool seen = sight::isSeen(*tool);
        if (!seen && bagWaits) continue;
        Stack& stack = stacks[tool->type];
        stack.seen |= seen;
        stack.inReach |= seen && canBeTaken(*tool);
    }
    for (const auto& [type, stack] : stacks) {
        require(stack.inReach, "the tool " + std::string(type) + " is out of reach" +
                                   (stack.seen ? "" : ": it cannot be seen"));
    }
}

}  // namespace game
