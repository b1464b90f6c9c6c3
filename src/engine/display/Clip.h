#pragma once

#include "engine/display/Image.h"

namespace engine {

/// A frame animation of all textures whose names begin with a prefix. It rests on its first frame
/// until it is played, and plays on the engine's frame clock.
class Clip : public Image {
public:
    explicit Clip(std::string_view prefix, double framesPerSecond = 30);

    int frame() const { return frame_; }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    /// A frame that the clip lacks shows as the nearest one.
    void setFrame(int frame);

    /// Plays on from the frame shown to the last, and stays there.
    void play() { start(false); }
    /// Plays on from the frame shown, over and over.
    void loop() { start(true); }
    /// Holds the frame shown.
    void stop() { ticks_.cancel(); }

    /// When `play` has shown the last frame for its time.
    Signal<> completed;

private:
    void start(bool looped);
    void advance(double seconds);

    std::vector<TextureRef> frames_;
    double frameSeconds_;
    double shownFor_ = 0;
    int frame_ = 0;
    bool looped_ = false;
    Handle ticks_;
};

}  // namespace engine
