/*
 * Keeps time and lines in order: the clock never runs backwards, and the listener hears a line
 * only after it is stored.
 */
#include "platform/headless/Transcript.h"

namespace platform {

void Transcript::advanceTo(double time) {
    if (time > now_) now_ = time;
}

void Transcript::add(std::string kind, std::string text) {
    lines_.push_back({.seconds = now_, .kind = std::move(kind), .text = std::move(text)});
    if (listener_) listener_(lines_.back());
}

}  // namespace platform
