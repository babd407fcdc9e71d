#include "Classes/Dialogs/EquipmentDialogs.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/EquipmentGrowthMessages.h"
#include "Classes/Net/Messages/PrivateStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/EquipmentManager.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/EquipmentTables.h"

namespace equipment_dialogs {

// The gold a sale pays, from whichever table holds the piece.
int64_t salePrice(const PieceTableRow& row) {
    if (row.weapon) return row.weapon->salePriceGold;
    if (row.armor) return row.armor->salePriceGold;
    return row.accessory ? row.accessory->salePrice : 0;
}

std::string aliasText(const std::string& alias) {
    return alias.empty() ? std::string() : TextManager::GetInstance()->GetTextData(alias);
}

const Equipment* playerPiece(int64_t instanceId) {
    const User* user = World::CurrentUser();
    const EquipmentManager* pieces = user ? user->GetEquipmentManager() : nullptr;
    return pieces ? pieces->GetEquipment(uint64_t(instanceId)) : nullptr;
}

constexpr float kInfoWindowW = 529, kInfoWindowH = 586;
constexpr float kInfoInnerOfWindow = 0.95f;
constexpr float kInfoHeaderH = 60;

const EquipmentActionRow kDecomposeRow{"POPUP_TITLE_DECOMPOSE_EQUIP", "COMMON_DECOMPOSE_BUTTON",
                                       "EQUIP_DECOMPOSE_RESULT",      false,
                                       &SendDisassembleEquipmentListReq, true};
const EquipmentActionRow kSellRow{"POPUP_TITLE_SELL_EQUIP", "COMMON_SELL_BUTTON", "EQUIP_SELL_POPUP", true,
                                  &SendSellEquipmentListReq, false};

}  // namespace equipment_dialogs

using namespace equipment_dialogs;

void ShowEquipmentPanel::SetData(long long instanceId) {
    if (const Equipment* piece = playerPiece(instanceId)) prop_ = piece->GetProp();
}

void ShowEquipmentPanel::SetData(const EquipmentProperty& prop) {
    prop_ = prop;
    prop_.setInstanceId(-1);
}

DialogRow ShowEquipmentPanel::Frame() {
    return DialogRow()
        .Window(kInfoWindowW, kInfoWindowH)
        .InnerPicture("public_window01sub.png")
        .InnerOf(kInfoInnerOfWindow, kInfoInnerOfWindow, 0.5f, 0.5f)
        .ConfirmAt(0.5f, 0.08f)
        .Rows({
            LabelRow("", 27, {0.5f, 0.927f}, 100).Color(248, 232, 189).Outline(eng::Color4B(73, 29, 17, 255))
                .Align(eng::TextHAlignment::CENTER).Name("name").Keep(name_),
            // The header hangs from the inner window's top edge.
            NineSliceRow("public_window03sub.png", Points(kInfoWindowW * kInfoInnerOfWindow, kInfoHeaderH),
                         {0.5f, 1.0f}, 0).Under(DialogRow::kInner).Anchor(0.5f, 1.0f).Name("header"),
        });
}

void ShowEquipmentPanel::initSubUi() {
    if (eng::Node* edge = Named("edge")) edge->setVisible(false);
    eng::Node* window = Named("window");
    icon_.Init(window, "public_equipbox1.png", FractionOf(window, 0.5f, 0.764f), 1.0f);
    ability_.Init(EquipmentAbility::COMPARE_EQUIPPED, window, FractionOf(window, 0.5f, 0.515f));
    option_.Init(window, FractionOf(window, 0.5f, 0.253f));
    OnTapped(confirm_, [this] { CloseSlot(); });
}

void ShowEquipmentPanel::UpdateUi(float) {
    icon_.UpdateProp(prop_);
    ability_.UpdateProp(prop_);
    option_.UpdateProp(prop_);
    const PieceTableRow row = FindPieceTableRow(prop_.equipmentType(), prop_.dataId());
    if (row.state == PieceTableRow::Missing || !name_) return;
    name_->setText("+" + std::to_string(int(prop_.enhancement())) + " " + aliasText(row.nameAlias));
}

DecomposeEquipmentPanel::DecomposeEquipmentPanel() : EquipmentActionPanel(kDecomposeRow) {}
SellEquipmentPanel::SellEquipmentPanel() : EquipmentActionPanel(kSellRow) {}

DialogRow EquipmentActionPanel::Frame() {
    DialogRow f = DialogRow()
                      .Window(494, 454)
                      .Edge(510, 470)
                      .Inner(478, 368, 0.5f, 0.58f)
                      .Title(row_.title)
                      .TitleAt(0.5f, 0.875f)
                      .MessageAt(0.5f, 0.32f)
                      .ConfirmText(row_.confirm)
                      .ConfirmAt(0.65f, 0.103f)
                      .CloseAt(0.35f, 0.103f)
                      .Rows({
                          SpriteRow("public_equipbox1.png", {0.5f, 0.695f}, 100).Cascade().Name("itemBox"),
                          SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(0).Name("icon").Keep(icon_),
                          NineSliceRow("popup_subbox.png", Points(322, 60), {0.5f, 0.5f}, 100)
                              .Cascade()
                              .Lang(LongTextLanguages(), Look().Size(Points(440, 60)))
                              .Name("nameBox"),
                          LabelRow("", 26, {0.5f, 0.5f}, 100).Under(2).Color(233, 193, 148)
                              .Align(eng::TextHAlignment::CENTER).Name("name").Keep(name_),
                      });
    if (row_.wideButtonsForLongTexts) {
        f.Lang(LongTextLanguages(), [](DialogRow& d) { d.ConfirmAt(0.68f, 0.09f).CloseAt(0.32f, 0.09f); })
            .Lang(DisplayedAs({TEXT_LANGUAGE_ENGLISH}), [](DialogRow& d) { d.Buttons(145, 56); });
    }
    return f;
}

void EquipmentActionPanel::initSubUi() {
    OnTapped(confirm_, [this] { confirm(); });
    OnTapped(close_, [this] { HidePanel(); });
}

void EquipmentActionPanel::UpdateUi(float) {
    const Equipment* piece = playerPiece(instanceId_);
    if (!piece) return;
    const PieceTableRow row = FindPieceTableRow(piece->GetEquipmentType(), piece->GetDataId());
    if (!row.found()) {
        if (!row.knownType())
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type:%d", LOG_SRC, int(piece->GetEquipmentType()));
        return;
    }
    if (name_) name_->setText(aliasText(row.nameAlias));
    if (icon_) icon_->setFrame(row.icon);
    if (auto* label = Named<eng::Label>("message")) {
        const std::string message = aliasText(row_.message);
        label->setText(row_.sells ? TextFormat::Format(message, Util::numberToCurrency(salePrice(row))) : message);
    }
}

// The list holds this one piece; the answer closes the dialog, so it
// stays open until then.
void EquipmentActionPanel::confirm() {
    int64_t ids[kDisassembleListSize] = {};
    ids[0] = instanceId_;
    if (GameChannel* channel = CurrentGameChannel()) row_.send(*channel, ids);
}
