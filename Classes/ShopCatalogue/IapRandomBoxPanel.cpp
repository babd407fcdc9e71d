/*
 * Keeps a fixed strip of random box cards filled from the shop and paid tables and turns touches
 * on them into confirmations and probability panels. Init builds the strip once; updateList, run
 * by ShowPanel and after a purchase answer, works out a Face for each row and copies it into
 * cards_, which the card nodes read, and goods_, which the touches read. The two vectors run in
 * step with the strip, and a button's tag is its index into them. A purchase touch looks its row
 * up and prices it again instead of using the card's text. The event popup is made at its first
 * need and hangs under rootNode.
 */
#include "Classes/ShopCatalogue/IapRandomBoxPanel.h"


#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/CardStrip.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/IapRandomBoxEventPanel.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/SpriteFrame.h"

namespace random_box_tab {

constexpr TextureSet kSheet = 26;
// Shared by the card frame, the strip's layout and the x of the doubling box's sign, so a change
// here moves all three together.
constexpr float kCardWidth = 305;
constexpr int16_t kDoublingBox = 8;   // its price doubles with every quota use
constexpr int16_t kLimitedBox = 11;   // a limited number of purchases
// The doubling box and its quota have different ids, 8 and 4, while the limited box and its quota
// both use 11, so a data id can't stand in for a quota sub-type.
constexpr int8_t kDoublingQuota = 4;  // sub-types of CONTENT_QUOTA_SHOP_PURCHASE
constexpr int8_t kLimitedQuota = 11;
constexpr int8_t kEventItemType = 6;
// ItemListNotify: an int16 count, then 24-byte entries whose ItemType is at 9.
constexpr size_t kItemEntry = 24;
constexpr size_t kItemTypeAt = 9;
const eng::Color4B kNameOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
const eng::Color4B kBlack(0, 0, 0, 255);
// In fractions of the buy button, both when the sign node is built and as a Face's default place.
const eng::Vec2 kSignAt(0.2f, 0.5f);
// The category and the data id together find a box's probability data. updateList uses these
// strings to decide whether the info button shows and infoTouched uses them to open the panel, so
// both must keep to the same pair.
const char* const kShopCategory = "shop_random_box";
const char* const kIapCategory = "iap_random_box";

// Gives null as soon as the world, the user or the quota manager is absent, so a caller can't tell
// those cases from a quota that isn't there.
const ContentQuota* shopQuota(int8_t subType) {
    const World* w = World::IfExists();
    const User* u = w ? w->GetUser() : nullptr;
    const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
    return q ? q->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, subType) : nullptr;
}

// The shop row's price as offered before any doubling: the premium discount
// of the skill book benefit for boxes 7 and 8.
int64_t discounted(const CommonData& t, const ShopData& row) {
    // Boxes other than 7 and 8 leave with their table price. The card and the confirmation both
    // get their price through this function, which keeps them equal while the premium level stays
    // the same.
    if (row.dataId != 7 && row.dataId != kDoublingBox) return row.price;
    return PremiumDiscountPrice(t, row.price, User::GetPreminumLevel(), PREMIUM_BENEFITS_SKILLBOOK_DISCOUNT);
}

// An empty name counts as no frame without a cache lookup.
bool hasFrame(const std::string& frame) {
    return !frame.empty() && eng::SpriteFrameCache::get().findFrame(frame) != nullptr;
}

// A frame on a sprite; a name no sheet has keeps the sprite's picture, logged.
void setPicture(eng::Sprite* sprite, const std::string& frame) {
    if (!sprite) return;
    // The frame is looked up before setFrame runs, so an unknown name doesn't reach the sprite; a
    // refusal by setFrame itself is logged in the same way.
    if (!hasFrame(frame) || !sprite->setFrame(frame))
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,random box picture missing, name:%s", LOG_SRC, frame.c_str());
}

// What a card shows, worked out before any card is touched.
struct Face {
    // One of shop and paid is set and the other stays null. updateList tests only paid and then
    // reads shop unchecked, so a new kind of face must keep this rule.
    const ShopData* shop = nullptr;
    const IAPData* paid = nullptr;
    std::string price;
    std::string sign;
    float signScale = 1;
    eng::Vec2 signAt = kSignAt;
    bool signInCard = false;  // signAt.x is in card widths, not the button's
    float priceY = 0.51f;
    bool buyEnabled = true;
};

// The shop row's face; false ends the shop pass (no doubling quota, an
// unknown price type).
bool shopFace(const CommonData& t, const ShopData& row, Face& f) {
    // Set before the price type is known; on a false return the caller drops the whole face, so a
    // half-filled one doesn't reach a card.
    f.shop = &row;
    const int64_t p = discounted(t, row);
    f.price = Util::numberToCurrency(p);
    switch (row.priceType) {
        case PRICE_DIAMOND:
            f.sign = "ingame_ruby.png";
            f.signScale = 0.7f;
            return true;
        case PRICE_GOLD:
            f.sign = "ingame_gold.png";
            if (row.dataId == kDoublingBox) {
                const ContentQuota* quota = shopQuota(kDoublingQuota);
                // Without the quota the number of uses is unknown and no price can be given. False
                // makes updateList stop its shop pass, so the shop rows after this one get no card
                // either, while the paid pass still runs.
                if (!quota) return false;
                // The discount is already in p, so the doubling works on the reduced price;
                // buyTouched combines the two in the same order.
                f.price = Util::numberToCurrency(DoubledPrice(p, quota->GetConsumedQuotaCount()));
                f.signAt.x = 0.15f;
                f.signInCard = true;
            } else if (row.dataId == kLimitedBox) {
                const ContentQuota* quota = shopQuota(kLimitedQuota);
                // A missing quota shows as (0/0) but leaves the button enabled; only a quota that
                // was found with nothing left disables it. With 2 of 5 purchases left the text
                // ends in (2/5).
                const int left = quota ? quota->GetRemaining() : 0;
                const int most = quota && quota->GetData() ? quota->GetData()->quota : 0;
                // The table price equals p here, as discounted changes only boxes 7 and 8.
                f.price = TextFormat::Format("%s (%d/%d)", Util::numberToCurrency(row.price).c_str(), left, most);
                f.signAt = eng::Vec2(0.06f, 0.5f);
                f.buyEnabled = !quota || left > 0;
            }
            return true;
        case PRICE_GROCERY: {
            float scale = 1.0f;
            // The call gives the icon's name and writes its scale through the pointer. Both are
            // used only if a sheet has the frame; otherwise sign stays empty and updateList leaves
            // the sprite's present picture, at scale 1.
            const std::string icon =
                GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_GROCERY, EQUIPMENT_TYPE_NONE,
                                                       row.priceDataId, &scale);
            if (hasFrame(icon)) {
                f.sign = icon;
                f.signScale = scale;
            }
            return true;
        }
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type", LOG_SRC);
            return false;
    }
}

// The sign's scale and place and the enabled button stay at the Face defaults, although buyTouched
// turns a paid box away.
Face paidFace(const IAPData& row, int32_t language, int32_t market) {
    Face f;
    f.paid = &row;
    const PaidPrice price = PaidProductPrice(row, language, market);
    f.price = price.text;
    f.sign = price.sign;
    // Comes out as 0.51 for Korean and English and 0.515 for every other language, on either
    // store.
    if (language == TEXT_LANGUAGE_KOREAN) f.priceY = 0.51f;
    else if (language == TEXT_LANGUAGE_JAPANESE && market == MARKET_ANDROID) f.priceY = 0.515f;
    else f.priceY = language == TEXT_LANGUAGE_ENGLISH ? 0.51f : 0.515f;
    return f;
}

// The tag is clamped before the cast, since a negative int turned into size_t would be a huge
// index. A missing sender or a negative tag therefore means card 0.
size_t cardOf(const eng::ui::Button* sender) { return sender ? size_t(std::max(sender->tag(), 0)) : 0; }

using Card = IapRandomBoxPanel::Card;

// Init calls this while the card vector is still empty, so the rows are bound to the vector and a
// field, not to elements. The vector must live as long as the strip that reads it.
std::vector<NodeRow> cardRows(int32_t language, int32_t market, NodeRow::Act buy, NodeRow::Act info,
                              const std::vector<Card>& cards) {
    TextManager* tm = TextManager::GetInstance();
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
    std::vector<NodeRow> rows;
    // The two results are row indexes. Under takes the index of a row in this list, so a parent
    // has to be pushed before its children.
    const auto [card, band] = AddGoodsCardFrame(rows, kCardWidth, "card", "packagestore_sale.png");
    rows.push_back(LabelRow("", language == TEXT_LANGUAGE_JAPANESE ? 20 : chinese ? 22 : 27, {0.5f, 0.5f}, 100)
                       .Under(band).Anchor(0.5f, 0.5f).Font(tm->GetNameFont()).Color(255, 255, 255)
                       .Outline(kNameOutline, 1).Align(eng::TextHAlignment::CENTER).Name("name")
                       .Text(OfRow(cards, &Card::name)));
    const int box = AddRow(rows, SpriteRow("packagestore_goodsbox.png", {0.5f, 0.635f}, 100).Under(card)
                                     .Name("goodsBox"));
    // A starting picture; updateList replaces it with the row's iconImg and keeps it if that frame
    // is missing.
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(box).Name("icon"));
    rows.push_back(SpriteRow("event_icon.png", {0.125f, 0.93f}, 100).Under(box).Hidden().Name("eventMark")
                       .Shown(OfRow(cards, &Card::eventMark)));
    rows.push_back(SpriteRow("1plus1_icon.png", {0.125f, 0.93f}, 100).Under(box).Hidden().Name("onePlusMark")
                       .Shown(OfRow(cards, &Card::onePlusMark)));
    rows.push_back(ButtonRow("icon_information2.png", {0.98f, 0.99f}, 110, std::move(info)).Under(box).Scale(0.7f)
                       .Name("info").Shown(OfRow(cards, &Card::info)));
    NodeRow desc = LabelRow("", 20, {0.5f, chinese ? 0.335f : 0.315f}, 100).Under(card).Color(255, 255, 255)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc")
                       .Text(OfRow(cards, &Card::desc));
    if (language == TEXT_LANGUAGE_JAPANESE) desc.fontSize = 22;
    if (language == TEXT_LANGUAGE_THAI) desc.fontSize = 19;
    // Black text in these two languages goes without an outline; the white text of the others gets
    // a black one.
    if (language == TEXT_LANGUAGE_JAPANESE || language == TEXT_LANGUAGE_THAI) desc.Color(0, 0, 0);
    else desc.Outline(kBlack, 1);
    rows.push_back(std::move(desc));
    // The sign and the price are children of this button, so their positions are fractions of its
    // 250 by 150 size, not of the card.
    const int button = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy))
                                        .Under(card).Size(Points(250, 150)).Name("buy")
                                        .Enabled(OfRow(cards, &Card::buyEnabled)));
    // A paid product's sign, chosen once by the language and the store.
    IAPData any;
    // An empty product is enough because only the sign is taken and the price text is dropped.
    // This relies on the sign not depending on the product.
    const std::string sign = PaidProductPrice(any, language, market).sign;
    rows.push_back(SpriteRow(sign, {kSignAt.x, kSignAt.y}, 100).Under(button).Name("currency"));
    rows.push_back(LabelRow("", 32, {0.58f, 0.51f}, 100).Under(button).Color(255, 255, 255)
                       .Outline(kPriceOutline, 1).Name("price").Text(OfRow(cards, &Card::price)));
    return rows;
}

// The entries of an item list carry an item of this ItemType; a list whose
// count runs past its body carries none.
bool carriesItemType(const PacketBase& list, int8_t type) {
    // Entry fields are addressed from the start of their entry, so the type of entry i lies 9
    // bytes into the i-th block of 24.
    const PacketList entries = list.list(0, kItemEntry);
    for (int i = 0; i < entries.count(); ++i)
        if (entries.entry(i).i8(kItemTypeAt) == type) return true;
    return false;
}

}  // namespace random_box_tab

namespace rbt = random_box_tab;

void IapRandomBoxPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning({rbt::kSheet});
    backKeyBlocked = true;
    AttachAt(parent, 110);
    TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    const int32_t market = CurrentMarketType();
    const bool wide = tm->GetDisplayLanguageType() == 0;
    const bool chinese = language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;

    NodeRow button = ButtonRow("public_button5.png", {0.87f, 0.923f}, 100, [this](eng::ui::Button*) { eventTouched(); })
                         .Under(0).Size(Points(220, 58)).Anchor(0.5f, 0.5f).Sound(Click::Popup).Name("eventButton");
    float labelX = language == TEXT_LANGUAGE_JAPANESE ? 0.35f : chinese ? 0.344f : 0.32f;
    // The wide layout hangs the button by its right edge at 0.95, so its extra width grows to the
    // left. It also overrides the label position just chosen by language.
    if (wide) {
        button.Size(Points(270, 52)).Anchor(1, 0.5f);
        button.at = eng::Vec2(0.95f, 0.923f);
        labelX = 0.27f;
    }
    // Under(0) is the content row and Under(1) the button, counted by position in this list. A row
    // inserted before the button would move the label and the icon to another parent.
    const BuiltNodes n = BuildNodes(this, {
        ContentRow(parent, 110),
        button,
        LabelRow("RANDOMBOX_EVENT_TITLE", 27, {labelX, 0.5f}, 100).Under(1).Alias().Anchor(0, 0.5f)
            .Color(255, 255, 255).Outline(rbt::kBlack, 1).Name("eventLabel"),
        SpriteRow("event_icon.png", {0.142f, 0.5f}, 100).Under(1).Scale(0.9f),
    }, this);
    // Without a root nothing below is built. goods_ then stays empty, and the card touches end at
    // their bounds checks.
    if (!KeepRoot(n[0], true, "random box tab", LOG_SRC)) return;
    const CommonData* t = CurrentTables();
    // Each count is raised to zero on its own, so a negative answer for one table can't eat into
    // the other's cards. Without tables the strip gets no cards.
    const int count = t ? std::max(GetIapTypeCount(*t, IAP_RANDOM_BOX, MarketType(market)), 0) +
                              std::max(GetShopTypeCount(*t, SHOP_RANDOM_BOX), 0)
                        : 0;
    const float g = GoodsBoxWidth();
    CardStripLook look{rbt::kCardWidth, 0.65f * g, 1.5f * g};
    // An empty tab shows no sold-out note.
    look.soldOutNote = false;
    // Both lambdas hold this, so the panel has to outlive the buttons. The card is found from the
    // pressed button's tag at the time of the touch.
    strip_.Build(rootNode, size_t(count), look,
                 rbt::cardRows(language, market, [this](eng::ui::Button* b) { buyTouched(rbt::cardOf(b)); },
                               [this](eng::ui::Button* b) { infoTouched(rbt::cardOf(b)); }, cards_));
    // Sized from the strip and not from count, since updateList writes both vectors by strip index
    // without a check of its own.
    goods_.assign(strip_.Size(), Goods{});
    cards_.assign(strip_.Size(), Card{});
    HidePanel(false);
}

void IapRandomBoxPanel::ShowPanel() {
    if (!rootNode) return;
    // The cards are filled before the panel turns visible, so the previous opening's prices don't
    // show first.
    updateList();
    UpdateUi(1.0f);
    setVisible(true);
    touchEnable(false);
    if (World* w = World::IfExists()) w->DeleteNotification(NotificationType(24));
}

void IapRandomBoxPanel::UpdateUi(float dt) {
    // Does nothing until the popup exists, so the calls with 1.0f or 0 from the other methods
    // matter only after its first use.
    if (eventPanel_) eventPanel_->UpdateUi(dt);
}

// Handed by the paid shop while this tab shows.
const PanelHear<IapRandomBoxPanel> IapRandomBoxPanel::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &IapRandomBoxPanel::onBought},
    {Asked(GameMessage::ItemListNotify), &IapRandomBoxPanel::onItemList},
};

PanelHearsSpan IapRandomBoxPanel::Hearing() { return PanelHearsOf(kHears); }

void IapRandomBoxPanel::onBought(const PacketBase&) {
    // The answer's body isn't read. The refill that follows asks the quotas again, and that is
    // what moves the doubling price and the purchases left.
    UpdateUi(0);
    updateList();
}

// A list with the event's counter reaches the event popup, made for it.
void IapRandomBoxPanel::onItemList(const PacketBase& packet) {
    // Checked first, so an item list without the event's counter doesn't cause the popup to be
    // built.
    if (!rbt::carriesItemType(packet, rbt::kEventItemType)) return;
    initIapRandomBoxEventPanel();
    if (eventPanel_) eventPanel_->ProcessPacket(&packet);
    UpdateUi(0);
}

void IapRandomBoxPanel::updateList() {
    const CommonData* t = CurrentTables();
    // Without tables or a root the cards keep what they last showed.
    if (!t || !rootNode) return;
    const size_t cards = strip_.Size();
    // Collected completely first, because Refill needs the final number. The order of the two
    // passes is also the order on screen: shop boxes, then paid ones.
    std::vector<rbt::Face> faces;
    bool full = false;
    // Shop boxes first; the pass ends at a row it cannot price.
    for (int i = 0;; ++i) {
        const ShopData* row = GetShopDataByIndex(*t, i);
        if (!row) break;
        // A row that is switched off or of another type is skipped; only the end of the table, a
        // full strip or a failed face ends the pass.
        if (!row->onOffSetting || row->shopType != SHOP_RANDOM_BOX) continue;
        // Tested after the filters, so only a row that deserves a card can mark the strip as full.
        // With 6 cards, the seventh such row does it.
        if (faces.size() >= cards) {
            full = true;
            break;
        }
        rbt::Face f;
        if (!rbt::shopFace(*t, *row, f)) break;
        faces.push_back(std::move(f));
    }
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const int32_t market = CurrentMarketType();
    for (int i = 0;; ++i) {
        const IAPData* row = GetIAPDataByIndex(*t, i);
        if (!row) break;
        // The paid table holds rows of several stores, and only those of the current one count,
        // which matches how Init sized the strip.
        if (!row->onOffSetting || row->inappType != IAP_RANDOM_BOX || row->market != market) continue;
        // Unlike an unpriced shop row, an unknown box costs only its own card: it is logged and
        // the pass goes on.
        if (!GetRandomBoxData(*t, row->dataId)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid random box, dataId:%d", LOG_SRC, int(row->dataId));
            continue;
        }
        if (faces.size() >= cards) {
            full = true;
            break;
        }
        faces.push_back(rbt::paidFace(*row, language, market));
    }
    // The cards are built once; boxes put on sale since then wait for the next opening.
    if (full)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,random box cards full, cards:%d", LOG_SRC, int(cards));

    // The callback holds faces and the tables by reference, so it is good only during this call.
    // faces never outgrows the strip, which keeps i within cards_ and goods_.
    strip_.Refill(faces.size(), [&](eng::ui::Widget* card, size_t i) {
        const rbt::Face& f = faces[i];
        const bool paid = f.paid != nullptr;
        const std::string& icon = paid ? f.paid->iconImg : f.shop->iconImg;
        rbt::setPicture(FindNamed<eng::Sprite>(card, "icon"), icon);
        Card& c = cards_[i];
        c.name = TextFor(paid ? f.paid->nameAlias : f.shop->nameAlias);
        c.desc = TextFor(paid ? f.paid->descAlias : f.shop->descAlias);
        c.price = f.price;
        c.buyEnabled = f.buyEnabled;
        c.eventMark = paid ? f.paid->eventEnable : f.shop->eventEnable;
        c.onePlusMark = paid ? f.paid->onePlusEvent : f.shop->onePlusEvent;
        if (auto* sign = FindNamed<eng::Sprite>(card, "currency")) {
            if (!f.sign.empty()) rbt::setPicture(sign, f.sign);
            // Scale and place are written on every fill, as a card may have held another kind of
            // box before and would otherwise keep that box's sign layout.
            sign->setScale(f.signScale);
            // Sets both coordinates from the parent's size; for signInCard the x is then replaced
            // and this y kept. The doubling box's 0.15 becomes 0.15 * 305 = 45.75.
            PlaceInParent(sign, f.signAt.x, f.signAt.y);
            // The doubling box's sign sits by the card's width, as the layout has it.
            if (f.signInCard) sign->setPosition(eng::Vec2(f.signAt.x * rbt::kCardWidth, sign->position().y));
        }
        if (eng::Node* price = FindNamed(card, "price")) PlaceInParent(price, 0.58f, f.priceY);
        // Starts from zeros, so the fields of the other kind stay 0. buyTouched and infoTouched
        // tell paid from shop boxes by exactly that.
        Goods g;
        if (paid) {
            g.iapType = f.paid->inappType;
            g.marketType = f.paid->market;
            g.dataId = f.paid->dataId;
        } else {
            g.shopType = f.shop->shopType;
            g.dataId = f.shop->dataId;
        }
        goods_[i] = g;
        // The tag is what cardOf reads back on a touch, so it must equal the index used for
        // goods_.
        for (const char* name : {"buy", "info"})
            if (eng::Node* b = FindNamed(card, name)) b->setTag(int(i));
        // The info button shows only if probability data exists for this category and data id, the
        // same pair infoTouched passes on.
        c.info = GetRandomProbInfoData(*t, paid ? rbt::kIapCategory : rbt::kShopCategory, g.dataId) != nullptr;
    });
}

void IapRandomBoxPanel::initIapRandomBoxEventPanel() {
    // A repeated call changes nothing, which lets both the touch and the item list ask for the
    // popup. Callers still have to test eventPanel_, as it stays null without a root or when
    // creation fails.
    if (eventPanel_ || !rootNode) return;
    eventPanel_ = eng::create<IapRandomBoxEventPanel>();
    if (!eventPanel_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,random box event panel not made", LOG_SRC);
        return;
    }
    eventPanel_->Init(rootNode);
    addChildPanel(eventPanel_);
}

void IapRandomBoxPanel::buyTouched(size_t card) {
    // The second test matters after a shorter refill: goods_ keeps its old entries beyond the
    // filled cards, and those must not be bought.
    if (card >= goods_.size() || card >= strip_.Filled()) return;
    const Goods g = goods_[card];
    // A paid box is bought in the store, not here.
    if (g.iapType != 0 || g.shopType == 0) return;
    const CommonData* t = CurrentTables();
    // Looked up by type and id instead of keeping a row pointer since the fill, so a row that is
    // gone by now is logged and opens no dialog.
    const ShopData* row = t ? GetShopData(*t, ShopType(g.shopType), g.dataId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(g.shopType),
                   int(g.dataId));
        return;
    }
    if (row->shopType != SHOP_RANDOM_BOX) return;
    const int64_t p = rbt::discounted(*t, *row);
    const std::string name = TextFor(row->nameAlias);
    // The first argument of ShowConfirmAction goes with the currency: 13 for diamonds, 14 for gold
    // and 15 for a grocery item.
    switch (row->priceType) {
        case PRICE_GOLD:
            if (row->dataId == rbt::kDoublingBox) {
                // The quota is read again at the touch, so the confirmed price counts the uses
                // known now and not those at the last fill. Without a quota no dialog opens.
                const ContentQuota* quota = rbt::shopQuota(rbt::kDoublingQuota);
                if (!quota) return;
                ShowConfirmAction(14, DoubledPrice(p, quota->GetConsumedQuotaCount()), row->shopType, row->dataId,
                                  name);
                return;
            }
            ShowConfirmAction(14, p, row->shopType, row->dataId, name);
            return;
        case PRICE_DIAMOND: ShowConfirmAction(13, p, row->shopType, row->dataId, name); return;
        case PRICE_GROCERY: ShowConfirmAction(15, p, row->shopType, row->dataId, name); return;
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type:%d", LOG_SRC, int(row->priceType));
            return;
    }
}

void IapRandomBoxPanel::infoTouched(size_t card) {
    if (card >= goods_.size() || card >= strip_.Filled()) return;
    const Goods g = goods_[card];
    // A filled card has just one of the two types above zero; both at zero means the card carries
    // no goods.
    if (g.iapType > 0) ShowRandomProbInfoPanel(rbt::kIapCategory, g.dataId);
    else if (g.shopType > 0) ShowRandomProbInfoPanel(rbt::kShopCategory, g.dataId);
    else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no scene type", LOG_SRC);
}

void IapRandomBoxPanel::eventTouched() {
    // The first press makes the popup and later ones show the same one again. If it couldn't be
    // made, nothing opens and the next press tries once more.
    initIapRandomBoxEventPanel();
    if (eventPanel_) eventPanel_->ShowPanel();
}
