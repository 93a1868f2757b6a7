/*
 * Turns a JSON recipe into a Recipe, checking types and ranges on the way so that bad input ends
 * in std::invalid_argument. ParseRecipe reads the shared settings, then either layers for a sound
 * or tracks for music; both go through ParseLayer, and tracks add notes whose pitches become
 * frequencies in Hz. Optional parts stay empty when their key is absent, and other missing keys
 * mostly take the default from the struct. List and Within put the place in front of each reason
 * as it travels outwards.
 */
#include "engine/audio/SynthRecipe.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace engine::synth {
namespace {
using nlohmann::json;

constexpr double kHuge = std::numeric_limits<double>::max();

[[noreturn]] void Fail(const std::string& reason) { throw std::invalid_argument(reason); }

// Runs `read` and puts `where` in front of any reason it fails with.
template <class Read>
auto Within(const std::string& where, Read&& read) {
    // Nested calls build up a path, as in "tracks[0]: notes[2]: a note is [pitch, beats]".
    // Exceptions of other types pass through without a prefix.
    try {
        return read();
    } catch (const std::invalid_argument& e) {
        Fail(where + ": " + e.what());
    }
}

const json& Object(const json& j) {
    if (!j.is_object()) Fail("expected an object");
    return j;
}

double Number(const json& j, const char* key, double fallback, double min = 0.0, double max = kHuge) {
    // The fallback is returned without a range check, so callers must pass one that fits.
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number()) Fail(std::string("'") + key + "' must be a number");
    const double x = v.get<double>();
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(x >= min && x <= max)) {
        Fail(std::string("'") + key + "' is out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
    }
    return x;
}

template <class E>
E Choice(const json& v, const char* key, std::initializer_list<std::pair<const char*, E>> choices) {
    // A value that is not a string and a name not in the list both end in the same message, which
    // spells out the choices.
    if (v.is_string()) {
        for (const auto& [name, value] : choices) {
            if (v.get<std::string>() == name) return value;
        }
    }
    std::string names;
    for (const auto& choice : choices) names += std::string(names.empty() ? "" : ", ") + choice.first;
    Fail(std::string("'") + key + "' must be one of " + names);
}

double Frequency(const json& v, const char* key) {
    if (v.is_string()) return NoteNameFrequency(v.get<std::string>());
    if (v.is_number() && v.get<double>() > 0.0) return v.get<double>();
    Fail(std::string("'") + key + "' must be Hz above 0 or a note name");
}

Echo ParseEcho(const json& j) {
    Object(j);
    const Echo defaults;
    return {Number(j, "delay", defaults.delay, 0.001, 2.0), Number(j, "feedback", defaults.feedback, 0.0, 0.95),
            Number(j, "mix", defaults.mix, 0.0, 1.0)};
}

Envelope ParseEnvelope(const json& j) {
    Object(j);
    const Envelope defaults;
    // The values fill Envelope by position, so their order must follow the member declarations;
    // swapping two would still compile.
    return {Number(j, "attack", defaults.attack, 0.0, 60.0), Number(j, "decay", defaults.decay, 0.0, 60.0),
            Number(j, "sustain", defaults.sustain, 0.0, 1.0), Number(j, "hold", defaults.hold, 0.0, 60.0),
            Number(j, "release", defaults.release, 0.0, 60.0)};
}

Vibrato ParseVibrato(const json& j) {
    Object(j);
    const Vibrato defaults;
    return {Number(j, "rate", defaults.rate, 0.0, 100.0), Number(j, "depth", defaults.depth, 0.0, 12.0)};
}

Filter ParseFilter(const json& j) {
    Object(j);
    Filter filter;
    if (j.contains("type")) {
        filter.type = Choice<FilterType>(j.at("type"), "type",
                                         {{"lowpass", FilterType::LowPass},
                                          {"highpass", FilterType::HighPass},
                                          {"bandpass", FilterType::BandPass}});
    }
    filter.cutoff = Number(j, "cutoff", filter.cutoff, 10.0, 20000.0);
    // Falls back to the cutoff just read rather than the struct's 2000, so a recipe with only a
    // cutoff of 500 holds at 500 instead of sweeping. It therefore has to come after the cutoff.
    filter.to = Number(j, "to", filter.cutoff, 10.0, 20000.0);
    filter.q = Number(j, "q", filter.q, 0.1, 20.0);
    return filter;
}

// `pitched`: the layer names its own frequency (sounds); tracks take theirs from the notes.
Layer ParseLayer(const json& j, bool pitched) {
    Object(j);
    Layer layer;
    // The two tests are equal when both keys are present or both are missing, and either case is
    // refused.
    if (j.contains("tone") == j.contains("noise")) Fail("needs exactly one of 'tone' and 'noise'");
    if (j.contains("tone")) {
        layer.wave = Choice<Wave>(j.at("tone"), "tone",
                                  {{"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
                                   {"saw", Wave::Saw}});
        if (pitched) {
            if (!j.contains("freq")) Fail("a tone needs 'freq'");
            layer.freq = Frequency(j.at("freq"), "freq");
            // Without 'to' the end pitch equals the start pitch, so the tone does not slide.
            layer.to = j.contains("to") ? Frequency(j.at("to"), "to") : layer.freq;
        }
    } else {
        layer.noise = true;
        layer.color = Choice<NoiseColor>(j.at("noise"), "noise",
                                         {{"white", NoiseColor::White}, {"pink", NoiseColor::Pink}});
    }
    // Left empty when absent rather than set to 0, since an empty glide means the whole voice.
    if (j.contains("glide")) layer.glide = Number(j, "glide", 0.0, 0.0, 60.0);
    layer.duty = Number(j, "duty", layer.duty, 0.01, 0.99);
    if (j.contains("vibrato")) layer.vibrato = Within("vibrato", [&] { return ParseVibrato(j.at("vibrato")); });
    if (j.contains("filter")) layer.filter = Within("filter", [&] { return ParseFilter(j.at("filter")); });
    if (j.contains("envelope")) layer.envelope = Within("envelope", [&] { return ParseEnvelope(j.at("envelope")); });
    layer.gain = Number(j, "gain", layer.gain, 0.0, 16.0);
    layer.offset = Number(j, "offset", layer.offset, 0.0, 60.0);
    layer.pan = Number(j, "pan", layer.pan, -1.0, 1.0);
    if (j.contains("echo")) layer.echo = Within("echo", [&] { return ParseEcho(j.at("echo")); });
    return layer;
}

// A pitch of a note: a note name or MIDI number; "x" is a hit with no pitch (for noise).
double Pitch(const json& v) {
    // Fractions are allowed, so 69.5 is a quarter tone above A4.
    if (v.is_number()) return MidiFrequency(v.get<double>());
    // Tested before the note names, which would refuse "x". The 0 marks a hit without pitch, and
    // ParseTrack accepts it only for noise.
    if (v == "x") return 0.0;
    if (v.is_string()) return NoteNameFrequency(v.get<std::string>());
    Fail("a pitch is a note name, a MIDI number or \"x\"");
}

Note ParseNote(const json& j) {
    if (!j.is_array() || j.size() != 2) Fail("a note is [pitch, beats]");
    Note note;
    // Anything but a number becomes 0, so the test below refuses it along with zero and negative
    // lengths.
    note.beats = j[1].is_number() ? j[1].get<double>() : 0.0;
    if (!(note.beats > 0.0)) Fail("a note's beats must be a number above 0");
    const json& pitch = j[0];
    // A rest keeps its beats and leaves freqs empty, so it still takes up time in the track.
    if (pitch == "rest" || pitch == "-") return note;
    if (pitch.is_array()) {
        for (const json& p : pitch) note.freqs.push_back(Pitch(p));
    } else {
        note.freqs.push_back(Pitch(pitch));
    }
    return note;
}

Track ParseTrack(const json& j) {
    // ParseLayer comes first in the braces, which are evaluated left to right, so `j` is known to
    // be an object before 'legato' is read.
    Track track{ParseLayer(j, false), {}, Number(j, "legato", 0.9, 0.01, 1.0)};
    // Semitones become a factor: 12 gives 2, -12 gives 0.5. Multiplying by it leaves the 0 of an
    // unpitched hit at 0.
    const double transpose = std::exp2(Number(j, "transpose", 0.0, -48.0, 48.0) / 12.0);
    if (!j.contains("notes") || !j.at("notes").is_array() || j.at("notes").empty()) Fail("needs a list of 'notes'");
    const json& notes = j.at("notes");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Note note = Within("notes[" + std::to_string(i) + "]", [&] { return ParseNote(notes[i]); });
        for (double& freq : note.freqs) {
            if (freq == 0.0 && !track.voice.noise) Fail("notes[" + std::to_string(i) + "]: a tone track needs pitches");
            freq *= transpose;
        }
        track.notes.push_back(std::move(note));
    }
    return track;
}

template <class Item, class Parse>
std::vector<Item> List(const json& j, const char* key, Parse&& parse) {
    // A missing key, a value that is not an array and an empty array all fail alike, so the
    // returned list has at least one item.
    if (!j.contains(key) || !j.at(key).is_array() || j.at(key).empty()) {
        Fail(std::string("needs a non-empty list of '") + key + "'");
    }
    std::vector<Item> items;
    const json& list = j.at(key);
    for (std::size_t i = 0; i < list.size(); ++i) {
        items.push_back(Within(std::string(key) + "[" + std::to_string(i) + "]", [&] { return parse(list[i]); }));
    }
    return items;
}
}  // namespace

// Each 12 steps double the frequency: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6.
double MidiFrequency(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

double NoteNameFrequency(const std::string& name) {
    // Indexed by letter from A, but counted in semitones from C, because the octave number changes
    // at C.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const auto bad = [&name]() -> double { Fail("'" + name + "' is not a note name such as \"A4\" or \"F#3\""); };
    // This check also guards the table index below; lower-case letters are refused.
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return bad();
    int semitone = kSemitones[name[0] - 'A'];
    std::size_t i = 1;
    // Accidentals add up and may cross the octave: "Cb4" has semitone -1 and ends as MIDI 59, the
    // same as "B3".
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data() + i, end, octave);
    // The octave is required and must run to the end of the name, so "A" and "A4x" are refused;
    // from_chars accepts the minus in "C-1".
    if (i == name.size() || error != std::errc{} || rest != end) return bad();
    // "A4" gives 12 * 5 + 9 = 69, and "F#3" gives 12 * 4 + 6 = 54.
    return MidiFrequency(12.0 * (octave + 1) + semitone);
}

Recipe ParseRecipe(const json& j) {
    Object(j);
    Recipe recipe;
    if (j.contains("type")) recipe.music = Choice<bool>(j.at("type"), "type", {{"sound", false}, {"music", true}});
    const double channels = Number(j, "channels", 1.0, 1.0, 2.0);
    // The range check alone would let 1.5 through, and the cast below would cut it to 1.
    if (channels != 1.0 && channels != 2.0) Fail("'channels' is 1 or 2");
    recipe.channels = static_cast<int>(channels);
    recipe.gain = Number(j, "gain", recipe.gain, 0.0, 16.0);
    if (j.contains("normalize")) recipe.normalize = Number(j, "normalize", 1.0, 0.01, 1.0);
    // The upper bound is the largest 32-bit value, so the cast cannot overflow; a fraction is
    // dropped.
    recipe.seed = static_cast<std::uint32_t>(Number(j, "seed", recipe.seed, 0.0, 4294967295.0));
    if (j.contains("echo")) recipe.echo = Within("echo", [&] { return ParseEcho(j.at("echo")); });
    // A sound returns here, so 'tempo', 'beats' and 'tracks' in its recipe are ignored without an
    // error, just as 'layers' is for music.
    if (!recipe.music) {
        recipe.layers = List<Layer>(j, "layers", [](const json& layer) { return ParseLayer(layer, true); });
        return recipe;
    }
    recipe.tempo = Number(j, "tempo", recipe.tempo, 20.0, 400.0);
    if (j.contains("beats")) recipe.beats = Number(j, "beats", 0.0, 0.25, 1024.0);
    recipe.tracks = List<Track>(j, "tracks", ParseTrack);
    return recipe;
}

}  // namespace engine::synth
