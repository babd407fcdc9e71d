/*
 * Shows the stamp machine and starts the purchase of a draw. Opening it runs UpdateUi, where fill
 * works out the texts from the player's quota, the shop row and the premium level, and Refresh
 * then lets the labels read them. Pressing the draw button computes the price again, hands it to
 * the action confirmation and closes the panel. No stamp is given and no quota used up here.
 * StampPrice serves both places, so the price shown and the price confirmed follow one formula.
 */
#include "Classes/Character/StampMachinePanel.h"

#include <cstdlib>

#include "Classes/Character/StampManager.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/NineSliceSprite.h"

namespace stamp_machine {

constexpr int kPanelZ = 110;
constexpr int kWidgetZ = 100;
constexpr int kPictureZ = 20;
constexpr int kHints = 4;
constexpr int8_t kActionBuyShopItem = 13;

User* machinePlayer() { return World::CurrentUser(); }
// Null when the tables or the row are missing, so callers must check. The miss is logged on each
// call, by fill as well as by a press of the button.
const ShopData* stampGood() {
    const CommonData* data = CurrentTables();
    const ShopData* good = data ? GetShopData(*data, ShopType(StampMachinePanel::kStampShopType),
                                              StampMachinePanel::kStampGoodId)
                                : nullptr;
    if (!good) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop stamp data", LOG_SRC);
    return good;
}

}  // namespace stamp_machine

int64_t StampMachinePanel::StampPrice(const CommonData& tables, const ShopData& good, int premiumLevel) {
    int64_t price = good.price;
    // Levels of 0 and below pay the full price without a look at the benefits table.
    if (premiumLevel <= 0) return price;
    const PremiumBenefitsData* discount =
        GetPremiumBenefitsData(tables, PREMIUM_BENEFITS_STAMP_DISCOUNT, PremiumLevel(premiumLevel));
    // The discount is a percentage: a price of 99 with a value of 10 gives 99 * 0.9 = 89.1, cut to
    // 89.
    if (discount) price = int64_t(double(price) * (1.0 - double(discount->value) * 0.01));
    return price;
}

void StampMachinePanel::Init(eng::Node* parent) {
    using namespace stamp_machine;
    AttachCounted(parent);
    // Set before the rows are built, because the advice row takes it as its starting text.
    advice_ = TextFor("TEXT_STAMP_MACHINE_ADV_MSG1");
    // Positions in the row list below, used by Under; their order must match the rows, from the
    // mask at 0 to the draw button at 9.
    enum { kMask, kWindow, kEdge, kInner, kPicture, kTitle, kAdvice, kCaption, kQuota, kDraw };
    BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kPanelZ).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(550, 400), {0.5f, 0.5f}, kPanelZ).Keep(machineWindow)
            .Name("window"),
        NineSliceRow("window_edge.png", Points(552, 402), {0.5f, 0.5f}, kPanelZ).Under(kWindow),
        NineSliceRow("popup_window2.png", Points(500, 220), {0.5f, 0.53f}, kWidgetZ).Under(kWindow),
        SpriteRow("stampmachine.png", {0.23f, 0.5f}, kPictureZ).Under(kInner),
        LabelRow("TEXT_STAMP_MACHINE_TITLE", 35, {0.5f, 0.895f}, kWidgetZ).Under(kWindow).Alias().Looks(Caption()),
        LabelRow(advice_, 29, {0.73f, 0.69f}, kWidgetZ).Under(kInner).Looks(Caption()).Box(OfParent(0.55f, 0.45f))
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER).Name("advice")
            .Text([this] { return advice_; }),
        LabelRow("LEFT_QUOTA", 29, {0.45f, 0.3f}, kWidgetZ).Under(kInner).Alias().Looks(Plain()).Anchor(0, 0.5f),
        LabelRow(quota_, 30, {1, 0.5f}, kWidgetZ).Under(kCaption).Looks(Plain()).Anchor(0, 0.5f).Offset(10, 0).Name("quota")
            .Text([this] { return quota_; }),
        ButtonRow("public_button6.png", {0.5f, 0.14f}, kPanelZ, [this](eng::ui::Button*) { onDraw(); })
            .Under(kWindow).Size(Points(160, 60)).Sound(Click::Popup).Keep(drawButton).Name("draw"),
        SpriteRow("ingame_ruby.png", {0.32f, 0.5f}, kWidgetZ).Under(kDraw).Scale(0.6f),
        LabelRow(price_, 25, {0.62f, 0.5f}, kWidgetZ).Under(kDraw).Looks(Caption()).Name("price")
            .Text([this] { return price_; }),
        ButtonRow("button_exit.png", {0.99f, 0.99f}, kPanelZ).Under(kWindow).Sound(Click::Popup).Closes()
            .Keep(closeButton).Name("close"),
    }, this);
    rootNode = machineWindow;
    HidePanel(false);
}

void StampMachinePanel::ShowPanel() {
    // The window doubles as rootNode; if it was not built there is nothing to open.
    if (!machineWindow) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

void StampMachinePanel::UpdateUi(float) {
    fill();
    Refresh();
}

void StampMachinePanel::fill() {
    using namespace stamp_machine;
    User* u = machinePlayer();
    const ContentQuotaManager* quotas = u ? u->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = quotas ? quotas->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, kQuotaSubType) : nullptr;
    // Leaving here keeps the button's state and the earlier quota, price and hint texts.
    if (!quota) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota data is null, subtype:%d", LOG_SRC, int(kQuotaSubType));
        return;
    }
    // Without its table row the quota has no maximum (logged when it came).
    const int32_t maximum = quota->GetData() ? quota->GetData()->quota : 0;
    // With a maximum of 3 and 1 draw consumed, 2 remain and the text is "(2/3)". A maximum of 0
    // leaves nothing, which disables the button below.
    const int32_t remaining = maximum - quota->GetConsumedQuotaCount();
    quota_ = TextFormat::Format("(%d/%d)", remaining, maximum);
    // u can't be null here, since the quota was found through it.
    const StampManager* stamps = u->GetStampManager();
    // Drawing needs both a draw left and a stamp still to be won; a missing stamp manager does not
    // block it.
    if (drawButton) drawButton->setEnabled(remaining > 0 && !(stamps && stamps->HasAllStamp()));
    const ShopData* good = stampGood();
    const CommonData* data = CurrentTables();
    // The quota and the button are already up to date at this point; only the price and the hint
    // are left out.
    if (!good || !data) return;
    price_ = TextFormat::Format("%lld", (long long)StampPrice(*data, *good, User::GetPreminumLevel()));
    // The remainder runs from 0 to 3, so the alias ends in 1 to 4. Raising kHints needs a text for
    // each added number.
    advice_ = TextManager::GetInstance()->GetTextData(
        TextFormat::Format("TEXT_STAMP_MACHINE_ADV_MSG%d", std::rand() % kHints + 1));
}

void StampMachinePanel::onDraw() {
    using namespace stamp_machine;
    const ShopData* good = stampGood();
    const CommonData* data = CurrentTables();
    if (!good || !data) return;
    // Worked out anew instead of read from price_, so a premium level changed since the last fill
    // counts, and the label is brought in line with it.
    const int64_t price = StampPrice(*data, *good, User::GetPreminumLevel());
    price_ = TextFormat::Format("%lld", (long long)price);
    Refresh();
    // Only a good priced in PRICE_DIAMOND opens the confirmation.
    if (good->priceType == PRICE_DIAMOND)
        ShowConfirmAction(kActionBuyShopItem, price, good->shopType, good->dataId,
                          TextFor(good->nameAlias));
    // Reached with or without a confirmation, but not when the shop row or the tables were
    // missing: then the panel stays open.
    CloseSlot();
}
