/*
 * Holds the slideshow as data: the picture, calls and timing of each step, the caption lines and
 * their cues, the shakes and the flicker. PrologueScene looks rows up by step number and turns
 * them into actions. The tables refer to one another by that number, so a step added or renumbered
 * has to be followed through all of them.
 */
#include "Classes/Scenes/PrologueScript.h"

#include <utility>

namespace prologue {

const char kMusic[] = "SOUND_BGM_PROLOGUE_1";
const char kBuildingExplode[] = "SOUND_EFFECT_PROLOGUE_1_BUILDING_EXPLODE";
const char kBoom[] = "SOUND_EFFECT_PROLOGUE_1_BOOM";
const char kRocketLaunch[] = "SOUND_EFFECT_PROLOGUE_1_ROCKET_LAUNCH";
const char kExplodeEnemy[] = "SOUND_EFFECT_PROLOGUE_1_EXPLODE_ENEMY";
const char kPopup[] = "SOUND_EFFECT_POPUP";

// These are the four effects that the steps play. One newly used in Steps() belongs here too if it
// is to be loaded before the slideshow starts.
const std::vector<const char*>& PreloadedEffects() {
    static const std::vector<const char*> effects{kBuildingExplode, kBoom, kRocketLaunch, kExplodeEnemy};
    return effects;
}

// An entry pairs a text number with a colour. Repeating a number keeps a line standing across
// steps, as text 9 does through steps 7, 8 and 9, and text 21 through 19 and 20.
const std::vector<CaptionListRow>& CaptionLists() {
    static const std::vector<CaptionListRow> rows{
        {1, {{1, kWhite}, {2, kWhite}}},
        {2, {{3, kWhite}}},
        {3, {{4, kWhite}}},
        {4, {{5, kOrange}}},
        {5, {{6, kOrange}, {7, kWhite}}},
        {6, {{8, kWhite}}},
        {7, {{9, kWhite}}},
        {8, {{9, kWhite}}},
        {9, {{9, kWhite}, {10, kOrange}}},
        {10, {{11, kWhite}}},
        {11, {{12, kWhite}, {13, kOrange}, {14, kWhite}}},
        {12, {{15, kOrange}}},
        {13, {{0, kWhite}}},
        {14, {{16, kOrange}}},
        {15, {{17, kWhite}}},
        {16, {{18, kWhite}}},
        {17, {{19, kWhite}}},
        {18, {{20, kWhite}}},
        {19, {{21, kWhite}}},
        {20, {{21, kWhite}}},
        {21, {{22, kOrange}, {23, kOrange}, {24, kWhite}}},
    };
    return rows;
}

std::vector<CaptionCue> CaptionCuesOf(int32_t step) {
    using K = CueKind;
    // A step with more than one line needs its own case; the default shows entry 0 only, however
    // many the list holds.
    switch (step) {
        case 1:
        case 9: return {{0, K::Text, step, 0}, {1.5f, K::Text, step, 1}};
        case 5: return {{0, K::Text, 5, 0}, {2.5f, K::Text, 5, 1}};
        case 11: return {{0, K::Text, 11, 0}, {2.5f, K::Text, 11, 1}, {2.5f, K::Text, 11, 2}};
        // Step 16 also shows the line of 17, whose picture only flickers.
        case 16: return {{0, K::Text, 16, 0}, {1.8f, K::Text, 17, 0}};
        case 21:
            return {{0, K::Text, 21, 0}, {2.0f, K::Text, 21, 1}, {3.8f, K::Hide, 0, 0}, {0.8f, K::ShowText, 21, 2}};
        default: return {{0, K::Text, step, 0}};
    }
}

namespace {

using C = CallKind;
const StepCall kCaption{C::Caption};
const StepCall kShake{C::Shake};
StepCall effect(const char* alias) { return {C::Effect, 0, alias}; }
StepCall wait(float s) { return {C::Wait, s}; }

// A step on its own picture, hidden at the end, then the next one.
StepRow plain(int32_t n, float leadIn, std::vector<StepCall> calls, float hold) {
    // The number serves as step, picture and hideStep at once. n + 1 must have a row of its own,
    // or actionStep refuses it and the slideshow stands still; step 16, which goes on to 18, is
    // therefore written out in full.
    return {n, n, Runner::OwnPicture, nullptr, nullptr, leadIn, std::move(calls), hold, n, n + 1};
}
// The three blasts: their pictures pile up, the sequence runs on picture 7.
StepRow blast(int32_t n, float hold) {
    return {n, n, Runner::Picture7, nullptr, nullptr, 0.1f, {kCaption, kShake, effect(kBoom), wait(2.0f)}, hold, n,
            n + 1};
}

}  // namespace

const std::vector<StepRow>& Steps() {
    static const std::vector<StepRow> rows{
        plain(1, 0.5f, {kCaption}, 5.7f),
        plain(2, 0.2f, {kCaption}, 5.0f),
        plain(3, 0.1f, {kShake, kCaption, effect(kBuildingExplode)}, 2.7f),
        plain(4, 0.5f, {kCaption}, 4.2f),
        plain(5, 0.5f, {kCaption}, 5.3f),
        plain(6, 0.0f, {kCaption}, 5.0f),
        blast(7, 0.5f),
        blast(8, 0.5f),
        blast(9, 5.0f),
        plain(10, 0.5f, {kCaption}, 4.2f),
        plain(11, 0.2f, {kCaption}, 6.5f),
        plain(12, 0.5f, {kCaption, effect(kRocketLaunch)}, 4.2f),
        plain(13, 0.0f, {kShake, kCaption}, 4.5f),
        plain(14, 0.5f, {kCaption}, 4.2f),
        plain(15, 0.5f, {kCaption}, 4.2f),
        // The launch may still sound; the flicker ends on 17, which goes here.
        {16, 16, Runner::Scene, kRocketLaunch, nullptr, 0.0f, {kCaption, {C::Flicker}}, 7.3f, 17, 18},
        plain(18, 0.1f, {kCaption}, 1.5f),
        plain(19, 0.1f, {kCaption}, 1.5f),
        {20, 20, Runner::OwnPicture, nullptr, kExplodeEnemy, 0.5f, {kCaption}, 4.2f, 20, 21},
        {21, 21, Runner::Scene, nullptr, nullptr, 0.6f,
         {kCaption, wait(2.7f), {C::FadeMusic}, {C::FadePicture}, {C::FadeSkip}}, 7.7f, 21, kEndStep},
        {kEndStep, 0, Runner::Scene, nullptr, nullptr, 1.5f, {{C::End}}, 0.0f, 0, 0},
    };
    return rows;
}

const StepRow* StepOf(int32_t step) {
    for (const StepRow& row : Steps())
        if (row.step == step) return &row;
    return nullptr;
}

// A row here and a shake among the step's calls in Steps() belong together: either one without the
// other moves nothing.
const ShakeRow* ShakeOf(int32_t step) {
    static const ShakeRow rows[] = {
        {3, 0.495f, 0.505f, 0.05f, 4},
        {7, 0.499f, 0.501f, 0.02f, 5},
        {8, 0.499f, 0.501f, 0.02f, 5},
        {9, 0.499f, 0.501f, 0.02f, 5},
        {13, 0.499f, 0.501f, 0.02f, 16},
    };
    for (const ShakeRow& row : rows)
        if (row.step == step) return &row;
    return nullptr;
}

const std::vector<float>& FlickerWaits() {
    static const std::vector<float> waits = [] {
        // The waits shrink from 0.8 to 0.1, so the flicker speeds up. They add up to 6.1 seconds,
        // 4.7 for these ten and 1.4 for the fourteen added below, and must stay under step 16's
        // hold of 7.3. Their count must stay even for the flicker to end on picture 17.
        std::vector<float> w{0.8f, 0.8f, 0.6f, 0.6f, 0.45f, 0.45f, 0.3f, 0.3f, 0.2f, 0.2f};
        w.insert(w.end(), 14, 0.1f);
        return w;
    }();
    return waits;
}

}  // namespace prologue
