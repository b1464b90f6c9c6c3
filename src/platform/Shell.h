#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The key code of the hardware Back key, which Escape shares.
inline constexpr int kBackKey = 16777238;

/// The game's picture on the device, in pixels. It keeps this size for the whole run.
struct Screen {
    int width = 640;
    int height = 960;
    double dpi = 96;
};

/// The keys beside the letters that filling in a web page takes.
enum class EditKey {
    Backspace,
    Delete,
    Enter,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
};

/// Something that happened on the device.
struct Event {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingersLost,  ///< the system has taken every touch away
        KeyDown,
        Text,   ///< `text` was typed
        Edit,   ///< `key` is an `EditKey`
        Wheel,  ///< `x` and `y` are notches to the right and down
        Tilt,
        Activate,
        Deactivate,
        Quit,
    };

    Kind kind;
    int finger = 0;
    double x = 0;  ///< a finger's place in screen pixels; for `Tilt`, sideways acceleration in g
    double y = 0;
    int key = 0;
    std::string text;
};

/// Where a pointer at `pixel` on an axis of the screen that is `length` pixels long holds what it
/// holds: beyond the screen, a mouse dragged out of the window or a script's point, as a finger at
/// its edge would.
inline double heldOnScreen(double pixel, double length) {
    return std::clamp(pixel, 0.0, length);
}

/// The application shell: screen, input, clock, life cycle, folders and the trace log.
class Shell {
public:
    virtual ~Shell() = default;

    virtual Screen screen() const = 0;

    /// The oldest event not yet handed out.
    virtual std::optional<Event> nextEvent() = 0;

    /// Seconds since the program started.
    virtual double now() const = 0;
    /// Sleeps until `now()` has reached `time`.
    virtual void sleepUntil(double time) = 0;
    /// Says that the game waits for the world outside: a virtual clock lets this frame take its
    /// real time.
    virtual void keepPace() {}
    /// Where the run's random numbers start from.
    virtual std::uint64_t seed() const = 0;

    /// Asks for a `Tilt` event every `interval` seconds. False without an accelerometer.
    virtual bool watchTilt(double interval) = 0;
    /// Switches `Text` events on or off.
    virtual void watchText(bool /*on*/) {}
    /// Does what the device does with a key that the game has left alone.
    virtual void defaultKeyAction(int key) = 0;

    /// The folder with the setup file and the assets, and the one the game may write to.
    virtual std::string appDir() const = 0;
    virtual std::string storageDir() const = 0;

    /// Writes one line to the trace log.
    virtual void trace(std::string_view line) = 0;
    /// Notes that the game asked for an asset that is not there.
    virtual void reportMissing(std::string_view name) = 0;
};

}  // namespace platform
