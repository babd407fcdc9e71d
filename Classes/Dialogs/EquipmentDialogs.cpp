/*
 * Shows one equipment piece in full, and asks for confirmation before a piece is disassembled or
 * sold. The full view draws from a record it stores, so it can show a piece the player does not
 * hold; the two confirmations keep just an id and look the piece up again at each refresh. Those
 * two share one class and differ by a constant row of texts, a flag and a send function. SetData
 * has to run before UpdateUi, which turns the record or the id into what is displayed.
 */
#include "Classes/Dialogs/EquipmentDialogs.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/EquipmentTables.h"

namespace equipment_dialogs {

// The gold a sale pays, from whichever table holds the piece.
int64_t salePrice(const PieceTableRow& row) {
    // The first table pointer that is set decides the price; a row with none of the three gives 0.
    if (row.weapon) return row.weapon->salePriceGold;
    if (row.armor) return row.armor->salePriceGold;
    return row.accessory ? row.accessory->salePrice : 0;
}

std::string aliasText(const std::string& alias) {
    // An empty alias gives an empty text without a lookup.
    return alias.empty() ? std::string() : TextFor(alias);
}

const Equipment* playerPiece(int64_t instanceId) {
    // The result can be null, for one when there is no equipment manager, so callers test it
    // before use.
    const EquipmentManager* pieces = PlayerEquipment();
    return pieces ? pieces->GetEquipment(uint64_t(instanceId)) : nullptr;
}

// The action rows live as long as the program because EquipmentActionPanel keeps a reference to
// its row, not a copy. A row built on the stack would leave the panel with a dangling reference.
const EquipmentActionRow kDecomposeRow{"POPUP_TITLE_DECOMPOSE_EQUIP", "COMMON_DECOMPOSE_BUTTON",
                                       "EQUIP_DECOMPOSE_RESULT", false, &SendDisassembleEquipmentListReq};
const EquipmentActionRow kSellRow{"POPUP_TITLE_SELL_EQUIP", "COMMON_SELL_BUTTON", "EQUIP_SELL_POPUP", true,
                                  &SendSellEquipmentListReq};

}  // namespace equipment_dialogs

using namespace equipment_dialogs;

// Copies the record into prop_, so a later change to the piece shows only after another SetData.
void ShowEquipmentPanel::SetData(long long instanceId) {
    if (const Equipment* piece = playerPiece(instanceId)) prop_ = piece->GetProp();
}

void ShowEquipmentPanel::SetData(const EquipmentProperty& prop) {
    prop_ = prop;
    // Has to follow the copy, which would otherwise bring the record's own id back.
    prop_.setInstanceId(-1);
}

DialogRow ShowEquipmentPanel::Frame() {
    // The header strip repeats the inner window's share of the width: 529 * 0.95 gives 502.55
    // points. Change both through these constants, or the strip no longer fits the inner window.
    constexpr float kWindowW = 529, kInnerOfWindow = 0.95f;
    return DialogRow().Window(kWindowW, 586).InnerPicture("public_window01sub.png").NoEdge()
        .InnerOf(kInnerOfWindow, kInnerOfWindow, 0.5f, 0.5f).ConfirmAt(0.5f, 0.08f).Rows({
            LabelRow("", 27, {0.5f, 0.927f}, 100).Looks(WindowHeading()).Align(eng::TextHAlignment::CENTER)
                .Name("name").Keep(name_),
            // The header hangs from the inner window's top edge, as wide as it.
            NineSliceRow("public_window03sub.png", Points(kWindowW * kInnerOfWindow, 60), {0.5f, 1.0f}, 0)
                .Under(DialogRow::kInner).Anchor(0.5f, 1.0f).Name("header"),
        });
}

void ShowEquipmentPanel::initSubUi() {
    sheet_.Init(Named("window"), EquipmentAbility::COMPARE_EQUIPPED);
    OnTapped(confirm_, [this] { CloseSlot(); });
}

void ShowEquipmentPanel::UpdateUi(float) {
    // The sheet takes the record before the table lookup, so a missing table row leaves just the
    // heading as it was.
    sheet_.UpdateProp(prop_);
    const PieceTableRow row = FindPieceTableRow(prop_.equipmentType(), prop_.dataId());
    if (row.state == PieceTableRow::Missing || !name_) return;
    // An enhancement of 7 gives "+7 " before the name; 0 is written too, as "+0 ".
    name_->setText("+" + std::to_string(int(prop_.enhancement())) + " " + aliasText(row.nameAlias));
}

// Under(0) and Under(2) are positions in this list: the icon hangs under itemBox and the name
// under nameBox. A row inserted before them shifts those numbers. The message, icon and name come
// through lambdas that read the members UpdateUi fills.
DialogRow EquipmentActionPanel::Frame() {
    return DialogRow().Window(494, 454).Edge(510, 470).Inner(478, 368, 0.5f, 0.58f).Title(row_.title)
        .TitleAt(0.5f, 0.875f).MessageAt(0.5f, 0.32f).MessageText([this] { return message_; })
        .ConfirmText(row_.confirm).ConfirmAt(0.65f, 0.103f).CloseAt(0.35f, 0.103f).Rows({
            SpriteRow("public_equipbox1.png", {0.5f, 0.695f}, 100).Cascade().Name("itemBox"),
            SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(0).Name("icon").Image([this] { return icon_; }),
            NineSliceRow("popup_subbox.png", Points(322, 60), {0.5f, 0.5f}, 100).Cascade()
                .Lang(LongTextLanguages(), Look().Size(Points(440, 60))).Name("nameBox"),
            LabelRow("", 26, {0.5f, 0.5f}, 100).Under(2).Color(233, 193, 148).Outline()
                .Align(eng::TextHAlignment::CENTER).Name("name").Text([this] { return name_; }),
        });
}

void EquipmentActionPanel::initSubUi() {
    // A list of this one piece; the dialog stays open until the answer closes it.
    OnTapped(confirm_, [this] {
        // The list has a fixed size: the piece's id comes first and the remaining places are zero.
        // The id is read at the tap, so it is the one last given to SetData. Without a game
        // channel the tap sends nothing.
        int64_t ids[kDisassembleListSize] = {instanceId_};
        if (GameChannel* channel = CurrentGameChannel()) row_.send(*channel, ids);
    });
    OnTapped(close_, [this] { HidePanel(); });
}

void EquipmentActionPanel::UpdateUi(float) {
    const Equipment* piece = playerPiece(instanceId_);
    if (!piece) return;
    const PieceTableRow row = FindPieceTableRow(piece->GetEquipmentType(), piece->GetDataId());
    // An unknown type is only logged here; the found() test below decides whether the refresh goes
    // on.
    if (!row.knownType())
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type:%d", LOG_SRC, int(piece->GetEquipmentType()));
    if (!row.found()) return;
    name_ = aliasText(row.nameAlias);
    icon_ = row.icon;
    message_ = aliasText(row_.message);
    // The price goes into the text just fetched again from its alias, so a second refresh does not
    // format a message that is already filled in.
    if (row_.sells) message_ = TextFormat::Format(message_, Util::numberToCurrency(salePrice(row)));
}

DecomposeEquipmentPanel::DecomposeEquipmentPanel() : EquipmentActionPanel(kDecomposeRow) {}

DialogRow DecomposeEquipmentPanel::Frame() {
    // Adjusts the shared frame: the long-text languages move the buttons from 0.65 and 0.35 out to
    // 0.68 and 0.32, and down from 0.103 to 0.09. The button size changes for English.
    return EquipmentActionPanel::Frame()
        .Lang(LongTextLanguages(), [](DialogRow& d) { d.ConfirmAt(0.68f, 0.09f).CloseAt(0.32f, 0.09f); })
        .Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), [](DialogRow& d) { d.Buttons(145, 56); });
}

SellEquipmentPanel::SellEquipmentPanel() : EquipmentActionPanel(kSellRow) {}
