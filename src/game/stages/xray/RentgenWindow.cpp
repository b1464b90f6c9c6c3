/*
 * Runs the bone puzzle from one flash to the next. The constructor fades out the stage's music and
 * flashes white, and createWindow builds the picture under the white. Touches on a piece go
 * through follow to pickUp, drag and release; once the last piece is placed, check starts the
 * healing and, three seconds later, returntoScene, which flashes again and disposes the window.
 * The limb and the pieces are only referred to, so their data must outlive the window.
 */
#include "game/stages/xray/RentgenWindow.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/Setup.h"
#include "game/core/SoundManager.h"
#include "game/core/Time.h"
#include "game/core/util/Layout.h"
#include "game/stages/xray/RentgenSounds.h"

namespace game {

namespace {

constexpr std::string_view kMusic = "R_kauliuku_muzika";
constexpr double kScale = 0.55;
/// The share of its way to the finger that a piece goes with each move.
constexpr double kTrail = 0.2;

/// The part of the window that shows, in its own space and that of its content.
Rect onScreen() {
    const Rect screen = Game::screenSize();
    // Holds only while the window stands at origin(), where the table puts it.
    const Vec2 corner = screen.origin() - RentgenWindow::origin();
    return {corner.x, corner.y, screen.width, screen.height};
}

/// Adds a panel that covers the screen, however long that is.
Image& addPanel(Node& parent, std::string_view texture) {
    constexpr Rect kLeast{0, -50, 384, 612};
    Image& panel = parent.addImage(texture);
    // A screen that reaches past kLeast on some side widens the panel there; a smaller one leaves
    // it at kLeast.
    stretchOver(panel, kLeast.united(onScreen()));
    return panel;
}

}  // namespace

Vec2 RentgenWindow::origin() {
    return Game::center - Vec2{374, 518} / 2;
}

// all_ is added before whiteback_, so the white panel lies over whatever createWindow puts into
// all_ later.
RentgenWindow::RentgenWindow(const Limb& limb, std::span<const Piece> pieces, Grip grip)
    : limb_(limb),
      pieces_(pieces),
      grip_(grip),
      all_(add()),
      whiteback_(addPanel(*this, "whiteback")) {
    SoundManager::fadeVolume(RentgenSounds::kStageLoop, Setup::fonasSoundLevel, 0, 1);
    whiteback_.alpha = 0;
    flash_.add(whiteback_, 0.1).alpha(1).then([this] { createWindow(); });
    flash_.add(whiteback_, 0.1).delay(0.2).alpha(0).then([this] { whiteback_.visible = false; });
    flash_.play();
}

void RentgenWindow::createWindow() {
    SoundManager::playSound("R_nuotrauka");
    SoundManager::startLoop(kMusic);
    SoundManager::fadeVolume(kMusic, 0, 1, 2);

    addPanel(*all_, "blackback");
    swellings_ = {all_->addImage("bigblackhand1", limb_.swellings[0].hurt),
                  all_->addImage("bigblackhand2", limb_.swellings[1].hurt)};
    all_->addImage("bigblackhand", limb_.pose);
    for (const Piece& piece : pieces_) addPiece(piece);
}

void RentgenWindow::addPiece(const Piece& piece) {
    // The names count from 1 in the order of the pieces: the first gets "bn1", as bones_ is still
    // empty. Reordering a table of pieces gives them each other's pictures.
    const std::string texture = "bn" + std::to_string(bones_.size() + 1);
    auto& bone = all_->add<BrokenBone>(texture, piece.start, piece.end);
    bone.setScale(kScale);
    bone.onTouch(*this, [this, &bone](const Touch& touch) { follow(bone, touch); });
    bones_.emplace_back(bone);
}

void RentgenWindow::follow(BrokenBone& bone, const Touch& touch) {
    if (bone.isPlased()) return;  // a second finger may still be on it
    switch (touch.phase) {
        case Phase::Began: pickUp(bone, touch.in(*all_)); break;
        case Phase::Moved: drag(bone, touch.in(*all_)); break;
        case Phase::Ended: release(bone); break;
        case Phase::Stationary: break;
    }
}

void RentgenWindow::pickUp(BrokenBone& bone, Vec2 finger) {
    // A piece that lies partly off the screen comes onto it as it turns in the hand.
    if (grip_ == Grip::AboveFinger) {
        bone.takeUp(finger, placeInHand(bone, finger), {}, onScreen());
    } else {
        // Here the piece also remembers how far from its own position the finger took it.
        bone.takeUp(finger, finger, finger - bone.position(), onScreen());
    }
    SoundManager::playSound("Kauliuko_paemimas");
}

void RentgenWindow::drag(BrokenBone& bone, Vec2 finger) {
    // release clears the offset, so a move without a new grab does nothing.
    if (!bone.grabOffset) return;
    bone.stopTweens();
    bone.straighten();
    // However far the finger goes, the child keeps seeing the whole piece.
    bone.trail(finger, placeInHand(bone, finger), kTrail, onScreen());
}

Vec2 RentgenWindow::placeInHand(const BrokenBone& bone, Vec2 finger) const {
    // A piece 90 high hangs 60 above the finger with AboveFinger, and 30 above it, whatever its
    // height, with WhereTaken.
    return finger - Vec2{0, grip_ == Grip::AboveFinger ? bone.height() / 2 + 15 : 30};
}

void RentgenWindow::release(BrokenBone& bone) {
    bone.grabOffset.reset();
    if (!bone.isNearItsPlace()) return bone.slideBack();
    bone.place();
    // Asks every piece, this one included, so place has to come first.
    check();
    SoundManager::playSound("Kauliuko_istatymas");
}

void RentgenWindow::check() {
    // Pieces without a start pose are asked too, so they have to report themselves placed for the
    // puzzle to end.
    if (!std::ranges::all_of(bones_, [](const auto& bone) { return bone->isPlased(); })) return;
    heal();
    Time::delay(*this, 3, [this] { returntoScene(); });
}

void RentgenWindow::heal() {
    SoundManager::playSound("Rankos_atitinimas");
    for (std::size_t i = 0; i < swellings_.size(); ++i) {
        tween(*swellings_[i], 2).to(limb_.swellings[i].healed);
    }
}

void RentgenWindow::returntoScene() {
    SoundManager::fadeVolume(kMusic, 1, 0, 1);
    whiteback_.visible = true;
    // The same timeline ran the opening flash, whose steps, createWindow among them, must not run
    // again.
    flash_.clear();
    // The picture goes once the white is opaque, so that nobody sees it vanish.
    flash_.add(whiteback_, 0.2).alpha(1).then([this] { all_->dispose(); });
    flash_.add(whiteback_, 0.5).delay(0.2).alpha(0).then([this] { dispose(); });
    flash_.play();
    onReturn.dispatch();
}

}  // namespace game
