/*
 * Mixes the layers of a recipe into a finished sound. The layers are summed, silence is added for
 * the echo to die away in, and the result is filtered and given its room. Only then is it closed
 * to its exact length, as a loop or with faded ends, and its level is measured last because
 * closing changes it. Mistakes in a layer are reported at its own line, the others at the header.
 */
#include "Mixdown.h"

#include <numeric>

#include "Filter.h"
#include "Layer.h"
#include "Loudness.h"
#include "Room.h"

namespace bake {
namespace {

/// Below this a tablet's speaker plays nothing, and rumble only uses up headroom.
constexpr double kLowestHertz = 55;
constexpr double kShortRoom = 0.45;
constexpr double kLongRoom = 1.3;
constexpr double kFadeIn = 0.001;
constexpr double kLongestFadeOut = 0.15;
/// The share of a sound's energy that its end may cut off.
constexpr double kMostOverhang = 0.01;
constexpr double kMomentaryWindow = 0.4;

void addLayer(Channels& channels, Line& line, const Canvas& canvas, const Cookbook& book) {
    const Signal layer = renderLayer(line, canvas, book);
    // In mono `pan` is not read here, so the check below rejects it unless the source has asked
    // for it.
    if (channels.size() == 1) {
        mixInto(channels[0], layer, 0, 1);
    } else {
        // Maps -1 to 1 onto a quarter turn. The squares of cosine and sine add up to 1, so the
        // power stays the same; in the middle both gains are about 0.707.
        const double angle = (line.number("pan", 0) + 1) * kTau / 8;
        mixInto(channels[0], layer, 0, std::cos(angle));
        mixInto(channels[1], layer, 0, std::sin(angle));
    }
    line.rejectUnreadOptions();
}

/// Lays what sounds past the end over the beginning, as the round before would have left it.
void closeLoop(Signal& signal, std::size_t frames) {
    // The modulo also folds tails longer than a round: with 100 frames, sample 250 lands on 50.
    for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
}

void closeEnds(Signal& signal, std::size_t frames) {
    // `start` must not lie past the end. That holds because the channels begin with `frames`
    // samples and only grow until they are closed.
    const auto energyFrom = [&](std::size_t start) {
        return std::inner_product(signal.begin() + start, signal.end(), signal.begin() + start,
                                  0.0);
    };
    if (energyFrom(frames) > kMostOverhang * energyFrom(0)) {
        throw std::runtime_error("the sound is cut off: lengthen it, or end its layers sooner");
    }
    signal.resize(frames);
    fadeIn(signal, kFadeIn);
    // A sound of 0.8 s fades out over 0.1 s; from 1.2 s on the fade stays at 0.15 s.
    fadeOut(signal, std::min(kLongestFadeOut, toSeconds(frames) / 8));
}

void setLevel(Channels& channels, Line& header, const Canvas& canvas, const Cookbook& book) {
    const double loudness =
        canvas.loop ? overallLoudness(channels) : loudestMoment(channels, kMomentaryWindow);
    const double wanted = book.level(header.text("class")) + header.number("gain", 0);
    const double played = header.number("played", 1);
    if (played <= 0) throw std::runtime_error("played must be above 0");
    // With `played` at 2 both gain and ceiling are halved, so doubling the sound again keeps it
    // under the ceiling. At 0.5 the gain doubles but the ceiling stays.
    amplify(channels, fromDecibels(wanted - loudness) / played,
            fromDecibels(book.mix().ceiling) / std::max(1.0, played));
}

}  // namespace

Channels mixDown(Recipe recipe, const Cookbook& book) {
    Line& header = recipe.header;
    return header.blame([&] {
        const Canvas canvas{.seconds = header.seconds("length", 0), .loop = header.flag("loop")};
        const std::size_t frames = toFrames(canvas.seconds);
        if (frames == 0) throw std::runtime_error("a sound needs a length");

        Channels channels(header.flag("stereo") ? 2 : 1, Signal(frames));
        for (Line& line : recipe.layers)
            line.blame([&] { addLayer(channels, line, canvas, book); });

        const double decay = channels.size() == 2 ? kLongRoom : kShortRoom;
        for (Signal& signal : channels) {
            signal.resize(signal.size() + toFrames(decay));
            highPass(signal, kLowestHertz);
        }
        addRoom(channels, header.number("room", 0.15), decay);
        for (Signal& signal : channels) (canvas.loop ? closeLoop : closeEnds)(signal, frames);

        setLevel(channels, header, canvas, book);
        // This has to come after `setLevel`, which still reads options of the header.
        header.rejectUnreadOptions();
        return channels;
    });
}

}  // namespace bake
