#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {

// Builds clips from recipes, so the game ships no audio files. The same recipe always gives the
// same bytes.
//
// A sound recipe is a list of layers mixed together:
//
//   { "type": "sound",           optional, the default
//     "channels": 1,             1 mono (default) or 2 stereo, where layers may pan
//     "gain": 1.0,               scales the mix
//     "normalize": 0.9,          optional: scales the mix so its peak is this instead (0.01..1)
//     "seed": 1,                 noise seed
//     "echo": { ... },           optional, on the whole mix
//     "layers": [ layer, ... ] }
//
//   layer:
//   { "tone": "sine",            sine | square | triangle | saw   -- or --
//     "noise": "white",          white | pink (give exactly one of "tone" and "noise")
//     "freq": 880,               tone: start frequency, Hz or a note name ("A5", "F#3", "Bb4")
//     "to": "A6",                tone: end frequency (glide, exponential), default "freq"
//     "glide": 0.1,              seconds the glide takes, default the whole layer
//     "duty": 0.5,               square: part of the cycle that is high
//     "vibrato": { "rate": 5, "depth": 0.2 },             Hz and semitones
//     "filter": { "type": "lowpass", "cutoff": 3000, "to": 800, "q": 0.707 },
//                                lowpass | highpass | bandpass; the cutoff sweeps to "to"
//                                over the layer (exponentially)
//     "envelope": { "attack": 0.005, "decay": 0.1, "sustain": 0.0, "hold": 0.0, "release": 0.05 },
//                                seconds, except "sustain", a level 0..1 held for "hold" seconds;
//                                the layer lasts attack + decay + hold + release
//     "gain": 1.0,
//     "offset": 0.0,             seconds from the clip's start
//     "pan": 0.0,                -1 left .. 1 right (stereo clips)
//     "echo": { "delay": 0.12, "feedback": 0.35, "mix": 0.4 } }
//                                optional: repeats every "delay" s, the first at "mix", each
//                                next one "feedback" times the one before (at most 0.95)
//
// The clip lasts until the last layer (and its echo) has died away.
//
// A music recipe is a loop of tracks, each an instrument playing a list of notes:
//
//   { "type": "music",
//     "tempo": 100,              beats per minute
//     "beats": 32,               loop length, default the longest track; shorter tracks repeat
//     "channels", "gain", "normalize", "seed", "echo" as for sounds,
//     "tracks": [ track, ... ] }
//
//   track: the fields of a layer except "freq", "to" and "offset" (the instrument), and
//   { "notes": [ ["E5", 1], [64, 0.5], ["rest", 0.5], [["C4", "E4", "G4"], 2] ],
//                                [pitch, beats]: a note name, a MIDI number, a list of them (a
//                                chord), "rest" or "-"; noise tracks play "x"
//     "legato": 0.9,             part of each note's length before its release starts
//     "transpose": 0 }           semitones
//
// Whatever rings past the end of the loop (releases, echoes) is folded onto its start, so the
// loop plays seamlessly when repeated.
//
// Example, a coin: { "layers": [
//     { "tone": "square", "freq": "B5", "duty": 0.25, "gain": 0.3, "envelope": { "decay": 0.07 } },
//     { "tone": "square", "freq": "E6", "duty": 0.25, "gain": 0.3, "offset": 0.07,
//       "envelope": { "decay": 0.35 }, "filter": { "cutoff": 6000 } } ] }
class ClipSynth {
public:
    // Throws std::invalid_argument naming the clip and the faulty field when the recipe is not valid.
    static AudioClip Render(const std::string& name, const nlohmann::json& recipe);
    // The same clip, checked and timed now but rendered on its first play.
    static std::shared_ptr<const AudioClip> Prepare(const std::string& name, const nlohmann::json& recipe);
};

}  // namespace engine
