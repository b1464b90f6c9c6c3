/*
 * Turns an armature element into the engine's ArmatureData and, in a second step, ties its skins
 * to the baked pictures. Bones are read first, each parent before its children, because tracks
 * find bones by id and keys are worked out from the bones' rest pose. Keys are then gathered into
 * one channel for each bone and property, sorted by time. linkPictures runs on the result once the
 * pictures' canvases are known. Bad input ends the reading with a SourceError.
 */
#include "art/ArmatureSource.h"

#include <algorithm>
#include <numbers>

#include "art/Document.h"
#include "art/SourceError.h"

namespace bake {
namespace {

using Data = engine::ArmatureData;

// Ties an XML attribute to the pose property it sets; the number read is multiplied by `unit`, so
// a rotation of 180 degrees is stored as pi.
struct PoseAttribute {
    const char* name;
    Data::Property property;
    double unit = 1;
};

// Readers go through the rows in order and a later row overwrites an earlier one. With scale="2"
// scale-x="3", both axes first get 2, then ScaleX becomes 3 and ScaleY stays 2.
constexpr PoseAttribute kPoseAttributes[] = {
    {"x", Data::X},
    {"y", Data::Y},
    {"rotation", Data::Rotation, std::numbers::pi / 180},
    {"scale", Data::ScaleX},
    {"scale", Data::ScaleY},
    {"scale-x", Data::ScaleX},
    {"scale-y", Data::ScaleY},
    {"alpha", Data::Alpha},
};

// In the order of ArmatureData::Curve.
constexpr std::string_view kCurveNames[] = {"linear", "in", "out", "inOut", "back", "step"};

/// The children called `name`, looking through the groups that carry loops and variables.
std::vector<pugi::xml_node> childrenOf(pugi::xml_node parent, std::string_view name) {
    // Only groups are entered, so a bone nested in another bone is left to the addBone call of its
    // parent. Document order is kept.
    std::vector<pugi::xml_node> found;
    for (const auto child : parent.children()) {
        if (child.name() == name) found.push_back(child);
        if (child.name() == std::string_view("g")) {
            std::ranges::copy(childrenOf(child, name), std::back_inserter(found));
        }
    }
    return found;
}

// Stops the bake at a misspelt attribute, which would otherwise be ignored without a word. The
// pose attributes are accepted for any element checked here.
void allowOnly(pugi::xml_node element, std::initializer_list<std::string_view> names) {
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (std::ranges::count(names, name) == 0 &&
            std::ranges::count(kPoseAttributes, name, &PoseAttribute::name) == 0) {
            throw SourceError("<" + std::string(element.name()) + "> has no " + attribute.name());
        }
    }
}

Data::Curve curveOf(std::string_view name) {
    const auto* found = std::ranges::find(kCurveNames, name);
    if (found == std::end(kCurveNames)) throw SourceError("unknown ease " + std::string(name));
    // The position in kCurveNames is the enumerator's value, so "out" gives 2; a curve added to
    // one list must go to the same place in the other.
    return static_cast<Data::Curve>(found - kCurveNames);
}

/// A key's value counts from the rest pose; only its alpha stands for itself.
float fromRest(Data::Property property, float rest, double value) {
    // Scales multiply: a rest of 0.5 and a key of 2 give 1. Positions and rotations add: a rest of
    // 10 and a key of -3 give 7.
    if (property == Data::ScaleX || property == Data::ScaleY)
        return static_cast<float>(rest * value);
    return static_cast<float>(property == Data::Alpha ? value : rest + value);
}

// Reads one armature and is then spent, since read() moves the data out while the lookup tables
// stay filled.
class ArmatureReader {
public:
    Data read(pugi::xml_node element) {
        data_.name = element.attribute("id").value();
        if (data_.name.empty()) throw SourceError("needs an id");
        for (const auto bone : childrenOf(element, "bone")) addBone(bone, Data::kNone);
        for (const auto animation : childrenOf(element, "animation")) {
            const std::string name = animation.attribute("id").value();
            within("animation '" + name + "'", [&] { addAnimation(name, animation); });
        }
        return std::move(data_);
    }

private:
    // A bone's index is its position in data_.bones, and pivots_ grows in step with it. The bone
    // must be pushed before its children are read, or they would take the same index. A bone
    // without an id is allowed, but no track can name it.
    void addBone(pugi::xml_node element, int parent) {
        allowOnly(element, {"id", "picture", "pivot", "behind"});
        const int index = static_cast<int>(data_.bones.size());
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !bones_.emplace(id, index).second) {
            throw SourceError("two bones are called " + id);
        }
        pivots_.push_back(parseNumbers(element.attribute("pivot").as_string("0 0")));
        // Checked before skinFor, which reads both numbers.
        if (pivots_.back().size() != 2) throw SourceError("a pivot needs two numbers");

        Data::Bone bone{.parent = parent, .behind = element.attribute("behind").as_bool()};
        for (const auto& [name, property, unit] : kPoseAttributes) {
            if (element.attribute(name)) bone.rest[property] = numberOf(element, name, 0) * unit;
        }
        // The skin is an index kept as a float so that it can sit among the other pose values and
        // be keyed like them.
        bone.rest[Data::Skin] = skinFor(element.attribute("picture").value(), index);
        data_.bones.push_back(bone);
        for (const auto child : childrenOf(element, "bone")) addBone(child, index);
    }

    // Appends a new skin at each use, even for a picture used before, because the entry also holds
    // the pivot of this bone. An empty name gives kNone.
    float skinFor(const std::string& picture, int bone) {
        if (picture.empty()) return Data::kNone;
        data_.skins.push_back(
            {picture, static_cast<float>(pivots_[bone][0]), static_cast<float>(pivots_[bone][1])});
        return static_cast<float>(data_.skins.size() - 1);
    }

    void addAnimation(const std::string& name, pugi::xml_node element) {
        if (data_.animation(name)) throw SourceError("is there twice");
        Data::Animation animation{.name = name,
                                  .length = static_cast<float>(numberOf(element, "length", 0)),
                                  .loops = static_cast<int>(numberOf(element, "loops", 1))};
        // A missing length reads as 0 and is refused here, while missing loops mean 1.
        if (animation.length <= 0 || animation.loops < 0) {
            throw SourceError("needs a length above 0, and loops of 0 or more");
        }
        // Several tracks for the same bone feed the same channels, so their keys are merged.
        std::map<std::pair<int, Data::Property>, std::vector<Data::Key>> channels;
        for (const auto track : childrenOf(element, "track")) {
            const std::string id = track.attribute("bone").value();
            if (!bones_.contains(id)) throw SourceError("no bone is called '" + id + "'");
            for (const auto key : childrenOf(track, "key")) {
                // A key's own ease wins over the track's, which wins over "inOut".
                const char* ease = track.attribute("ease").as_string("inOut");
                for (const auto& [property, value] : readKey(key, bones_[id], ease)) {
                    channels[{bones_[id], property}].push_back(value);
                }
            }
        }
        for (auto& [target, keys] : channels) {
            // Keys may be written in any order. Those with equal times keep the order they were
            // read in.
            std::ranges::stable_sort(keys, {}, &Data::Key::at);
            animation.channels.push_back({target.first, target.second, std::move(keys)});
        }
        data_.animations.push_back(std::move(animation));
    }

    // Gives at most one key for each property, all with the same time and curve except for the
    // skin. A missing 'at' reads as -1 and is refused.
    std::map<Data::Property, Data::Key> readKey(pugi::xml_node key, int bone, const char* ease) {
        allowOnly(key, {"at", "ease", "picture"});
        const auto at = static_cast<float>(numberOf(key, "at", -1));
        if (at < 0 || at > 1) throw SourceError("a key needs an 'at' from 0 to 1");
        const auto curve = curveOf(key.attribute("ease").as_string(ease));
        std::map<Data::Property, Data::Key> keys;
        for (const auto& [name, property, unit] : kPoseAttributes) {
            if (!key.attribute(name)) continue;
            const float rest = data_.bones[bone].rest[property];
            keys[property] = {at, fromRest(property, rest, numberOf(key, name, 0) * unit), curve};
        }
        if (const auto picture = key.attribute("picture")) {
            // Steps whatever the ease says, since a value between two skin indices would point at
            // an unrelated skin.
            keys[Data::Skin] = {at, skinFor(picture.value(), bone), Data::Curve::Step};
        }
        return keys;
    }

    Data data_;
    std::map<std::string, int> bones_;
    // Kept beyond the bones' own reading because a key that changes the picture needs its bone's
    // pivot again.
    std::vector<std::vector<double>> pivots_;
};

}  // namespace

engine::ArmatureData readArmature(pugi::xml_node element) {
    return ArmatureReader().read(element);
}

void linkPictures(engine::ArmatureData& armature, const std::vector<Picture>& pictures) {
    for (auto& skin : armature.skins) {
        const auto picture = std::ranges::find(pictures, skin.picture, &Picture::name);
        if (picture == pictures.end()) {
            throw SourceError("armature '" + armature.name + "': no picture is called '" +
                              skin.picture + "'");
        }
        // A pivot of 50 on a canvas that starts at 40 becomes 10. Running this twice would
        // subtract the corner twice.
        skin.pivotX -= static_cast<float>(picture->canvas.x);
        skin.pivotY -= static_cast<float>(picture->canvas.y);
    }
}

}  // namespace bake
