/*
 * Gets from the menus into a stage, runs its treatment and returns to the folder, all by touch.
 * `enter` and `treatUntil` are polling loops: they look at the screen, do one thing, wait a little
 * and look again, so they can start from any state. The gestures below them work from where the
 * finger is now, so a grab has to come before `aim`, `rub` or `layOn`.
 */
#include "play/Player.h"

#include "game/core/Preloader.h"
#include "game/core/Setup.h"
#include "game/table/ChildScene.h"
#include "game/table/FinalPopup.h"

namespace game {

namespace {
constexpr double kPatience = 400;
constexpr double kGlance = 0.25;
}  // namespace

bool Player::enter(std::string_view character, const Treatment& treatment) {
    title_ = std::string(treatment.id) + "-" + std::string(character);
    shown_.clear();
    for (const double start = now(); now() < start + 30 && !runtime().exited();) {
        if (inStage()) {
            show("start");
            return true;
        }
        wait(stepThroughMenus(character, treatment) ? 1 : kGlance);
    }
    return false;
}

bool Player::stepThroughMenus(std::string_view character, const Treatment& treatment) {
    const std::string& scene = Setup::currentScene();
    if (scene == "first") return tap("playbut");
    if (scene == "char") return tap("folder_" + std::string(character));
    if (!atFolder()) return false;
    const bool rightChild = static_cast<bool>(sight::picture(std::string(character) + "Foto"));
    return tap(rightChild ? treatment.folderPicture : "carbut");
}

bool Player::treatUntil(const Treatment& treatment, const std::function<bool()>& done) {
    // `done` is asked before each step, and the time limit only between steps, so a long step can
    // overrun it. The bag is tried only when the treatment has nothing to do.
    for (const double start = now(); !done();) {
        if (now() > start + kPatience || runtime().exited()) return false;
        if (!inStage() || !treatment.step(*this)) {
            if (openBag()) continue;
            waitUntil(done, kGlance);
        }
    }
    return true;
}

bool Player::openBag() {
    const Ref<Image> bag = sight::picture("lagaminas_front");
    if (!tap(bag.get())) return false;
    wait(0.5);
    // The bag may be gone after the wait, so it is tested again before its parent is read.
    if (bag && !bag->parent()->touchable) show("bag");
    return true;
}

bool Player::heal(const Treatment& treatment) {
    if (!treatUntil(treatment, [] { return static_cast<bool>(sight::one<FinalPopup>()); }))
        return false;
    // The result is ignored: the picture is taken after 2.5 seconds at the latest, whether or not
    // the stage has gone.
    waitUntil([this] { return !inStage(); }, 2.5);
    show("healed");
    return waitUntil([this] { return atFolder(); });
}

bool Player::inStage() const {
    return sight::one<ChildScene>() && !sight::one<Preloader>();
}

bool Player::atFolder() const {
    return Setup::currentScene() == "scene" && sight::picture("papke") && !sight::one<Preloader>();
}

bool Player::tap(Node* node) {
    const auto point = node ? sight::touchPoint(*node) : std::nullopt;
    if (point) tap(*point);
    return point.has_value();
}

bool Player::grab(Node* node, int finger) {
    const auto point = node ? sight::touchPoint(*node) : std::nullopt;
    if (point) down(finger, *point);
    return point.has_value();
}

bool Player::pickUp(DragItem* tool, int finger) {
    if (!grab(tool, finger)) return false;
    // `fingerFor` measures from finger to tip, so aiming before the tool has settled in the hand
    // would miss.
    wait(0.45);
    return true;
}

void Player::aim(const DragItem& tool, Vec2 target, int finger) {
    glide(finger, fingerFor(tool, target, finger), 0.3);
}

void Player::rub(const DragItem& tool, Vec2 target, int moves, int finger) {
    const Vec2 center = fingerFor(tool, target, finger);
    // The angle grows by one radian a move, so the finger hops about 1.4 units each time and stays
    // 1.5 from the center.
    for (int i = 0; i < moves; ++i) move(finger, center + Vec2::polar(1.5, i));
}

void Player::layOn(const Node& picture, const Node& guide, int finger) {
    // Twice, since a guide on the face moves as the child looks after the finger.
    for (const double seconds : {0.3, 0.2}) {
        glide(finger, fingerAt(finger) + sight::centerOf(guide) - sight::centerOf(picture),
              seconds);
    }
}

Vec2 Player::fingerFor(const DragItem& tool, Vec2 target, int finger) const {
    // Shifts the finger by what the tip is off. With the finger at (100, 200), the tip at (110,
    // 170) and the target at (50, 60), the finger goes to (40, 90).
    return fingerAt(finger) + target - fromStage(tool.tip());
}

bool Player::pull(Node* piece, const Node& along, double distance) {
    // Taken before the grab, so the direction holds even if the piece turns in the hand. Only the
    // angle is used, so the scale of `along` does not stretch the distance.
    const double angle = (along.toStage({1, 0}) - along.toStage()).angle();
    if (!grab(piece)) return false;
    glide(0, fingerAt(0) + Vec2::polar(distance, angle), 0.4);
    show("pulled");
    up(0);
    return true;
}

void Player::show(const std::string& moment) {
    if (!shown_.insert(moment).second) return;
    // Pads to two digits: the first moment gives 101 and so "01", the twelfth gives "12".
    const std::string number = std::to_string(100 + shown_.size()).substr(1);
    shot(title_ + "-" + number + "-" + moment);
}

}  // namespace game
