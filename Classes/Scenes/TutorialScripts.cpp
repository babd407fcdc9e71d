/*
 * Holds the tutorials as one constant table and looks rows up by type. A row gives, in this order,
 * its backdrop, delay, speaker, captions, pages, input spot and end event. Rows are filled by
 * position, so a new field in TutorialScript has to be added at the same place in each row.
 */
#include "Classes/Scenes/TutorialScripts.h"

#include "Classes/Net/Messages/ClientEvents.h"

namespace {

using B = TutorialBackdrop;
// Used by the rows with backdrop None and no pages. Those are the pointerOnly() ones, so no talk
// box needs a name.
constexpr int32_t kNoNpc = 0;
constexpr int32_t kPotionShopNpc = 4;
constexpr int32_t kGuideNpc = 5;  // "NPC_NAME_ESTERA"
constexpr uint16_t kNoEvent = 0;
// Two rows post the same CharacterTabOpenEvent; this end byte and kSkillTab are what tell them
// apart.
constexpr int8_t kStatusTab = 0;  // CharacterTabMenuPanel::TabType
constexpr int8_t kSkillTab = 4;
// Equals {0, 0}, which is also a real point, the bottom left corner. hasInput is what says whether
// a row's points count, and it is false wherever kNowhere stands.
constexpr TutorialPoint kNowhere{};

// Example: TUTORIAL_LOBBY_ARRIVAL has a 2 s delay, five pages, then an arrow turned 180 degrees at
// (0.85, 0.65) with its spot 0.07 higher, at (0.85, 0.72). Arrows turned 180 have the spot above
// them, arrows at 0 have it below, so rotation and spot must change together. hasInput and
// endEvent are independent: the first three rows take no input yet name an event.
const std::vector<TutorialScript> kScripts = {
    {TUTORIAL_CHARACTER_INTRO, B::BackgroundFadingIn, 3.5f, kGuideNpc, {"TUTORIAL_MAIN_TEXT_1_2"},
     {"TUTORIAL_DIALOGUE_TEXT_1_1", "TUTORIAL_DIALOGUE_TEXT_1_2", "TUTORIAL_DIALOGUE_TEXT_1_3",
      "TUTORIAL_DIALOGUE_TEXT_1_4", "TUTORIAL_DIALOGUE_TEXT_1_5"},
     false, 0, kNowhere, kNowhere, ClientEvent::TutorialFinishedEvent1, 0},
    {TUTORIAL_CHARACTER_AFTER_NICKNAME, B::Background, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_2_1", "TUTORIAL_DIALOGUE_TEXT_2_2", "TUTORIAL_DIALOGUE_TEXT_2_4",
      "TUTORIAL_DIALOGUE_TEXT_2_5"},
     false, 0, kNowhere, kNowhere, ClientEvent::TutorialFinishedEvent2, 0},
    {TUTORIAL_CHARACTER_AFTER_APPEARANCE, B::Background, 1.5f, kGuideNpc, {}, {"TUTORIAL_DIALOGUE_TEXT_3_1"},
     false, 0, kNowhere, kNowhere, ClientEvent::TutorialFinishedEvent3, 0},
    {TUTORIAL_LOBBY_ARRIVAL, B::Mask, 2.0f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_4_1", "TUTORIAL_DIALOGUE_TEXT_4_2", "TUTORIAL_DIALOGUE_TEXT_4_3",
      "TUTORIAL_DIALOGUE_TEXT_4_4", "TUTORIAL_DIALOGUE_TEXT_4_5"},
     true, 180, {0.85f, 0.65f}, {0.85f, 0.72f}, ClientEvent::RandomQuestDialogOpenEvent, 0},
    {TUTORIAL_POTION_SHOP_AND_PETS, B::Mask, 1.0f, kPotionShopNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_5_1", "TUTORIAL_DIALOGUE_TEXT_5_2", "TUTORIAL_DIALOGUE_TEXT_5_3",
      "TUTORIAL_DIALOGUE_TEXT_5_4"},
     false, 0, kNowhere, kNowhere, kNoEvent, 0},
    {TUTORIAL_FIRST_RANDOM_QUEST, B::None, 0, kNoNpc, {}, {}, true, 0, {0.935f, 0.236f}, {0.935f, 0.096f},
     ClientEvent::WorldMapOpenEvent, 0},
    {TUTORIAL_WORLD_MAP, B::None, 0, kNoNpc, {}, {}, true, 0, {0.2185f, 0.476f}, {0.2185f, 0.376f},
     ClientEvent::FirstRegionOpenEvent, 0},
    {TUTORIAL_REGION_SELECTION, B::None, 0, kNoNpc, {}, {}, true, 0, {0.83f, 0.25f}, {0.83f, 0.15f},
     ClientEvent::EnterSelectedRegionEvent, 0},
    {TUTORIAL_FIELD_RETURN, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_11_1", "TUTORIAL_DIALOGUE_TEXT_11_2", "TUTORIAL_DIALOGUE_TEXT_11_3"},
     true, 0, {0.966f, 0.6f}, {0.966f, 0.5f}, ClientEvent::CreatureReturnCompletedEvent, 0},
    // The spot stands a little left of the arrow, under the status tab.
    {TUTORIAL_CHARACTER_STATUS_TAB, B::Mask, 2.0f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_13_1", "TUTORIAL_DIALOGUE_TEXT_13_2"},
     true, 0, {0.72f, 0.236f}, {0.7f, 0.096f}, ClientEvent::CharacterTabOpenEvent, kStatusTab},
    {TUTORIAL_FIRST_REINCARNATION, B::Mask, 2.0f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_14_1", "TUTORIAL_DIALOGUE_TEXT_14_2", "TUTORIAL_DIALOGUE_TEXT_14_3",
      "TUTORIAL_DIALOGUE_TEXT_14_4"},
     true, 0, {0.04f, 0.46f}, {0.04f, 0.32f}, ClientEvent::CharacterTabOpenEvent, kSkillTab},
    {TUTORIAL_SINGLE_PAGE, B::Mask, 1.5f, kGuideNpc, {}, {"TUTORIAL_DIALOGUE_TEXT_15_1"},
     false, 0, kNowhere, kNowhere, kNoEvent, 0},
    {TUTORIAL_SP_LEVEL_RESET_QUEST, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_16_1", "TUTORIAL_DIALOGUE_TEXT_16_2", "TUTORIAL_DIALOGUE_TEXT_16_3",
      "TUTORIAL_DIALOGUE_TEXT_16_4"},
     true, 0, {0.397f, 0.3f}, {0.397f, 0.125f}, ClientEvent::ReincarnationOpenEvent, 0},
    {TUTORIAL_CHARACTER_SCREEN_CLOSED, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_19_1", "TUTORIAL_DIALOGUE_TEXT_19_2"},
     true, 180, {0.15f, 0.75f}, {0.15f, 0.82f}, ClientEvent::UserLeagueInfoOpenEvent, 0},
    {TUTORIAL_LEAGUE_INFO, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_20_1", "TUTORIAL_DIALOGUE_TEXT_20_2"},
     false, 0, kNowhere, kNowhere, kNoEvent, 0},
    {TUTORIAL_FIVE_PAGES, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_21_1", "TUTORIAL_DIALOGUE_TEXT_21_2", "TUTORIAL_DIALOGUE_TEXT_21_3",
      "TUTORIAL_DIALOGUE_TEXT_21_4", "TUTORIAL_DIALOGUE_TEXT_21_5"},
     false, 0, kNowhere, kNowhere, kNoEvent, 0},
    {TUTORIAL_NO_RANDOM_QUEST, B::Mask, 1.5f, kGuideNpc, {},
     {"TUTORIAL_DIALOGUE_TEXT_23_1", "TUTORIAL_DIALOGUE_TEXT_23_2", "TUTORIAL_DIALOGUE_TEXT_23_3"},
     false, 0, kNowhere, kNowhere, kNoEvent, 0},
    {TUTORIAL_RANDOM_QUEST_DIALOG, B::None, 0, kNoNpc, {}, {}, true, 180, {0.95f, 0.8f}, {0.95f, 0.9f},
     ClientEvent::RandomQuestDialogCloseEvent, 0},
};

}  // namespace

// The table is built during static initialisation, so call this and FindTutorialScript only after
// that.
const std::vector<TutorialScript>& TutorialScripts() { return kScripts; }

// The pointer leads into the constant table and stays valid for the rest of the run; the caller
// must not delete it. Types have gaps, so 6, for instance, gives null and callers have to check.
const TutorialScript* FindTutorialScript(int32_t type) {
    // Should a type appear twice, the first row wins.
    for (const TutorialScript& s : kScripts)
        if (s.type == type) return &s;
    return nullptr;
}
