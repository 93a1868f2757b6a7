/*
 * Renders JSON recipes to 16-bit clips and judges them by measuring the samples: length, peak,
 * loudness, pitch, panning and the seam of a loop. Sounds are made of layers placed by offset,
 * music of tracks whose notes are counted in beats. Tables of sounds, loops and bad recipes feed
 * the parameterised tests, so a further case is one more entry. The final two tests use Prepare,
 * which checks a recipe right away but leaves the sampling until the samples are read.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/audio/SynthRecipe.h"

namespace {
using engine::AudioClip;
using engine::ClipSynth;
using nlohmann::json;

// Largest magnitude as a share of full scale, over all channels together. Samples are widened to
// int because the magnitude of -32768 does not fit in 16 bits. A clip without samples gives 0.
float Peak(const AudioClip& clip) {
    int peak = 0;
    for (auto s : clip.samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return static_cast<float>(peak) / 32767.0f;
}

// Root mean square of the samples from `from` up to but not including `to`, as a share of full
// scale. The indices count samples, not frames, and `to` must be larger than `from`, since their
// difference is the divisor.
float Rms(const AudioClip& clip, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += std::pow(clip.samples()[i] / 32767.0, 2);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// Counts sign changes between neighbouring samples, with 0 taken as positive. It suits mono clips:
// in stereo the neighbours belong to different channels. A sine changes sign twice per cycle, so
// crossings / 2 / seconds gives its average frequency.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((clip.samples()[i - 1] < 0) != (clip.samples()[i] < 0)) ++crossings;
    }
    return crossings;
}

struct SoundCase {
    const char* name;
    const char* recipe;
    float seconds;  // the last layer's offset + attack + decay + hold + release (+ echo tail)
};

class GameSounds : public testing::TestWithParam<SoundCase> {};

TEST_P(GameSounds, HaveTheirLengthAreAudibleWithoutClippingAndRepeatExactly) {
    const SoundCase& c = GetParam();
    const AudioClip clip = ClipSynth::Render(c.name, json::parse(c.recipe));

    EXPECT_EQ(clip.name(), c.name);
    // The tolerance is one frame, as a length in seconds has to be rounded to whole frames.
    EXPECT_NEAR(clip.length(), c.seconds, 1.0f / AudioClip::kFrequency);
    EXPECT_GT(Peak(clip), 0.1f);
    EXPECT_LE(Peak(clip), 0.99f);
    EXPECT_GT(Rms(clip, 0, clip.samples().size()), 0.01f);
    // Rendering again must give the same samples one for one. That includes the noise in "whoosh",
    // which therefore has to come from a repeatable sequence.
    EXPECT_EQ(ClipSynth::Render(c.name, json::parse(c.recipe)).samples(), clip.samples());
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, GameSounds,
    testing::Values(
        SoundCase{"rising_combo", R"({"layers": [
            {"tone": "triangle", "freq": "C5", "to": "G5", "gain": 0.5,
             "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "hold": 0.1, "release": 0.2}},
            {"tone": "sine", "freq": "C6", "to": "G6", "gain": 0.3, "offset": 0.05,
             "envelope": {"attack": 0.01, "decay": 0.3, "release": 0.1}}]})",
                  0.51f},
        SoundCase{"coin", R"({"layers": [
            {"tone": "square", "freq": "B5", "duty": 0.25, "gain": 0.3, "envelope": {"decay": 0.07}},
            {"tone": "square", "freq": "E6", "duty": 0.25, "gain": 0.3, "offset": 0.07,
             "envelope": {"decay": 0.35}, "filter": {"cutoff": 6000}}]})",
                  0.07f + 0.005f + 0.35f + 0.05f},
        SoundCase{"pop", R"({"layers": [{"tone": "sine", "freq": 900, "to": 180, "glide": 0.05, "gain": 0.8,
            "envelope": {"attack": 0.002, "decay": 0.08, "release": 0.02}}]})",
                  0.102f},
        SoundCase{"whoosh", R"({"normalize": 0.7, "layers": [{"noise": "pink",
            "filter": {"type": "bandpass", "cutoff": 300, "to": 3000, "q": 1.5},
            "envelope": {"attack": 0.15, "decay": 0.2, "sustain": 0.2, "release": 0.1}}]})",
                  0.45f},
        SoundCase{"record_fanfare", R"({"echo": {"delay": 0.1, "feedback": 0.3, "mix": 0.3}, "layers": [
            {"tone": "saw", "freq": "G4", "gain": 0.25, "vibrato": {"rate": 6, "depth": 0.15},
             "filter": {"cutoff": 2500}, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.6, "hold": 0.1}},
            {"tone": "saw", "freq": "C5", "gain": 0.25, "offset": 0.2,
             "filter": {"cutoff": 2500}, "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.6, "hold": 0.3}}]})",
                  // the last layer ends at 0.2 + 0.46; the echo rings on for 6 repeats of 0.1 s
                  0.66f + 0.6f}),
    [](const testing::TestParamInfo<SoundCase>& p) { return std::string(p.param.name); });

TEST(ClipSynth, GlideRisesInFrequencyAlongTheLayer) {
    // 300 Hz to 1200 Hz in one second: the average over the first quarter is about 358 Hz and over
    // the last about 1015 Hz, two zero crossings per cycle.
    const AudioClip clip = ClipSynth::Render("rise", json::parse(R"({"layers": [{"tone": "sine", "freq": 300,
        "to": 1200, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "hold": 1, "release": 0}}]})"));
    // The clip is mono, so frames and samples have the same indices and can be handed to
    // ZeroCrossings as they are.
    const std::size_t quarter = clip.frames() / 4;

    const int first = ZeroCrossings(clip, 0, quarter);
    const int last = ZeroCrossings(clip, 3 * quarter, clip.frames());

    // The pitch moves by equal ratios, 300 * 4^t. That gives about 179 crossings in the first
    // quarter and 507 in the last. A glide in equal steps of Hz would average 412.5 Hz at first,
    // about 206 crossings, and miss the tolerance of 4.
    EXPECT_NEAR(first, 2 * 358.5 * 0.25, 4);
    EXPECT_NEAR(last, 2 * 1014.6 * 0.25, 4);
}

TEST(ClipSynth, NoteNamesAndMidiNumbersNameTheEqualTemperedPitches) {
    using engine::synth::MidiFrequency;
    using engine::synth::NoteNameFrequency;
    // A4 is MIDI note 69 at 440 Hz, and a semitone is a factor of 2^(1/12). C4 is nine semitones
    // lower: 440 * 2^(-9/12) = 261.626 Hz.
    EXPECT_DOUBLE_EQ(NoteNameFrequency("A4"), 440.0);
    EXPECT_DOUBLE_EQ(MidiFrequency(69), 440.0);
    EXPECT_NEAR(NoteNameFrequency("C4"), 261.626, 1e-3);
    // Octaves start at C, so a note's number is 12 * (octave + 1) plus its step: F#3 is 12 * 4 + 6
    // = 54.
    EXPECT_DOUBLE_EQ(NoteNameFrequency("F#3"), MidiFrequency(54));
    EXPECT_DOUBLE_EQ(NoteNameFrequency("Bb4"), NoteNameFrequency("A#4"));
    // The minus sign belongs to the octave: C-1 is 12 * 0 + 0, the lowest MIDI note.
    EXPECT_DOUBLE_EQ(NoteNameFrequency("C-1"), MidiFrequency(0));
}

TEST(ClipSynth, StereoLayersPanBetweenTheChannels) {
    const AudioClip clip = ClipSynth::Render("left", json::parse(R"({"channels": 2, "layers": [
        {"tone": "sine", "freq": 440, "pan": -1, "envelope": {"decay": 0.1}}]})"));
    ASSERT_EQ(clip.channels(), 2);

    int left = 0, right = 0;
    for (std::size_t f = 0; f < clip.frames(); ++f) {
        // Stereo samples are interleaved: frame f has its left sample at 2f and its right one at
        // 2f + 1.
        left = std::max(left, std::abs(static_cast<int>(clip.samples()[2 * f])));
        right = std::max(right, std::abs(static_cast<int>(clip.samples()[2 * f + 1])));
    }
    EXPECT_GT(left, 10000);
    // Full left pan must leave the right channel at exactly 0, not merely quiet.
    EXPECT_EQ(right, 0);
}

TEST(ClipSynth, NormalizeSetsThePeak) {
    const AudioClip clip = ClipSynth::Render("quiet", json::parse(R"({"normalize": 0.5,
        "layers": [{"tone": "sine", "freq": 440, "gain": 0.01}]})"));
    // The layer's gain of 0.01 is far below the target, so normalizing has to raise the level
    // here, not just hold it down.
    EXPECT_NEAR(Peak(clip), 0.5f, 1e-3f);
}

// A calm loop in the style the game uses: lead, bass and a soft shaker.
constexpr const char* kMusic = R"({"type": "music", "tempo": 96, "channels": 2, "normalize": 0.8, "tracks": [
    {"name": "lead", "tone": "triangle", "gain": 0.5, "pan": -0.2, "vibrato": {"rate": 5, "depth": 0.1},
     "envelope": {"attack": 0.02, "decay": 0.2, "sustain": 0.5, "release": 0.3},
     "echo": {"delay": 0.3125, "feedback": 0.3, "mix": 0.25},
     "notes": [["E5", 1], ["G5", 1], ["A5", 1], ["G5", 1], ["E5", 1], ["D5", 1], ["C5", 2],
               ["D5", 1], ["E5", 1], ["G5", 1], ["E5", 1], ["D5", 2], ["C5", 2]]},
    {"name": "bass", "tone": "sine", "gain": 0.6, "pan": 0.2, "legato": 0.8,
     "envelope": {"attack": 0.01, "decay": 0.3, "sustain": 0.4, "release": 0.2},
     "notes": [["C3", 2], ["G2", 2], ["A2", 2], ["F2", 2]]},
    {"name": "shaker", "noise": "white", "gain": 0.08, "filter": {"type": "highpass", "cutoff": 6000},
     "envelope": {"attack": 0.002, "decay": 0.05, "release": 0.02},
     "notes": [["-", 0.5], ["x", 0.5]]}]})";

TEST(ClipSynth, MusicLoopLastsItsBeatsAndShorterTracksRepeat) {
    const AudioClip clip = ClipSynth::Render("background_music", json::parse(kMusic));

    EXPECT_EQ(clip.channels(), 2);
    // The longest track sets the loop when no "beats" are given. The bass has 8 beats and plays
    // twice, the shaker has 1 and plays 16 times; a beat at tempo 96 lasts 0.625 s.
    EXPECT_NEAR(clip.length(), 16 * 60.0f / 96.0f, 1e-4f);  // the lead's 16 beats, 10 s
    EXPECT_NEAR(Peak(clip), 0.8f, 1e-3f);

    // A two-beat pattern alone, over a loop of 8 beats: four identical bars.
    const AudioClip pattern = ClipSynth::Render("pattern", json::parse(R"({"type": "music", "tempo": 120, "beats": 8,
        "tracks": [{"tone": "sine", "envelope": {"decay": 0.05}, "notes": [["C4", 0.5], ["-", 1.5]]}]})"));
    const auto& s = pattern.samples();
    // Eight beats at tempo 120 last 4 s, so a quarter of the frames is one second, exactly one
    // pass of the two-beat pattern.
    const std::size_t bar = pattern.frames() / 4;
    // Four silent bars would be identical too, so the first must be shown to sound before they are
    // compared.
    EXPECT_GT(Rms(pattern, 0, bar), 0.01f);
    for (std::size_t b = 1; b < 4; ++b) EXPECT_TRUE(std::equal(s.begin(), s.begin() + bar, s.begin() + b * bar)) << b;
}

struct SeamCase {
    const char* name;
    const char* recipe;
    bool quietEnds;  // nothing sounds at the seam
};

class MusicSeam : public testing::TestWithParam<SeamCase> {};

// Repeating the loop must not click: the step from the last sample back to the first is no larger
// than the steps inside the loop, and a loop that starts and ends quietly is near zero at both ends.
TEST_P(MusicSeam, RepeatsWithoutAClick) {
    const AudioClip clip = ClipSynth::Render(GetParam().name, json::parse(GetParam().recipe));
    const auto& s = clip.samples();
    const auto channels = static_cast<std::size_t>(clip.channels());
    int largestStep = 0;
    // Looks back by the number of channels, so a sample is compared with the one before it in its
    // own channel.
    for (std::size_t i = channels; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - channels]));

    for (std::size_t c = 0; c < channels; ++c) {
        const int first = s[c];
        // The last frame holds one sample per channel; when the loop repeats, this one is followed
        // by s[c].
        const int last = s[s.size() - channels + c];
        EXPECT_LE(std::abs(first - last), largestStep);
        if (GetParam().quietEnds) {
            // 100 out of 32767 is about 0.3 % of full scale, near enough to silence.
            EXPECT_LE(std::abs(first), 100);
            EXPECT_LE(std::abs(last), 100);
        }
    }
}

// The first loop closes with a one-beat rest of 0.5 s, longer than its 0.1 s release, so both ends
// are quiet. The second has no rest: its notes fill all 4 beats, and the release and echo of the
// last one reach past the end. Its ends may therefore be loud and are held to the step size alone.
INSTANTIATE_TEST_SUITE_P(
    Loops, MusicSeam,
    testing::Values(SeamCase{"ends_in_a_rest", R"({"type": "music", "tempo": 120, "tracks": [
                        {"tone": "sine", "envelope": {"sustain": 0.5, "release": 0.1},
                         "notes": [["C4", 1], ["E4", 1], ["G4", 1], ["rest", 1]]}]})", true},
                    SeamCase{"rings_across_the_seam", R"({"type": "music", "tempo": 120, "tracks": [
                        {"tone": "sine", "legato": 1, "echo": {"delay": 0.25, "feedback": 0.5, "mix": 0.5},
                         "envelope": {"sustain": 0.8, "release": 0.4},
                         "notes": [["C4", 1], ["E4", 1], ["G4", 2]]}]})", false},
                    SeamCase{"game_music", kMusic, false}),
    [](const testing::TestParamInfo<SeamCase>& p) { return std::string(p.param.name); });

// Pairs a recipe that must be refused with the text that has to appear in the error.
struct BadRecipe {
    const char* recipe;
    const char* reason;  // part of the message
};

class BadRecipes : public testing::TestWithParam<BadRecipe> {};

TEST_P(BadRecipes, AreRefusedNamingTheClipAndTheField) {
    try {
        ClipSynth::Render("chime", json::parse(GetParam().recipe));
        // Reached when Render accepts the recipe. An exception of another type is not caught
        // below, and the test framework then reports the test as failed.
        FAIL() << "accepted " << GetParam().recipe;
    } catch (const std::invalid_argument& e) {
        // The message has to give the clip as well as the place in the recipe, since one table
        // holds the recipes of many clips.
        EXPECT_NE(std::string(e.what()).find("clip 'chime'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// The reasons include the path to the fault, such as "tracks[0]: notes[0]", so the checks hold the
// position as well as the wording. An "x" is a valid note in the noise track of kMusic but not in
// a tone track, which has to know the pitch. Echo feedback of 1 is refused because such an echo
// would never die away.
INSTANTIATE_TEST_SUITE_P(
    Recipes, BadRecipes,
    testing::Values(BadRecipe{R"({"layers": []})", "'layers'"},
                    BadRecipe{R"({"layers": [{"tone": "sine"}]})", "layers[0]: a tone needs 'freq'"},
                    BadRecipe{R"({"layers": [{"tone": "organ", "freq": 440}]})", "'tone' must be one of"},
                    BadRecipe{R"({"layers": [{"tone": "sine", "freq": "H4"}]})", "'H4' is not a note name"},
                    BadRecipe{R"({"layers": [{"noise": "white", "echo": {"feedback": 1}}]})",
                              "layers[0]: echo: 'feedback' is out of range"},
                    BadRecipe{R"({"type": "music", "tracks": [{"tone": "sine", "notes": [["x", 1]]}]})",
                              "tracks[0]: notes[0]: a tone track needs pitches"},
                    BadRecipe{R"({"type": "music", "tracks": [{"tone": "sine", "notes": [["C4", 0]]}]})",
                              "beats must be a number above 0"}));

}  // namespace

// A prepared clip knows its length before it renders, so a silent run never renders: every
// recipe the game ships, sounds and music, must promise the length its rendering has.
TEST(ClipSynth, PreparedClipsTimeThemselvesAsTheirRenderingsAndRenderOnFirstUse) {
    // The macro is joined to the path as a string literal, so the table is found whatever the
    // working directory. If the file cannot be opened, parsing throws and the test fails.
    std::ifstream file(MOSAIC_SOURCE_DIR "/assets/resources/SoundTable.json");
    const json table = json::parse(file);
    int recipes = 0;
    for (const json& sound : table.at("m_dataArray")) {
        // A sound holds a list of recipes; they are checked one by one, all under the name of that
        // sound.
        for (const json& recipe : sound.at("m_clip")) {
            const std::string name = sound.at("m_ID").get<std::string>();
            const auto prepared = ClipSynth::Prepare(name, recipe);
            const AudioClip rendered = ClipSynth::Render(name, recipe);
            // Has to come before samples(), because reading the samples is what sets off the
            // rendering.
            EXPECT_FALSE(prepared->rendered()) << name;
            EXPECT_EQ(prepared->frames(), rendered.frames()) << name;
            EXPECT_EQ(prepared->samples(), rendered.samples()) << name;
            EXPECT_TRUE(prepared->rendered()) << name;
            ++recipes;
        }
    }
    // With an empty table the loops above would check nothing and still pass.
    EXPECT_GT(recipes, 10);
}

TEST(ClipSynth, PreparingABadRecipeFailsAtOnce) {
    // The tone has no 'freq'. Prepare must throw in this very call; a fault kept until the samples
    // are read would surface only when the sound is first needed.
    EXPECT_THROW(ClipSynth::Prepare("bad", json::parse(R"({"layers": [{"tone": "sine"}], "channels": 3})")),
                 std::invalid_argument);
}
