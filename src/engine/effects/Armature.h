#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Node.h"
#include "engine/formats/ArmatureData.h"

namespace engine {

/// The skeletal animations of one packed file.
class ArmatureFactory {
public:
    /// Reads the file's bytes. Returns what is wrong with them, or nothing if all is well.
    std::optional<std::string> parse(std::string bytes);

private:
    friend class Armature;

    /// What the armatures of one kind share.
    struct Figure {
        ArmatureData data;
        std::vector<TextureRef> skins;
    };

    std::shared_ptr<const Figure> find(std::string_view name) const;

    std::vector<std::shared_ptr<const Figure>> figures_;
};

/// A figure of bones that plays named animations on the skeletal-animation clock.
class Armature : public Node {
public:
    static constexpr int kForever = 2147483647;

    /// How to play an animation; what is left out is as authored.
    struct Timing {
        std::optional<double> loopSeconds;
        std::optional<int> loops;
    };

    /// A name that the factory lacks is reported as missing and gives an empty figure.
    Armature(const ArmatureFactory& factory, std::string_view name);

    const std::string& name() const { return figure_->data.name; }

    void play(std::string_view animation, Timing timing = {});
    /// Holds the pose.
    void stop() { animation_ = nullptr; }

    Signal<> looped;     ///< at the end of every loop but the last
    Signal<> completed;  ///< at the end of the last

private:
    struct Bone {
        Node* joint;
        Image* picture;
    };

    void buildBones();
    void advance(double seconds);
    void pose(double at);

    std::shared_ptr<const ArmatureFactory::Figure> figure_;
    std::vector<Bone> bones_;
    std::vector<ArmatureData::Pose> poses_;
    const ArmatureData::Animation* animation_ = nullptr;
    double loopSeconds_ = 1;
    double elapsed_ = 0;
    int loopsLeft_ = 0;
};

}  // namespace engine
