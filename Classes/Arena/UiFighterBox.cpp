/*
 * Lays out a fighter's box and fills it with potion slots and a dressed figure. FighterBoxRows
 * adds the rows, and once they are built Bind finds their nodes by name. ShowDeck mostly writes
 * states, which the rows read through their lambdas, so a new deck appears when the host refreshes
 * its rows. DressAsPlayer works on the figure directly.
 */
#include "Classes/Arena/UiFighterBox.h"

#include "Classes/Battle/UiCreature.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/SharedRecords.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/EquipmentGuideManager.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/User.h"
#include "Server/CommonData/PotionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

FighterBox::FighterBox() = default;
FighterBox::~FighterBox() = default;

// The rows keep pointers into box.states, so the box must stay at the same address for as long as
// they can be refreshed. frame is the index in rows of the row that carries the box.
void FighterBoxRows(std::vector<NodeRow>& rows, FighterBox& box, int frame, const std::string& slotName,
                    const std::string& icon, float iconScale) {
    const int inner = AddRow(rows, NineSliceRow("popup_window1.png", Points(405, 425), {0.5f, 0.5f}, 0).Under(frame));
    const int panel =
        AddRow(rows, NineSliceRow("public_window03.png", Points(392, 357), {0.5f, 0.46f}, 0).Under(inner));
    AddRow(rows, NineSliceRow("pvp_title.png", Points(392, 67), {0.5f, 1}, 0).Under(panel).Anchor(0.5f, 0));
    AddRow(rows, SpriteRow("user_bg.png", {0.5f, 0.55f}, 1).Under(frame).Scale(0.76f).Name("figureBackdrop"));
    for (int i = 0; i < FighterBox::kSlots; ++i) {
        // Slots stand 0.18 of the frame's width apart: slot 0 at 0.14, slot 2 at 0.14 + 0.36 =
        // 0.50, the middle.
        const eng::Vec2 at(0.14f + 0.18f * float(i), 0.16f);
        const PotionSlotState* state = &box.states[i];
        // Gives the image lambda the same picture the row is built with until ShowDeck brings a
        // potion's own.
        box.states[i].icon = icon;
        auto full = [state] { return state->full; };
        const int filled = AddRow(rows, NineSliceRow("public_equipbox1.png", Points(73, 73), at, 10).Under(frame)
                                            .Scale(0.9f).Name(slotName + std::to_string(i)).Shown(full));
        AddRow(rows, SpriteRow(icon, {0.5f, 0.5f}, 1).Under(filled).Scale(iconScale).Name("icon").Shown(full)
                         .Image([state] { return state->icon; }));
        AddRow(rows, LabelRow("", 21, {0.95f, 0.08f}, 2).Under(filled).Anchor(1, 0).Color(255, 255, 255)
                         .Align(eng::TextHAlignment::RIGHT).Name("count").Shown(full)
                         .Text([state] { return state->count; }));
        // Lies at the same spot as the filled slot, one z higher, and would cover it if both
        // showed; ShowDeck therefore sets full and empty as opposites.
        AddRow(rows, NineSliceRow("public_equipbox2.png", Points(73, 73), at, 11).Under(frame).Scale(0.9f)
                         .Name(slotName + std::to_string(i) + "Empty").Shown([state] { return state->empty; }));
    }
}

// Call it after the nodes are built, with the slotName given to FighterBoxRows. Icon and count
// have the same names in every slot, so they are looked up under their own filled node, not under
// the frame.
void FighterBox::Bind(eng::Node* boxFrame, const std::string& slotName) {
    frame = boxFrame;
    backdrop = FindNamed(frame, "figureBackdrop");
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = slotName + std::to_string(i);
        PotionSlotView& s = slots[i];
        s.filled = FindNamed(frame, slot);
        s.empty = FindNamed(frame, slot + "Empty");
        s.icon = FindNamed<eng::Sprite>(s.filled, "icon");
        s.count = FindNamed<eng::Label>(s.filled, "count");
    }
}

void FighterBox::ShowDeck(const PotionSlotProperty& deck) {
    const GameData* data = GameData::IfExists();
    for (int i = 0; i < kSlots; ++i) {
        const PotionSlotInfo info = deck.slot(i);
        PotionSlotState& s = states[i];
        // An id or a count of 0 or less means an empty slot. The old icon and count text stay in
        // the state, hidden with the filled node.
        if (info.potionId() <= 0 || info.count() <= 0) {
            s.full = false;
            s.empty = true;
            continue;
        }
        const PotionData* potion = data ? data->GetPotionData(info.potionId()) : nullptr;
        if (!potion) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid potion data, dataId:%d", LOG_SRC, int(info.potionId()));
            return;
        }
        // Replaces the iconScale chosen for the placeholder picture. It is set on the node itself,
        // as the state carries no scale.
        if (slots[i].icon) slots[i].icon->setScale(0.8f);
        s.icon = potion->iconImg;
        s.count = TextFormat::Format("x%d", int(info.count()));
        s.full = true;
        s.empty = false;
    }
}

// Each manager may be missing: without costumes the costume id is 0, and without an equipment
// manager only the appearance is updated.
void FighterBox::DressAsPlayer(const User& user) {
    if (!figure) return;
    const CostumeManager* costumes = user.GetCostumeManager();
    const int16_t costume = costumes ? costumes->GetEquippedCostumeId() : 0;
    EquipmentManager* pieces = user.GetEquipmentManager();
    const EquipmentGuideManager* guide = user.GetEquipmentGuideManager();
    // The guide is asked for the weapon look with the worn weapon's data id, or with 0 when none
    // is worn.
    const Equipment* weapon = pieces ? pieces->GetEquipped(EQUIPMENT_TYPE_WEAPON) : nullptr;
    figure->UpdateApperance(user.GetAppearance(), costume);
    if (pieces)
        figure->UpdateEquipment(costume, guide ? guide->GetWeaponId(weapon ? weapon->GetDataId() : 0) : 0,
                                guide ? guide->GetEquipmentId(EQUIPMENT_TYPE_SHIELD) : 0, pieces->GetEquippedList(),
                                user.GetRecord().helmetHidden(), user.GetRecord().shieldHidden());
}
