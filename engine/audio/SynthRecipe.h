#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/SynthDsp.h"

// A clip recipe read from its JSON form (the schema is described in ClipSynth.h).
namespace engine::synth {

struct Vibrato {
    double rate = 5.0;   // Hz
    double depth = 0.0;  // semitones
};

struct Filter {
    FilterType type = FilterType::LowPass;
    double cutoff = 2000.0;  // Hz at the start of the voice
    double to = 2000.0;      // Hz at its end
    double q = 0.707;
};

// One voice: a tone or a noise burst with its envelope and colouring.
struct Layer {
    bool noise = false;
    Wave wave = Wave::Sine;
    NoiseColor color = NoiseColor::White;
    double freq = 440.0;
    double to = 440.0;
    std::optional<double> glide;  // seconds from start to `to`; the whole voice when absent
    double duty = 0.5;
    Vibrato vibrato;
    std::optional<Filter> filter;
    Envelope envelope;
    double gain = 1.0;
    double offset = 0.0;
    double pan = 0.0;
    std::optional<Echo> echo;
};

// A step of a track: one or more pitches sounding together (none for a rest).
struct Note {
    std::vector<double> freqs;
    double beats = 1.0;
};

struct Track {
    Layer voice;  // its freq, to and offset are unused: notes give pitch and time
    std::vector<Note> notes;
    double legato = 0.9;  // part of each note's length before its release starts
};

struct Recipe {
    bool music = false;
    int channels = 1;
    double gain = 1.0;
    std::optional<double> normalize;
    std::uint32_t seed = 1;
    std::optional<Echo> echo;
    std::vector<Layer> layers;  // sounds
    double tempo = 100.0;       // music, beats per minute
    std::optional<double> beats;
    std::vector<Track> tracks;
};

// Throws std::invalid_argument with a readable reason when the recipe is not valid.
Recipe ParseRecipe(const nlohmann::json& json);

// "A4" is 440 Hz; sharps with '#', flats with 'b', octaves from -1 ("C-1" is MIDI 0).
double NoteNameFrequency(const std::string& name);
double MidiFrequency(double midi);

}  // namespace engine::synth
