// The scripted tutorials as rows: what each one shows and what its end posts.
// The runner (TutorialBase) plays a row; the screens below start them.
#pragma once

#include <cstdint>
#include <vector>

enum TutorialType : int32_t {
    TUTORIAL_CHARACTER_INTRO = 1,
    TUTORIAL_CHARACTER_AFTER_NICKNAME = 2,
    TUTORIAL_CHARACTER_AFTER_APPEARANCE = 3,
    TUTORIAL_LOBBY_ARRIVAL = 4,
    TUTORIAL_POTION_SHOP_AND_PETS = 5,
    TUTORIAL_FIRST_RANDOM_QUEST = 8,
    TUTORIAL_WORLD_MAP = 9,
    TUTORIAL_REGION_SELECTION = 10,
    TUTORIAL_FIELD_RETURN = 11,
    TUTORIAL_CHARACTER_STATUS_TAB = 13,
    TUTORIAL_FIRST_REINCARNATION = 14,
    TUTORIAL_SINGLE_PAGE = 15,
    TUTORIAL_SP_LEVEL_RESET_QUEST = 16,
    TUTORIAL_CHARACTER_SCREEN_CLOSED = 19,
    TUTORIAL_LEAGUE_INFO = 20,
    TUTORIAL_FIVE_PAGES = 21,
    TUTORIAL_NO_RANDOM_QUEST = 23,
    TUTORIAL_RANDOM_QUEST_DIALOG = 24,
};

enum class TutorialBackdrop : uint8_t {
    None,        // pointer only: no fade, no talk box
    Mask,        // the darkened mask until the input step
    Background,  // the character-creation backdrop, visible at once
    BackgroundFadingIn,  // the same, faded in when the dialogue begins (with music)
};

// Fractions of the visible area, from its bottom left.
struct TutorialPoint {
    float x = 0, y = 0;
};

struct TutorialScript {
    TutorialType type;
    TutorialBackdrop backdrop;
    float firstDelay;  // seconds, counted from the start
    int32_t npcId;     // the talk box's character; 0 for none
    std::vector<const char*> mainTexts;  // text aliases of the large captions
    std::vector<const char*> pages;      // text aliases, in the order spoken
    bool hasInput;                       // an arrow and a touch spot after the pages
    float arrowRotation;                 // degrees
    TutorialPoint arrow;
    TutorialPoint spot;  // centre of the touch spot
    uint16_t endEvent;   // client event posted on the touch; 0 for none
    int8_t endByte;      // its body byte

    // No backdrop and no pages: the arrow shows at once.
    bool pointerOnly() const { return backdrop == TutorialBackdrop::None && pages.empty(); }
};

// The row of a type, or null for a type without a script.
const TutorialScript* FindTutorialScript(int32_t type);
// Every row, in type order.
const std::vector<TutorialScript>& TutorialScripts();
