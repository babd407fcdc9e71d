/*
 * Shows the group-set shop rows that are switched on and not yet owned, with their prices set
 * against the price before the common discount. Init has to come first, as it builds the strip and
 * sizes slots_ to match. UpdateUi then picks the rows, fills the cards and notes in slots_ which
 * row each card holds; the buy and info handlers find their row again through that note. A costume
 * purchase answer runs the same refill.
 */
#include "Classes/Costume/CostumeWeeklyPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"

using namespace costume_cards;

// Divides the sale price by the share still paid: 700 at 30 percent gives 70000 / 70 = 1000.
// Integer division drops the fraction, so 100 at 30 percent gives 142. The range check also keeps
// the divisor from reaching 0.
int64_t CostumeWeeklyPanel::PriceBeforeDiscount(int64_t price, int32_t percent) {
    if (percent < 1 || percent > 99) return -1;
    return price * 100 / (100 - percent);
}

void CostumeWeeklyPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = ShopTables();
    // Counts the rows of both costume shop types, though UpdateUi takes only group sets, so some
    // cards may stay unused. Without tables the strip gets no cards.
    const int n = t ? GetShopTypeCount(*t, SHOP_COSTUME) + GetShopTypeCount(*t, SHOP_COSTUME_GROUP_SET) : 0;
    buildStrip(content, size_t(std::max(n, 0)), BoxStrip(),
               BoxCardRows(true, cards_, [this](eng::ui::Button* b) { buyTouched(CardOf(b)); },
                           [this](eng::ui::Button* b) { infoTouched(CardOf(b)); }));
    // One slot per card, so the refill can write slots_[p] for any card it fills.
    slots_.resize(strip_.Size());
    HidePanel(false);
}

void CostumeWeeklyPanel::UpdateUi(float) {
    const CommonData* t = ShopTables();
    if (!t) return;
    std::vector<const ShopData*> rows;
    // Ends at the first index without a row or once every card has a row, which keeps rows within
    // the strip and slots_.
    for (int i = 0; rows.size() < strip_.Size(); ++i) {
        const ShopData* row = GetShopDataByIndex(*t, i);
        if (!row) break;
        if (!row->onOffSetting || row->shopType != SHOP_COSTUME_GROUP_SET ||
            row->rewards[0].type != REWARD_ATTACHMENT_RANDOM_BOX || Owned(row->rewards[0].dataId))
            continue;
        if (!Payable(*row)) break;
        rows.push_back(row);
    }
    const CommonRuleData* rules = t->GetCommonRuleData();
    // Without rules the discount is 0, which hides the ribbon and the strike and leaves the plain
    // price.
    const int32_t d = rules ? rules->discount_costume_percent : 0;
    const size_t filled = strip_.Refill(rows.size(), [&](eng::ui::Widget* node, size_t p) {
        const ShopData& row = *rows[p];
        CostumeCard& v = card(p);
        v.icon = CardPicture(row.iconImg, "ingame_gold.png");
        v.markShown = row.eventEnable;
        v.title = AliasText(row.nameAlias);
        v.desc = AliasText(row.descAlias);
        eng::Node* currency = FindNamed(node, "currency");
        if (row.priceType == PRICE_DIAMOND) {
            v.currency = CardPicture("ingame_ruby.png", "ingame_ruby.png");
        } else {
            const GroceryData* g = PriceGrocery(row);
            v.currency = CardPicture(g ? g->iconImg : "", "ingame_ruby.png");
            if (currency) currency->setScale(0.5f);
        }
        const std::string price = FormattedPrice(row.price);
        const int64_t before = PriceBeforeDiscount(row.price, d);
        v.ribbonShown = d >= 1;
        if (d >= 1) v.ribbonText = TextFormat::Format("%d%% Off", d);
        v.strikeShown = before >= 0;
        // The currency picture sits further left when the text has to hold two prices.
        if (currency) PlaceInParent(currency, before >= 0 ? 0.2f : 0.25f, 0.09f);
        v.price = price;
        if (before >= 0) {
            if (auto* l = FindNamed<eng::Label>(node, "price")) l->setFontSize(29);
            v.price = TextFormat::Format("%s -> %s", FormattedPrice(before), price);
        }
        // Keeps the row's key instead of its pointer; buyTouched looks the row up again from it.
        slots_[p] = Slot{row.shopType, row.dataId};
        TagButton(node, "buy", p);
        TagButton(node, "info", p);
    });
    // The titles fit once their texts are laid on.
    for (size_t p = 0; p < filled; ++p) FitTitle(strip_.Card(p));
}

// Measures the title at its current font size, so the text must already be on the label. With a
// box 300 wide, a title up to 279 keeps its size and a wider one drops to 22; it goes on to 20
// only if it is still wider than the frame.
void CostumeWeeklyPanel::FitTitle(eng::Node* card) {
    auto* title = FindNamed<eng::Label>(card, "title");
    if (!title) return;
    eng::Node* box = FindNamed(card, "box");
    eng::Node* frame = FindNamed(card, "frame");
    const float boxW = box ? box->contentSize().width : 0;
    // Only a title that had to shrink to 22 may go on to 20.
    if (title->contentSize().width <= 0.93f * boxW) return;
    title->setFontSize(22);
    if (frame && title->contentSize().width > frame->contentSize().width) title->setFontSize(20);
}

// Handed by the shop's frame while this tab shows.
const PanelHear<CostumeWeeklyPanel> CostumeWeeklyPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::BuyCostumeRes), &CostumeWeeklyPanel::onBuyCostume},
};

PanelHearsSpan CostumeWeeklyPanel::Hearing() { return PanelHearsOf(kHears); }

// Refilling drops a set that now counts as owned, moves later offers up a card and rewrites the
// slots to match.
void CostumeWeeklyPanel::onBuyCostume(const PacketBase&) { UpdateUi(0); }

void CostumeWeeklyPanel::buyTouched(size_t card) {
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    const ShopData* row = CardShopRow(s.shopType, s.dataId);
    if (!row) return;
    ConfirmShopRow(*row);
}

void CostumeWeeklyPanel::infoTouched(size_t card) {
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    // An index past the slots, or a slot never filled, has shop type 0 and stops here.
    if (s.shopType < 1) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no scene type", LOG_SRC);
        return;
    }
    ShowRandomProbInfoPanel("costume_group_set", s.dataId);
}
