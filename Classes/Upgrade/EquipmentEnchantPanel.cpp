/*
 * Shows one held piece with its options and the price of changing them, and starts that change.
 * UpdateUi looks the piece up by instanceId_, copies what the rows need into view_ and then
 * refreshes them. A tap on the enchant button checks the piece again and opens a confirmation;
 * nothing is changed here. When the answer arrives, the panel reads the piece anew through the
 * same path, so the held piece must already carry its new options by then.
 */
#include "Classes/Upgrade/EquipmentEnchantPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Upgrade/EnchantPanelParts.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"

namespace equipment_enchant {

// The ruby price of one change and the step from which a piece may change.
int64_t price() {
    // Without rules the price reads as 0, and the step below as 0 too, which every step from 0 up
    // satisfies.
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->equipment_enchant_base_cost : 0;
}
int firstOptionStep() {
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->equipment_enhancement_step_for_option[0] : 0;
}

}  // namespace equipment_enchant

using upgrade_pieces::Held;
using upgrade_pieces::Toast;

void EquipmentEnchantPanel::Init(eng::Node* parent) {
    if (!beginInit(parent)) return;
    enchant_parts::FrameRows f = enchant_parts::BuildFrameRows(
        frame_, "EQUIPMENT_ENCHANT", 30, 0.5f, [this](eng::ui::Button*) { guideTapped(); },
        [this](eng::ui::Button*) { enchantTapped(); });
    std::vector<NodeRow>& rows = f.rows;
    const auto middle = eng::TextVAlignment::CENTER;
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(f.window)); };
    // The row indexes of the name and the cost group are kept because bindPieceRows needs them
    // below.
    const int name = in(LabelRow("", 19, {0.5f, 0.592f}, 100).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline()
                            .Align(eng::TextHAlignment::CENTER, middle).Name("name")
                            .Text([this] { return view_.name; }));
    // As wide as the window.
    const int cost = in(GroupRow(Points(504, 80), {0.5f, 0.08f}, 100).Anchor(0.5f, 0.5f).Name("costRow"));
    const std::string caption = TextFormat::Format("%s:", TextFor("EQUIPMENT_ENCHANT_COST_TITLE"));
    // Caption and amount grow away from the ruby: in the 504 wide row the caption ends at 252, the
    // ruby is centred near 277 and the amount starts near 302.
    AddRow(rows, LabelRow(caption, 25, {0.5f, 0.5f}, 100).Under(cost).Anchor(1, 0.5f).Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::RIGHT, middle).Name("costCaption"));
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.55f, 0.5f}, 100).Under(cost).Scale(0.6f).Name("ruby"));
    AddRow(rows, LabelRow("", 25, {0.6f, 0.5f}, 100).Under(cost).Anchor(0, 0.5f).Color(255, 255, 255).Outline()
                     .Align(eng::TextHAlignment::LEFT, middle).Name("cost").Text([this] { return view_.amount; }));
    bindPieceRows(f, {name, cost});
    endInit(f, eng::Vec2(0.5f, 0.735f));
}

void EquipmentEnchantPanel::UpdateUi(float) {
    // The rows' callbacks read view_, so it must be filled before the refresh.
    fillView();
    Refresh();
}

void EquipmentEnchantPanel::fillView() {
    const Equipment* piece = Held(instanceId_);
    // A piece that is not held becomes a default property, which is still handed to the icon and
    // the option lines so that they do not go on showing the last piece.
    const EquipmentProperty prop = piece ? piece->GetProp() : EquipmentProperty();
    icon_.UpdateProp(prop);
    option_.UpdateProp(prop);
    shownType_ = prop.equipmentType();
    const bool held = prop.instanceId() != 0;
    view_.held = held;
    // Without a piece the enchant button keeps its state; its touch does nothing.
    if (!held) return;
    const PieceTableRow row = FindPieceTableRow(prop.equipmentType(), prop.dataId(), false);
    // Name, price and button state are written only after this check, so a piece without a table
    // row leaves them as they were.
    if (row.state == PieceTableRow::Missing) return;
    TextManager* tm = TextManager::GetInstance();
    view_.name = TextFormat::Format("+%d %s", int(prop.enhancement()),
                                    row.nameAlias.empty() ? std::string() : tm->GetTextData(row.nameAlias));
    view_.amount = TextFormat::Format(tm->GetTextData("DAIMOND_COST_FORMAT"), equipment_enchant::price());
    // The bound is inclusive: with a first option step of 3, a +3 piece qualifies and a +2 piece
    // does not. enchantTapped tests the same limit and must change along with it.
    view_.enchantable = prop.enhancement() >= equipment_enchant::firstOptionStep();
}

void EquipmentEnchantPanel::enchantTapped() {
    // With no piece chosen the tap ends before the click sound.
    if (instanceId_ == 0) return;
    PlayClick(Click::Button);
    const Equipment* piece = Held(instanceId_);
    if (!piece) return;
    if (piece->GetEnhancementStep() < equipment_enchant::firstOptionStep())
        return Toast("CHANGE_EQUIPMENT_OPTION_FAIL_ENAHNCEMENT_STEP_NOT_ENOUGH");
    // For kind 1 the price comes first and the instance id second; kind 8, used for enhancement,
    // takes the id first.
    ShowConfirmAction(1, equipment_enchant::price(), instanceId_, 0, "");
}

void EquipmentEnchantPanel::guideTapped() {
    PlayClick(Click::Button);
    if (shownType_ == 0) return Toast("EQUIPMENT_ENHANCEMENT_SELECT_EQUIPMENT");
    const std::string link = enchant_parts::GuideLinkAlias(shownType_);
    // A kind of equipment without a guide alias does nothing beyond the click.
    if (!link.empty()) ShowWebPage(TextFor(link));
}

// Handed by the inventory.
const PanelHear<EquipmentEnchantPanel> EquipmentEnchantPanel::kHears[] = {
    {Asked(GameMessage::ChangeEquipmentOptionRes), &EquipmentEnchantPanel::onOptionChanged},
};

PanelHearsSpan EquipmentEnchantPanel::Hearing() { return PanelHearsOf(kHears); }

// Any held weapon or armor piece the answer names: the panel shows its own
// piece again, hidden or not.
void EquipmentEnchantPanel::onOptionChanged(const PacketBase& packet) {
    // Answers about a piece outside the weapon to shield range are ignored, with neither toast nor
    // refresh.
    if (!enchant_parts::ChangedPiece(packet, EQUIPMENT_TYPE_WEAPON, EQUIPMENT_TYPE_SHIELD)) return;
    Toast("EQUIPMENT_OPTION_CHANGED");
    UpdateUi(0);
}
