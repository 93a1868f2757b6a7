/*
 * Turns JSON recipes into 16-bit clips. A recipe is parsed and checked first, then its voices are
 * rendered one by one as mono floats, added into a MixBuffer, given the optional echo and
 * quantized. Sounds mix their layers once; music repeats each track's notes up to the loop length
 * and folds the overhang back onto the start. Render does all this at once, while Prepare works
 * out only the length and leaves the rest to the clip's first samples() call.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/SynthRecipe.h"

namespace engine {
namespace {
using namespace synth;

// Filter coefficients are refreshed this often (in samples) while the cutoff sweeps.
constexpr std::size_t kFilterStride = 16;

std::size_t Frames(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

// Interleaved float samples that grow as voices are added past their end.
class MixBuffer {
public:
    explicit MixBuffer(int channels) : channels_(static_cast<std::size_t>(channels)) {}

    std::vector<float>& samples() { return samples_; }

    void Add(const std::vector<float>& mono, std::size_t startFrame, double pan) {
        // The end is counted in samples, not frames: 100 mono frames added at frame 50 of a stereo
        // mix need 300 samples.
        const std::size_t end = (startFrame + mono.size()) * channels_;
        if (samples_.size() < end) samples_.resize(end, 0.0f);
        // Panning only turns down the far side: 0.5 gives left 0.5 and right 1.0, and the centre
        // leaves both at full level. Mono ignores pan.
        const float left = channels_ == 1 ? 1.0f : static_cast<float>(std::min(1.0, 1.0 - pan));
        const float right = static_cast<float>(std::min(1.0, 1.0 + pan));
        for (std::size_t i = 0; i < mono.size(); ++i) {
            float* frame = &samples_[(startFrame + i) * channels_];
            frame[0] += mono[i] * left;
            if (channels_ == 2) frame[1] += mono[i] * right;
        }
    }

    // Wraps everything past `frames` onto the start, as a repeating loop would hear it.
    void FoldInto(std::size_t frames) {
        const std::size_t length = frames * channels_;
        if (samples_.size() < length) samples_.resize(length, 0.0f);
        // With a length of 1000, sample 1200 is added to sample 200; the modulo also wraps tails
        // longer than a whole loop. In stereo the length is even, so left stays on left.
        for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
        samples_.resize(length);
    }

private:
    std::size_t channels_;
    std::vector<float> samples_;
};

// Mixes the recipe's seed with the voice number so that noise voices differ from each other yet
// come out the same on each render.
std::uint32_t VoiceSeed(std::uint32_t seed, std::uint32_t voice) {
    std::uint32_t h = seed * 0x9E3779B1u + voice * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 12);
}

// One voice from `from` to `to` Hz whose release starts at `gate` seconds.
std::vector<float> RenderVoice(const Layer& layer, double from, double to, double gate, std::uint32_t seed) {
    const double duration = gate + layer.envelope.release;
    const double glide = layer.glide.value_or(duration);
    std::vector<float> out(Frames(duration));
    Noise noise(seed);
    Biquad filter;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double sample = 0.0;
        if (layer.noise) {
            sample = noise.Next(layer.color);
        } else {
            // The glide is even in pitch, not in Hz: from 440 to 880 it passes about 622 halfway.
            // A glide of 0 starts at the end frequency, and notes pass the same value twice to
            // stay level.
            double freq = from * std::pow(to / from, glide > 0.0 ? std::min(1.0, t / glide) : 1.0);
            const Vibrato& vibrato = layer.vibrato;
            freq *= std::exp2(vibrato.depth / 12.0 * std::sin(2.0 * std::numbers::pi * vibrato.rate * t));
            const double step = freq / kSampleRate;
            sample = WaveSample(layer.wave, phase, step, layer.duty);
            phase += step;
            // Keeps the phase within one cycle. Adding up steps, instead of computing phase from
            // t, avoids jumps in the wave while the frequency changes.
            phase -= std::floor(phase);
        }
        if (const auto& f = layer.filter) {
            // The first sample has i = 0, so the filter is always set before its first Process.
            // The sweep spans the whole voice, release included, whatever the glide.
            if (i % kFilterStride == 0) filter.Set(f->type, f->cutoff * std::pow(f->to / f->cutoff, t / duration), f->q);
            sample = filter.Process(sample);
        }
        out[i] = static_cast<float>(sample * layer.envelope.Level(t, gate) * layer.gain);
    }
    return out;
}

void MixSound(const Recipe& recipe, MixBuffer& mix) {
    std::uint32_t voice = 0;
    for (const Layer& layer : recipe.layers) {
        const Envelope& e = layer.envelope;
        auto samples = RenderVoice(layer, layer.freq, layer.to, e.attack + e.decay + e.hold, VoiceSeed(recipe.seed, voice++));
        if (layer.echo) ApplyEcho(samples, 1, *layer.echo);
        mix.Add(samples, Frames(layer.offset), layer.pan);
    }
}

double TrackBeats(const Track& track) {
    double beats = 0.0;
    for (const Note& note : track.notes) beats += note.beats;
    return beats;
}

double LoopBeats(const Recipe& recipe) {
    double longest = 0.0;
    for (const Track& track : recipe.tracks) longest = std::max(longest, TrackBeats(track));
    return recipe.beats.value_or(longest);
}

void MixMusic(const Recipe& recipe, MixBuffer& mix) {
    const double secondsPerBeat = 60.0 / recipe.tempo;
    const double loopBeats = LoopBeats(recipe);
    std::uint32_t voice = 0;
    for (const Track& track : recipe.tracks) {
        MixBuffer line(1);  // the track on its own, so its echo colours only it
        double at = 0.0;
        // Repeats the notes until the loop is filled: notes of 2 and 1 beats in an 8-beat loop
        // start at 0, 2, 3, 5 and 6. A last note may run past the end and is folded back later.
        for (std::size_t n = 0; at < loopBeats; n = (n + 1) % track.notes.size()) {
            const Note& note = track.notes[n];
            // At tempo 120 and legato 0.9, a one-beat note is released after 0.45 s while the next
            // one starts at 0.5 s, so its release can overlap that note.
            const double gate = note.beats * secondsPerBeat * track.legato;
            for (double freq : note.freqs) {
                line.Add(RenderVoice(track.voice, freq, freq, gate, VoiceSeed(recipe.seed, voice++)),
                         Frames(at * secondsPerBeat), 0.0);
            }
            at += note.beats;
        }
        if (track.voice.echo) ApplyEcho(line.samples(), 1, *track.voice.echo);
        mix.Add(line.samples(), 0, track.voice.pan);
    }
}

std::vector<std::int16_t> Quantize(const Recipe& recipe, const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // A normalize value replaces the gain: a peak of 0.5 with normalize 0.9 scales by 1.8. A
    // silent mix falls back to the gain, which avoids dividing by zero.
    const double scale = recipe.normalize && peak > 0.0f ? *recipe.normalize / peak : recipe.gain;
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double s = std::clamp(samples[i] * scale, -1.0, 1.0);
        pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0));
    }
    return pcm;
}

// What Render's mix comes to, without rendering it.
std::size_t ClipFrames(const Recipe& recipe) {
    if (recipe.music) return Frames(LoopBeats(recipe) * 60.0 / recipe.tempo);
    std::size_t frames = 0;
    for (const Layer& layer : recipe.layers) {
        const Envelope& e = layer.envelope;
        // Adds the envelope times in the same order as MixSound and RenderVoice, so both round to
        // the same frame count; AudioClip::samples() throws if the lengths differ.
        const std::size_t voice = Frames(e.attack + e.decay + e.hold + e.release) + (layer.echo ? layer.echo->TailFrames() : 0);
        frames = std::max(frames, Frames(layer.offset) + voice);
    }
    return frames + (recipe.echo ? recipe.echo->TailFrames() : 0);
}

Recipe Parse(const std::string& name, const nlohmann::json& json) {
    try {
        return ParseRecipe(json);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("clip '" + name + "': " + e.what());
    }
}

std::vector<std::int16_t> RenderSamples(const Recipe& recipe) {
    MixBuffer mix(recipe.channels);
    if (recipe.music) {
        MixMusic(recipe, mix);
    } else {
        MixSound(recipe, mix);
    }
    if (recipe.echo) ApplyEcho(mix.samples(), recipe.channels, *recipe.echo);
    // Folding comes after the echo so that its tail wraps too, and before Quantize so that the
    // peak includes the overlap.
    if (recipe.music) mix.FoldInto(Frames(LoopBeats(recipe) * 60.0 / recipe.tempo));
    return Quantize(recipe, mix.samples());
}
}  // namespace

AudioClip ClipSynth::Render(const std::string& name, const nlohmann::json& json) {
    const Recipe recipe = Parse(name, json);
    return AudioClip(name, recipe.channels, RenderSamples(recipe));
}

std::shared_ptr<const AudioClip> ClipSynth::Prepare(const std::string& name, const nlohmann::json& json) {
    Recipe recipe = Parse(name, json);
    const std::size_t frames = ClipFrames(recipe);
    const int channels = recipe.channels;
    // The lambda owns the recipe, since rendering may happen long after this call. The channel
    // count and frames are read beforehand because the recipe is moved from here.
    return std::make_shared<const AudioClip>(name, channels, frames,
                                             [recipe = std::move(recipe)] { return RenderSamples(recipe); });
}

}  // namespace engine
