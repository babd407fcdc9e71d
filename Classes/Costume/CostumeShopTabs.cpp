/*
 * Builds and fills the costume shop's tabs: the schedule, paid products, random draw, monster
 * costumes and weekly offer. Init builds a content node and a strip with a set number of cards;
 * later fills pick rows from the data tables and hand them to strip_.Refill, which writes the card
 * nodes by name. Where cards have buttons, the fill tags them with the card's index and stores the
 * ids under that index, so a touch goes from tag to index to ids to table row to confirmation.
 * Packets then trigger a refill or a quota update. Init must come first, because fills rely on the
 * cards and slots it sized.
 */
#include "Classes/Costume/CostumeShopTabs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Costume/CostumeManager.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/Mission.h"
#include "Classes/Events/MissionManager.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

namespace costume_shop_tabs {

const eng::Color4B kTitleOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
// Used in two roles: as the dataId of the draw's shop row and as the key of its purchase quota in
// quotaText. Both tables have to keep the same number for the pair to match.
constexpr int16_t kQuotaEntry = 8;
// Compared with a byte of the item entries in CostumeLimitedPanel::ProcessPacket to tell whether a
// paid product arrived.
constexpr int32_t kItemTypePaidProduct = 2;

// Null while there is no World, so callers test the result before they go on to a manager.
User* player() {
    World* w = World::GetInstance();
    return w ? w->GetUser() : nullptr;
}
const CommonData* shopTables() {
    GameData* d = GameData::GetInstance();
    return d ? d->GetCommonData() : nullptr;
}
std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }
int32_t language() { return TextManager::GetInstance()->GetLanguageType(); }
// Without a user or a costume manager this answers false, so the fills then treat costumes as not
// owned and list them.
bool owned(int16_t costumeId) {
    const User* u = player();
    const CostumeManager* m = u ? u->GetCostumeManager() : nullptr;
    return m && m->FindCostume(costumeId);
}

// A card's picture from its row; a name without a frame keeps the card's
// placeholder, logged.
void setPicture(eng::Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    // The cache is asked before setFrame is tried, and an empty name short-circuits both. Callers
    // pass an empty string on purpose when a grocery has no data, which ends up here as a logged
    // miss and not as a crash.
    if (frame.empty() || !eng::SpriteFrameCache::get().findFrame(frame) || !sprite->setFrame(frame))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,costume shop picture missing, name:%s", LOG_SRC, frame.c_str());
}

template <class T>
T* part(eng::Node* card, const char* name) {
    return FindNamed<T>(card, name);
}
// A card without the named label is skipped silently, as in show and placeAt below. The two kinds
// of card don't have the same nodes, so a misspelt name also goes unnoticed.
void setText(eng::Node* card, const char* name, const std::string& s) {
    if (auto* l = part<eng::Label>(card, name)) l->setText(s);
}
void show(eng::Node* card, const char* name, bool on) {
    if (eng::Node* n = FindNamed(card, name)) n->setVisible(on);
}
// fx and fy are fractions of the node's own parent, not of the card. The draw card's currency
// hangs under the buy button and sits at (0.22, 0.505), while the weekly card's hangs under the
// box and sits at (0.25, 0.09); the numbers can't be swapped between the two.
void placeAt(eng::Node* card, const char* name, float fx, float fy) {
    if (eng::Node* n = FindNamed(card, name)) PlaceInParent(n, fx, fy);
}

// The description's look: black in Japanese, outlined elsewhere.
NodeRow descLook(NodeRow row) {
    if (language() == TEXT_LANGUAGE_JAPANESE) return row.Color(0, 0, 0);
    return row.Color(255, 255, 255).Outline(eng::Color4B(0, 0, 0, 255), 1);
}

// LongTextLanguages() returns a list that is copied here and extended, for the titles whose
// placing Japanese shares with the long-text languages.
std::vector<int32_t> longAndJapanese() {
    std::vector<int32_t> l = LongTextLanguages();
    l.push_back(TEXT_LANGUAGE_JAPANESE);
    return l;
}

// The sale cards of the ruby and paid tabs.
struct SaleCard {
    // The tabs fill this struct by position, for example {303, 28, false, "best_icon_purple.png",
    // false, ...}. A field inserted in the middle would shift the values after it, so new fields
    // belong at the end.
    float width = 305;
    float titleSize = 27;
    bool oldBox = false;           // the monster tab's plain costume box
    std::string mark;              // "" none
    bool button = true;            // a buy button, or a bare price area
    std::string currency = "ingame_ruby.png";
    // Read only while currencyOnCard is false; a currency placed on the card has a fixed scale of
    // 0.8.
    float currencyScale = 0.7f;
    bool currencyOnCard = false;   // at (0.25, 0.09) of the card, scale 0.8
    // A fraction of the buy area, not of the card, because the price label hangs under that area.
    eng::Vec2 priceAt{0.56f, 0.51f};
    float descY = 0.29f;
    bool chineseDescSmall = true;
    bool chinesePriceSmall = false;
};

// Lists the rows parent first: AddRow returns a row's index and Under() takes it, so a parent must
// be added before its children. The names given here are the ones the fills search for, so
// renaming a node means changing the fills too. An empty buy is fine when c.button is false, since
// it is then never used.
std::vector<NodeRow> saleCardRows(const SaleCard& c, NodeRow::Act buy) {
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, LayoutRow("", Points(c.width, 465), {0, 0}, 0).Anchor(0.5f, 0.5f));
    const int box = AddRow(rows, NineSliceRow("packagestore_goosbox.png", Points(c.width, 465), {0.5f, 0.5f}, 0)
                                     .Under(root).Anchor(0.5f, 0.5f).Name("box"));
    const int strip = AddRow(rows, NineSliceRow("guild_informationtap.png", Points(c.width, 52), {0.5f, 1.0f}, 100)
                                       .Under(box).Anchor(0.5f, 1));
    rows.push_back(LabelRow("", c.titleSize, {0.5f, 0.49f}, 100).Under(strip).Anchor(0.5f, 0.5f)
                       .Color(255, 255, 255).Outline(kTitleOutline, 1)
                       .Lang(ChineseLanguages(), Look().FontSize(23))
                       .Lang(longAndJapanese(), Look().At(0.5f, 0.5f)).Name("title"));
    // Both branches below set this index, and both name their node "frame", so the icon, the mark
    // and the paid tab's figure attach the same way to either look.
    int frame;
    if (c.oldBox) {
        frame = AddRow(rows, SpriteRow("skin_box_old.png", {0.5f, 0.645f}, 100).Under(box).Name("frame"));
    } else {
        frame = AddRow(rows, NineSliceRow("shop_skin.png", Points(205, 205), {0.5f, 0.645f}, 100).Under(box)
                                 .Anchor(0.5f, 0.5f).Name("frame"));
        rows.push_back(NineSliceRow("hide_edge.png", Points(210, 210), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    }
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon"));
    // Without a mark name no node is made at all, so a later setPicture on "mark" would get a null
    // sprite and return.
    if (!c.mark.empty())
        rows.push_back(SpriteRow(c.mark, {0, 1}, 100).Under(frame).Anchor(0.01f, 1).Scale(0.7f).Name("mark"));
    NodeRow desc = LabelRow("", 21, {0.5f, c.descY}, 100).Under(box).Anchor(0.5f, 0.5f)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc");
    // Must come before descLook, which takes the row by value and returns the finished copy that
    // is pushed.
    if (c.chineseDescSmall) desc.Lang(ChineseLanguages(), Look().FontSize(15));
    rows.push_back(descLook(desc));
    // Button and bare area share the size, the place and the name "buy", so the currency and price
    // below can hang under either one. buy is moved only when the button is built.
    const int area = c.button
        ? AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy)).Under(box)
                           .Size(Points(250, 150)).Name("buy"))
        : AddRow(rows, NineSliceRow("transparent_10x10.png", Points(250, 150), {0.5f, 0.085f}, 110).Under(box)
                           .Anchor(0.5f, 0.5f).Name("buy"));
    if (c.currencyOnCard)
        rows.push_back(SpriteRow(c.currency, {0.25f, 0.09f}, 100).Under(box).Scale(0.8f).Name("currency"));
    else
        rows.push_back(SpriteRow(c.currency, {0.2f, 0.5f}, 100).Under(area).Scale(c.currencyScale)
                           .Name("currency"));
    NodeRow price = LabelRow("", 34, c.priceAt, 100).Under(area).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                        .Outline(kPriceOutline, 1).Name("price");
    // The two branches exclude each other: small Chinese prices keep priceAt in every language,
    // while otherwise Japanese and Chinese get their own position and the font stays at 34.
    if (c.chinesePriceSmall) {
        price.Lang(ChineseLanguages(), Look().FontSize(29));
    } else {
        price.Lang({TEXT_LANGUAGE_JAPANESE}, Look().At(0.56f, 0.5f));
        price.Lang(ChineseLanguages(), Look().At(0.58f, 0.52f));
    }
    rows.push_back(price);
    return rows;
}

// The card a button lies on, by the tag its fill gave it.
size_t cardOf(const eng::ui::Button* sender) { return sender ? size_t(std::max(sender->tag(), 0)) : 0; }
void tagButton(eng::Node* card, const char* name, size_t i) {
    if (eng::Node* b = FindNamed(card, name)) b->setTag(int(i));
}

// The costume purchase confirmation, kind 26: price, costume, 0. A costume
// the table lacks is logged as invalid data of that kind and asks nothing.
void confirmCostume(int16_t id, const char* kind) {
    const CommonData* t = shopTables();
    const CostumeData* c = t ? GetCostumeData(*t, id) : nullptr;
    if (!c) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid %s data, dataId:%d", LOG_SRC, kind, int(id));
        return;
    }
    // Price and id are taken from the table row found just now, not from the card's text, so the
    // popup asks for the table's current price.
    ShowConfirmAction(26, c->costDia, c->dataId, 0, text(c->nameAlias));
}

std::string formattedPrice(int64_t v) { return Util::numberToCurrency(v); }

// The shop row a card shows; null, logged, when the table lacks it.
const ShopData* cardShopRow(int32_t shopType, int16_t dataId) {
    // Looks the row up again by type and id at the moment of the touch, so the tabs need to keep
    // only those two numbers per card and no pointer into the tables.
    const CommonData* t = shopTables();
    const ShopData* row = t ? GetShopData(*t, ShopType(shopType), dataId) : nullptr;
    if (!row)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(shopType),
                   int(dataId));
    return row;
}

// The shop purchase confirmation: kind 13 for rubies, 15 for a grocery item.
void confirmShopRow(const ShopData& row) {
    // A price type other than these two opens no popup and logs nothing here; the fills of the
    // draw and weekly tabs have already kept such rows off their cards through payable.
    if (row.priceType == PRICE_DIAMOND)
        ShowConfirmAction(13, row.price, row.shopType, row.dataId, text(row.nameAlias));
    else if (row.priceType == PRICE_GROCERY)
        ShowConfirmAction(15, row.price, row.shopType, row.dataId, text(row.nameAlias));
}

// The draw and weekly cards.
struct BoxCard {
    bool weekly = false;
};

// Indexed by reward id minus 20021. The file numbers jump from 5 to 8, so the index is not the
// number in the name: reward 20026 gives index 5 and "enhance_bonus_8_off.png". The fill's upper
// bound of 8 must follow the length of this list.
const char* const kEventBadges[] = {"enhance_bonus_1_off.png", "enhance_bonus_2_off.png", "enhance_bonus_3_off.png",
                                    "enhance_bonus_4_off.png", "enhance_bonus_5_off.png", "enhance_bonus_8_off.png",
                                    "enhance_bonus_9_off.png", "enhance_bonus_10_off.png"};

// Builds both the draw card and the weekly card; parents come before children, as in saleCardRows.
// Nodes found on only one kind are "offer" and "badge" on the draw card and "ribbon", "ribbonText"
// and "strike" on the weekly one. Event nodes start hidden and are switched on by a fill.
std::vector<NodeRow> boxCardRows(bool weekly, NodeRow::Act buy, NodeRow::Act info) {
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, LayoutRow("", Points(330, 465), {0, 0}, 0).Anchor(0.5f, 0.5f));
    const int box = AddRow(rows, NineSliceRow("packagestore_goosbox.png", Points(330, 465), {0.5f, 0.5f}, 0)
                                     .Under(root).Anchor(0.5f, 0.5f).Name("box"));
    const int strip = AddRow(rows, NineSliceRow(weekly ? "packagestore_sale.png" : "guild_informationtap.png",
                                                Points(330, 52), {0.5f, 1.0f}, 100)
                                       .Under(box).Anchor(0.5f, 1));
    NodeRow title = LabelRow("", 27, {0.5f, 0.49f}, 100).Under(strip).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                        .Outline(kTitleOutline, 1).Lang(ChineseLanguages(), Look().FontSize(23)).Name("title");
    // Long-text languages and Japanese get a smaller title on the draw card, but only a shifted
    // one on the weekly card, whose fill measures the title and shrinks it when it is too wide.
    if (weekly) title.Lang(longAndJapanese(), Look().At(0.5f, 0.52f));
    else title.Lang(longAndJapanese(), Look().FontSize(23).At(0.5f, 0.51f));
    rows.push_back(title);
    const float side = weekly ? 205 : 209;
    const int frame = AddRow(rows, NineSliceRow("shop_skin.png", Points(side, side), {0.5f, 0.63f}, 100)
                                       .Under(box).Anchor(0.5f, 0.5f).Name("frame"));
    if (weekly) {
        rows.push_back(NineSliceRow("window_edge.png", Points(209, 209), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    } else {
        rows.push_back(SpriteRow("packagestore_goodsbox.png", {0.5f, 0.5f}, 0).Under(frame).Scale(1.168f));
        rows.push_back(NineSliceRow("window_edge3.png", Points(211, 211), {0.5f, 0.5f}, 0).Under(frame)
                           .Anchor(0.5f, 0.5f));
    }
    // The index is kept because the draw card's badge hangs under the icon and so moves and scales
    // with it.
    const int icon = AddRow(rows, SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon"));
    rows.push_back(descLook(LabelRow("", 21, {0.5f, weekly ? 0.28f : 0.27f}, 100).Under(box).Anchor(0.5f, 0.5f)
                                .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc")));
    rows.push_back(SpriteRow("event_icon.png", {weekly ? 0.125f : 0.05f, 0.93f}, 100).Under(frame).Hidden()
                       .Name("mark"));
    if (weekly) {
        // Hidden until the weekly fill finds a discount of at least 1 percent. The same fill then
        // overwrites the label's text with the real percentage, so the text given here is not what
        // players see.
        const int ribbon = AddRow(rows, SpriteRow("shop_ribbon.png", {0, 1.0f}, 100).Under(frame).Anchor(0, 1)
                                            .Scale(1.4f).Hidden().Name("ribbon"));
        rows.push_back(LabelRow("50% OFF", 18, {0.35f, 0.63f}, 100).Under(ribbon).Anchor(0.5f, 0.5f)
                           .Font(TextManager::GetInstance()->GetNameFont()).Color(255, 255, 255)
                           .Outline(kTitleOutline, 1).Align(eng::TextHAlignment::CENTER)
                           .Tweak([](eng::Node* n) { n->setRotation(-45); }).Name("ribbonText"));
    } else {
        rows.push_back(LabelRow("TEXT_EVENT_PERIOD_LIMITED_OFFER", 21, {0.5f, 0.335f}, 100).Under(box).Alias()
                           .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Color(255, 187, 0)
                           .Outline(eng::Color4B(0, 0, 0, 255), 1).Hidden().Name("offer"));
        // One badge per card, made here and only re-framed by the fills.
        rows.push_back(SpriteRow(kEventBadges[0], {0.185f, 0.81f}, 100).Under(icon).Scale(0.4f).Hidden()
                           .Name("badge"));
    }
    // Lies on a corner of the frame. The draw tab hides it on cards that have no probability data;
    // the weekly tab leaves it showing.
    rows.push_back(ButtonRow("icon_information2.png", {0.98f, 0.98f}, 110, std::move(info)).Under(frame)
                       .Scale(0.7f).Name("info"));
    const int buyAt = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy))
                                       .Under(box).Size(Points(250, 150)).Name("buy"));
    if (weekly) {
        // Hangs under the box, not under the button as on the draw card, so the weekly fill gives
        // its position in fractions of the whole card.
        rows.push_back(SpriteRow("ingame_ruby.png", {0.25f, 0.09f}, 100).Under(box).Scale(0.8f).Name("currency"));
        // The mark over the old price, shown by the fill only when PriceBeforeDiscount gave a
        // price to cross out.
        rows.push_back(SpriteRow("broken_icon.png", {0.35f, 0.5f}, 100).Under(buyAt).Scale(0.7f).Hidden()
                           .Name("strike"));
    } else {
        rows.push_back(SpriteRow("ingame_ruby.png", {0.22f, 0.505f}, 100).Under(buyAt).Scale(0.8f)
                           .Name("currency"));
    }
    NodeRow price = LabelRow("", 34, {weekly ? 0.58f : 0.55f, 0.5f}, 100).Under(buyAt).Anchor(0.5f, 0.5f)
                        .Color(255, 255, 255).Outline(kPriceOutline, 1).Name("price");
    // Chinese starts at the size the weekly fill sets for the longer "old -> new" text in any
    // language.
    if (weekly) price.Lang(ChineseLanguages(), Look().FontSize(29));
    rows.push_back(price);
    return rows;
}

CardStripLook boxStrip(size_t) {
    // The last two measures are multiples of GoodsBoxWidth(), so they follow that width: 200 would
    // give 140 and 300. The sale strip below uses 0.65 in place of 0.7, which would give 130.
    const float w = GoodsBoxWidth();
    return CardStripLook{330, 0.7f * w, 1.5f * w};
}
CardStripLook saleStrip(float cardWidth) {
    const float w = GoodsBoxWidth();
    return CardStripLook{cardWidth, 0.65f * w, 1.5f * w};
}

// The grocery a price is paid with; null, logged by the caller's rule.
const GroceryData* priceGrocery(const ShopData& row) {
    // The grocery is found by the row's priceDataId, which means something here only when the row
    // is priced in a grocery item.
    GameData* d = GameData::GetInstance();
    return d ? d->GetGroceryData(row.priceDataId) : nullptr;
}

// A box the draw and weekly tabs can price: rubies, or a grocery item the
// tables have; the fills stop at any other (an unknown price type logged).
bool payable(const ShopData& row) {
    // Rubies need no table lookup. A grocery price passes only if its item exists, and a missing
    // item returns false without a log line, unlike an unknown price type.
    if (row.priceType == PRICE_DIAMOND) return true;
    if (row.priceType == PRICE_GROCERY) return priceGrocery(row) != nullptr;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, priceType:%d", LOG_SRC, int(row.priceType));
    return false;
}

// "%s (%d/%d)": the price, the uses left and the most uses of the draw's
// quota (0 and 0 without one); true when a use is left.
bool quotaText(const ShopData& row, std::string& out) {
    // Each step down to the quota may be null, and then the text still gets written with zeros. A
    // price of 300 with 2 of 5 uses left reads "300 (2/5)"; without a quota it reads "300 (0/0)"
    // and the result is false, so the buy button gets disabled.
    const User* u = player();
    const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
    const ContentQuota* quota = q ? q->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, int8_t(kQuotaEntry)) : nullptr;
    const int remaining = quota ? quota->GetRemaining() : 0;
    const int most = quota && quota->GetData() ? quota->GetData()->quota : 0;
    out = TextFormat::Format("%s (%d/%d)", formattedPrice(row.price), remaining, most);
    return quota && remaining > 0;
}

}  // namespace costume_shop_tabs

using namespace costume_shop_tabs;

// Sets rootNode, which ShowPanel of the schedule and draw tabs tests. Each Init stops on a null
// result, before it builds a strip or rows on it.
eng::Node* CostumeShopTab::buildContent(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // The tab's layer spans the screen from the parent's origin.
    rootNode = BuildNodes(this, {ContentRow(parent, 110)}, this)[0];
    return rootNode;
}

// --- the scheduled sale ---

void CostumeSchedulePanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    // The first four values are width, title size, the box kind and the mark; the remaining fields
    // keep their defaults, so this card has a buy button and a ruby price.
    strip_.Build(content, kCardCount, saleStrip(305),
                 saleCardRows(SaleCard{305, 27, false, "event_icon_ribbon.png"},
                              [this](eng::ui::Button* b) { buyTouched(cardOf(b)); }));
    // Japanese gets a wider box with caption and time both anchored at their left edge, at 0.04
    // and 0.44 of the box. The other languages centre them around 0.225 and 0.68. Size, position
    // and anchor belong together, so changing one of them for a language means checking the
    // others.
    const bool jp = language() == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    const int box = AddRow(rows, NineSliceRow("quest_box3.png", jp ? Points(225, 40) : Points(168, 33),
                                              jp ? eng::Vec2(0.87f, 0.92f) : eng::Vec2(0.89f, 0.91f), 100)
                                     .Anchor(0.5f, 0.5f));
    NodeRow caption = LabelRow("LEFT_TIME", jp ? 18 : 17, jp ? eng::Vec2(0.04f, 0.495f) : eng::Vec2(0.225f, 0.5f), 100)
                          .Under(box).Alias().Color(255, 255, 255).Outline().Anchor(jp ? 0 : 0.5f, 0.5f);
    NodeRow left = LabelRow("", jp ? 18 : 17, jp ? eng::Vec2(0.44f, 0.495f) : eng::Vec2(0.68f, 0.5f), 100)
                       .Under(box).Color(255, 255, 255).Outline().Anchor(jp ? 0 : 0.5f, 0.5f).Name("leftTime");
    rows.push_back(caption);
    rows.push_back(left);
    // The label stays owned by the node tree; this pointer is kept so that UpdateUi can rewrite
    // the time without a search by name.
    leftTime_ = BuildNodes(content, rows, this).Get<eng::Label>("leftTime");
    HidePanel(false);
}

void CostumeSchedulePanel::ShowPanel() {
    // The ids must be read before the cards are filled, because the fill works from costumeIds_.
    // If the schedule has no row the panel stays as it was and is not made visible.
    if (!rootNode || !updateCostumeDataIdList()) return;
    updateCostumeScheduleWidgetList();
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

// Collects frame times and rewrites the countdown about once a second. Steps of 0.4 reach 1.2 on
// the third call, which updates the label and carries 0.2 over, so the remainder is not lost. A
// call with 0 adds nothing and updates only if a full second had already gathered.
void CostumeSchedulePanel::UpdateUi(float dt) {
    elapsed_ += dt;
    if (elapsed_ < 1) return;
    World* w = World::GetInstance();
    if (leftTime_ && w) leftTime_->setText(GameLogic::GetTimeInfo(w->GetResetCountdown(World::RESET_WEEKLY)));
    elapsed_ -= 1;
}

void CostumeSchedulePanel::ProcessPacket(const PacketBase* packet) {
    // Only the cards are filled again, from the ids already held; the bought costume drops out
    // because it now counts as owned. The schedule itself is read on ShowPanel.
    if (packet && packet->type() == GameMessage::BuyCostumeRes) updateCostumeScheduleWidgetList();
}

bool CostumeSchedulePanel::updateCostumeDataIdList() {
    World* w = World::GetInstance();
    const int16_t id = w ? w->GetCostumeScheduleId() : 0;
    const CommonData* t = shopTables();
    const CostumeScheduleData* row = t ? GetCostumeScheduleData(*t, id) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid costume schedule data, schedule id: %d", LOG_SRC, int(id));
        return false;
    }
    // Copies the row's whole id array, unused entries included, so costumeIds_ must be at least as
    // long as that array. The fill deals with the unused entries.
    std::copy(std::begin(row->costumeId), std::end(row->costumeId), costumeIds_.begin());
    return true;
}

void CostumeSchedulePanel::updateCostumeScheduleWidgetList() {
    const CommonData* t = shopTables();
    std::vector<const CostumeData*> shown;
    for (int16_t id : costumeIds_) {
        // An id of 0 or less ends the list, and so does an id the table lacks, while a costume
        // that is off, free or owned is merely skipped. With ids 5, 7, 0, 9 and costume 5 owned,
        // the strip shows 7 alone and never reaches 9.
        if (id <= 0 || !t) break;
        const CostumeData* c = GetCostumeData(*t, id);
        if (!c) break;
        if (c->onOffSetting && c->costDia > 0 && !owned(id)) shown.push_back(c);
    }
    // Clears the ids of the previous fill first, so a card beyond the new count no longer points
    // to a costume from before.
    cardIds_.fill(0);
    // The lambda captures shown by reference and indexes it with the card's number, so it may run
    // only during this call.
    strip_.Refill(shown.size(), [&](eng::ui::Widget* card, size_t i) {
        const CostumeData& c = *shown[i];
        setPicture(part<eng::Sprite>(card, "icon"), c.iconImg);
        setText(card, "title", text(c.nameAlias));
        setText(card, "desc", text(c.nameAlias));
        setText(card, "price", TextFormat::Format("%lld", static_cast<long long>(c.costDia)));
        tagButton(card, "buy", i);
        // Stored under the same index that was written as the button's tag; buyTouched relies on
        // the two agreeing.
        cardIds_[i] = c.dataId;
    });
}

void CostumeSchedulePanel::buyTouched(size_t card) { confirmCostume(CardDataId(card), "costume"); }

// --- the paid costume products ---

namespace costume_shop_tabs {

// A product counts when it is switched on, is a costume or a costume set, and belongs to the
// market this client runs on.
bool paidCostumeKind(const IAPData& p) {
    return p.onOffSetting && (p.inappType == IAP_COSTUME || p.inappType == IAP_COSTUME_SET) &&
           p.market == CurrentMarketType();
}

}  // namespace costume_shop_tabs

// Defined here, where UiCreature is a complete type: destroying the unique_ptr elements of
// figures_ needs its full definition.
CostumeLimitedPanel::~CostumeLimitedPanel() = default;

void CostumeLimitedPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = shopTables();
    const MarketType market = MarketType(CurrentMarketType());
    // One card for each product of both kinds in this market. Owned products are counted as well,
    // since the strip is built once and ownership is checked again by each fill.
    const int n = t ? GetIapTypeCount(*t, IAP_COSTUME, market) + GetIapTypeCount(*t, IAP_COSTUME_SET, market) : 0;
    // The false after the mark asks for a bare price area, so these cards have no buy button and
    // the empty action passed below is never called.
    SaleCard look{303, 28, false, "best_icon_purple.png", false, "packagestore_sign_dollar.png"};
    strip_.Build(content, size_t(std::max(n, 0)), saleStrip(303), saleCardRows(look, {}));
    for (size_t i = 0; i < strip_.Size(); ++i) {
        // A figure is added even when the card has no frame, so that figures_[i] and strip card i
        // stay in step. Figures start hidden and appear with their first product.
        auto figure = std::make_unique<UiCreature>();
        if (eng::Node* frame = FindNamed(strip_.Card(i), "frame")) {
            figure->Init(frame, FractionOf(frame, 0.5f, 0.1f), 0.65f, false, 100);
            figure->SetVisible(false);
        }
        figures_.push_back(std::move(figure));
    }
    HidePanel(false);
}

// Gathers the products first and fills the cards afterwards, because Refill needs the final count.
// Product rows and their packages are joined by dataId, and the package's first reward is the
// costume that decides ownership.
void CostumeLimitedPanel::UpdateUi(float) {
    const CommonData* t = shopTables();
    const User* u = player();
    struct Product {
        const IAPData* product;
        const PackageData* package;
    };
    std::vector<Product> shown;
    for (int i = 0; t; ++i) {
        const IAPData* p = GetIAPDataByIndex(*t, i);
        // Ends at the first index without a row. Products that don't fit are passed over with
        // continue, so they leave no gap among the cards.
        if (!p) break;
        if (!paidCostumeKind(*p)) continue;
        const PackageData* pkg = GetPackageData(*t, p->dataId);
        if (!pkg) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(p->dataId));
            continue;
        }
        if (owned(pkg->rewards[0].dataId)) continue;
        shown.push_back({p, pkg});
    }
    const int32_t lang = language();
    const int32_t market = CurrentMarketType();
    strip_.Refill(shown.size(), [&](eng::ui::Widget* card, size_t i) {
        const IAPData& p = *shown[i].product;
        const PackageData& pkg = *shown[i].package;
        const int16_t costume = pkg.rewards[0].dataId;
        const bool set = p.inappType == IAP_COSTUME_SET;
        // The costume is shown on a figure with the player's own appearance. Without a user or a
        // figure the icon stays visible in its place.
        if (UiCreature* f = Figure(i); f && u) {
            int16_t worn[9] = {};
            // A set also brings a weapon, so its figure holds it; for a single costume all entries
            // of worn stay 0.
            if (set) worn[1] = pkg.weaponId;
            f->UpdateApperance(u->GetAppearance(), costume);
            f->UpdateEquipment(costume, 0, 0, worn, false, false);
            f->SetVisible(true);
            show(card, "icon", false);
        }
        // The strip reuses its cards, so colour and mark are written for both cases: a card that
        // showed a yellow set title has to turn white again for a single costume.
        if (auto* title = part<eng::Label>(card, "title"))
            title->setTextColor(set ? eng::Color4B(255, 255, 0, 255) : eng::Color4B(255, 255, 255, 255));
        setPicture(part<eng::Sprite>(card, "mark"), set ? "new_icon_ribbon.png" : "best_icon_purple.png");
        setText(card, "title", text(p.nameAlias));
        setText(card, "desc", text(p.descAlias));
        const PaidPrice price = PaidProductPrice(p, lang, market);
        setText(card, "price", price.text);
        if (auto* sign = part<eng::Sprite>(card, "currency")) {
            setPicture(sign, price.sign);
            // Overrides the 0.7 scale the row was built with, as the sign comes from
            // PaidProductPrice and not from the ruby picture that scale is the default for.
            sign->setScale(1);
        }
        PlacePaidPriceLabel(FindNamed(card, "price"), lang);
    });
}

void CostumeLimitedPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    switch (packet->type()) {
        case GameMessage::CostumeListNotify:
        case GameMessage::CostumeExtractionNotify: UpdateUi(0); return;
        case GameMessage::ItemListNotify: {
            // The list is checked with valid() before its entries are read, and a list that fails
            // is ignored.
            const PacketList items = packet->list(0, 24);
            if (!items.valid()) return;
            for (int i = 0; i < items.count(); ++i)
                if (items.entry(i).u8(9) == kItemTypePaidProduct) {
                    UpdateUi(0);
                    return;
                }
            return;
        }
        default: return;
    }
}

// --- the random draw ---

void CostumeRandomPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    // Holds 1 for Japanese and 0 otherwise. The help button captures the value, so the language is
    // the one in use when the tab was built.
    const int16_t langHelp = language() == TEXT_LANGUAGE_JAPANESE;
    std::vector<NodeRow> rows;
    const int detail = AddRow(rows, ButtonRow("public_button11.png", {0.82f, 0.925f}, 100,
                                              [this](eng::ui::Button*) { detailTouched(); })
                                        .Sound(Click::Popup).Name("detail"));
    rows.push_back(LabelRow("COMMON_TEXT_SHOW_DETAIL", 25, {0.5f, 0.5f}, 100).Under(detail).Alias()
                       .Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline());
    rows.push_back(ButtonRow("button_help.png", {0.937f, 0.992f}, 100, [langHelp](eng::ui::Button*) {
                       if (langHelp) ShowHelp("random_costume", 1, 20, 20);
                       else ShowHelp("random_costume", 0.8f, 0, 0);
                   }).Sound(Click::Popup).Name("help"));
    BuildNodes(content, rows, this);
    const CommonData* t = shopTables();
    const int n = t ? GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX) : 0;
    strip_.Build(content, size_t(std::max(n, 0)), boxStrip(size_t(n)),
                 boxCardRows(false, [this](eng::ui::Button* b) { buyTouched(cardOf(b)); },
                             [this](eng::ui::Button* b) {
                                 const size_t i = cardOf(b);
                                 // The index is checked because slots_ gets its size only after
                                 // the strip is built, a few lines below, and the tag could lie
                                 // outside it.
                                 if (i < slots_.size()) ShowRandomProbInfoPanel("costume", slots_[i].dataId);
                             }));
    // Gives each card one slot. The fill never takes more rows than strip_.Size(), so its writes
    // to slots_ stay in range.
    slots_.resize(strip_.Size());
    HidePanel(false);
}

void CostumeRandomPanel::ShowPanel() {
    if (!rootNode) return;
    // The order matters: UpdateUi writes the slots, and updateQuota then finds the quota card by
    // comparing them. The other way round it would search the ids of the previous fill.
    UpdateUi(0);
    updateQuota();
    setVisible(true);
    touchEnable(false);
}

void CostumeRandomPanel::UpdateUi(float) {
    const CommonData* t = shopTables();
    if (!t) return;
    const int count = GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX);
    // One card per switched-on row as built; rows that came later wait for
    // the next shop.
    std::vector<const ShopData*> rows;
    for (int idx = 0; idx < count && rows.size() < strip_.Size(); ++idx) {
        const ShopData* row = GetShopDataByTypeIndex(*t, SHOP_COSTUME_RANDOM_BOX, idx);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, shop type: %d, idx: %d", LOG_SRC,
                       int(SHOP_COSTUME_RANDOM_BOX), idx);
            // A hole in the table abandons the fill before Refill, so the cards keep what they
            // showed. A row that can't be priced, just below, only ends the list, and the rows
            // before it are still shown.
            return;
        }
        if (!payable(*row)) break;
        rows.push_back(row);
    }
    strip_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t p) {
        const ShopData& row = *rows[p];
        setText(card, "title", text(row.nameAlias));
        setText(card, "desc", text(row.descAlias));
        auto* icon = part<eng::Sprite>(card, "icon");
        setPicture(icon, row.iconImg);
        if (icon) icon->setScale(1.2f);
        show(card, "mark", row.eventEnable);
        show(card, "offer", row.eventEnable);
        // The description moves down a little to make room for the limited-offer line, which sits
        // above it at 0.335 of the box.
        placeAt(card, "desc", 0.5f, row.eventEnable ? 0.25f : 0.27f);
        // Rewards 20021 to 20028 map to 0 to 7. Any other id falls outside the range and hides the
        // badge, which must be done explicitly because the card may have shown one before.
        const int badge = row.rewards[0].dataId - 20021;
        const bool badged = row.eventEnable && row.shopType == SHOP_COSTUME_RANDOM_BOX && badge >= 0 && badge < 8;
        if (auto* b = part<eng::Sprite>(card, "badge")) {
            if (badged) setPicture(b, kEventBadges[badge]);
            b->setVisible(badged);
        }
        auto* currency = part<eng::Sprite>(card, "currency");
        // Resets the position on each fill, since the quota card below moves its currency to the
        // left and the same card may later show another row.
        placeAt(card, "currency", 0.22f, 0.505f);
        if (row.priceType == PRICE_DIAMOND) {
            setPicture(currency, "ingame_ruby.png");
            if (currency) currency->setScale(0.8f);
            setText(card, "price", formattedPrice(row.price));
            // The quota text is longer, as in "300 (2/5)", so the currency makes room at 0.12 and
            // the icon gets its own scale. The bool that quotaText returns isn't needed here;
            // updateQuota uses it for the button.
            if (row.dataId == kQuotaEntry) {
                if (icon) icon->setScale(0.75f);
                std::string s;
                quotaText(row, s);
                setText(card, "price", s);
                placeAt(card, "currency", 0.12f, 0.505f);
            }
        } else {
            const GroceryData* g = priceGrocery(row);
            setPicture(currency, g ? g->iconImg : "");
            if (currency) currency->setScale(0.6f);
            setText(card, "price", formattedPrice(row.price));
        }
        // The slot and both tags share the index p, which is how a touch on buy or info finds its
        // way back to this row.
        slots_[p] = Slot{row.shopType, row.dataId};
        tagButton(card, "buy", p);
        tagButton(card, "info", p);
        show(card, "info", GetRandomProbInfoData(*t, "costume", row.dataId) != nullptr);
    });
}

// Rewrites the price text and the state of the buy button on the quota card without refilling the
// strip. It finds the row in the table first and then the card by shopType and dataId, because the
// quota row may lie on any card or on none.
void CostumeRandomPanel::updateQuota() {
    const CommonData* t = shopTables();
    if (!t) return;
    const int count = GetShopTypeCount(*t, SHOP_COSTUME_RANDOM_BOX);
    for (int idx = 0; idx < count; ++idx) {
        const ShopData* row = GetShopDataByTypeIndex(*t, SHOP_COSTUME_RANDOM_BOX, idx);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, shop type: %d, idx: %d", LOG_SRC,
                       int(SHOP_COSTUME_RANDOM_BOX), idx);
            return;
        }
        if (row->priceType != PRICE_DIAMOND || row->dataId != kQuotaEntry) continue;
        std::string s;
        const bool usable = quotaText(*row, s);
        // Limited to the filled cards, as the slots behind them may still hold ids from a longer
        // fill.
        for (size_t p = 0; p < strip_.Filled() && p < slots_.size(); ++p) {
            if (slots_[p].shopType != row->shopType || slots_[p].dataId != row->dataId) continue;
            setText(strip_.Card(p), "price", s);
            // With no uses left, or without quota data, the button is switched off; the next call
            // switches it on again once a use is there.
            if (auto* b = part<eng::ui::Button>(strip_.Card(p), "buy")) b->setEnabled(usable);
        }
    }
}

void CostumeRandomPanel::ProcessPacket(const PacketBase* packet) {
    // Buying a box changes the uses left but not which boxes are on sale, so the cards needn't be
    // filled again.
    if (packet && packet->type() == GameMessage::BuyShopItemRes) updateQuota();
}

void CostumeRandomPanel::buyTouched(size_t card) {
    // An index past the slots gives a default Slot, and the table lookup that follows decides
    // whether it leads to a row.
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    const ShopData* row = cardShopRow(s.shopType, s.dataId);
    if (!row) return;
    // This check applies to the quota draw alone; the other boxes go straight to the confirmation.
    if (row->shopType == SHOP_COSTUME_RANDOM_BOX && row->dataId == kQuotaEntry) {
        const User* u = player();
        const CostumeManager* m = u ? u->GetCostumeManager() : nullptr;
        const int held = m ? m->GetCount() : 0;
        const CommonData* t = shopTables();
        // One less than the table's row count is enough to stop: with 41 rows, a player who holds
        // 40 costumes gets the toast and no purchase popup. Without tables the check is skipped.
        if (t && held >= GetCostumeDataSize(*t) - 1) {
            ShowToast(text("SYSTEM_MSG_ALREADY_HAVE_ALL_COSTUME"), 0, 0.85f);
            return;
        }
    }
    confirmShopRow(*row);
}

void CostumeRandomPanel::detailTouched() { ShowCostumeAbilityInfo(this, rootNode, abilityPopup_); }

// --- the monster costumes ---

void CostumeMonsterPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = shopTables();
    int n = 0;
    for (int i = 0, size = t ? GetCostumeDataSize(*t) : 0; i < size; ++i)
        if (const CostumeData* c = GetCostumeDataByIndex(*t, i); c && c->costDia > 0) ++n;
    // All twelve fields are given, in the order of SaleCard. The currency goes on the card, so the
    // 0.8 before that flag has no effect, and the Chinese size change applies to the price and not
    // to the description.
    SaleCard look{305, 28, true, "", true, "ingame_ruby.png", 0.8f, true, {0.58f, 0.5f}, 0.28f, false, true};
    strip_.Build(content, size_t(n), saleStrip(305),
                 saleCardRows(look, [this](eng::ui::Button* b) { buyTouched(cardOf(b)); }));
    cardIds_.assign(strip_.Size(), 0);
    HidePanel(false);
}

void CostumeMonsterPanel::UpdateUi(float) {
    const CommonData* t = shopTables();
    const User* u = player();
    const MissionManager* missions = u ? u->GetMissionManager() : nullptr;
    struct Shown {
        const CostumeData* costume;
        const MissionData* mission;
    };
    std::vector<Shown> shown;
    // Stops when the cards are full or the table ends, so cardIds_, sized like the strip, can't be
    // overrun by the fill below.
    for (int i = 0; t && shown.size() < strip_.Size(); ++i) {
        const CostumeData* c = GetCostumeDataByIndex(*t, i);
        if (!c) break;
        if (c->costDia <= 0 || owned(c->dataId)) continue;
        const MissionData* m = GetMissionData(*t, c->missionId, c->linkId);
        // The description needs the mission's name and goal, so a costume without a mission row
        // gets no card.
        if (!m) continue;
        shown.push_back({c, m});
    }
    strip_.Refill(shown.size(), [&](eng::ui::Widget* card, size_t i) {
        const CostumeData& c = *shown[i].costume;
        const MissionData& m = *shown[i].mission;
        setPicture(part<eng::Sprite>(card, "icon"), c.iconImg);
        setText(card, "title", text(c.nameAlias));
        // The player's own mission holds the progress, the table row the goal. A mission the
        // player doesn't have counts as progress 0.
        const Mission* mine = missions ? missions->GetByDataId(c.missionId) : nullptr;
        const int32_t progress = mine ? mine->GetProp().count() : 0;
        // The localized text is itself the format string, so its placeholders must fit these
        // arguments: the mission's name, the progress and the required count.
        setText(card, "desc", TextFormat::Format(text("COSTUME_MONSTER_ACQUISITION_DESC"), text(m.nameAlias),
                                                 progress, m.repeatCount));
        setText(card, "price", formattedPrice(c.costDia));
        tagButton(card, "buy", i);
        cardIds_[i] = c.dataId;
    });
}

void CostumeMonsterPanel::ProcessPacket(const PacketBase* packet) {
    // The bought costume is owned by now, so the refill drops it and the cards after it move up.
    if (packet && packet->type() == GameMessage::BuyCostumeRes) UpdateUi(0);
}

void CostumeMonsterPanel::buyTouched(size_t card) { confirmCostume(CardDataId(card), "shop"); }

// --- the weekly offer ---

int64_t CostumeWeeklyPanel::PriceBeforeDiscount(int64_t price, int32_t percent) {
    if (percent < 1 || percent > 99) return -1;
    return price * 100 / (100 - percent);
}

void CostumeWeeklyPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = shopTables();
    // Adds up two shop types, while the fill shows rows of SHOP_COSTUME_GROUP_SET only, so some
    // cards may stay unfilled.
    const int n = t ? GetShopTypeCount(*t, SHOP_COSTUME) + GetShopTypeCount(*t, SHOP_COSTUME_GROUP_SET) : 0;
    strip_.Build(content, size_t(std::max(n, 0)), boxStrip(size_t(n)),
                 boxCardRows(true, [this](eng::ui::Button* b) { buyTouched(cardOf(b)); },
                             [this](eng::ui::Button* b) { infoTouched(cardOf(b)); }));
    slots_.resize(strip_.Size());
    HidePanel(false);
}

void CostumeWeeklyPanel::UpdateUi(float) {
    const CommonData* t = shopTables();
    if (!t) return;
    std::vector<const ShopData*> rows;
    for (int i = 0; rows.size() < strip_.Size(); ++i) {
        const ShopData* row = GetShopDataByIndex(*t, i);
        if (!row) break;
        // Rows that are switched off, of another type, with another kind of first reward or
        // already owned are skipped. A row that passes but can't be priced ends the list, so later
        // rows are not shown either.
        if (!row->onOffSetting || row->shopType != SHOP_COSTUME_GROUP_SET ||
            row->rewards[0].type != REWARD_ATTACHMENT_RANDOM_BOX || owned(row->rewards[0].dataId))
            continue;
        if (!payable(*row)) break;
        rows.push_back(row);
    }
    const CommonRuleData* rules = t->GetCommonRuleData();
    // One percentage for the whole tab. Without rule data it is 0, and then neither the ribbon nor
    // the old price appears.
    const int32_t d = rules ? rules->discount_costume_percent : 0;
    strip_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t p) {
        const ShopData& row = *rows[p];
        setPicture(part<eng::Sprite>(card, "icon"), row.iconImg);
        show(card, "mark", row.eventEnable);
        auto* title = part<eng::Label>(card, "title");
        if (title) {
            title->setText(text(row.nameAlias));
            eng::Node* box = FindNamed(card, "box");
            eng::Node* frame = FindNamed(card, "frame");
            // The text has to be set before this point, because contentSize() is measured from it.
            // The tests run one after the other: a title over 93 percent of the box gets size 22,
            // and one still wider than the frame gets 20. A title between the two widths goes
            // directly to 20.
            const float boxW = box ? box->contentSize().width : 0;
            if (title->contentSize().width > 0.93f * boxW) title->setFontSize(22);
            if (frame && title->contentSize().width > frame->contentSize().width) title->setFontSize(20);
        }
        setText(card, "desc", text(row.descAlias));
        auto* currency = part<eng::Sprite>(card, "currency");
        if (row.priceType == PRICE_DIAMOND) {
            setPicture(currency, "ingame_ruby.png");
        } else {
            const GroceryData* g = priceGrocery(row);
            setPicture(currency, g ? g->iconImg : "");
            if (currency) currency->setScale(0.5f);
        }
        const std::string price = formattedPrice(row.price);
        const int64_t before = PriceBeforeDiscount(row.price, d);
        // The ribbon depends on the percentage, the strike on the computed price. The two agree
        // from 1 to 99; at 100 or more the ribbon shows but there is no old price to strike.
        show(card, "ribbon", d >= 1);
        if (d >= 1) setText(card, "ribbonText", TextFormat::Format("%d%% Off", d));
        show(card, "strike", before >= 0);
        // The double price is wider, so the currency moves from 0.25 to 0.2 of the box to make
        // room.
        placeAt(card, "currency", before >= 0 ? 0.2f : 0.25f, 0.09f);
        if (auto* l = part<eng::Label>(card, "price")) {
            if (before >= 0) {
                l->setFontSize(29);
                // At 30 percent and a price of 700, the label puts the old 1000 before the arrow
                // and the 700 to pay after it.
                l->setText(TextFormat::Format("%s -> %s", formattedPrice(before), price));
            } else {
                l->setText(price);
            }
        }
        slots_[p] = Slot{row.shopType, row.dataId};
        tagButton(card, "buy", p);
        tagButton(card, "info", p);
    });
}

void CostumeWeeklyPanel::ProcessPacket(const PacketBase* packet) {
    // Refills on the costume purchase reply, so an offer whose costume the player now owns
    // disappears.
    if (packet && packet->type() == GameMessage::BuyCostumeRes) UpdateUi(0);
}

void CostumeWeeklyPanel::buyTouched(size_t card) {
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    const ShopData* row = cardShopRow(s.shopType, s.dataId);
    if (!row) return;
    // The popup gets the row's own price. The old price is worked out for display only and never
    // reaches the purchase.
    confirmShopRow(*row);
}

void CostumeWeeklyPanel::infoTouched(size_t card) {
    const Slot s = card < slots_.size() ? slots_[card] : Slot{};
    // A slot without a shop type of at least 1 was never filled or doesn't exist, so there is no
    // offer whose probabilities could be shown.
    if (s.shopType < 1) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no scene type", LOG_SRC);
        return;
    }
    ShowRandomProbInfoPanel("costume_group_set", s.dataId);
}
