#pragma once

#include <optional>
#include <string>

#include "game/core/util/HitArea.h"
#include "game/patient/face/EyeBall.h"
#include "game/patient/face/EyeBrows.h"
#include "game/patient/face/EyeCovers.h"
#include "game/patient/face/Mouth.h"

namespace game {

/// The patient's head. It shows expressions by name, and seems to turn towards the gaze point by
/// shifting each feature by its own share of the way. A stage derives from it to add symptoms.
class Face : public Node {
public:
    Face();

    // Expressions.

    /// Shows an expression: for good, or for `seconds` and then the resting one again. Asking for
    /// the one on show only renews that time.
    void newEmotion(std::string_view name, std::optional<double> seconds = std::nullopt);
    void returnToNeutral() { newEmotion(neutralPosition_); }
    /// Sets the resting expression and asks for it.
    void setNeutralPosition(std::string_view name);
    const std::string& currentEmotion() const { return currentEmotion_; }
    void blink();

    // The gaze.

    /// Turns towards a point in stage coordinates.
    void update(Vec2 point);

    /// Depths: a part moves one unit for every so many that the gaze point is off centre.
    static constexpr double kFeatures = 30;
    static constexpr double kSkull = 80;
    /// Where the picture of the head rests; it lies at the depth `kSkull`.
    static constexpr Vec2 kSkullRest{0, 30};
    static constexpr Vec2 kMouthRest{0, 47};

    /// From now on `part` turns with the head: it stands at `rest` plus its share of the gaze.
    void carry(Node& part, double depth, Vec2 rest);

    // The parts, from the back. Left and right are the player's.

    Image& ear_left;
    Image& ear_right;
    Image& skull;
    EyeBall& eyeball_left;
    EyeBall& eyeball_right;
    EyeCovers& eyeCover;
    EyeCovers& eyeCover2;
    EyeBrows& eyeBrow;
    Node& nose;
    Image& cheek_left;
    Image& cheek_right;
    Mouth& mouth;
    Image& plaukaiTop;      ///< the hair in front
    Node& faceItemsHolder;  ///< for what sticks to the skin; it moves with the features

    // What tools aim at.

    HitArea& hitArea1;  ///< the mouth
    HitArea& hit_right_eye;
    HitArea& hit_left_eye;
    HitArea& hit_nose;

    /// Shuts the eyes and shakes the head if a tool's tip, in stage coordinates, is on an eye.
    void guardEyes(Vec2 tip);
    void refuse();

    // How far the features have moved to make way for a wide-open mouth.

    double mouthPosY = 0;
    double hairAddPos = 0;
    double noseAddPos = 0;

protected:
    /// For a look that the features are given directly, so that the next request is a change.
    void setCurrentEmotion(std::string_view name) { currentEmotion_ = name; }

private:
    struct Carried {
        Ref<Node> part;
        double depth;
        Vec2 rest;
    };

    Node& addNose();
    void placeParts();

    std::string currentEmotion_;
    std::string neutralPosition_{Emotions::NEAUTRAL};
    bool isThankyou_ = false;
    Handle toNeutral_;
    Vec2 gaze_;  ///< in the face's own space
    std::vector<Carried> carried_;
};

}  // namespace game
