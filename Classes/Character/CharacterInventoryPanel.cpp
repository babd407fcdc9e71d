/*
 * Shows the player's pieces and items in a grid of cells and decides what a touch on a cell does.
 * The outcome depends on three things: the inventory tab, the screen's tab, and the mode, which is
 * normal, disassembling or warehouse. Data flows from the player's managers into the cell records
 * and from there to the nodes; changes of tab, filter or mode go through changeTab,
 * selectEquipmentFilter and setInventoryAction, which keep the grid, the marks and the tools in
 * step. Neighbouring panels are made on first need, and server messages are passed on to those
 * that exist. Requests change nothing locally; the grid is refilled when their answers come.
 */
#include "Classes/Character/CharacterInventoryPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Character/CharacterChildPanels.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/ByteWriter.h"
#include "platform/engine/CheckBox.h"
#include "platform/engine/ScrollView.h"

namespace {

namespace G = GameMessage;
namespace C = ClientEvent;

constexpr int kInvPanelZ = 111;
constexpr int kInvFrameZ = 110;
constexpr int kInvPartZ = 100;
constexpr float kInvSystemMessageSeconds = 0.85f;
constexpr int kCapacity = CharacterInventoryPanel::kCellCount;
// The enhancement answer: a multi flag, then 25 attempt records of 18 bytes,
// the step tried in byte 0 (0 or less ends the list), the result in byte 3
// (1 or more a success).
constexpr int kEnhanceTries = 25;
constexpr int kEnhanceTrySize = 18;
// Records start after the flag byte. Attempt 2 starts at 1 + 2 * 18 = 37 and has its result at 40;
// the last attempt starts at 433 and ends at 450.
constexpr int kEnhanceFirstTry = 1;
constexpr int kEnhanceResultByte = 3;
constexpr int8_t kPlaceInventory = 0;
constexpr int8_t kPlaceWarehouse = 1;
// The highest step that may still be disassembled: a +9 piece passes, a +10 piece is refused.
constexpr int kMaxStepForDisassembly = 9;

const eng::Color4B kTabOutline{58, 24, 1, 255};
const eng::Color4B kTabClosed{169, 104, 64, 255};
const eng::Color4B kTabOpen{231, 175, 124, 255};

const char* const kTabAliases[CharacterInventoryPanel::kTabCount] = {"INVENTORY_WEAPON", "INVENTORY_ARMOR",
                                                                     "INVENTORY_ACCESSORY", "INVENTORY_ETC"};

// The guide counters of each inventory tab: first and last, both included.
struct GuideCounters {
    NotificationType first, last;
};
// Indexed by inventory tab, weapon first. There is no entry for the items tab, so its index must
// be kept out before reading here.
const GuideCounters kGuideCounters[3] = {{49, 56}, {57, 59}, {60, 63}};

EquipmentManager* inventoryPieces() {
    User* u = HudUser();
    return u ? u->GetEquipmentManager() : nullptr;
}
Inventory* inventoryItems() {
    User* u = HudUser();
    return u ? u->GetInventory() : nullptr;
}

// The picture of kind button i (1 to 8) of an equipment tab; "" past its kinds.
std::string filterIcon(int tab, int i) {
    static const char* const kIcons[3][8] = {
        {"enhance_bonus_1_on.png", "enhance_bonus_2_on.png", "enhance_bonus_3_on.png", "enhance_bonus_4_on.png",
         "enhance_bonus_5_on.png", "enhance_bonus_8_on.png", "enhance_bonus_9_on.png", "enhance_bonus_10_on.png"},
        {"icon_helmet.png", "icon_armor.png", "icon_shield.png"},
        {"icon_ring.png", "icon_necklace.png", "icon_earring.png", "icon_belt.png"},
    };
    const char* icon = tab >= 0 && tab < 3 && i >= 1 && i <= 8 ? kIcons[tab][i - 1] : nullptr;
    return icon ? icon : "";
}

bool longTexts() { return TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH; }

}  // namespace

// Gives null outside the grid, and also for a valid index while the cells are not built yet.
const CharacterInventoryPanel::InventoryCell* CharacterInventoryPanel::GetCell(int index) const {
    return index >= 0 && size_t(index) < cells_.size() ? cells_[size_t(index)].get() : nullptr;
}

// Looks without making: null means the panel has not been needed so far. Use hosted where it
// should be made.
PanelBase* CharacterInventoryPanel::GetHostedPanel(CharacterChild kind) const {
    const int i = int(kind);
    return i >= 0 && i < kCharacterChildCount ? hosted_[i] : nullptr;
}

void CharacterInventoryPanel::Init(eng::Node* parent) {
    // Already built, or nowhere to build: either way nothing is done, so the cells and their
    // callbacks are made once.
    if (baseFrame_ || !parent) return;
    backKeyBlocked = true;
    AttachAt(parent, kInvPanelZ);
    const CharacterFrames frame = CharacterTabMenuPanel::Frames();
    enum { kMask, kBase, kRight, kTabBar };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kInvFrameZ).Anchor(0, 0).Hidden()
            .Shown([this] { return selecting(); }).Name("mask"),
        HostedBaseRow(frame, kInvFrameZ).Name(""),
        HostedRightRow(frame, kInvPartZ).Under(kBase),
        NineSliceRow("equipment_tap.png", Points(582, 59), {0.5f, 0.9f}, kInvPartZ).Under(kRight),
    }, this);
    baseFrame_ = n[kBase];
    rightFrame_ = n[kRight];
    // Both frames are needed, as the bar, the grid and the tools are placed in the right one.
    if (!baseFrame_ || !rightFrame_) return;
    rootNode = baseFrame_;

    if (eng::Node* bar = n[kTabBar]) {
        std::vector<NodeRow> rows;
        for (int i = 0; i < kTabCount; ++i) {
            // The tabs are locked while pieces are being chosen for disassembly, because the
            // chosen cells belong to the tab on show.
            const int b = AddRow(rows, ButtonRow("transparent_10x10.png", {0.25f * float(i) + 0.125f, 0.5f}, kInvPartZ,
                                                 [this, i](eng::ui::Button*) { changeTab(i); })
                                           .Size(Points(145.55f, 59)).Tag(i).Name("invTab" + std::to_string(i))
                                           .Enabled([this] { return !selecting(); }));
            AddRow(rows, LabelRow(kTabAliases[i], 20, {0.5f, 0.5f}, kInvPartZ).Under(b).Alias().Anchor(0.5f, 0.5f)
                             .Outline(kTabOutline, 1).Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(30))
                             .Lang(ChineseLanguages(), Look().FontSize(24)));
            AddRow(rows, SpriteRow("icon_exclamation.png", {0.8f, 0.86f}, kInvPartZ).Under(b)
                             .Shown([this, i] { return tabMarked_[i]; }).Name("invTabMark" + std::to_string(i)));
        }
        // The three separators are added after the tab rows so that they do not disturb the row
        // numbers used below.
        for (int i = 0; i < 3; ++i)
            AddRow(rows, SpriteRow("equipment_line.png", {0.25f * float(i) + 0.25f, 0.5f}, kInvPartZ));
        BuiltNodes t = BuildNodes(bar, rows, this);
        // Three rows per tab, button, label and mark, so the label of tab 2 is t[7].
        for (int i = 0; i < kTabCount; ++i) tabLabels_[i] = dynamic_cast<eng::Label*>(t[3 * i + 1]);
    }
    BuiltNodes f = BuildNodes(rightFrame_, {
        NineSliceRow("event_box4.png", Points(580, 40), {0.5f, 0.815f}, kInvPartZ)
            .Shown([this] { return inventoryAction_ != ACTION_WAREHOUSE && inventoryTab_ != INVENTORY_TAB_ITEM; })
            .Name("filterBar"),
    }, this);
    filterBar_ = f[0];
    if ((grid_ = eng::ui::ScrollView::create())) {
        grid_->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
        grid_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        grid_->setContentSize(eng::Size(600, 400));
        // The inner area is much taller than the visible part; cells are placed in fractions of
        // this height, so changing it also changes the spacing of their rows.
        grid_->setInnerSize(eng::Size(600, 3540));
        grid_->setName("grid");
        rightFrame_->addChild(grid_, kInvPartZ);
        PlaceInParent(grid_, 0.522f, 0.51f);
    }
    // The filter bar comes first because updateEquipmentFilter measures it to size the grid, and
    // the cells come next because changeTab at the end fills them.
    initEquipmentFilterIcon(inventoryTab_);
    updateEquipmentFilter();
    buildCells();
    BuildNodes(rightFrame_, {
        NineSliceRow("character_amountbox.png", Points(127, 44), {0.13f, 0.085f}, kInvPartZ)
            .Shown([this] { return inventoryTab_ != INVENTORY_TAB_ITEM; }).Name("amountBox"),
        LabelRow("80/80", 24, {0.5f, 0.5f}, kInvPartZ).Under(0).Looks(Caption()).Name("count").Text([this] {
            if (inventoryTab_ == INVENTORY_TAB_ITEM) return std::string();
            const EquipmentManager* pieces = inventoryPieces();
            return TextFormat::Format("%d / %d", pieces ? pieces->GetInventoryCount() : 0, kCapacity);
        }),
    }, this);
    // The grade boxes must exist before the mode is set, since setInventoryAction clears them.
    // changeTab then fills the grid for the weapon tab, and hiding comes last.
    buildActionWidgets();
    setInventoryAction(ACTION_NORMAL);
    changeTab(INVENTORY_TAB_WEAPON);
    HidePanel(false);
}

void CharacterInventoryPanel::buildCells() {
    // Cells are made once and reused; later refills change their records, never the number of
    // cells.
    if (!grid_ || !cells_.empty()) return;
    eng::Node* inner = grid_->inner();
    cells_.reserve(kCellCount);
    for (int i = 0; i < kCellCount; ++i) {
        // Five cells to a row: cell 7 is column 2 of row 1 and stands at x = 0.48, y = 0.9573.
        // Fractions count from the bottom, so later rows get a smaller y.
        const float c = float(i % 5), r = float(i / 5);
        // Held by pointer because the rows below capture references to this cell's view. Moving
        // the pointer into the vector leaves the record at its address.
        auto cell = std::make_unique<InventoryCell>();
        const CellView& v = cell->view;
        // Built without the panel as owner: a cell's rows are applied when
        // that cell is filled, not on the panel's refreshes.
        BuiltNodes n = BuildNodes(inner, {
            ButtonRow("public_equipbox1.png", {0.1f + 0.19f * c, 0.985f - 0.0277f * r}, kInvPartZ,
                      [this, i](eng::ui::Button*) { onCell(i); }).Sound(Click::None).Tag(i)
                .Keep(cell->button).Name("cell" + std::to_string(i)).Enabled([&v] { return v.filled; }),
            SpriteRow("public_equipbox3.png", {0.5f, 0.5f}, kInvPartZ).Under(0).Shown([&v] { return !v.filled; })
                .Name("empty"),
            SpriteRow("public_equipbox3.png", {0.5f, 0.5f}, kInvPartZ).Under(0).Scale(0.9f)
                .Shown([&v] { return v.pictureShown; }).Image([&v] { return v.picture; }).Name("picture"),
            LabelRow("", 18, {0.82f, 0.12f}, kInvPartZ).Under(0).Looks(Plain()).Anchor(1, 0)
                .Shown([&v] { return v.stepShown; }).Text([&v] { return v.step; }).Name("step"),
            LabelRow("COMMON_EQUIP_BUTTON", 29, {0.5f, 0.5f}, kInvPartZ).Under(0).Alias().Anchor(0.5f, 0.5f)
                .Outline(eng::Color4B::BLACK, 2).Opacity(95).Shown([&v] { return v.equipped; }).Name("equipped"),
            SpriteRow("publicicon_onehand.png", {0.78f, 0.78f}, kInvPartZ).Under(0).Shown([&v] { return v.oneHand; })
                .Name("oneHand"),
            SpriteRow("publicicon_twohand.png", {0.78f, 0.78f}, kInvPartZ).Under(0).Shown([&v] { return v.twoHand; })
                .Name("twoHand"),
            LabelRow("x10000", 15, {0.825f, 0.23f}, kInvPartZ).Under(0).Anchor(1, 0.5f).Color(255, 255, 255).Hidden()
                .Shown([&v] { return v.countShown; }).Text([&v] { return v.count; }).Name("itemCount"),
            SpriteRow("icon_breakLimit.png", {0.12f, 0.88f}, kInvPartZ).Under(0).Hidden()
                .Shown([&v] { return v.breakLimit; }).Name("breakLimit"),
            LabelRow("", 18, {0.5f, 0.5f}, kInvPartZ).Under(8).Looks(Caption()).Text([&v] { return v.breakLevel; })
                .Name("breakLimitLevel"),
            SpriteRow("icon_check.png", {0.5f, 0.5f}, kInvPartZ).Under(0).Scale(1.5f).Shown([&v] { return v.checked; })
                .Name("check"),
            SpriteRow("public_itemnew.png", {0.21f, 0.87f}, kInvPartZ).Under(0).Shown([&v] { return v.isNew; })
                .Name("new"),
        });
        // The bindings stay with the cell so that showCell can apply them for it alone. The break
        // level label names its parent by row number 8, the break limit picture, so rows added
        // above that one must shift the number.
        cell->bound = n.Bound();
        cells_.push_back(std::move(cell));
    }
}

void CharacterInventoryPanel::buildActionWidgets() {
    const bool wide = longTexts();
    auto caption = [](const char* alias) {
        return LabelRow(alias, 22, {0.49f, 0.5f}, kInvPartZ).Alias().Looks(Caption());
    };
    // These two conditions decide which set of tools stands at the bottom of the frame. They
    // cannot both hold: one needs the normal mode, the other the disassembling mode.
    auto tools = [this] { return toolsShown(); };
    auto choosing = [this] { return selecting(); };
    // Row numbers of the list built below, used by Under before the list exists. The order here
    // must match the order in the list.
    enum { kDisassemble, kDisassembleLabel, kGrade0, kGrade1, kConfirm, kConfirmLabel, kCancel, kCancelLabel,
           kGuide, kGuideMark, kWarehouse, kWarehouseLabel };
    NodeRow disassemble = ButtonRow("public_button9.png", {0.88f, 0.085f}, kInvPartZ, [this](eng::ui::Button*) {
        onDisassembleAll();
    }).Shown(tools).Name("disassembleAll");
    NodeRow disassembleLabel = caption("INVENTORY_DISASSEMBLE_ALL").Under(kDisassemble);
    NodeRow guide = ButtonRow("icon_book.png", {0.5f, 0.085f}, kInvPartZ, [this](eng::ui::Button*) { onGuide(); })
                        .Anchor(0.5f, 0.5f).Shown(tools).Name("guide");
    NodeRow warehouse = ButtonRow("public_button8.png", {0.69f, 0.085f}, kInvPartZ, [this](eng::ui::Button*) {
        onWarehouse();
    }).Shown(tools).Name("warehouse");
    NodeRow warehouseLabel = caption("TEXT_WAREHOUSE").Under(kWarehouse);
    // The English captions are longer, so the buttons are widened and moved apart. The rows are
    // changed here, before they are copied into the list.
    if (wide) {
        disassemble.Size(Points(145, 54)).at = eng::Vec2(0.85f, 0.085f);
        disassembleLabel.at = eng::Vec2(0.5f, 0.5f);
        guide.Tweak([](eng::Node* n) {
            if (auto* b = dynamic_cast<eng::ui::Button*>(n)) b->setNineSlice(true);
        }).at = eng::Vec2(0.4f, 0.085f);
        warehouse.Size(Points(145, 54)).at = eng::Vec2(0.6f, 0.085f);
    }
    BuildNodes(rightFrame_, {
        disassemble,
        disassembleLabel,
        LabelRow("EQUIPMENT_GRADE_NORMAL", 20, {0.3f, 0.085f}, kInvPartZ).Alias().Looks(Caption()).Shown(choosing)
            .Name("gradeLabel0"),
        LabelRow("EQUIPMENT_GRADE_RARE", 20, {0.46f, 0.085f}, kInvPartZ).Alias().Looks(Caption()).Shown(choosing)
            .Name("gradeLabel1"),
        ButtonRow("public_button6.png", {0.69f, 0.085f}, kInvPartZ, [this](eng::ui::Button*) { onConfirm(); })
            .Shown(choosing).Name("confirm"),
        caption("INVENTORY_DETAIL_DECOMPOSE").Under(kConfirm),
        ButtonRow("public_button7.png", {0.88f, 0.085f}, kInvPartZ, [this](eng::ui::Button*) {
            setInventoryAction(ACTION_NORMAL);
        }).Shown(choosing).Name("cancel"),
        caption("CONFIRM_TEXT_CANCEL").Under(kCancel),
        guide,
        SpriteRow("icon_exclamation.png", {0.84f, 0.84f}, kInvPartZ).Under(kGuide).Hidden()
            .Shown([this] { return guideMarked_; }).Name("guideMark"),
        warehouse,
        warehouseLabel,
    }, this);
    // The check boxes are made by hand, not as rows, so placing, naming and binding are written
    // out. Box 0 stands for grade 1 at x = 0.37, box 1 for grade 2 at 0.53.
    for (int k = 0; k < 2; ++k) {
        eng::ui::CheckBox* box = eng::ui::CheckBox::create("equipment_checkbox.png", "publicicon_checkicon.png",
                                                           "publicicon_checkicon.png", "equipment_checkbox.png",
                                                           "equipment_checkbox.png");
        if (!box) continue;
        box->setScale(1.5f);
        box->setTag(k);
        box->setName("gradeBox" + std::to_string(k));
        box->onChange([this, k](eng::Ref*, eng::ui::CheckBoxEventType type) {
            onGradeBox(k, type == eng::ui::CheckBoxEventType::SELECTED);
        });
        rightFrame_->addChild(box, kInvPartZ);
        PlaceInParent(box, 0.37f + 0.16f * float(k), 0.085f);
        // With this binding the box follows the panel's Refresh in the same way as the built rows.
        RowBinding shown;
        shown.shown = [this](size_t) { return selecting(); };
        Bind(box, shown);
        gradeBoxes_[k] = box;
    }
}

// --- the filter bar ---

void CharacterInventoryPanel::calcMaxFilterTypeCount(int tab) {
    switch (tab) {
        case INVENTORY_TAB_WEAPON: filterButtonCount_ = 9; break;
        case INVENTORY_TAB_ARMOR: filterButtonCount_ = 4; break;
        case INVENTORY_TAB_ACCESSORY: filterButtonCount_ = 5; break;
        default: break;
    }
}

void CharacterInventoryPanel::initEquipmentFilterIcon(int tab) {
    // Built once for the first equipment tab; later tabs change the pictures and the count instead
    // of making new buttons. The items tab has no kinds to build from.
    if (!filterBar_ || tab == INVENTORY_TAB_ITEM || filterButtons_[0]) return;
    calcMaxFilterTypeCount(tab);
    std::vector<NodeRow> rows;
    for (int i = 0; i < kFilterCount; ++i) {
        NodeRow button = ButtonRow(i == 0 ? std::string("transparent_10x10.png") : filterIcon(tab, i),
                                   {0.1f * float(i + 1), 0.5f}, kInvPartZ,
                                   [this, i](eng::ui::Button*) { selectEquipmentFilter(i); })
                             .Sound(Click::None).Name("filter" + std::to_string(i));
        // Button 0 is a transparent area under the "ALL" text. It has no binding of its own
        // because it stands for the whole tab on all the equipment tabs.
        if (i == 0) {
            button.Size(Points(60, 50));
        } else {
            filterPictures_[i] = filterIcon(tab, i);
            // The kinds of the shown equipment tab; on the items tab the bar hides.
            button.Scale(0.4f)
                .Shown([this, i] { return i < filterButtonCount_ && inventoryTab_ < INVENTORY_TAB_ITEM; })
                .Image([this, i] { return filterPictures_[i]; });
        }
        if (i >= filterButtonCount_) button.Hidden();
        const int b = AddRow(rows, button);
        // A literal, not a text alias.
        if (i == 0)
            AddRow(rows, LabelRow("ALL", 30, {0.5f, 0.5f}, kInvPartZ).Under(b).Anchor(0.5f, 0.5f)
                             .Outline(kTabOutline, 1));
    }
    BuiltNodes n = BuildNodes(filterBar_, rows, this);
    // Button 0 takes two rows, itself and its text, and the others one. So button 1 is row 2 and
    // button 2 is row 3.
    for (int i = 0, row = 0; i < kFilterCount; ++i) {
        filterButtons_[i] = dynamic_cast<eng::ui::Button*>(n[size_t(row)]);
        row += i == 0 ? 2 : 1;
    }
}

void CharacterInventoryPanel::updateEquipmentFilter() {
    const bool barShown = inventoryAction_ != ACTION_WAREHOUSE && inventoryTab_ != INVENTORY_TAB_ITEM;
    // The count must match the tab before the pictures are chosen and before Refresh, since the
    // buttons decide from it whether they show.
    calcMaxFilterTypeCount(inventoryTab_);
    for (int i = 1; i < kFilterCount; ++i)
        if (i < filterButtonCount_ && inventoryTab_ < INVENTORY_TAB_ITEM)
            filterPictures_[i] = filterIcon(inventoryTab_, i);
    Refresh();
    if (!grid_) return;
    // With the bar shown the grid hangs from its top edge just below the bar and loses the bar's
    // height. Without the bar it is centred and takes the full height again.
    if (barShown) {
        const float barHeight = filterBar_ ? filterBar_->contentSize().height : 0;
        grid_->setAnchorPoint(eng::Vec2(0.5f, 1));
        grid_->setContentSize(eng::Size(600, 400 - barHeight));
        PlaceInParent(grid_, 0.522f, 0.785f);
    } else {
        grid_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        grid_->setContentSize(eng::Size(600, 400));
        PlaceInParent(grid_, 0.522f, 0.51f);
    }
}

// The filter used for filling the grid is also the one used for finding the touched piece, so a
// cell's index means the same piece in both. With button 0 wholeTab is set, and the kind fields
// may hold leftovers from an earlier choice.
EquipmentFilter CharacterInventoryPanel::CurrentFilter() const {
    EquipmentFilter f;
    f.wholeTab = filterIndex_ == 0;
    f.equipmentType = filterEquipmentType_;
    f.weaponType = filterWeaponType_;
    f.oneHand = filterOneHand_;
    return f;
}

void CharacterInventoryPanel::selectEquipmentFilter(int index) {
    if (index < 0 || index >= kFilterCount) return;
    // Set before updateInventory, because CurrentFilter reads it while the cells are filled.
    filterIndex_ = index;
    switch (inventoryTab_) {
        case INVENTORY_TAB_WEAPON:
            filterEquipmentType_ = EQUIPMENT_TYPE_WEAPON;
            // Button 1 is the one-handed sword, 2 the two-handed one; the
            // others are the weapon kinds of their number.
            filterWeaponType_ = index == 1 ? WEAPON_TYPE_SWORD : index;
            // Button 1 asks for the one-handed form, and the spear's button sets the same flag.
            // Button 2 leaves it false, which is what separates it from button 1.
            filterOneHand_ = index == 1 || index == WEAPON_TYPE_SPEAR;
            break;
        case INVENTORY_TAB_ARMOR:
            // Button 2 on the armor tab gives the type after the helmet. Button 0 leaves the type
            // as it was, since the whole tab is shown anyway.
            if (index >= 1 && index <= 3) filterEquipmentType_ = EQUIPMENT_TYPE_HELMET + index - 1;
            filterWeaponType_ = WEAPON_TYPE_NONE;
            filterOneHand_ = true;
            break;
        case INVENTORY_TAB_ACCESSORY:
            if (index >= 1 && index <= 4) filterEquipmentType_ = EQUIPMENT_TYPE_RING + index - 1;
            filterWeaponType_ = WEAPON_TYPE_NONE;
            filterOneHand_ = true;
            break;
        default: break;
    }
    // A shorter list could otherwise open scrolled past its end.
    if (grid_) grid_->jumpToTop();
    updateInventory();
}

void CharacterInventoryPanel::changeTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    // Refused before anything changes, so the warehouse mode stays on the equipment tab it was on.
    if (tab == INVENTORY_TAB_ITEM && inventoryAction_ == ACTION_WAREHOUSE) {
        systemMessage("SYSTEM_MSG_ONLY_EQUIPMENTS_STORED_IN_WAREHOUSE");
        return;
    }
    inventoryTab_ = tab;
    for (int i = 0; i < kTabCount; ++i)
        if (tabLabels_[i]) tabLabels_[i]->setTextColor(i == tab ? kTabOpen : kTabClosed);
    updateEquipmentFilter();
    // A kind chosen on one tab has no meaning on another, so the filter returns to the whole tab.
    // This call also refills the grid.
    selectEquipmentFilter(0);
}

// --- the grid ---

void CharacterInventoryPanel::resetCell(InventoryCell& cell) {
    // Every field as a fresh cell has it but the picture, which keeps its
    // frame (it is hidden), and the break level's text; in place, since a
    // grid's refill resets every cell.
    CellView& v = cell.view;
    v.filled = false;
    v.pictureShown = false;
    v.stepShown = false;
    v.step.clear();
    v.equipped = v.oneHand = v.twoHand = false;
    v.countShown = false;
    v.count.clear();
    v.breakLimit = false;
    v.checked = v.isNew = false;
    cell.itemIndex = -1;
}

// Refresh does not reach the cells, so a change to a cell's view must be followed by this call to
// be seen.
void CharacterInventoryPanel::showCell(InventoryCell& cell) {
    cell.bound.Apply();
}

// Keeps the check picture and the list of chosen ids together. With the list {7, 0, 0}, checking
// piece 9 gives {7, 9, 0}, and unchecking 7 then gives {0, 9, 0}; the gap is taken by the next
// piece checked.
void CharacterInventoryPanel::setChecked(InventoryCell& cell, int64_t pieceId, bool checked) {
    cell.view.checked = checked;
    showCell(cell);
    // A checked piece takes the first free slot; an unchecked one frees its own.
    const int64_t from = checked ? 0 : pieceId;
    for (int64_t& slot : actionTargets_)
        if (slot == from) {
            slot = checked ? pieceId : 0;
            return;
        }
}

void CharacterInventoryPanel::updateInventory() {
    if (!baseFrame_) return;
    // A refill can put other pieces in the checked cells, so disassembly is ended here. The
    // warehouse mode stays, as pieces are moved one after another in it and each move refills the
    // grid.
    if (inventoryAction_ != ACTION_WAREHOUSE) setInventoryAction(ACTION_NORMAL);
    if (inventoryTab_ == INVENTORY_TAB_ITEM) fillItems();
    else fillEquipment();
    // The fill methods write records for the whole grid, including the emptied cells, and this
    // loop then shows them.
    for (const auto& cell : cells_) showCell(*cell);
    updateNotificationList();
}

void CharacterInventoryPanel::fillItems() {
    for (const auto& cell : cells_) resetCell(*cell);
    const Inventory* items = inventoryItems();
    const GameData* gd = GameData::IfExists();
    const int count = items ? items->GetShownItemCount() : 0;
    size_t k = 0;
    // j walks the items and k the cells. An item without table data advances j alone, so when item
    // 0 is unknown, item 1 lands in cell 0.
    for (int j = 0; j < count && k < cells_.size(); ++j) {
        const Item* item = items->GetItem(INVENTORY_TAB_ITEM, j);
        if (!item) break;
        const GroceryData* grocery = gd ? gd->GetGroceryData(item->GetDataId()) : nullptr;
        if (!grocery) {
            // The next consumable takes the cell.
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,grocery data is null, dataId:%d", LOG_SRC, int(item->GetDataId()));
            continue;
        }
        InventoryCell& cell = *cells_[k++];
        // Remembers which item the cell holds, because skipped items make the cell's index differ
        // from the item's. onCellNormal finds the item through it.
        cell.itemIndex = j;
        CellView& v = cell.view;
        v.filled = true;
        v.picture = grocery->iconImg;
        v.pictureShown = true;
        v.count = TextFormat::Format("x%d", int(item->GetCount()));
        v.countShown = true;
    }
}

void CharacterInventoryPanel::fillEquipment() {
    EquipmentManager* pieces = inventoryPieces();
    const EquipmentFilter filter = CurrentFilter();
    const InventoryTabType tab = InventoryTabType(inventoryTab_);
    for (size_t n = 0; n < cells_.size(); ++n) {
        InventoryCell& cell = *cells_[n];
        resetCell(cell);
        // The index counts the pieces that pass the filter, so cell n shows the n-th match.
        // pieceAt asks in the same way when the cell is touched.
        const Equipment* piece = pieces ? pieces->GetEquipmentByIndex(tab, int(n), filter) : nullptr;
        if (!piece) continue;
        CellView& v = cell.view;
        v.filled = true;
        v.pictureShown = true;
        v.equipped = piece->IsEquipped();
        v.isNew = piece->IsNew();
        const int step = piece->GetEnhancementStep();
        // Step 0 leaves the label empty: step 7 reads "+7".
        v.step = step > 0 ? "+" + std::to_string(step) : std::string();
        v.stepShown = true;
        const PieceTableRow row = FindPieceTableRow(piece->GetEquipmentType(), piece->GetDataId());
        // Without its row the cell shows the blank picture, never the last piece's.
        v.picture = row.found() ? row.icon : std::string("public_equipbox3.png");
        if (!row.found()) continue;
        // The condition picks which of the two flags is set; pieces that are not weapons show
        // neither mark.
        if (row.weapon) (row.weapon->oneHand ? v.oneHand : v.twoHand) = true;
        // A piece without a transcend level keeps the mark hidden, so the text left from an
        // earlier piece is not seen with it.
        if (row.transcendLevel > 0) {
            v.breakLimit = true;
            v.breakLevel = std::to_string(row.transcendLevel);
        }
    }
}

void CharacterInventoryPanel::updateNotificationList() {
    EquipmentManager* pieces = inventoryPieces();
    const bool anyNew = pieces && pieces->NewItemExists();
    EquipmentFilter whole;
    whole.wholeTab = true;
    for (int t = 0; t < 3; ++t) {
        bool mark = false;
        // The search stops at the first new piece or at the end of the tab, and does not start
        // when the manager reports no new piece. The whole tab is searched, whatever kind is
        // chosen on the bar.
        for (int n = 0; anyNew && !mark && n < kCellCount; ++n) {
            const Equipment* piece = pieces->GetEquipmentByIndex(InventoryTabType(t), n, whole);
            if (!piece) break;
            mark = piece->IsNew();
        }
        tabMarked_[t] = mark;
    }
    tabMarked_[INVENTORY_TAB_ITEM] = false;
    Refresh();
}

// --- modes and selection ---

int CharacterInventoryPanel::currentScreenTab() const { return tabMenu_ ? tabMenu_->GetCurrentTab() : -1; }

void CharacterInventoryPanel::setEquipmentVisible(bool visible) {
    if (tabMenu_) tabMenu_->SetCharacterEquipmentVisible(visible);
}

bool CharacterInventoryPanel::toolsShown() const {
    return inventoryAction_ == ACTION_NORMAL && currentScreenTab() == CharacterTabMenuPanel::TAB_EQUIPMENT &&
           inventoryTab_ != INVENTORY_TAB_ITEM;
}

// Puts the panel into a mode and brings along what belongs to it: the grade boxes, the chosen
// pieces, the neighbouring panels and the tools. Setting the mode already in force is allowed and
// resets its state. It does not call updateInventory, which itself calls this method.
void CharacterInventoryPanel::setInventoryAction(int action) {
    if (action < ACTION_NORMAL || action > ACTION_WAREHOUSE) return;
    const bool selecting = action == ACTION_DISASSEMBLE;
    touchEnable(selecting);
    for (eng::ui::CheckBox* box : gradeBoxes_)
        if (box) box->setSelected(false);
    if (action == ACTION_NORMAL) {
        // The list is cleared before the checks. hideSelectdItem passes id 0 instead of the
        // pieces' ids, so by itself it would free no slot in the list.
        actionTargets_.fill(0);
        hideSelectdItem();
        hideHosted(CharacterChild::EquipmentWarehouse);
        updateNotification();
    } else {
        // Both special modes close the piece detail. The normal mode leaves it open, which lets
        // onCellNormal refill the grid right after opening it.
        hideHosted(CharacterChild::EquipmentDetail);
        if (selecting) hideHosted(CharacterChild::EquipmentWarehouse);
        else showHosted(CharacterChild::EquipmentWarehouse);
    }
    // Set before Refresh because the tools, the mask and the tabs read the mode through their
    // bindings.
    inventoryAction_ = action;
    Refresh();
    if (selecting) {
        const StoredData* stored = CurrentStoredData();
        for (int k = 0; k < 2; ++k) {
            // The player's last choice of grades is ticked again and the matching pieces are
            // checked at once. Setting 0 means grade 1 and setting 1 means grade 2.
            if (!stored || stored->GetSettings().equipmentDisassembleGrade[k] == 0 || !gradeBoxes_[k]) continue;
            gradeBoxes_[k]->setSelected(true);
            selectEquipmentByGrade(k + 1, true);
        }
    }
    updateEquipmentFilter();
}

void CharacterInventoryPanel::hideSelectdItem() {
    for (const auto& cell : cells_)
        if (cell->view.checked) setChecked(*cell, 0, false);
}

// Finds the piece behind a cell by asking the manager again, since cells do not store it. Gives
// null on the items tab, where a cell's index belongs to an item.
Equipment* CharacterInventoryPanel::pieceAt(int index, bool wholeTab) {
    EquipmentManager* pieces = inventoryPieces();
    if (!pieces || inventoryTab_ == INVENTORY_TAB_ITEM) return nullptr;
    EquipmentFilter filter = CurrentFilter();
    if (wholeTab) filter.wholeTab = true;
    return pieces->GetEquipmentByIndex(InventoryTabType(inventoryTab_), index, filter);
}

// Checks or unchecks the pieces of one grade on the shown tab. The index runs over the whole tab
// and is used for the cell too, so the two agree when the bar stands on "ALL"; onDisassembleAll
// sees to that before it enters the mode.
void CharacterInventoryPanel::selectEquipmentByGrade(int grade, bool select) {
    EquipmentManager* pieces = inventoryPieces();
    if (!pieces) return;
    for (int n = 0; n < kCellCount && size_t(n) < cells_.size(); ++n) {
        const Equipment* piece = pieceAt(n, true);
        if (!piece) break;
        // The same limits as for a touch in onCell, but such pieces are passed over without a
        // message.
        if (piece->IsEquipped() || piece->IsLocked() || piece->GetEnhancementStep() > kMaxStepForDisassembly)
            continue;
        const int pieceGrade = GameLogic::GetEquipmentEnhancementInfo(piece->GetProp()).grade;
        if (pieceGrade != grade || pieceGrade > EQUIPMENT_GRADE_RARE) continue;
        if (pieces->IsEquippedCheckAll(uint64_t(piece->GetInstanceId()), EquipmentType(piece->GetEquipmentType())))
            continue;
        InventoryCell& cell = *cells_[size_t(n)];
        // Pieces already in the wanted state are skipped; otherwise a piece checked by hand would
        // enter the list a second time.
        if (select == cell.view.checked) continue;
        setChecked(cell, piece->GetInstanceId(), select);
    }
}

void CharacterInventoryPanel::updateNotification() {
    const World* w = HudWorld();
    bool mark = false;
    // The items tab has no guide counters, so the mark goes off there. For the armor tab counters
    // 57, 58 and 59 are read, and the first above zero is enough.
    if (w && inventoryTab_ >= 0 && inventoryTab_ < 3)
        for (NotificationType t = kGuideCounters[inventoryTab_].first; !mark && t <= kGuideCounters[inventoryTab_].last;
             ++t)
            mark = w->GetNotificationCount(t) > 0;
    guideMarked_ = mark;
    Refresh();
}

// --- showing and hosting ---

void CharacterInventoryPanel::ShowPanel() {
    if (!baseFrame_) return;
    // A hidden grid is not refilled by messages, so it is brought up to date before it shows.
    updateInventory();
    hideHosted(CharacterChild::EquipmentDetail);
    // The left side belongs to one panel at a time, chosen by the screen's tab: the doll, the
    // enhancement tabs or an enchant panel. The others are hidden before it is shown.
    switch (currentScreenTab()) {
        case CharacterTabMenuPanel::TAB_EQUIPMENT:
            hideHosted(CharacterChild::EnhancementTabs);
            hideHosted(CharacterChild::EquipmentEnchant);
            hideHosted(CharacterChild::AccessoryEnchant);
            setEquipmentVisible(true);
            break;
        case CharacterTabMenuPanel::TAB_ENHANCEMENT:
            setEquipmentVisible(false);
            hideHosted(CharacterChild::EquipmentEnchant);
            hideHosted(CharacterChild::AccessoryEnchant);
            showHosted(CharacterChild::EnhancementTabs);
            break;
        case CharacterTabMenuPanel::TAB_ENCHANT:
            setEquipmentVisible(false);
            hideHosted(CharacterChild::EnhancementTabs);
            // Accessories have an enchant panel of their own, so the inventory tab decides which
            // of the two opens.
            showHosted(inventoryTab_ == INVENTORY_TAB_ACCESSORY ? CharacterChild::AccessoryEnchant
                                                                 : CharacterChild::EquipmentEnchant);
            break;
        default: break;
    }
    // Ends a warehouse or disassembling mode left from before, and closes the warehouse panel with
    // it.
    setInventoryAction(ACTION_NORMAL);
    setVisible(true);
    touchEnable(false);
}

void CharacterInventoryPanel::HidePanel(bool fromManager) {
    touchEnable(false);
    setVisible(false);
    // Before Init has built the frames there is no mode to reset. Afterwards the reset drops the
    // chosen pieces, so they do not come back at the next showing.
    if (baseFrame_) setInventoryAction(ACTION_NORMAL);
    hideHosted(CharacterChild::EquipmentDetail);
    hideHosted(CharacterChild::EquipmentWarehouse);
    if (currentScreenTab() != CharacterTabMenuPanel::TAB_EQUIPMENT) setEquipmentVisible(false);
    PanelBase::HidePanel(fromManager);
    hide();
}

// Makes the panel at its first use and keeps it for later. It is built on this panel's parent, so
// it stands beside the inventory and not inside it. When it cannot be made, null is returned and
// the next call tries again.
PanelBase* CharacterInventoryPanel::hosted(CharacterChild kind) {
    const int i = int(kind);
    if (i < 0 || i >= kCharacterChildCount) return nullptr;
    if (!hosted_[i]) hosted_[i] = MakeCharacterChild(kind, tabMenu_, this, parent());
    return hosted_[i];
}

// Goes through GetHostedPanel, so hiding never makes a panel.
void CharacterInventoryPanel::hideHosted(CharacterChild kind) {
    if (PanelBase* p = GetHostedPanel(kind)) p->HidePanel(false);
}

void CharacterInventoryPanel::showHosted(CharacterChild kind) {
    if (PanelBase* p = hosted(kind)) p->ShowPanel();
}

void CharacterInventoryPanel::showPiece(CharacterChild kind, int64_t instanceId) {
    PanelBase* p = hosted(kind);
    const CharacterChildRow* row = FindCharacterChildRow(kind);
    // The panel may be missing, and a row may have no way to take a piece; in both cases nothing
    // happens.
    if (p && row && row->showPiece) row->showPiece(p, instanceId);
}

// Panels not made yet are skipped, so a message does not cause one to be built.
void CharacterInventoryPanel::passTo(CharacterChild kind, const PacketBase* packet) {
    if (PanelBase* p = GetHostedPanel(kind)) p->ProcessPacket(packet);
}

void CharacterInventoryPanel::systemMessage(const char* alias) {
    ShowToast(TextFor(alias), 0, kInvSystemMessageSeconds);
}

// --- touches ---

void CharacterInventoryPanel::onCell(int index) {
    if (index < 0 || size_t(index) >= cells_.size()) return;
    InventoryCell& cell = *cells_[size_t(index)];
    // In this mode a touch turns the check on or off. The reasons for refusal are tested in order
    // and the first that applies is told, so a piece both worn and locked reports being worn.
    if (inventoryAction_ == ACTION_DISASSEMBLE) {
        PlayClick(Click::Button);
        const Equipment* piece = pieceAt(index, false);
        if (!piece) return;
        if (piece->IsEquipped()) return systemMessage("ERROR_EQUIPPED_EQUIPMENT");
        if (piece->IsLocked()) return systemMessage("ERROR_LOCKED_EQUIPMENT");
        if (piece->GetEnhancementStep() > kMaxStepForDisassembly)
            return systemMessage("ERROR_UPPER_ENHANCEMENT_EQUIPMENT");
        if (GameLogic::GetEquipmentEnhancementInfo(piece->GetProp()).grade >= EQUIPMENT_GRADE_UNIQUE)
            return systemMessage("ERROR_UNIQUE_EQUIPMENT");
        setChecked(cell, piece->GetInstanceId(), !cell.view.checked);
        return;
    }
    // A touch here asks the server to move the piece to the other place, from inventory to
    // warehouse or back. The cell changes when onWarehouseMoved refills the grid.
    if (inventoryAction_ == ACTION_WAREHOUSE) {
        PlayClick(Click::Button);
        if (inventoryTab_ == INVENTORY_TAB_ITEM) return systemMessage("SYSTEM_MSG_ONLY_EQUIPMENTS_STORED_IN_WAREHOUSE");
        const Equipment* piece = pieceAt(index, true);
        if (!piece) return;
        if (piece->IsEquipped()) return systemMessage("WAREHOUSE_EQUIPMENT_FAIL_EQUIPPED");
        const int8_t to = piece->GetPlace() == kPlaceInventory ? kPlaceWarehouse : kPlaceInventory;
        if (GameChannel* channel = CurrentGameChannel()) channel->Send(kWarehouseEquipmentReq, piece->GetInstanceId(), to);
        return;
    }
    onCellNormal(index);
}

void CharacterInventoryPanel::onCellNormal(int index) {
    hideSelectdItem();
    const int screenTab = currentScreenTab();
    // Items can be sold on the equipment tab; on the enhancement and enchant tabs a message says
    // they do not fit there.
    if (inventoryTab_ == INVENTORY_TAB_ITEM) {
        if (screenTab == CharacterTabMenuPanel::TAB_ENHANCEMENT) return systemMessage("SYSTEM_MSG_ENHANCEMENT_NOT_POSSIBLE");
        if (screenTab == CharacterTabMenuPanel::TAB_ENCHANT) return systemMessage("SYSTEM_MSG_ENCHANT_NOT_POSSIBLE");
        if (screenTab != CharacterTabMenuPanel::TAB_EQUIPMENT) return;
        // The item the cell shows, recorded by the refresh.
        const Inventory* items = inventoryItems();
        // A touch on an emptied cell finds -1 here and ends without a sound.
        const int itemIndex = cells_[size_t(index)]->itemIndex;
        const Item* item = items && itemIndex >= 0 ? items->GetItem(INVENTORY_TAB_ITEM, itemIndex) : nullptr;
        if (!item) return;
        PlayClick(Click::Button);
        // On the panel itself, so it goes with the panel's nodes even when the
        // screen's whole tree is torn down at once.
        if (SellGroceryPanel* sale = sellGrocery_.Get(this, this)) {
            sale->SetData(item->GetDataId());
            sale->ShowPanel();
        }
        return;
    }
    // Hides the enchant panel of the other sort even when the touched cell turns out to be empty.
    // The fitting panel is opened further down by showPiece.
    if (screenTab == CharacterTabMenuPanel::TAB_ENCHANT)
        hideHosted(inventoryTab_ == INVENTORY_TAB_ACCESSORY ? CharacterChild::EquipmentEnchant
                                                             : CharacterChild::AccessoryEnchant);
    Equipment* piece = pieceAt(index, false);
    if (!piece) return;
    switch (screenTab) {
        case CharacterTabMenuPanel::TAB_EQUIPMENT:
            PlayClick(Click::Button);
            // The instance id is read before the refill below; the piece pointer is not used after
            // it.
            showPiece(CharacterChild::EquipmentDetail, piece->GetInstanceId());
            updateInventory();
            break;
        case CharacterTabMenuPanel::TAB_ENHANCEMENT:
            PlayClick(Click::Button);
            showPiece(CharacterChild::EnhancementTabs, piece->GetInstanceId());
            break;
        case CharacterTabMenuPanel::TAB_ENCHANT:
            PlayClick(Click::Button);
            showPiece(inventoryTab_ == INVENTORY_TAB_ACCESSORY ? CharacterChild::AccessoryEnchant
                                                                : CharacterChild::EquipmentEnchant,
                      piece->GetInstanceId());
            break;
        default: break;
    }
}

void CharacterInventoryPanel::onDisassembleAll() {
    // The whole tab is shown first, so that a cell's index and the piece's index in
    // selectEquipmentByGrade are the same. The order matters: the filter's refill returns to the
    // normal mode, so calling it second would end the disassembly just started.
    selectEquipmentFilter(0);
    setInventoryAction(ACTION_DISASSEMBLE);
}

void CharacterInventoryPanel::onConfirm() {
    if (inventoryAction_ != ACTION_DISASSEMBLE) return;
    bool any = false;
    // Free slots hold 0 and may lie between used ones, so the whole list is looked through for a
    // real id.
    for (int64_t id : actionTargets_) any = any || id > 0;
    if (!any) return systemMessage("NO_SELECTED_EQUIPOMENT");
    // The list goes out with its zeros, and the mode stays as it is. The answer reaches
    // onPiecesChanged, whose refill leaves the mode and clears the list.
    if (GameChannel* channel = CurrentGameChannel()) SendDisassembleEquipmentListReq(*channel, actionTargets_.data());
}

void CharacterInventoryPanel::onGuide() {
    ShowEquipmentGuide(int8_t(inventoryTab_));
    // "ALL" names no kind, so nothing is posted for it. The others are sent counted from 0: button
    // 3 sends 2, as a 16-bit number that fills the two-byte body.
    if (filterIndex_ < 1) return;
    uint8_t body[2];
    ByteWriter(body, sizeof body).i16(int16_t(filterIndex_ - 1));
    PostClientEvent(C::EquipmentTypeChosenEvent, body, sizeof body);
}

void CharacterInventoryPanel::onWarehouse() {
    // Moving pieces needs a premium level of at least 1; below that the mode is not entered.
    if (User::GetPreminumLevel() < 1) return systemMessage("WAREHOUSE_EQUIPMENT_FAIL_NOT_AVAILABLE");
    setInventoryAction(ACTION_WAREHOUSE);
    updateEquipmentFilter();
    // The bar is hidden in this mode, so a kind chosen earlier could not be seen or undone.
    // Returning to the whole tab also matches onCell, which looks pieces up without the filter.
    selectEquipmentFilter(0);
}

void CharacterInventoryPanel::onGradeBox(int kind, bool checked) {
    selectEquipmentByGrade(kind + 1, checked);
    // Saved at once, so the next disassembly starts with the same boxes ticked.
    if (StoredData* stored = CurrentStoredData()) stored->SaveEquipmentDisassembleGrade(int8_t(kind), checked ? 1 : 0);
}

// --- messages ---

// Handed by the character screen; what comes before the grid is built is
// not heard.
const PanelHear<CharacterInventoryPanel> CharacterInventoryPanel::kHears[] = {
    {Asked(G::ChangeEquipmentRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::SellEquipmentListRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::EquipmentListNotify), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::ChangeLockStateRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::DisassembleEquipmentListRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::TransformEquipmentRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::ChangeEquipmentDeckRes), &CharacterInventoryPanel::onPiecesChanged, kOnceBuilt},
    {Asked(G::EnhanceEquipmentRes), &CharacterInventoryPanel::onEnhanced, kOnceBuilt},
    {Asked(G::ItemListNotify), &CharacterInventoryPanel::onItemList, kOnceBuilt},
    {Asked(C::AutoEnhancementEvent), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(C::EnhancementEffectDoneEvent), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(C::TranscendEnhancementEvent), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(C::TranscendPanelUpdatedEvent), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(C::ComposeEnhancementEvent), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(G::EnhancementBonusNotify), &CharacterInventoryPanel::onEnhancementNews, kOnceBuilt},
    {Asked(G::SellGroceryRes), &CharacterInventoryPanel::onGrocerySold, kOnceBuilt},
    {Asked(G::ChangeEquipmentOptionRes), &CharacterInventoryPanel::onOptionChanged, kOnceBuilt},
    {Asked(G::EquipmentGuideListNotify), &CharacterInventoryPanel::onGuideList, kOnceBuilt},
    {Asked(G::UpgradeTranscendRes), &CharacterInventoryPanel::onUpgraded, kOnceBuilt},
    {Asked(G::EquipmentComposeRes), &CharacterInventoryPanel::onUpgraded, kOnceBuilt},
    {Asked(G::WarehouseEquipmentRes), &CharacterInventoryPanel::onWarehouseMoved, kOnceBuilt},
    {Asked(C::WarehouseEquipmentEvent), &CharacterInventoryPanel::onWarehouseDone, kOnceBuilt},
};

PanelHearsSpan CharacterInventoryPanel::Hearing() { return PanelHearsOf(kHears); }

// A hidden grid is refilled when it shows: what arrives meanwhile leaves it be.
void CharacterInventoryPanel::refreshShown() {
    // Skipping a hidden grid loses nothing, because ShowPanel refills it.
    if (isVisible()) updateInventory();
}

void CharacterInventoryPanel::onPiecesChanged(const PacketBase& packet) {
    passTo(CharacterChild::EquipmentDetail, &packet);
    refreshShown();
}

void CharacterInventoryPanel::onEnhanced(const PacketBase& packet) {
    passTo(CharacterChild::EnhancementTabs, &packet);
    // Every record is read: an unused one between tries does not end the list.
    bool success = false;
    for (int i = 0; i < kEnhanceTries && !success; ++i) {
        const size_t at = size_t(kEnhanceFirstTry + i * kEnhanceTrySize);
        // A packet shorter than the full table ends the search instead of being read past its end.
        if (!packet.has(at, kEnhanceTrySize)) break;
        success = packet.i8(at + kEnhanceResultByte) >= 1;
    }
    // Without a success the grid is left alone, so it keeps its state during failed attempts.
    if (success) refreshShown();
}

void CharacterInventoryPanel::onItemList(const PacketBase& packet) {
    refreshShown();
    passTo(CharacterChild::EnhancementTabs, &packet);
}

void CharacterInventoryPanel::onEnhancementNews(const PacketBase& packet) {
    passTo(CharacterChild::EnhancementTabs, &packet);
}

void CharacterInventoryPanel::onGrocerySold(const PacketBase&) {
    // Peek is used so that the answer closes the sale panel if there is one, and does not make it.
    if (SellGroceryPanel* sale = sellGrocery_.Peek()) sale->HidePanel(false);
    refreshShown();
}

void CharacterInventoryPanel::onOptionChanged(const PacketBase& packet) {
    // Both enchant panels get the answer, whichever of them is open.
    passTo(CharacterChild::EquipmentEnchant, &packet);
    passTo(CharacterChild::AccessoryEnchant, &packet);
}

void CharacterInventoryPanel::onGuideList(const PacketBase&) { updateNotification(); }

void CharacterInventoryPanel::onUpgraded(const PacketBase& packet) {
    passTo(CharacterChild::EnhancementTabs, &packet);
    refreshShown();
}

void CharacterInventoryPanel::onWarehouseMoved(const PacketBase& packet) {
    // The refill keeps the warehouse mode, so the warehouse panel is still open when the packet is
    // passed to it and the player can go on moving pieces.
    refreshShown();
    passTo(CharacterChild::EquipmentWarehouse, &packet);
}

// Returning to the normal mode also closes the warehouse panel and brings back the filter bar and
// the tools.
void CharacterInventoryPanel::onWarehouseDone(const PacketBase&) { setInventoryAction(ACTION_NORMAL); }
