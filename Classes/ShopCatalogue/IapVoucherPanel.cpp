/*
 * Fills the voucher cards of the paid shop from the product table. Init fixes the number of cards
 * and binds their labels and pictures to the entries of vouchers_; refill later writes new values
 * into those entries, and the strip shows them. The card layout is shared with the booster tab.
 */
#include "Classes/ShopCatalogue/IapVoucherPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/ShopCatalogue/IapShopBoosterPanel.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"

namespace iap_voucher {

constexpr int8_t kItemTypeBooster = 5;

}  // namespace iap_voucher

void IapVoucherPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (content) {
        const CommonData* t = CurrentTables();
        // Missing tables or a negative count give an empty strip.
        const int n = t ? std::max(GetIapTypeCount(*t, IAP_SPECIAL_VOUCHER, MarketType(CurrentMarketType())), 0) : 0;
        IapCardLook look;
        look.booster = false;
        ReadCardsFrom(look, vouchers_);
        look.onePlusOne = OfRow(vouchers_, &Voucher::onePlusOne);
        look.iconScale = 1.2f;
        look.currencyScale = 1;
        // Sized before the strip is built, because each card reads its entry by index. refill only
        // overwrites entries and must not resize the vector.
        vouchers_.resize(size_t(n));
        strip_.Build(content, size_t(n), IapShopStripLook(), IapShopCardRows(look));
        if (strip_.SoldOut()) strip_.SoldOut()->setVisible(false);
    }
    HidePanel(false);
}

int IapVoucherPanel::changedEntries(const PacketBase& itemList) const {
    return CountChangedItems(itemList, iap_voucher::kItemTypeBooster);
}

void IapVoucherPanel::refill() {
    const CommonData* t = CurrentTables();
    const int32_t market = CurrentMarketType();
    // Without the released content every card stays hidden.
    std::vector<const IAPData*> rows;
    if (t && IsContentsAvailable(*t, CONTENTS_CHANGE_NAME))
        rows = IapRowsOnSale(*t, IAP_SPECIAL_VOUCHER, MarketType(market));
    // Rows beyond the built cards are dropped, which keeps vouchers_[i] in range: five products on
    // three cards show the first three.
    if (rows.size() > strip_.Size()) rows.resize(strip_.Size());
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    strip_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t i) {
        const IAPData& p = *rows[i];
        Voucher& v = vouchers_[i];
        TakeShopPicture(v.icon, p.iconImg);
        v.event = p.eventEnable;
        v.onePlusOne = p.onePlusEvent;
        v.name = IapShopText(p.nameAlias);
        v.description = IapShopText(p.descAlias);
        TakePaidPrice(p, language, market, v.price, v.currency);
        PlacePaidPriceLabel(FindNamed(card, "price"), language);
    });
}
