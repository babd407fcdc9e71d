/*
 * Runs the consumable sale and the energy purchase on a shared counter dialog, which works with
 * count_ and asks each panel for its limits, its total and what confirming does. SetData looks up
 * the table row first, since prices and limits depend on it. The sale passes its item and count to
 * a second dialog that sends the request, while the purchase sends its own at once.
 */
#include "Classes/Dialogs/SaleAndEnergyPanels.h"

#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"

namespace {
// ItemType of the consumables.
constexpr int8_t kGroceryItemType = 3;
// The energy good: shop type 2, data id 2; its price buys 100.
constexpr int16_t kEnergyShopDataId = 2;
constexpr int32_t kPricedAmount = 100;

}  // namespace

CounterRow SellGroceryPanel::Counter() const {
    // The icon and the name are the consumable's, set when shown.
    return CounterRow{Points(494, 454), Points(510, 470), Points(478, 368), {0.5f, 0.58f},
                      "POPUP_TITLE_SELL_GROCERY", "COMMON_SELL_BUTTON", {0.35f, 0.095f}, {0.65f, 0.095f},
                      "", 1, Points(322, 60), Points(440, 60), "", Points(173, 51), 1000, 50000};
}

void SellGroceryPanel::SetData(int16_t dataId) {
    grocery_ = GameData::GetInstance()->GetGroceryData(dataId);
    if (!grocery_) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid grocery data, dataId:%d", LOG_SRC, int(dataId));
}

// Each run with a held item puts the count back to its start: 1500 held gives a limit of 1500 and
// a count of 1000, 300 held gives 300 for both. The count is set before ShowCount() so that the
// new value is drawn.
void SellGroceryPanel::UpdateUi(float) {
    const Inventory* inventory = PlayerInventory();
    const Item* item = grocery_ && inventory ? inventory->GetItemByDataId(kGroceryItemType, grocery_->dataId) : nullptr;
    // No longer held: nothing changes. Without its row nothing is sold or priced: no name, every button off.
    if (grocery_ && !item) return;
    if (item) {
        maxCount_ = item->GetCount();
        instanceId_ = item->GetInstanceNo();
        count_ = std::min(maxCount_, 1000);
        if (icon_) icon_->setFrame(grocery_->iconImg);
    }
    ShowCount();
    if (name_) name_->setText(grocery_ ? TextFor(grocery_->titleAlias) : "");
}

// Needs the row from SetData, as grocery_ is read without a check. Widening count_ before
// multiplying keeps a large sale from overflowing 32 bits: 50000 pieces at 50000 each come to
// 2500000000.
std::string SellGroceryPanel::Total() const {
    const int64_t total = int64_t(count_) * grocery_->salePrice;
    return TextFor("EQUIP_SELL_POPUP", Util::numberToCurrency(total));
}

void SellGroceryPanel::OnConfirm() { ShowSellGroceryCheck(instanceId_, count_); }

DialogRow SellGroceryCheckPanel::Frame() {
    return DialogRow().Title("SHOP_SELL").TitleAt(0.5f, 0.83f).Message("SELL_GROCERY_CHECK_POPUP").MessageAt(0.5f, 0.458f)
        .ConfirmText("COMMON_SELL_BUTTON").CloseText("COMMON_TEXT_CANCLE").ConfirmAt(0.35f, 0.141f)
        .CloseAt(0.65f, 0.141f).MessageBox(OfParent(0.85f, 0.39f)).ConfirmLooks(TextLook().Size(22));
}

// The handler reads instanceId_ and count_ when tapped, so values given by a later SetData are the
// ones sent.
void SellGroceryCheckPanel::initSubUi() {
    // The sale's answer closes the check.
    OnTapped(confirm_, [this] { SendGameRequest(kSellGroceryReq, instanceId_, count_); });
    OnTapped(close_, [this] { CloseSlot(); });
}

void SellGroceryCheckPanel::SetData(int64_t instanceId, int32_t count) {
    instanceId_ = instanceId;
    count_ = count;
}

CounterRow BuyEnergyPanel::Counter() const {
    // As the sale's: the stone's icon and name, one name box in every language.
    return CounterRow{Points(498, 460), Points(508, 470), Points(478, 371), {0.5f, 0.57f}, "COMMON_BUY_BUTTON",
                      "COMMON_BUY_BUTTON", {0.65f, 0.104f}, {0.35f, 0.104f}, "dimension_stone.png", 0.92f,
                      Points(322, 60), Extent(), "MAILBOX_DIMENSION_STONE", Points(165, 44), 100, 1000};
}

// If the row is missing shop_ stays null, which makes HasData() and CanAdd() false and every price
// 0.
void BuyEnergyPanel::SetData() {
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    shop_ = data ? GetShopData(*data, SHOP_ENERGY, kEnergyShopDataId) : nullptr;
    if (!shop_)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopType:%d, dataId:%d", LOG_SRC, int(SHOP_ENERGY),
                   int(kEnergyShopDataId));
}

// The division drops any part of a hundred: 250 costs twice the row's price, and 99 costs nothing.
int64_t BuyEnergyPanel::priceOf(int32_t amount) const {
    if (amount < 1 || !shop_) return 0;
    return int64_t(amount / kPricedAmount) * shop_->price;
}

// Up only while the energy stays below its limit and the rubies pay for the
// next steps.
bool BuyEnergyPanel::CanAdd(int32_t step) const {
    const PlayerBaseRecord* record = PlayerRecord();
    const CommonRuleData* rule = CurrentCommonRules();
    if (!record || !rule || !shop_) return false;
    // The "- 1" lets a purchase land exactly on the limit. With a limit of 500, a count of 100 and
    // a step of 100, energy 300 gives 500 > 499 and passes, while 301 gives 500 > 500 and fails.
    // The rubies must cover the present count plus the step, and an exact match is enough.
    return int64_t(rule->max_energy) > int64_t(record->energy()) + count_ + step - 1 &&
           record->diamonds() >= priceOf(count_) + step / kPricedAmount * shop_->price;
}

std::string BuyEnergyPanel::Total() const { return TextFor("ACTION_BUY_SHOP_ITEM", priceOf(count_)); }

// Closes without waiting for the answer, unlike the sale's check, which stays open until its
// answer comes.
void BuyEnergyPanel::OnConfirm() {
    SendGameRequest(kBuyShopItemReq, int8_t(SHOP_ENERGY), kEnergyShopDataId, count_);
    CloseSlot();
}
