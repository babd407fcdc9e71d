// What the crafting pages share: the recipe walk over the craft table, the
// held counts, the making-count arithmetic and the material grid of the
// detail (ten slots with held and needed counts, for one craft or many).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

class CommonData;
struct CraftData;

// One of the ten material slots of a crafting page's detail: its nodes, and
// what it shows, laid on by its rows.
struct CraftMaterialSlot {
    eng::Node* background = nullptr;  // retained by the grid
    eng::Node* iconFrame = nullptr;
    eng::Sprite* icon = nullptr;  // a child of the frame
    eng::Label* name = nullptr;
    eng::Label* count = nullptr;
    bool used = false;
    std::string picture = "normal_crusades.png", nameText, countText;
    Bindings bound;
};

namespace craft_core {

// a x b, held at the int64 bounds instead of wrapping.
int64_t SaturatingMul(int64_t a, int64_t b);
// The player's held count of the consumable (ItemType 3) of that data id; 0
// when none is held or there is no player.
int32_t HeldGrocery(int16_t dataId);
// The player's gold; 0 without a player.
int64_t PlayerGold();

// The largest n with held >= n x needed for every material before the first
// empty slot, in closed form: a needed count of 0 or less does not bound, a
// material without its grocery row is logged and ends the bounds, and 0
// comes back when nothing bounds or one craft is already lacking.
int64_t MaxCraftCount(const CraftData& recipe);

// Walks the craft table from its first row to its last; a missing row is
// logged ("invalid craft data, type:%d, index:%d" with logType) and ends the
// walk, and so does visit returning false.
void WalkCraftTable(int logType, const std::function<bool(int index, const CraftData& row)>& visit);
// The recipe at that place of the craft table; null, logged as "invalid
// craft data, index:%d" (or "invalid craft data" without the place), when
// there is none.
const CraftData* RecipeAt(int index, bool logPlace = true);

// The text of a text alias used as a format with these values.
std::string AliasFormat(const char* alias, int32_t value);
std::string AliasFormat(const char* alias, const std::string& value);
// The system message of an alias's text (type 0, 0.85 s).
void ToastAlias(const char* alias);

// Where the rows of a crafting page's frame stand (AddCraftFrames).
struct FrameRows {
    int content = -1, left = -1, right = -1;
};
// The frame every crafting page opens with: the content node of the
// parent's size ("content"), the mask, the left and right frames with their
// windows ("leftWindow", "rightWindow"), the left window's sub-window of
// leftSub with its tab strip along the top, the right window's sub-window
// with the help button of that topic ("help").
FrameRows AddCraftFrames(std::vector<NodeRow>& rows, const eng::Size& parentSize, const Extent& leftSub,
                         const Extent& strip, const std::string& helpTopic);
// The craft button of a page's right window at y, named name, with its
// caption, the gold icon and the gold label ("gold"); returns its row.
int AddCraftButton(std::vector<NodeRow>& rows, int right, float y, const std::string& name, NodeRow::Act act);

// A recipe list's scroll bar: always shown, 5 wide, in the pages' colour,
// 1 % of the window in from its corner.
void LookOfRecipeList(eng::ui::ListView* list, const eng::Node* window);
// A tab of a crafting page open or closed: its list and its mark shown
// and its button disabled while it is open.
void SetTabOpen(eng::Node* list, eng::Node* button, eng::Node* mark, bool open);

}  // namespace craft_core

// The material side of a crafting page: a scroll view of 500 x 410 over an
// inner area of 500 x 530, centred on its window, with ten slots in two
// columns. The name label's look is the page's; the rest is shared.
class CraftMaterialGrid {
public:
    static constexpr size_t kSlots = 10;

    CraftMaterialGrid() = default;
    CraftMaterialGrid(const CraftMaterialGrid&) = delete;
    CraftMaterialGrid& operator=(const CraftMaterialGrid&) = delete;
    ~CraftMaterialGrid();

    // Builds the view and its slots under window; nothing once built.
    void Build(eng::Node* window, const NodeRow& nameLabel);
    // Fills the slots from the recipe with every needed count times n: an
    // empty slot shows its background only, a lacking count is red. A
    // material without its grocery row is logged and leaves that slot and
    // the later ones as they were. True when every material shown suffices.
    bool Fill(const CraftData& recipe, int64_t n);
    // Hides every slot's frame, name and count (the backgrounds stay), for a
    // page that has no recipe to show.
    void Clear();

    size_t Size() const { return slots_.size(); }
    const CraftMaterialSlot& Slot(size_t i) const { return slots_[i]; }
    eng::ui::ScrollView* View() const { return view_; }

private:
    eng::ui::ScrollView* view_ = nullptr;
    std::vector<CraftMaterialSlot> slots_;
    // Each slot's state by its place, for its rows' bindings.
    const CraftMaterialSlot& slotAt(size_t i) const { return slots_[i]; }
};
