#pragma once

#include "game/patient/Background.h"
#include "game/patient/Body.h"
#include "game/patient/face/Face.h"

namespace game {

/// The patient of a treatment stage, with the room behind it. Each stage dresses it with a body and
/// a face of its own.
class Child : public Node {
public:
    /// `dress` calls `addBody` and then `addFace`, and may add more behind or in front of them.
    explicit Child(void (*dress)(Child&));

    template <std::derived_from<Body> T>
    T& addBody() {
        T& added = add<T>();
        added.y = kBodyY;
        body_ = added;
        return added;
    }

    template <std::derived_from<Face> T>
    T& addFace() {
        T& added = add<T>();
        added.y = headYOfset;
        face_ = added;
        return added;
    }

    /// The body and the face, as the classes that the stage gave them.
    template <std::derived_from<Body> T = Body>
    T& body() const {
        return dynamic_cast<T&>(*body_);
    }
    template <std::derived_from<Face> T = Face>
    T& face() const {
        return dynamic_cast<T&>(*face_);
    }

    /// Starts the greeting, which the child repeats every few seconds.
    void createHeadMoveBendra();
    /// Ends the greeting for the rest of the stage.
    void stopHeadMove();
    /// Ends the blinking for the rest of the stage.
    void stopBlinking() { blinking_.cancel(); }

    /// Moves the back hair against the gaze, as something behind the head.
    void update(Vec2 point);

    Background& background;
    Image& plaukaiBack;  ///< the hair behind the head

private:
    static constexpr double kBodyY = -20;
    static constexpr double headYOfset = -85;
    static constexpr Vec2 kHairRest{0, 32 + headYOfset};

    Ref<Body> body_;
    Ref<Face> face_;
    Timeline greeting_{*this};
    Handle nextGreeting_;
    Handle blinking_;
};

}  // namespace game
