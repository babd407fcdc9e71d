/*
 * Shows the player's equipment, potion and action skill decks as three rows, each with numbered
 * buttons that switch the deck. Every row has a plain state object: the update methods write it
 * from the player's data, and the nodes read it through small functions bound in buildRow, so a
 * change reaches the screen with Refresh. Touching a button only sends a request. The row changes
 * when the server's answer arrives and the update methods read the player's data again.
 */
#include "Classes/Character/DeckSettingPanel.h"

#include "Classes/Character/ActionSkillSlot.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Shops/PotionSlot.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/SkillTables.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"
#include "platform/engine/NineSliceSprite.h"

namespace deck_setting {

// The window's border and close button use 110, above the list and title bar at 100, so scrolled
// rows pass behind them.
constexpr int kMaskZ = 110;
constexpr int kWidgetZ = 100;
constexpr int kEdgeZ = 110;
// In the skill row the frame itself shows the icon, at this size.
constexpr float kSkillIconSide = 94;

// The prefix starts the names of the row's nodes. Buttons counts the decks to choose from and
// slots the places within one deck; the two need not be equal.
struct RowLook {
    const char* prefix;
    const char* titleAlias;
    int buttons;
    int slots;
};
// Indexed by deck type, so the order must match the DECK_ values. The skill row has five decks of
// four slots each.
const RowLook kRows[DeckSettingPanel::kDeckTypeCount] = {
    {"equipment", "TEXT_CHARACTER_EQUIPMENT_DECK", 8, 8},
    {"potion", "POTION_DECK", 5, 5},
    {"skill", "TEXT_CHARACTER_SKILL_DECK", 5, 4},
};

// Must hold before a deck type is used as an index into kRows.
bool isDeckKind(int t) { return t >= 0 && t < DeckSettingPanel::kDeckTypeCount; }
User* deckPlayer() { return World::CurrentUser(); }
// Builds the name under which a node is created and later looked up. Type 1 with "Deck" and 2
// gives "potionDeck2"; without a number, type 0 with "Row" gives "equipmentRow".
std::string nodeName(int t, const char* what, int j = -1) {
    return std::string(kRows[t].prefix) + what + (j < 0 ? "" : std::to_string(j));
}

}  // namespace deck_setting

DeckSettingPanel::DeckSettingPanel() = default;
DeckSettingPanel::~DeckSettingPanel() = default;

// An unknown type gives 0, so loops over its buttons do not run.
int DeckSettingPanel::DeckButtonsOf(int deckType) {
    return deck_setting::isDeckKind(deckType) ? deck_setting::kRows[deckType].buttons : 0;
}

int DeckSettingPanel::SlotsOf(int deckType) {
    return deck_setting::isDeckKind(deckType) ? deck_setting::kRows[deckType].slots : 0;
}

// The index read at the row's last update, not a live look at the player's record.
int8_t DeckSettingPanel::DeckIndex(int deckType) const {
    switch (deckType) {
        case DECK_EQUIPMENT: return equipmentDeckIndex;
        case DECK_POTION: return potionDeckIndex;
        case DECK_ACTION_SKILL: return skillDeckIndex;
        default: return -1;
    }
}

void DeckSettingPanel::Init(eng::Node* parent) {
    using namespace deck_setting;
    AttachCounted(parent);
    // Only the rows that serve as parents are named, and they must stay the first three in the
    // list. Later rows can be added without touching this.
    enum { kMask, kWindow, kBar };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, kMaskZ).Anchor(0, 0),
        NineSliceRow("chatting_tapon.png", Points(1062, 584), {0, 0}, kMaskZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.5f)); }).Keep(window).Name("window"),
        NineSliceRow("public_window03sub.png", Points(1062, 56), {0.5f, 1}, kWidgetZ).Under(kWindow).Anchor(0.5f, 1),
        LabelRow("TEXT_DECK_SETTING", 34, {0.5f, 0.48f}, kWidgetZ).Under(kBar).Alias().Color(255, 187, 0),
        NineSliceRow("window_edge1.png", Points(1061, 12), {0.5f, 0}, kWidgetZ).Under(kBar),
        NineSliceRow("window_edge.png", Points(1064, 587), {0.5f, 0.5f}, kEdgeZ).Under(kWindow),
        ButtonRow("button_exit.png", {0.996f, 0.996f}, kEdgeZ).Under(kWindow).Sound(Click::Popup).Closes()
            .Keep(closeButton).Name("close"),
        ListRow(Points(1038, 510), {0.5f, 0.43f}, kWidgetZ).Under(kWindow).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Keep(listView).Name("list"),
    }, this);
    // Stops here when the window or the list is missing; the lines below use listView without a
    // test.
    if (!KeepRoot(window, listView != nullptr, "deck setting window", LOG_SRC)) return;
    listView->setScrollBarAutoHide(true);
    // The rows appear in the list in deck type order.
    for (int t = 0; t < kDeckTypeCount; ++t) buildRow(t);
    HidePanel(false);
}

void DeckSettingPanel::buildRow(int t) {
    using namespace deck_setting;
    // The functions bound below keep references into this object, so it lives on the heap. Its
    // address stays the same when the pointer moves into rows and when that vector grows.
    auto r = std::make_unique<DeckSettingRow>();
    r->deckType = t;
    const DeckSettingRow& v = *r;
    const int buttons = DeckButtonsOf(t);
    std::vector<NodeRow> nodes;
    const int layout = AddRow(nodes, LayoutRow("public_box1.png", Points(1035, 160), {0, 0}, 0).SlicedBackground()
                                         .Name(deck_setting::nodeName(t, "Row")));
    const int plate = AddRow(nodes, NineSliceRow("user_windowstat.png", Points(160, 60), {0.11f, 0.5f}, kWidgetZ)
                                        .Under(layout));
    AddRow(nodes, LabelRow("", 22, {0.5f, 0.5f}, kWidgetZ).Under(plate).Anchor(0.5f, 0.5f).Outline()
                      .Name(deck_setting::nodeName(t, "Title")).Text([&v] { return v.title; }));
    // Each row gets the full number of places, and the unused ones stay hidden. The potion row,
    // for example, never shows a button from index 5 on, because j < buttons fails.
    for (int j = 0; j < kMaxButtons; ++j) {
        const SlotView& slot = v.slots[size_t(j)];
        // The tag carries the deck index from 0, which the touch handler reads back, while the
        // label below shows it from 1. The button stays hidden until the row has been refreshed
        // once.
        const int button = AddRow(nodes, ButtonRow("public_window02.png", {0.22f + 0.05f * float(j), 0.8f}, kWidgetZ,
                                                   [this, t](eng::ui::Button* b) { onDeckButton(t, b->tag()); })
                                             .Under(layout).Pressed("public_window01sub.png")
                                             .Disabled("public_window01sub.png").Size(Points(35, 35)).Anchor(0, 0.5f)
                                             .Sound(Click::Popup).Hidden().Tag(j).Name(deck_setting::nodeName(t, "Deck", j))
                                             .Shown([&v, j, buttons] { return v.refreshed && j < buttons; }));
        AddRow(nodes, LabelRow(TextFormat::Format("%d", j + 1), 20, {0.5f, 0.54f}, kWidgetZ).Under(button)
                          .Anchor(0.5f, 0.5f).Outline());
        // At most one mark shows per row, and none while current is -1.
        AddRow(nodes, SpriteRow("deck_select.png", {0.5f, 0.45f}, kWidgetZ).Under(button).Hidden()
                          .Name(deck_setting::nodeName(t, "Mark", j)).Shown([&v, j] { return v.current == j; }));
        // The slots step wider than the deck buttons: the eighth slot starts at 0.85 of the row,
        // the eighth button at 0.57. On a row 1035 wide a step is about 93, so the boxes of 95
        // stand edge to edge.
        const float x = 0.22f + 0.09f * float(j);
        AddRow(nodes, NineSliceRow("public_equipbox2.png", Points(95, 95), {x, 0.35f}, kWidgetZ).Under(layout)
                          .Anchor(0, 0.5f).Hidden().Name(deck_setting::nodeName(t, "Box", j))
                          .Shown([&slot] { return slot.box; }));
        // The icon and the mismatch sign are children of this frame, so hiding the frame hides
        // them too, whatever their own flags say.
        const int frame = AddRow(nodes, NineSliceRow("public_equipbox1.png", Points(95, 95), {x, 0.35f}, kWidgetZ)
                                            .Under(layout).Anchor(0, 0.5f).Hidden().Name(deck_setting::nodeName(t, "Frame", j))
                                            .Shown([&slot] { return slot.frame; }));
        // The picture named here is only what the sprite is built with; a refresh takes it from
        // slot.picture.
        AddRow(nodes, SpriteRow("weapon_hammer_kerberos.png", {0.5f, 0.5f}, kWidgetZ).Under(frame).Scale(0.7f)
                          .Name(deck_setting::nodeName(t, "Icon", j)).Shown([&slot] { return slot.icon; })
                          .Image([&slot] { return slot.picture; }));
        AddRow(nodes, SpriteRow("icon_exit.png", {0.5f, 0.5f}, kWidgetZ).Under(frame).Scale(1.3f).Hidden()
                          .Name(deck_setting::nodeName(t, "Mismatch", j)).Shown([&slot] { return slot.mismatch; }));
    }
    // Bound to the row's state: a row not built binds nothing.
    BuiltNodes n = BuildNodes(listView, nodes, this);
    r->layout = n.Get<eng::ui::Widget>(deck_setting::nodeName(t, "Row"));
    // Either pointer may be null if its node was not built, so the update methods test them before
    // use.
    for (int j = 0; j < kMaxButtons; ++j) {
        r->deckButtons[size_t(j)] = n.Get<eng::ui::Button>(deck_setting::nodeName(t, "Deck", j));
        r->slotFrames[size_t(j)] = n.Get<eng::NineSliceSprite>(deck_setting::nodeName(t, "Frame", j));
    }
    // A row without its layout is dropped. row() then finds nothing for this type, and the updates
    // skip it.
    if (!r->layout) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,deck row not built, type:%d", LOG_SRC, t);
        return;
    }
    rows.push_back(std::move(r));
}

// Each row once: the equipment row's own refresh of the skill row would
// draw (and log) it twice.
void DeckSettingPanel::UpdateUi(float) {
    updateEquipmentList();
    updatePotionList();
    updateActionSkillList();
    // Comes last, so that one pass lays the state of all three rows on the nodes.
    Refresh();
}

void DeckSettingPanel::updateItemList(int deckType) {
    switch (deckType) {
        case DECK_EQUIPMENT:
            updateEquipmentList();
            // The skill row is worked out again with the equipment because its mismatch signs
            // depend on a weapon match.
            updateActionSkillList();
            break;
        case DECK_POTION: updatePotionList(); break;
        case DECK_ACTION_SKILL: updateActionSkillList(); break;
        default: break;
    }
    Refresh();
}

// Each answer redraws its row, also while hidden.
const PanelHear<DeckSettingPanel> DeckSettingPanel::kHears[] = {
    {ByController(GameMessage::ChangePotionDeckRes), &DeckSettingPanel::onPotionDeck, kOnceBuilt},
    {ByHud(GameMessage::ChangeEquipmentDeckRes), &DeckSettingPanel::onEquipmentDeck, kOnceBuilt},
    {ByHud(GameMessage::ChangeActionSkillDeckRes), &DeckSettingPanel::onSkillDeck, kOnceBuilt},
};

PanelHearsSpan DeckSettingPanel::Hearing() { return PanelHearsOf(kHears); }

// The three handlers ignore the packet's content and read the player's data again, so that data
// must already hold the new deck when they run.
void DeckSettingPanel::onPotionDeck(const PacketBase&) { updateItemList(DECK_POTION); }

void DeckSettingPanel::onEquipmentDeck(const PacketBase&) { updateItemList(DECK_EQUIPMENT); }

void DeckSettingPanel::onSkillDeck(const PacketBase&) { updateItemList(DECK_ACTION_SKILL); }

// Searches by type instead of using it as an index, because a row that failed to build leaves no
// gap. Without the potion row, the skill row would be at position 1.
DeckSettingPanel::DeckSettingRow* DeckSettingPanel::row(int deckType) const {
    for (const auto& r : rows)
        if (r->deckType == deckType) return r.get();
    return nullptr;
}

// The part common to all three kinds: buttons, mark, empty boxes and title. Returns null when the
// row was never built, and the callers then leave the slots alone.
DeckSettingPanel::DeckSettingRow* DeckSettingPanel::refreshRow(int deckType, int8_t current) {
    using namespace deck_setting;
    DeckSettingRow* r = row(deckType);
    if (!r) return nullptr;
    const int buttons = DeckButtonsOf(deckType);
    // From here on the deck buttons may show.
    r->refreshed = true;
    // A deck the record names outside the buttons marks none.
    r->current = current >= 0 && current < buttons ? current : -1;
    // The current deck's button is disabled so that it cannot be chosen again. With current at -1
    // every button stays enabled.
    for (int j = 0; j < buttons; ++j)
        if (eng::ui::Button* b = r->deckButtons[size_t(j)]) b->setEnabled(j != r->current);
    // Goes by slots, not buttons: the skill row lights four boxes although it has five buttons.
    for (int j = 0; j < SlotsOf(deckType); ++j) r->slots[size_t(j)].box = true;
    r->title = TextFormat::Format("%s", TextFor(kRows[deckType].titleAlias));
    return r;
}

void DeckSettingPanel::updateEquipmentList() {
    using namespace deck_setting;
    const User* u = deck_setting::deckPlayer();
    if (!u) return;
    equipmentDeckIndex = u->GetRecord().equipmentDeck();
    DeckSettingRow* r = refreshRow(DECK_EQUIPMENT, equipmentDeckIndex);
    if (!r) return;
    // Cleared before the tables are checked, so a missing table or an unworn piece leaves just the
    // empty box.
    for (SlotView& slot : r->slots) slot.frame = slot.icon = false;
    const EquipmentManager* gear = u->GetEquipmentManager();
    const CommonData* data = CurrentTables();
    if (!gear || !data) return;
    // The slot is the type's distance from the weapon type: the weapon takes slot 0 and the belt
    // the last one. The types in between must stay consecutive and fit the row's slots.
    for (int t = EQUIPMENT_TYPE_WEAPON; t <= EQUIPMENT_TYPE_BELT; ++t) {
        const Equipment* worn = gear->GetEquipped(EquipmentType(t));
        if (!worn) continue;
        const PieceTableRow row = FindPieceTableRow(int8_t(t), worn->GetDataId());
        // A worn piece that the tables do not know is left out, and the remaining types are still
        // drawn.
        if (!row.found()) continue;
        SlotView& slot = r->slots[size_t(t - EQUIPMENT_TYPE_WEAPON)];
        slot.picture = row.icon;
        slot.icon = slot.frame = true;
    }
}

void DeckSettingPanel::updatePotionList() {
    using namespace deck_setting;
    const User* u = deck_setting::deckPlayer();
    const PotionSlot* potions = u ? u->GetPotionSlot() : nullptr;
    // Without potion data nothing changes, not even the stored deck index.
    if (!potions) return;
    potionDeckIndex = u->GetRecord().potionDeck();
    DeckSettingRow* r = refreshRow(DECK_POTION, potionDeckIndex);
    const CommonData* data = CurrentTables();
    if (!r || !data) return;
    // The marked button follows the player's record, while the potions come from the current deck
    // of the slot object. Both have to name the same deck for the row to make sense.
    const PotionSlotProperty deck = potions->GetDeck(potions->GetCurrentDeck());
    for (int i = 0; i < PotionSlotProperty::kSlots; ++i) {
        const PotionSlotInfo slot = deck.slot(i);
        SlotView& view = r->slots[size_t(i)];
        // A potion that has run out, with a valid id but a count of 0, looks the same as an empty
        // slot. Each slot is settled in its own turn, with no clearing beforehand.
        if (slot.potionId() < 1 || slot.count() < 1) {
            view.icon = view.frame = false;
            continue;
        }
        const PotionData* potion = GetPotionData(*data, slot.potionId());
        if (!potion) {
            // The later slots keep what they showed.
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, dataId:%d", LOG_SRC, int(slot.potionId()));
            return;
        }
        view.picture = potion->iconImg;
        view.icon = view.frame = true;
    }
}

void DeckSettingPanel::updateActionSkillList() {
    using namespace deck_setting;
    const User* u = deck_setting::deckPlayer();
    if (!u) return;
    skillDeckIndex = u->GetRecord().actionSkillDeck();
    DeckSettingRow* r = refreshRow(DECK_ACTION_SKILL, skillDeckIndex);
    if (!r) return;
    // The icon flag stays false throughout this row, since the frame carries the picture. The
    // frame flags are not touched here, so a return before the slot loop leaves the frames as they
    // were.
    for (int j = 0; j < DeckButtonsOf(DECK_ACTION_SKILL); ++j) {
        SlotView& slot = r->slots[size_t(j)];
        slot.icon = slot.mismatch = false;
    }
    const ActionSkillSlot* decks = u->GetActionSkillSlot();
    const CommonData* data = CurrentTables();
    if (!decks || !data) return;
    for (int i = 0; i < SlotsOf(DECK_ACTION_SKILL); ++i) {
        eng::NineSliceSprite* frame = r->slotFrames[size_t(i)];
        SlotView& view = r->slots[size_t(i)];
        const int16_t id = decks->GetSkill(i);
        // Ids below 1 mean an empty slot, which shows only its box.
        if (id < 1) {
            view.frame = view.mismatch = false;
            continue;
        }
        const SkillData* skill = GetSkillData(*data, id);
        // An unknown skill ends the pass. This slot and the later ones keep their frames, with
        // their mismatch signs already cleared.
        if (!skill) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid skill data, dataId:%d", LOG_SRC, int(id));
            return;
        }
        // The frame itself shows the icon: a nine-slice no row's picture fills.
        if (frame) {
            // Written straight to the node and not through the slot's state, so the picture
            // changes at once while the visibility waits for Refresh. The side of 94 just fits the
            // box of 95 behind it.
            frame->setFrame(skill->iconImg);
            frame->setContentSize(eng::Size(kSkillIconSide, kSkillIconSide));
        }
        view.frame = true;
        // The sign is drawn over the skill's picture; the skill itself stays visible in the slot.
        view.mismatch = !GameLogic::IsSkillRangeMatch(WeaponRangeType(skill->weaponRange), WeaponType(skill->weaponType));
    }
}

void DeckSettingPanel::onDeckButton(int deckType, int deck) {
    // The current deck's button is disabled, so it never comes here.
    const int8_t index = int8_t(deck);
    // Nothing is marked or redrawn here, so a request without an answer leaves the row as it was.
    // The index counts from 0: the button labelled 3 sends 2.
    switch (deckType) {
        case DECK_EQUIPMENT: SendGameRequest(kChangeEquipmentDeckReq, index); break;
        case DECK_POTION: SendGameRequest(kChangePotionDeckReq, index); break;
        case DECK_ACTION_SKILL: SendGameRequest(kChangeActionSkillDeckReq, index); break;
        default: break;
    }
}
