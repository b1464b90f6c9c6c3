#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The bones and animations of one kind of armature, as the bake writes and the game reads them.
struct ArmatureData {
    static constexpr int kNone = -1;

    enum Property : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Alpha, Skin, kPropertyCount };
    enum class Curve : std::uint8_t { Linear, In, Out, InOut, Back, Step };

    /// A bone's place in its parent, by `Property`. `Skin` is an index into `skins`, or `kNone`.
    using Pose = std::array<float, kPropertyCount>;

    /// A picture as a bone wears it.
    struct SkinData {
        std::string picture;
        float pivotX = 0, pivotY = 0;
    };

    struct Bone {
        int parent = kNone;   ///< Always an earlier bone.
        bool behind = false;  ///< Drawn under its parent's picture.
        Pose rest = {0, 0, 0, 1, 1, 1, kNone};
    };

    struct Key {
        float at = 0;  ///< From 0 to 1 through the loop.
        float value = 0;
        Curve curve = Curve::Linear;  ///< How the value gets here from the key before.
    };

    /// The keys of one property of one bone, in order of time; never empty.
    struct Channel {
        int bone = 0;
        Property property = X;
        std::vector<Key> keys;
    };

    struct Animation {
        std::string name;
        float length = 1;  ///< Of one loop, in seconds.
        int loops = 1;     ///< 0 is for ever.
        std::vector<Channel> channels;
    };

    std::string name;
    std::vector<SkinData> skins;
    std::vector<Bone> bones;
    std::vector<Animation> animations;

    const Animation* animation(std::string_view animationName) const;

    /// Fills `poses` with each bone's pose `at` 0 to 1 through `animation`; with none, at rest.
    void sample(const Animation* animation, float at, std::vector<Pose>& poses) const;
};

}  // namespace engine
