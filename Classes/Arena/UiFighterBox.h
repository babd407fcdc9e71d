// One fighter's box of the arena's duel pages (the duel target search and
// the ranker cut): the frames, the title band, the backdrop behind the
// figure and five potion slots, each with its filled and empty frame, icon
// and count. The page builds the rows, bound to the box's slot states (the
// page's refresh shows them), then binds the box to the built frame; the
// figure is the page's to make.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Fwd.h"

struct NodeRow;
struct PotionSlotProperty;
class UiCreature;
class User;
struct PotionSlotView {
    eng::Node* filled = nullptr;
    eng::Node* empty = nullptr;
    eng::Sprite* icon = nullptr;
    eng::Label* count = nullptr;
};
// What a slot shows: its filled frame (with the potion's icon and count)
// and its empty frame; both stand until a deck is shown.
struct PotionSlotState {
    bool full = true;
    bool empty = true;
    std::string icon;
    std::string count;
};

struct FighterBox {
    static constexpr int kSlots = 5;
    eng::Node* frame = nullptr;
    eng::Label* title = nullptr;
    eng::Label* name = nullptr;
    eng::Label* points = nullptr;
    eng::Node* backdrop = nullptr;
    std::unique_ptr<UiCreature> figure;
    PotionSlotView slots[kSlots];
    PotionSlotState states[kSlots];

    FighterBox();
    ~FighterBox();
    FighterBox(const FighterBox&) = delete;
    FighterBox& operator=(const FighterBox&) = delete;

    // Finds the backdrop and the slots the rows built under frame.
    void Bind(eng::Node* frame, const std::string& slotName);
    // Slot i shows entry i of the deck (at the page's next refresh): empty
    // for an id or count of 0 or less; a potion without data is logged and
    // stops the walk, leaving that slot and the later ones as they were.
    void ShowDeck(const PotionSlotProperty& deck);
    // The figure in the player's look, costume, worn pieces and display flags.
    void DressAsPlayer(const User& user);
};

// The rows of box under the row frame: the inner frames, the title band,
// the backdrop ("figureBackdrop") and the slots slotName0 .. slotName4 (each
// with "icon", starting as icon at iconScale, and "count", and
// slotNameNEmpty beside it), showing box's slot states.
void FighterBoxRows(std::vector<NodeRow>& rows, FighterBox& box, int frame, const std::string& slotName,
                    const std::string& icon, float iconScale);
