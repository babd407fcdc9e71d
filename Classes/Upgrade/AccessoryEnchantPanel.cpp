/*
 * Builds the accessory enchant tab and keeps its scroll price, piece name and button state in step
 * with the held piece. The rows read their text from view_ through callbacks, so a refresh first
 * fills view_ and then has the rows read it. The enchant button hands the stored price to the
 * confirmation, and the answer comes back through the message table and runs the same refresh.
 */
#include "Classes/Upgrade/AccessoryEnchantPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Upgrade/EnchantPanelParts.h"
#include "Classes/Upgrade/HostedPanelFrame.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/PotionTables.h"

namespace accessory_enchant {

const eng::Color4B kRed(255, 0, 0, 255);

}  // namespace accessory_enchant

using upgrade_pieces::Held;
using upgrade_pieces::Toast;

// A piece changed 3 times costs 8 scrolls. Counts of 0 and below are answered here, so PowerOfTwo
// gets only positive ones.
int32_t AccessoryEnchantPanel::NeededScrolls(int enchantCount) {
    return enchantCount <= 0 ? 1 : upgrade_pieces::PowerOfTwo(enchantCount);
}

void AccessoryEnchantPanel::Init(eng::Node* parent) {
    if (!beginInit(parent)) return;
    enchant_parts::FrameRows f = enchant_parts::BuildFrameRows(
        frame_, "ACCESSORY_ENCHANT", 32, 0.28f,
        [](eng::ui::Button*) {
            // The accessory guide, with a piece shown or not.
            PlayClick(Click::Button);
            ShowWebPage(TextFor(enchant_parts::GuideLinkAlias(EQUIPMENT_TYPE_RING)));
        },
        [this](eng::ui::Button*) { enchantTapped(); });
    std::vector<NodeRow>& rows = f.rows;
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    auto onLeft = [&](NodeRow r) { return AddRow(rows, r.Under(kLeftFrameRow)); };
    const int name = onLeft(LabelRow("", 19, {0.28f, 0.635f}, 100).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
                                .Align(centre, middle).Name("name").Text([this] { return view_.name; }));
    onLeft(SpriteRow("icon_plus.png", {0.5f, 0.735f}, 100));
    const int box = onLeft(SpriteRow("public_equipbox2.png", {0.72f, 0.74f}, 100).Name("scrollBox"));
    const GameData* data = GameData::IfExists();
    // Without its table row the scroll box stays empty.
    if (const GroceryData* scroll = data ? data->GetGroceryData(kScroll) : nullptr)
        AddRow(rows, SpriteRow(scroll->iconImg, {0.5f, 0.5f}, 100).Under(box).Name("scrollIcon"));
    onLeft(LabelRow("GROCERY_ACC_OPTION_SCROLL_TITLE", 19, {0.72f, 0.635f}, 100).Alias().Anchor(0.5f, 0.5f)
               .Color(255, 255, 255).Outline().Align(centre, middle).Name("scrollCaption"));
    onLeft(LabelRow("0/0", 16, {0.72f, 0.6f}, 100).Anchor(0.5f, 0.5f).Color(255, 0, 0).Outline().Align(centre, middle)
               .Name("count").Text([this] { return view_.amount; }));
    bindPieceRows(f, {name});
    // The count row takes its text from view_, so the placeholder has to be set here as well as in
    // the row.
    view_.amount = "0/0";
    endInit(f, eng::Vec2(0.28f, 0.74f));
}

void AccessoryEnchantPanel::UpdateUi(float) {
    // The order matters: the rows' callbacks read view_ during Refresh, so filling it afterwards
    // would show the previous piece.
    fillView();
    Refresh();
}

void AccessoryEnchantPanel::fillView() {
    // Cleared first, so that leaving early without a held piece keeps the enchant button closed;
    // only the scroll comparison below opens it again.
    view_.enchantable = false;
    const Equipment* piece = Held(instanceId_);
    if (!piece) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment, instanceId: %lld", LOG_SRC,
                   static_cast<long long>(instanceId_));
        // Default properties replace the previous piece's, so neither the icon nor the option
        // lines go on showing a piece that is no longer held.
        icon_.UpdateProp(EquipmentProperty());
        option_.UpdateProp(EquipmentProperty());
        view_.held = false;
        return;
    }
    const EquipmentProperty prop = piece->GetProp();
    icon_.UpdateProp(prop);
    option_.UpdateProp(prop);
    view_.held = true;
    // The option value serves as the count of changes. At 2 the price is 4, so 5 held scrolls read
    // "5/4" in white and open the button, while 3 read "3/4" in red.
    needed_ = NeededScrolls(prop.optionValue());
    const int32_t held = upgrade_pieces::HeldItems(kScroll);
    const bool enough = held >= needed_;
    // The colour is set on the label itself, because the row's callback supplies only the text.
    if (auto* count = Named<eng::Label>("count")) count->setTextColor(enough ? eng::Color4B::WHITE : accessory_enchant::kRed);
    view_.amount = TextFormat::Format("%d/%d", held, needed_);
    view_.enchantable = enough;
    std::string nameAlias;
    const int8_t type = prop.equipmentType();
    // Relies on the accessory types lying together in the enum, from ring to belt. These take
    // their name from the enhancement data, other types from the piece tables.
    if (type >= EQUIPMENT_TYPE_RING && type <= EQUIPMENT_TYPE_BELT) {
        nameAlias = GameLogic::GetEquipmentEnhancementInfo(prop).name_alias;
    } else {
        const PieceTableRow row = FindPieceTableRow(type, prop.dataId(), false);
        if (row.state == PieceTableRow::Missing) return;
        nameAlias = row.nameAlias;
    }
    view_.name = TextFormat::Format("+%d %s", int(prop.enhancement()),
                                    nameAlias.empty() ? std::string() : TextFor(nameAlias));
}

// The refresh's enabled state is the only guard: the scrolls are not
// counted again here.
void AccessoryEnchantPanel::enchantTapped() {
    // With no piece chosen the tap does nothing, not even the click sound.
    if (instanceId_ == 0) return;
    PlayClick(Click::Button);
    ShowConfirmAction(2, needed_, instanceId_, 0, "");
}

// Handed by the inventory.
const PanelHear<AccessoryEnchantPanel> AccessoryEnchantPanel::kHears[] = {
    {Asked(GameMessage::ChangeEquipmentOptionRes), &AccessoryEnchantPanel::onOptionChanged},
};

PanelHearsSpan AccessoryEnchantPanel::Hearing() { return PanelHearsOf(kHears); }

// Any held accessory the answer names: the panel shows its own piece again,
// hidden or not, with the price of its new count.
void AccessoryEnchantPanel::onOptionChanged(const PacketBase& packet) {
    // Answers about weapons or armour stop here, before the toast.
    if (!enchant_parts::ChangedPiece(packet, EQUIPMENT_TYPE_RING, EQUIPMENT_TYPE_BELT)) return;
    Toast("ACCESSORY_OPTION_CHANGED");
    UpdateUi(0);
}
