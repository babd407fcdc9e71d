/*
 * Turns an equipment type into a list of kinds to pick from and keeps a chosen position for each
 * of the three categories. SetData maps the type to a category, fills the texts of the entries in
 * use and shows the panel. A tap on an entry goes through SelectEquipmentType, which stores the
 * position and updates the header; client events then announce the choice. One fixed table drives
 * the texts, the reward marks and the range checks.
 */
#include "Classes/Upgrade/EquipmentTypeDropListPanel.h"

#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/CommonDataEnums.h"

namespace {

struct KindEntry {
    const char* alias;
    int badge;
};
// By category (weapons, armor, accessories) and position.
const KindEntry kKindEntries[3][EquipmentTypeDropListPanel::kEntries] = {
    {{"WEAPON_ONE_HAND_SWORD", 49}, {"WEAPON_TWO_HAND_SWORD", 50}, {"WEAPON_AXE", 51}, {"WEAPON_MACE", 52},
     {"WEAPON_SPEAR", 53}, {"WEAPON_BOW", 54}, {"WEAPON_GUN", 55}, {"WEAPON_WAND", 56}},
    {{"EQUIPMENT_HELMET", 57}, {"EQUIPMENT_BODY", 58}, {"EQUIPMENT_SHIELD", 59}},
    {{"EQUIPMENT_RING", 60}, {"EQUIPMENT_NECKLACE", 61}, {"EQUIPMENT_EARRING", 62}, {"EQUIPMENT_BELT", 63}},
};
// The last valid index of each row above, to be changed together with it: armor has three entries,
// hence 2. The slots behind it hold a null alias and badge 0, which kindInRange keeps from being
// read.
const int kKindLastPositions[3] = {7, 2, 3};

bool kindInRange(int category, int position) {
    return category >= 0 && category < 3 && position >= 0 && position <= kKindLastPositions[category];
}

}  // namespace

int EquipmentTypeDropListPanel::BadgeOf(int category, int position) {
    return kindInRange(category, position) ? kKindEntries[category][position].badge : 0;
}

const char* EquipmentTypeDropListPanel::AliasOf(int category, int position) {
    return kindInRange(category, position) ? kKindEntries[category][position].alias : "";
}

uint16_t EquipmentTypeDropListPanel::chosenEvent() const { return ClientEvent::EquipmentTypeChosenEvent; }

NodeRow EquipmentTypeDropListPanel::droppedRow(float width) const {
    return GroupRow(Points(width, 255), {0, 0}, 100);
}

void EquipmentTypeDropListPanel::addDroppedRows(std::vector<NodeRow>& rows, int droppedRow) {
    const float l = ListWidth();
    // Both boxes are built once; kind_ picks the one that shows at a refresh, so a new kind needs
    // no new rows.
    AddRow(rows, NineSliceRow("illustrated_scroll.png", Points(l, 255), {0, 1}, 100).Under(droppedRow).Anchor(0, 1)
                     .Name("shortBox").Shown([this] { return kind_ != EQUIPMENT_TYPE_WEAPON; }));
    AddRow(rows, NineSliceRow("illustrated_scroll2.png", Points(l, 404), {0, 1}, 100).Under(droppedRow).Anchor(0, 1)
                     .Name("tallBox").Shown([this] { return kind_ == EQUIPMENT_TYPE_WEAPON; }));
}

void EquipmentTypeDropListPanel::showBoxes() {
    Refresh();
}

void EquipmentTypeDropListPanel::SetData(int32_t equipmentType) {
    // The kind and its box come first, whatever the type.
    kind_ = equipmentType;
    showBoxes();
    int category = 0;
    if (equipmentType == EQUIPMENT_TYPE_WEAPON) category = 0;
    else if (equipmentType >= EQUIPMENT_TYPE_HELMET && equipmentType <= EQUIPMENT_TYPE_SHIELD) category = 1;
    else if (equipmentType >= EQUIPMENT_TYPE_RING && equipmentType <= EQUIPMENT_TYPE_BELT) category = 2;
    else {
        // An unknown type keeps the former category and texts and does not bring up the panel.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, int(equipmentType));
        return;
    }
    category_ = category;
    lastPosition_ = kKindLastPositions[category];
    TextManager* tm = TextManager::GetInstance();
    // A ring gives category 2 with last position 3, so entries 0 to 3 get their text and 4 to 7
    // are emptied.
    for (int i = 0; i < kEntries; ++i)
        entryTexts_[size_t(i)] = i <= lastPosition_ ? tm->GetTextData(kKindEntries[category][i].alias) : "";
    updateCaterogy();
    ShowPanel();
}

void EquipmentTypeDropListPanel::SelectEquipmentType(int position) {
    if (!kindInRange(category_, position)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment position, category:%d, position:%d", LOG_SRC,
                   category_, position);
        return;
    }
    positions_[size_t(category_)] = position;
    setDropListVisible(false);
    updateCaterogy();
}

void EquipmentTypeDropListPanel::onEntry(int position) {
    // Entries past the category's last do nothing: in the armor list entry 3 stops here, before it
    // could be logged as an error.
    if (position > lastPosition_) return;
    SelectEquipmentType(position);
    // Posted once the position is stored, so a listener that reads it finds the new one.
    postWithPosition(ClientEvent::EquipmentTypeChosenEvent, position);
    postWithPosition(ClientEvent::EquipmentDropListClosedEvent, position);
}

void EquipmentTypeDropListPanel::updateNotification() {
    World* world = World::GetInstance();
    for (int i = 0; i < kEntries; ++i) {
        // Unused entries get badge 0 and still pass through setMark, so a mark set for a longer
        // list is turned off.
        const int badge = BadgeOf(category_, i);
        setMark(i, i <= lastPosition_ && world && badge > 0 && world->GetNotificationCount(NotificationType(badge)) > 0);
    }
}
