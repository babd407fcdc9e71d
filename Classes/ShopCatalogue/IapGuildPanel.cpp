/*
 * Sells guild coin goods under weekly quotas. Init makes one card and one Cell for each guild shop
 * row the tables count, and the card rows read their texts, pictures and states from cells_. Each
 * refill writes the Cells from the tables, the player's level and the quotas. A press comes back
 * as a card index, through the tag Init set, and is turned into a table row again before the
 * confirmation opens.
 */
#include "Classes/ShopCatalogue/IapGuildPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Item.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/ShopTables.h"

namespace iap_guild {

const eng::Color4B kNameOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
const eng::Color4B kBlack(0, 0, 0, 255);
const char* const kProbScene = "shop_guild";

// Null before the world exists; the callers then go on with level 0 and no quota.
const User* player() {
    const World* w = World::IfExists();
    return w ? w->GetUser() : nullptr;
}

// The weekly quota of a guild good: its sub-type is the data id's low byte.
const ContentQuota* quotaOf(int16_t dataId) {
    const User* u = player();
    const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
    // Data id 259 gives sub-type 3, the same as id 3, so ids 256 apart share one quota. A low byte
    // above 127 turns negative: 200 becomes -56.
    return q ? q->FindContentQuota(CONTENT_QUOTA_GUILD_SHOP_PURCHASE, int8_t(dataId)) : nullptr;
}

bool chinese(int32_t language) {
    return language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

}  // namespace iap_guild

namespace ig = iap_guild;

// The arguments depend on the reward type, so a good's text must have the placeholders of its
// type: the amount for gold and diamonds, the amount and then the remaining purchases for energy
// and groceries, the remaining purchases alone for random boxes. Other types return the text
// unformatted, with any percent sign left as it is.
std::string IapGuildDescription(const std::string& text, int32_t rewardType, int64_t rewardValue, int32_t heroLevel,
                                float goldWeight, int32_t remaining) {
    switch (rewardType) {
        case REWARD_ATTACHMENT_GOLD:
            // The gold shown is worked out for the player's level, not taken straight from the
            // table.
            return TextFormat::Format(text, Util::numberToCurrency(GoldByLevel(rewardValue, heroLevel, goldWeight)));
        case REWARD_ATTACHMENT_DIAMOND: return TextFormat::Format(text, Util::numberToCurrency(rewardValue));
        case REWARD_ATTACHMENT_ENERGY:
        case REWARD_ATTACHMENT_GROCERY: return TextFormat::Format(text, rewardValue, remaining);
        case REWARD_ATTACHMENT_RANDOM_BOX: return TextFormat::Format(text, remaining);
        default: return text;
    }
}

std::vector<NodeRow> IapGuildPanel::cellRows(int32_t language) {
    // A card without a Cell counts as open, because Init sizes cells_ only after the strip has
    // been built from these rows.
    const auto open = [this](size_t k) { return k >= cells_.size() || !cells_[k].soldOut; };
    std::vector<NodeRow> rows;
    const auto [box, band] = AddGoodsCardFrame(rows, 305, "box", "packagestore_sale.png", "band");
    rows.push_back(LabelRow("", 28, {0.5f, 0.49f}, 100).Under(band).Font(TextManager::GetInstance()->GetNameFont())
                       .Color(255, 255, 255).Outline(ig::kNameOutline, 1).Name("name")
                       .Text(OfRow(cells_, &Cell::name)));
    const int goods = AddRow(rows, SpriteRow("packagestore_goodsbox.png", {0.5f, 0.635f}, 100).Under(box)
                                       .Name("goods"));
    rows.push_back(SpriteRow(Cell().icon, {0.5f, 0.5f}, 100).Under(goods).Name("icon")
                       .Image(OfRow(cells_, &Cell::icon)));
    rows.push_back(ButtonRow("icon_information2.png", {0.98f, 0.99f}, 110,
                             [this](eng::ui::Button* b) { infoTouched(IapCardOf(b)); })
                       .Under(goods).Scale(0.7f).Name("info").Shown(OfRow(cells_, &Cell::info)));
    IapDescLook desc;
    desc.japaneseSize = 21;
    desc.chineseSize = 20;
    desc.chineseY = 0.335f;
    rows.push_back(IapDescRow(desc, language).Under(box).Text(OfRow(cells_, &Cell::description)));
    // A transparent picture stretched to 250 by 150 serves as the touch area, and the price label
    // lies on it. All cards share the handler, which learns its card from the button's tag.
    const int buyAt = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110,
                                             [this](eng::ui::Button* b) { buyTouched(IapCardOf(b)); })
                                       .Under(box).Size(Points(250, 150)).Name("buy").Enabled(open));
    // The coin goes away when the good is sold out, which is why the price text then moves from
    // 0.58 to 0.49.
    rows.push_back(SpriteRow("guild_coin.png", {0.21f, 0.09f}, 100).Under(box).Scale(0.5f).Name("coin").Shown(open));
    rows.push_back(LabelRow("", 34, {0.58f, 0.5f}, 100).Under(buyAt).Color(255, 255, 255)
                       .Outline(ig::kPriceOutline, 1).Lang(ChineseLanguages(), Look().At(0.58f, 0.52f)).Name("price")
                       .Text(OfRow(cells_, &Cell::price)).LookOf(OfRow(cells_, &Cell::priceLook)));
    return rows;
}

void IapGuildPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (content) {
        const int32_t language = TextManager::GetInstance()->GetLanguageType();
        const CommonData* t = CurrentTables();
        // Fixes the number of cards for the tab's lifetime; later refills show at most this many.
        // Without tables the strip is built empty.
        const int n = t ? std::max(GetShopTypeCount(*t, SHOP_GUILD), 0) : 0;
        strip_.Build(content, size_t(n), IapShopStripLook(), cellRows(language));
        if (strip_.SoldOut()) strip_.SoldOut()->setVisible(false);
        // Must follow Build, which decides the strip's size, and gives each card its Cell so that
        // a card index is valid in both.
        cells_.resize(strip_.Size());
        for (size_t i = 0; i < strip_.Size(); ++i) IapTagCard(strip_.Card(i), i, {"buy", "info"});
        const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
        std::vector<NodeRow> rows;
        const int box = AddRow(rows, NineSliceRow("quest_box3.png", japanese ? Points(225, 40) : Points(168, 33),
                                                  japanese ? eng::Vec2(0.87f, 0.92f) : eng::Vec2(0.89f, 0.91f), 100)
                                         .Anchor(0.5f, 0.5f).Name("leftTime"));
        NodeRow title = LabelRow("LEFT_TIME", japanese ? 18.0f : 17.0f, {0.225f, 0.5f}, 100).Under(box).Alias()
                            .Color(255, 255, 255).Outline(ig::kBlack, 1);
        NodeRow left = LabelRow("", japanese ? 18.0f : 17.0f, {0.68f, 0.5f}, 100).Under(box).Color(255, 255, 255)
                           .Outline(ig::kBlack, 1).Name("countdown");
        // The Japanese box is wider, and both labels are anchored at their left edge there, so the
        // countdown keeps its start at 0.44 as its text changes length.
        if (japanese) {
            title.Anchor(0, 0.5f).at = eng::Vec2(0.04f, 0.495f);
            left.Anchor(0, 0.5f).at = eng::Vec2(0.44f, 0.495f);
        }
        rows.push_back(std::move(title));
        rows.push_back(std::move(left));
        countdown_ = BuildNodes(content, rows, this).Get<eng::Label>("countdown");
    }
    HidePanel(false);
}

void IapGuildPanel::ShowPanel() {
    if (!rootNode) return;
    UpdateUi(1.0f);
    IapGoodsTab::ShowPanel();
}

void IapGuildPanel::UpdateUi(float dt) {
    // The ticker advances even without a label. Callers that need the text at once pass 1, as
    // ShowPanel does.
    if (ticker_.Tick(dt) == 0 || !countdown_) return;
    const World* w = World::IfExists();
    countdown_->setText(GameLogic::GetTimeInfo(w ? w->GetResetCountdown(World::RESET_WEEKLY) : 0));
}

// Only guild coins count here; other items in the list cause no refill.
int IapGuildPanel::changedEntries(const PacketBase& itemList) const {
    return CountChangedItems(itemList, ITEM_TYPE_CONSUMABLE, kGuildCoin);
}

// The callback runs for rows that rowsOnSale returned, which are no more than the cards, so
// cells_[k] exists. The list is empty without tables, so t is not null inside the callback either.
void IapGuildPanel::refill() {
    const CommonData* t = CurrentTables();
    const std::vector<const ShopData*> rows = rowsOnSale(SHOP_GUILD);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool wide = ig::chinese(language);
    const User* u = ig::player();
    const int32_t level = u ? u->GetUserLevel() : 0;
    const CommonRuleData* rules = t ? t->GetCommonRuleData() : nullptr;
    const float weight = rules ? rules->shop_gold_weight_by_level : 0;
    strip_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t k) {
        const ShopData& row = *rows[k];
        Cell& c = cells_[k];
        TakeShopPicture(c.icon, row.iconImg);
        c.name = IapShopText(row.nameAlias);
        // The information button appears only for goods that have probability data under this
        // scene.
        c.info = GetRandomProbInfoData(*t, ig::kProbScene, row.dataId) != nullptr;
        const ContentQuota* quota = ig::quotaOf(row.dataId);
        const int32_t remaining = quota ? quota->GetRemaining() : 0;
        const int32_t most = quota && quota->GetData() ? quota->GetData()->quota : 0;
        // The price keeps the height it stands at, and once sold out its size.
        const auto* price = FindNamed<eng::Label>(card, "price");
        // Turns the label's position back into a fraction of its parent: 78 in a parent 150 high
        // gives 0.52. This preserves the Chinese height across refills, and the floor of 1 avoids
        // dividing by zero.
        const float y = price ? price->position().y / std::max(1.0f, price->parent()->contentSize().height) : 0.5f;
        c.shopType = row.shopType;
        c.dataId = row.dataId;
        // A missing quota is not the same as a used-up one: the card stays open and shows (0/0),
        // and buyTouched turns the press away.
        c.soldOut = quota && remaining <= 0;
        if (c.soldOut) {
            c.price = IapShopText("COMMON_TEXT_QUOTA_NO_REMAINED_WEEKLY");
            c.priceLook = Look().FontSize(language == TEXT_LANGUAGE_JAPANESE || wide ? 25 : 29)
                              .At(0.49f, wide ? 0.51f : y);
        } else {
            // The remaining count comes first: a price of 300 with two of five purchases left ends
            // in (2/5).
            c.price = TextFormat::Format("%s (%d/%d)", Util::numberToCurrency(row.price), remaining, most);
            c.priceLook = Look().At(0.58f, y);
        }
        // Only the first reward shapes the description.
        c.description = IapGuildDescription(IapShopText(row.descAlias), row.rewards[0].type, row.rewards[0].value,
                                            level, weight, remaining);
    });
}

void IapGuildPanel::buyTouched(size_t cell) {
    // Checked against the filled cards as well, since cells beyond them may still hold an earlier
    // refill's good, and an untagged button reports card 0 even on an empty strip.
    if (cell >= cells_.size() || cell >= strip_.Filled()) return;
    const Cell c = cells_[cell];
    const ShopData* row = pressedRow(c.shopType, c.dataId);
    if (!row) return;
    // Goes on only for goods priced in groceries that have a weekly quota.
    if (row->priceType != PRICE_GROCERY || !ig::quotaOf(row->dataId)) return;
    // Price, ids and name come from the row just looked up, not from the text on the card.
    ShowConfirmAction(15, row->price, row->shopType, row->dataId, IapShopText(row->nameAlias));
}

void IapGuildPanel::infoTouched(size_t cell) {
    if (cell < cells_.size() && cell < strip_.Filled()) ShowRandomProbInfoPanel(ig::kProbScene, cells_[cell].dataId);
}
