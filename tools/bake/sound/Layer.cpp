/*
 * Renders one statement of a recipe into samples. The statement's kind picks a source from a
 * table, and the source is called once for each take of the rhythm. Each take is shaped by the
 * envelope and mixed in at its own time and swell; the sum is then filtered and levelled. Options
 * are marked as read while the source, envelope and rhythm are built, so a check for unread ones
 * makes sense only after rendering.
 */
#include "Layer.h"

#include "Filter.h"
#include "Loudness.h"
#include "Source.h"
#include "Text.h"

namespace bake {
namespace {

struct Kind {
    std::string_view name;
    Source (*make)(Line&, const Cookbook&);
    bool endless = false;  ///< It would sound for ever, so it is faded at both ends.
};

constexpr Kind kKinds[] = {
    {.name = "tone", .make = makeTone, .endless = true},
    {.name = "noise", .make = makeNoise, .endless = true},
    {.name = "bubble", .make = makeBubble},
    {.name = "strike", .make = makeStrike},
    {.name = "notes", .make = makeNotes},
    {.name = "drum", .make = makeDrum},
    {.name = "part", .make = makePart},
    {.name = "voice", .make = makeVoice},
};

constexpr double kLoudnessWindow = 0.1;
constexpr double kLayerLufs = -20;
// Silence added before filtering, so that the filters can ring out instead of stopping at the last
// sample.
constexpr double kFilterTail = 0.05;

/// How the level of each take moves.
struct Envelope {
    Envelope(Line& line, bool endless)
        : cut(line.has("for")),
          attack(line.seconds("attack", endless ? 0.005 : 0.0005)),
          release(line.seconds("release", 0.02)),
          decay(line.seconds("decay", 0)),
          shape(line.curve("shape", "1")),
          tremolo(line.number("tremolo", 0)),
          depth(line.number("depth", 0.6)) {}

    void apply(Signal& signal, const Take& take) const {
        // With `for` given, a take is cut or padded with silence to that length; otherwise the
        // source decides how long it is.
        if (cut) signal.resize(toFrames(take.seconds));
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double time = toSeconds(i);
            // Swings between 0 and 1, so a depth of 0.6 moves the level between 1 and 0.4.
            const double dip = 0.5 - 0.5 * std::cos(kTau * take.fitRate(tremolo) * time);
            signal[i] *= shape.at(static_cast<double>(i) / signal.size()) * (1 - depth * dip);
            // `decay` is the time in which the level falls by 60 dB: with 0.5, a take is 30 dB
            // down after 0.25 s. Zero means no decay.
            if (decay > 0) signal[i] *= fromDecibels(-60 * time / decay);
        }
        if (take.steady) return;
        fadeIn(signal, attack);
        fadeOut(signal, release);
    }

    bool cut;
    double attack;
    double release;
    double decay;
    Curve shape;
    double tremolo;
    double depth;
};

/// When the takes come and how they differ. The curves run from the first take to the last.
struct Rhythm {
    // `every` has no default once there are several takes, so repeating without it is an error.
    explicit Rhythm(Line& line)
        : start(line.seconds("at", 0)),
          count(static_cast<int>(line.number("repeat", 1))),
          every(count > 1 ? line.curve("every") : Curve("0")),
          climb(line.curve("climb", "0")),
          swell(line.curve("swell", "0")),
          scatter(line.number("scatter", 0)),
          vary(line.number("vary", 0)) {}

    double start;
    int count;
    Curve every;
    Curve climb;
    Curve swell;
    double scatter;
    double vary;
};

}  // namespace

Signal renderLayer(Line& line, const Canvas& canvas, const Cookbook& book) {
    const Kind& kind = rowNamed(kKinds, line.kind());
    const Source source = kind.make(line, book);
    const Envelope envelope(line, kind.endless);
    const Rhythm rhythm(line);
    const double seconds = line.seconds("for", std::max(0.0, canvas.seconds - rhythm.start));
    // A steady take fills the whole loop and skips its fades, which would otherwise be heard as a
    // dip in every round.
    const bool steady = canvas.loop && kind.endless && !line.has("for") && !line.has("at");

    Random random(line.source());
    Signal layer;
    double time = rhythm.start;
    for (int i = 0; i < rhythm.count; ++i) {
        // Five takes give 0, 0.25, 0.5, 0.75 and 1; a single take gives 0, because the divisor is
        // at least 1.
        const double progress = i / std::max(1.0, rhythm.count - 1.0);
        const double gap = rhythm.every.at(progress);
        const double semitones = rhythm.climb.at(progress) + rhythm.vary * random.next();
        // Scatter only makes a take late, and is not added to `time`, so delays do not pile up. A
        // gap of 0.5 s with scatter 0.2 gives at most 0.1 s.
        const double delay = gap * rhythm.scatter * std::abs(random.next());
        const Take take{
            .seconds = seconds, .semitones = semitones, .steady = steady, .random = random};
        Signal signal = source(take);
        envelope.apply(signal, take);
        mixInto(layer, signal, toFrames(std::max(0.0, time + delay)),
                fromDecibels(rhythm.swell.at(progress)));
        time += gap;
    }

    layer.resize(layer.size() + toFrames(kFilterTail));
    if (line.has("lowpass")) lowPass(layer, line.number("lowpass"));
    if (line.has("highpass")) highPass(layer, line.number("highpass"));
    const double loudness = loudestMoment({layer}, kLoudnessWindow);
    // A layer measured at -32 LUFS is raised by 12 dB; with `gain=-6` it is raised by 6 and ends
    // at -26.
    scale(layer, fromDecibels(kLayerLufs - loudness + line.number("gain", 0)));
    return layer;
}

}  // namespace bake
