/*
 * Builds the transform pop-up once, hidden, and fills it from the player's live data on each
 * opening. Show stores the piece id and leads through ShowPanel to updatePanel, which writes texts
 * into view_; the label rows read them back when Refresh runs. A tap on the transform button
 * checks again against the current player data and sends only the piece id. The pop-up then stays
 * open until the answer reaches onTransformed, which closes it whether or not a new piece came
 * back.
 */
#include "Classes/Upgrade/TransformEquipmentPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/EquipmentTransformMessages.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Equipment.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Classes/Upgrade/UpgradePieces.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"

namespace transform_panel {

// Byte offset, not an index: the first piece's 64-bit id fills bytes 0 to 7, so the second starts
// at 8.
constexpr size_t kNewPieceAt = 8;  // 396: the piece used up, then the new one
const eng::Color4B kRed(255, 0, 0, 255);

}  // namespace transform_panel

using upgrade_pieces::Held;
using upgrade_pieces::Toast;

// Describes the whole window as rows first and creates the nodes in one BuildNodes call. A second
// call, or one without a parent, changes nothing. The gold price is read here once, so its label
// keeps that value for the life of the window, while transformTapped reads the rule again.
void TransformEquipmentPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    AttachAt(parent, 110);
    const GameData* data = GameData::IfExists();
    const GroceryData* material = data ? data->GetGroceryData(kMaterial) : nullptr;
    const auto centre = eng::TextHAlignment::CENTER;
    const auto middle = eng::TextVAlignment::CENTER;
    auto caption = [&](const char* alias, float size, float x, float y) {
        return LabelRow(alias, size, {x, y}, 100).Alias().Color(255, 255, 255).Outline().Align(centre, middle)
            .Anchor(0.5f, 0.5f);
    };
    // AddRow returns the row's index, which serves twice: children name their parent by it through
    // Under, and BuildNodes' result is indexed by it. A parent's row must therefore be added
    // before its children's.
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask"));
    // For the long-text languages the edge, the window and the inner frame each grow by 300 in
    // width (511 to 811, 495 to 795, 481 to 781). Change the three together or the frames no
    // longer line up.
    AddRow(rows, NineSliceRow("window_edge.png", Points(511, 470), {0.5f, 0.5f}, 100).Name("edge")
                     .Lang(LongTextLanguages(), Look().Size(Points(811, 470))));
    const int window = AddRow(rows, NineSliceRow("popup_window1.png", Points(495, 454), {0.5f, 0.5f}, 110).Cascade()
                                        .Name("window").Lang(LongTextLanguages(), Look().Size(Points(795, 454))));
    auto in = [&](NodeRow r) { return AddRow(rows, r.Under(window)); };
    in(NineSliceRow("popup_window2.png", Points(481, 372), {0.5f, 0.58f}, 100).Name("inner")
           .Lang(LongTextLanguages(), Look().Size(Points(781, 372))));
    in(caption("EQUIPMENT_TRANSFORM_TITLE", 34, 0.5f, 0.88f).Name("title")
           .Lang(LongTextLanguages(), Look().At(0.5f, 0.9f)));
    // The text is a function reading view_, so a later change of view_.name shows only after
    // Refresh. The same holds for the remaining and materialCount labels.
    in(LabelRow("AAA", 20, {0.28f, 0.565f}, 100).Color(255, 255, 255).Outline().Align(centre, middle)
           .Anchor(0.5f, 0.5f).Name("name").Text([this] { return view_.name; }));
    in(LabelRow("0/0", 20, {0.28f, 0.505f}, 100).Color(255, 255, 255).Outline().Align(centre, middle)
           .Anchor(0.5f, 0.5f).Name("remaining").Text([this] { return view_.remaining; }));
    in(SpriteRow("icon_plus.png", {0.5f, 0.71f}, 100));
    const int box = in(SpriteRow("public_equipbox2.png", {0.72f, 0.71f}, 100).Name("materialBox"));
    // Without its table row the material has no picture and no name.
    if (material) {
        AddRow(rows, SpriteRow(material->iconImg, {0.5f, 0.5f}, 100).Under(box).Name("materialIcon"));
        in(caption(material->titleAlias.c_str(), 20, 0.72f, 0.565f).Name("materialName"));
    }
    in(LabelRow("", 20, {0.72f, 0.505f}, 100).Color(255, 255, 255).Outline().Align(centre, middle)
           .Anchor(0.5f, 0.5f).Name("materialCount").Text([this] { return view_.materialCount; }));
    in(caption("EQUIPMENT_TRANSFORMATION_COST", 22, 0.35f, 0.41f).Name("priceCaption"));
    in(SpriteRow("ingame_gold.png", {0.475f, 0.41f}, 100).Scale(0.7f).Name("gold")
           .Lang(LongTextLanguages(), Look().At(0.5f, 0.41f)));
    const CommonRuleData* rules = CurrentCommonRules();
    const int64_t price = rules ? rules->equipment_transformation_gold_cost : 0;
    in(LabelRow(Util::numberToCurrency(price), 22, {0.53f, 0.41f}, 100).Color(255, 215, 0).Outline()
           .Anchor(0, 0.5f).Align(eng::TextHAlignment::LEFT, middle).Name("price")
           .Lang(LongTextLanguages(), Look().At(0.55f, 0.41f)));
    in(caption("EQUIPMENT_TRANSFORMATION_NOTICE", 19, 0.51f, 0.274f).Name("notice"));
    const int close = in(ButtonRow("public_button7.png", {0.35f, 0.09f}, 100, [this](eng::ui::Button*) {
                             HidePanel(false);
                         }).Name("close").Lang(LongTextLanguages(), Look().Size(Points(125, 56))));
    AddRow(rows, caption("CLOSE", 24, 0.5f, 0.5f).Under(close));
    // Its sound comes after the piece is found.
    const int transform = in(ButtonRow("public_button6.png", {0.65f, 0.09f}, 100, [this](eng::ui::Button*) {
                                 transformTapped();
                             }).Sound(Click::None).Name("transform").Lang(LongTextLanguages(),
                                                                          Look().Size(Points(125, 56))));
    AddRow(rows, caption("INVENTORY_DETAIL_TRANSFORM", 24, 0.5f, 0.5f).Under(transform));
    BuiltNodes n = BuildNodes(this, rows, this);
    // The window, not the mask, becomes rootNode; ShowPanel and the guard at the top of Init both
    // test it to know whether the panel is built.
    rootNode = n[size_t(window)];
    // The piece's icon is no row of the table, so it needs the finished window as its parent. 0.28
    // puts it in the column of the name and remaining labels, 0.71 level with the material box.
    if (rootNode) icon_.Init(rootNode, "public_equipbox1.png", FractionOf(rootNode, 0.28f, 0.71f), 1.0f);
    HidePanel(false);
}

void TransformEquipmentPanel::Show(long long instanceId) {
    instanceId_ = instanceId;
    if (!Held(instanceId)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,equipment is null, instanceId:%lld", LOG_SRC, instanceId);
        return;
    }
    // updatePanel sets the count only when the inventory has the material. Without this reset, a
    // player who held 3 last time and has none now would still see 3.
    heldMaterial_ = 0;
    ShowPanel();
}

void TransformEquipmentPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Filled before it becomes visible, so the previous piece's texts are not shown first.
    updatePanel();
    setVisible(true);
    touchEnable(true);
}

// Reads everything afresh from the piece, the rules and the inventory, and ends in Refresh, which
// brings the new texts to the labels.
void TransformEquipmentPanel::updatePanel() {
    const Equipment* piece = Held(instanceId_);
    if (!piece) return;
    const EquipmentProperty prop = piece->GetProp();
    icon_.UpdateProp(prop);
    std::string nameAlias;
    // Stays 1 for a type outside the weapon to belt range, which looks up no table row; its name
    // stays empty too, so a step 7 piece reads "+7 ".
    int32_t needed = 1;
    const int8_t type = prop.equipmentType();
    if (type >= EQUIPMENT_TYPE_WEAPON && type <= EQUIPMENT_TYPE_BELT) {
        const PieceTableRow row = FindPieceTableRow(type, prop.dataId());
        if (!row.found()) return;
        nameAlias = row.nameAlias;
        needed = row.materialCount;
    }
    TextManager* tm = TextManager::GetInstance();
    view_.name = TextFormat::Format("+%d %s", int(prop.enhancement()),
                                    nameAlias.empty() ? std::string() : tm->GetTextData(nameAlias));
    const CommonRuleData* rules = CurrentCommonRules();
    // The rule's limit less the transforms already made: limit 5 and value 2 leave 3, shown in
    // white. At 0 or below, also when the rules are not loaded, the label says in red that none
    // are available.
    const int remaining = (rules ? rules->equipment_transformation_available_count : 0) - prop.transformValue();
    view_.remaining = remaining > 0
                          ? TextFormat::Format(tm->GetTextData("EQUIPMENT_TRANSFORMATION_AVAILABLE_COUNT"), remaining)
                          : tm->GetTextData("EQUIPMENT_TRANSFORMATION_NOT_AVAILABLE");
    // The row supplies only the text, so the colour is set on the node itself, and both ways,
    // because a red left by the last piece would otherwise stay.
    if (auto* label = Named<eng::Label>("remaining"))
        label->setTextColor(remaining > 0 ? eng::Color4B::WHITE : transform_panel::kRed);
    const Inventory* inventory = PlayerInventory();
    if (const Item* held = inventory ? inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, kMaterial) : nullptr)
        heldMaterial_ = held->GetCount();
    view_.materialCount = TextFormat::Format("%d/%d", heldMaterial_, needed);
    // Red only below the need: 2/3 is red, 3/3 is white.
    if (auto* count = Named<eng::Label>("materialCount"))
        count->setTextColor(heldMaterial_ < needed ? transform_panel::kRed : eng::Color4B::WHITE);
    Refresh();
}

// Checks gold and that some material is held; the full need and the
// transforms left are the server's to check.
void TransformEquipmentPanel::transformTapped() {
    if (instanceId_ == 0 || !Held(instanceId_)) return;
    PlayClick(Click::Button);
    const PlayerBaseRecord* record = PlayerRecord();
    const CommonRuleData* rules = CurrentCommonRules();
    // Gold equal to the price passes. Gold is checked before material, so a player short of both
    // sees only the money message.
    if (!record || record->gold() < (rules ? rules->equipment_transformation_gold_cost : 0))
        return Toast("ERROR_NOT_ENOUGH_MONEY");
    // Counted anew instead of using heldMaterial_, which dates from the moment the pop-up was
    // filled.
    const Inventory* inventory = PlayerInventory();
    const Item* material = inventory ? inventory->GetItemByDataId(ITEM_TYPE_CONSUMABLE, kMaterial) : nullptr;
    if (!material || material->GetCount() <= 0) return Toast("ERROR_NOT_ENOUGH_MATERIAL");
    SendGameRequest(kTransformEquipmentReq, int64_t(instanceId_));
}

// Handed by the equipment detail.
const PanelHear<TransformEquipmentPanel> TransformEquipmentPanel::kHears[] = {
    {Asked(GameMessage::TransformEquipmentRes), &TransformEquipmentPanel::onTransformed},
};

PanelHearsSpan TransformEquipmentPanel::Hearing() { return PanelHearsOf(kHears); }

void TransformEquipmentPanel::onTransformed(const PacketBase& packet) {
    const int64_t made = packet.i64(transform_panel::kNewPieceAt);
    // An id of 0 or less means there is no new piece to open; the pop-up then closes without a
    // message.
    if (made > 0) {
        Toast("TRANSFORM_COMPLETE");
        ShowEquipmentInfo(static_cast<long long>(made));
    }
    HidePanel(false);
}
