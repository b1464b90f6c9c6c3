/*
 * Renders the mixer's sound in step with the virtual clock: before a change is made or the
 * recording is read, the stretch since the last call is mixed and appended.
 */
#include "platform/headless/Recorder.h"

#include <cmath>

#include "platform/DeviceError.h"

namespace platform {

Recorder::Recorder(const Transcript& clock) : clock_(clock), mixer_(OpenAlMixer::openLoopback()) {
    if (!mixer_) throw DeviceError("cannot record sound: OpenAL has no loopback device");
}

const Samples& Recorder::recording() {
    mixerNow();
    return recording_;
}

OpenAlMixer& Recorder::mixerNow() {
    const auto recorded = std::ssize(recording_.data) / recording_.channels;
    // The total is rounded, not each step, so that rounding errors do not add up.
    const auto due = std::lround(clock_.now() * recording_.rate) - recorded;
    if (due > 0) mixer_->render(static_cast<int>(due), recording_.data);
    return *mixer_;
}

}  // namespace platform
