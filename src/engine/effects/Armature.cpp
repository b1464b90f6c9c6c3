/*
 * Loads skeletal figures and plays their animations on trees of nodes. The factory turns a packed
 * file into shared figures, each with its data and the textures of its skins. An armature holds on
 * to one figure, builds a joint and a picture for every bone, and on each tick of the skeleton
 * clock samples the animation and copies the result into those nodes. Bones, joints and poses
 * share one index throughout.
 */
#include "engine/effects/Armature.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/assets/Atlas.h"
#include "engine/display/Image.h"

namespace engine {

namespace {

using Data = ArmatureData;

constexpr double kShortestLoop = 0.001;
/// A loop that ends this close after a frame ends in it, so that rounding never costs a frame.
constexpr double kRounding = 1e-5;

}  // namespace

std::optional<std::string> ArmatureFactory::parse(std::string bytes) {
    try {
        AtlasBuilder builder(runtime().platform(), decodePack(bytes));
        const Atlas atlas = builder.finish();
        // Cleared only once the new pack is decoded and its atlas built, so errors in those steps
        // leave the old figures in place. Armatures already made keep theirs through the shared
        // pointer.
        figures_.clear();
        for (const Data& data : builder.pack().armatures) {
            Figure figure{data};
            // Kept in the order of `data.skins`, since a pose uses one index for both lists.
            for (const auto& skin : data.skins) figure.skins.push_back(atlas.find(skin.picture));
            figures_.push_back(std::make_shared<Figure>(std::move(figure)));
        }
    } catch (const FormatError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::shared_ptr<const ArmatureFactory::Figure> ArmatureFactory::find(std::string_view name) const {
    for (const auto& figure : figures_) {
        if (figure->data.name == name) return figure;
    }
    runtime().shell().reportMissing(name);
    return std::make_shared<Figure>(Figure{{.name = std::string(name)}});
}

Armature::Armature(const ArmatureFactory& factory, std::string_view name)
    : figure_(factory.find(name)) {
    // The bones must exist before the first pose, which walks them.
    buildBones();
    pose(0);
    runtime().skeletonClock.listen(*this, [this](double seconds) { advance(seconds); });
}

void Armature::play(std::string_view animation, Timing timing) {
    animation_ = figure_->data.animation(animation);
    if (!animation_) return runtime().shell().reportMissing(name() + "/" + std::string(animation));
    // The lower limit keeps `pose` from dividing by zero and the loop in `advance` from never
    // running out.
    loopSeconds_ = std::max(timing.loopSeconds.value_or(animation_->length), kShortestLoop);
    loopsLeft_ = timing.loops.value_or(animation_->loops);
    if (loopsLeft_ <= 0) loopsLeft_ = kForever;
    elapsed_ = 0;
    pose(0);
}

void Armature::buildBones() {
    const auto& bones = figure_->data.bones;
    for (const Data::Bone& bone : bones) {
        // A parent must come before its children in the data, because its joint is looked up while
        // the list is still growing.
        Node& joint = (bone.parent == Data::kNone ? *this : *bones_[bone.parent].joint).add();
        bones_.push_back({&joint, &joint.add<Image>()});
    }
    // In each joint: the bones that lie behind, its own picture, then the other bones.
    for (const Bone& bone : bones_) bone.picture->toFront();
    // With A behind and B not, a joint now holds A, B, picture; moving B to the front gives A,
    // picture, B.
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i].behind) bones_[i].joint->toFront();
    }
}

void Armature::advance(double seconds) {
    // A listener may stop the armature, dispose it or play something else.
    const auto playing = [this] { return animation_ && !disposed(); };
    // One long tick may finish several loops: 1.2 seconds of a 0.5 second loop ends two and leaves
    // 0.2, posed at 0.4. The test runs again after each listener.
    for (elapsed_ += seconds; playing() && elapsed_ >= loopSeconds_ - kRounding;) {
        elapsed_ -= loopSeconds_;
        if (--loopsLeft_ > 0) {
            looped.dispatch();
        } else {
            pose(1);
            // Stopped before the signal goes out, so that an animation started by a listener is
            // not stopped right away.
            stop();
            completed.dispatch();
        }
    }
    // The rounding allowance can leave the elapsed time a little below zero.
    if (playing()) pose(std::max(0.0, elapsed_ / loopSeconds_));
}

void Armature::pose(double at) {
    figure_->data.sample(animation_, static_cast<float>(at), poses_);
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Data::Pose& pose = poses_[i];
        const auto [joint, picture] = bones_[i];
        joint->setPosition({pose[Data::X], pose[Data::Y]});
        joint->rotation = pose[Data::Rotation];
        joint->scaleX = pose[Data::ScaleX];
        joint->scaleY = pose[Data::ScaleY];
        joint->alpha = pose[Data::Alpha];

        const int skin = static_cast<int>(pose[Data::Skin]);
        picture->setTexture(skin == Data::kNone ? nullptr : figure_->skins[skin]);
        // Without a skin there is no pivot to look up, and the index must not reach the list.
        if (skin == Data::kNone) continue;
        picture->pivotX = figure_->data.skins[skin].pivotX;
        picture->pivotY = figure_->data.skins[skin].pivotY;
    }
}

}  // namespace engine
