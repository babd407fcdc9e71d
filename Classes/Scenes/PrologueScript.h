// What the story prologue plays, step by step: the captions of each step,
// the timed calls of its sequence, the camera shakes and the two-picture
// flicker. The scene only walks these rows.
#pragma once

#include <cstdint>
#include <vector>

namespace prologue {

// One number for a step and its picture: 1..21 show picture n, 22 closes.
constexpr int32_t kFirstStep = 1;
constexpr int32_t kPictureCount = 21;
constexpr int32_t kEndStep = 22;
constexpr int32_t kTextCount = 24;
// Before the first step after the scene is built.
constexpr float kFirstStepDelay = 2.0f;
// The one display time every caption entry carries; the timing is the cues'.
constexpr float kCaptionDisplayTime = 2.5f;

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kOrange{255, 100, 0};

// One caption entry of a step's list: text number 1..24, 0 for an empty line.
struct CaptionEntry {
    int32_t text;
    Rgb colour;
};
struct CaptionListRow {
    int32_t step;
    std::vector<CaptionEntry> entries;
};
// The caption lists of steps 1..21 in order.
const std::vector<CaptionListRow>& CaptionLists();

// How a step's captions follow each other after the caption line is shown.
enum class CueKind : uint8_t {
    Text,      // entry `index` of the list of step `key`
    Hide,      // the caption line goes
    ShowText,  // the line comes back with entry `index` of step `key`
};
struct CaptionCue {
    float wait;  // since the cue before
    CueKind kind;
    int32_t key;
    int32_t index;
};
// The cues of step k; a step without a row shows entry 0 of its own list.
std::vector<CaptionCue> CaptionCuesOf(int32_t step);

enum class CallKind : uint8_t {
    Caption,      // the step's captions
    Shake,        // the camera shake of the step
    Effect,       // a sound effect, once
    Wait,         // seconds
    Flicker,      // the two-picture flicker from the step's picture
    FadeMusic,    // the closing music fade starts
    FadePicture,  // the step's picture fades
    FadeSkip,     // the skip button fades
    End,          // on to character making
};
struct StepCall {
    CallKind kind;
    float seconds = 0;
    const char* alias = nullptr;
};
// Who runs the step's sequence.
enum class Runner : uint8_t { OwnPicture, Picture7, Scene };

struct StepRow {
    int32_t step;
    int32_t picture;          // shown at the start; 0 none
    Runner runner;
    const char* stopFirst;    // effect stopped before anything else, or null
    const char* effectFirst;  // effect played before the sequence, or null
    float leadIn;
    std::vector<StepCall> calls;
    float hold;
    int32_t hideStep;  // what hideCurrentSprite gets at the end; 0 nothing
    int32_t next;      // posted at the end; 0 nothing
};
// The rows of every step that plays, in playing order (17 is shown only by
// the flicker of 16).
const std::vector<StepRow>& Steps();
// The row of a step; null for a step that never plays.
const StepRow* StepOf(int32_t step);

// Eight moves (down-left, centre, up-right, centre, up-left, centre,
// down-right, centre) as fractions of the camera node's size.
struct ShakeRow {
    int32_t step;
    float a, b;
    float move;
    int32_t repeats;
};
// Null for a step without a shake.
const ShakeRow* ShakeOf(int32_t step);

// The waits of the flicker; the pictures swap after each but the last.
const std::vector<float>& FlickerWaits();

// The sounds of the prologue.
extern const char kMusic[];
extern const char kBuildingExplode[];
extern const char kBoom[];
extern const char kRocketLaunch[];
extern const char kExplodeEnemy[];
extern const char kPopup[];
// Preloaded when the scene is built, in this order.
const std::vector<const char*>& PreloadedEffects();

}  // namespace prologue
