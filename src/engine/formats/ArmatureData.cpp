/*
 * Works out how an armature's bones stand at a moment of an animation. `sample` starts from the
 * rest poses, then lets each channel replace the one property it drives; `valueOf` finds the keys
 * around the moment and `along` bends the way between them.
 */
#include "engine/formats/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = ArmatureData::Curve;

// Maps 0 to 1 onto the share of the way covered. `Back` passes its goal and returns: at 0.5 it
// gives 1 + 0.25 * 0.35, about 1.09. `Step` gives 0, so the old value holds until the next key's
// time.
float along(Curve curve, float t) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kOvershoot = 1.7f;
    switch (curve) {
        case Curve::Linear: return t;
        case Curve::In: return 1 - std::cos(t * kPi / 2);
        case Curve::Out: return std::sin(t * kPi / 2);
        case Curve::InOut: return (1 - std::cos(t * kPi)) / 2;
        case Curve::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        case Curve::Step: break;
    }
    return 0;
}

float valueOf(const ArmatureData::Channel& channel, float at, float rest) {
    // The first key strictly later than `at`, so the divisor below is above zero and, of two keys
    // at one time, the later wins. Linear keys of 10 at 0.25 and 30 at 0.75 give 20 at 0.5.
    const auto next = std::ranges::upper_bound(channel.keys, at, {}, &ArmatureData::Key::at);
    if (next == channel.keys.end()) return channel.keys.back().value;
    // Before the first key, the value travels from rest, as if a key stood at 0.
    const auto last = next == channel.keys.begin() ? ArmatureData::Key{0, rest} : *(next - 1);
    return std::lerp(last.value, next->value,
                     along(next->curve, (at - last.at) / (next->at - last.at)));
}

}  // namespace

const ArmatureData::Animation* ArmatureData::animation(std::string_view animationName) const {
    const auto found = std::ranges::find(animations, animationName, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

void ArmatureData::sample(const Animation* animation, float at, std::vector<Pose>& poses) const {
    poses.resize(bones.size());
    std::ranges::transform(bones, poses.begin(), &Bone::rest);
    if (!animation) return;
    for (const Channel& channel : animation->channels) {
        float& value = poses[channel.bone][channel.property];
        // `value` still holds the rest value here, which `valueOf` needs. The bone index is not
        // checked; `decodePack` has done that for packs it reads.
        value = valueOf(channel, at, value);
    }
}

}  // namespace engine
