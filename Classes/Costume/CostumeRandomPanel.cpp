/*
 * Fills a strip of draw-box cards from the shop table and opens the purchase question for a
 * touched card. Init builds the cards once, with callbacks that find their card by the button's
 * tag. UpdateUi writes the card states and keeps the row behind card p in slots_; updateQuota then
 * sets the price text and buy button of the quota draw, so it has to run after a fill. A purchase
 * answer runs that second pass alone.
 */
#include "Classes/Costume/CostumeRandomPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"

namespace costume_random_tab {

using namespace costume_cards;

// "%s (%d/%d)": the price, the uses left and the most uses of the draw's
// quota (0 and 0 without one); true when a use is left.
bool quotaText(const ShopData& row, std::string& out) {
    // Each link from the player to the quota may be null, and then both numbers stay 0. A quota of
    // 3 with 1 left ends the text in "(1/3)" and returns true; no quota gives "(0/0)" and false,
    // which updateQuota turns into a disabled buy button.
    const User* u = Player();
    const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = q ? q->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, int8_t(kQuotaEntry)) : nullptr;
    const int remaining = quota ? quota->GetRemaining() : 0;
    const int most = quota && quota->GetData() ? quota->GetData()->quota : 0;
    out = TextFormat::Format("%s (%d/%d)", FormattedPrice(row.price), remaining, most);
    return quota && remaining > 0;
}

void logMissingRow(int idx) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, shop type: %d, idx: %d", LOG_SRC,
               int(SHOP_COSTUME_RANDOM_BOX), idx);
}

}  // namespace costume_random_tab

using namespace costume_cards;
using namespace costume_random_tab;

void CostumeRandomPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const bool langHelp = Language() == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    const int detail = AddRow(rows, ButtonRow("public_button11.png", {0.82f, 0.925f}, 100,
                                              [this](eng::ui::Button*) { detailTouched(); })
                                        .Sound(Click::Popup).Name("detail"));
    rows.push_back(LabelRow("COMMON_TEXT_SHOW_DETAIL", 25, {0.5f, 0.5f}, 100).Under(detail).Alias()
                       .Looks(Caption()));
    rows.push_back(ButtonRow("button_help.png", {0.937f, 0.992f}, 100, [langHelp](eng::ui::Button*) {
                       if (langHelp) ShowHelp("random_costume", 1, 20, 20);
                       else ShowHelp("random_costume", 0.8f, 0, 0);
                   }).Sound(Click::Popup).Name("help"));
    BuildNodes(content, rows, this);
    const CommonData* t = ShopTables();
    const int n = t ? GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX) : 0;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size;
    // a missing table gives 0 cards as well.
    buildStrip(content, size_t(std::max(n, 0)), BoxStrip(),
               BoxCardRows(false, cards_, [this](eng::ui::Button* b) { buyTouched(CardOf(b)); },
                           [this](eng::ui::Button* b) {
                               const size_t i = CardOf(b);
                               if (i < slots_.size()) ShowRandomProbInfoPanel("costume", slots_[i].dataId);
                           }));
    // Sized after buildStrip, because UpdateUi writes slots_[p] unchecked for the cards of the
    // strip.
    slots_.resize(strip_.Size());
    HidePanel(false);
}

// The fill comes first, then the quota pass: UpdateUi writes the price text but leaves the buy
// button's enabled state to updateQuota.
void CostumeRandomPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(0);
    updateQuota();
    setVisible(true);
    touchEnable(false);
}

void CostumeRandomPanel::UpdateUi(float) {
    const CommonData* t = ShopTables();
    if (!t) return;
    const int count = GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX);
    // One card per switched-on row as built; rows that came later wait for
    // the next shop.
    std::vector<const ShopData*> rows;
    for (int idx = 0; idx < count && rows.size() < strip_.Size(); ++idx) {
        const ShopData* row = GetShopDataByTypeIndex(*t, SHOP_COSTUME_RANDOM_BOX, idx);
        // Leaving here keeps the cards of the last fill, as Refill has not run yet.
        if (!row) {
            logMissingRow(idx);
            return;
        }
        // A row that can't be paid ends the list: with rows A, B, C and B unpayable, one card
        // shows A and C is not reached.
        if (!Payable(*row)) break;
        rows.push_back(row);
    }
    strip_.Refill(rows.size(), [&](eng::ui::Widget* node, size_t p) {
        const ShopData& row = *rows[p];
        CostumeCard& v = card(p);
        v.title = AliasText(row.nameAlias);
        v.desc = AliasText(row.descAlias);
        v.icon = CardPicture(row.iconImg, "ingame_gold.png");
        eng::Node* icon = FindNamed(node, "icon");
        // Set on each fill, before the quota row's own value, so a card that held the quota draw
        // earlier doesn't keep its 0.75 icon.
        if (icon) icon->setScale(1.2f);
        v.markShown = row.eventEnable;
        v.offerShown = row.eventEnable;
        if (eng::Node* desc = FindNamed(node, "desc")) PlaceInParent(desc, 0.5f, row.eventEnable ? 0.25f : 0.27f);
        // Turns the first reward's id into an index of kEventBadges: 20021 gives 0 and 20028 gives
        // 7, the last one. Ids outside that span leave the badge hidden, and the range test must
        // come before the array access.
        const int badge = row.rewards[0].dataId - 20021;
        v.badgeShown = row.eventEnable && row.shopType == SHOP_COSTUME_RANDOM_BOX && badge >= 0 && badge < 8;
        if (v.badgeShown) v.badge = CardPicture(kEventBadges[badge], v.badge);
        eng::Node* currency = FindNamed(node, "currency");
        if (currency) PlaceInParent(currency, 0.22f, 0.505f);
        v.price = FormattedPrice(row.price);
        if (row.priceType == PRICE_DIAMOND) {
            v.currency = CardPicture("ingame_ruby.png", "ingame_ruby.png");
            if (currency) currency->setScale(0.8f);
            if (row.dataId == kQuotaEntry) {
                if (icon) icon->setScale(0.75f);
                quotaText(row, v.price);
                if (currency) PlaceInParent(currency, 0.12f, 0.505f);
            }
        } else {
            const GroceryData* g = PriceGrocery(row);
            v.currency = CardPicture(g ? g->iconImg : "", "ingame_ruby.png");
            if (currency) currency->setScale(0.6f);
        }
        // Must name the same row as the card's texts, since buying, the probability popup and
        // updateQuota find the row through it.
        slots_[p] = Slot{row.shopType, row.dataId};
        TagButton(node, "buy", p);
        TagButton(node, "info", p);
        v.infoShown = GetRandomProbInfoData(*t, "costume", row.dataId) != nullptr;
    });
}

void CostumeRandomPanel::updateQuota() {
    const CommonData* t = ShopTables();
    if (!t) return;
    const int count = GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX);
    for (int idx = 0; idx < count; ++idx) {
        const ShopData* row = GetShopDataByTypeIndex(*t, SHOP_COSTUME_RANDOM_BOX, idx);
        if (!row) {
            logMissingRow(idx);
            return;
        }
        if (row->priceType != PRICE_DIAMOND || row->dataId != kQuotaEntry) continue;
        std::string s;
        const bool usable = quotaText(*row, s);
        for (size_t p = 0; p < strip_.Filled() && p < slots_.size(); ++p) {
            if (slots_[p].shopType != row->shopType || slots_[p].dataId != row->dataId) continue;
            // State and label are both written: the label changes at once, and a later refresh,
            // which reads the state, doesn't bring back the old text.
            card(p).price = s;
            if (auto* price = FindNamed<eng::Label>(strip_.Card(p), "price")) price->setText(s);
            if (auto* b = FindNamed<eng::ui::Button>(strip_.Card(p), "buy")) b->setEnabled(usable);
        }
    }
}

// Handed by the shop's frame while this tab shows.
const PanelHear<CostumeRandomPanel> CostumeRandomPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::BuyShopItemRes), &CostumeRandomPanel::onBuyShopItem},
};

PanelHearsSpan CostumeRandomPanel::Hearing() { return PanelHearsOf(kHears); }

// The answer's content is not read; the uses left come from the player's quota manager, which must
// be up to date by then.
void CostumeRandomPanel::onBuyShopItem(const PacketBase&) { updateQuota(); }

void CostumeRandomPanel::buyTouched(size_t card) {
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    const ShopData* row = CardShopRow(s.shopType, s.dataId);
    if (!row) return;
    if (row->shopType == SHOP_COSTUME_RANDOM_BOX && row->dataId == kQuotaEntry) {
        const User* u = Player();
        const CostumeManager* m = u ? u->GetCostumeManager() : nullptr;
        const int held = m ? m->GetCount() : 0;
        const CommonData* t = ShopTables();
        // The quota draw is refused once the held costumes reach the table's size minus one: with
        // a size of 41, 40 held is enough. The other boxes skip this test and go straight to the
        // confirmation.
        if (t && held >= GetCostumeDataSize(*t) - 1) {
            ShowToast(AliasText("SYSTEM_MSG_ALREADY_HAVE_ALL_COSTUME"), 0, 0.85f);
            return;
        }
    }
    ConfirmShopRow(*row);
}

void CostumeRandomPanel::detailTouched() { ShowCostumeAbilityInfo(this, rootNode, abilityPopup_); }
