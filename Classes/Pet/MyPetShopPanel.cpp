/*
 * Turns the pet shop's table rows into cards and carries a purchase from touch to result. Init
 * builds the popup and one card per shop row; the cards' texts and switches are read from goods_,
 * which UpdateUi fills from the current tables. A touched button's tag leads back to its entry in
 * goods_, and the row's price type picks the confirmation to open. The purchase answer enters
 * through bought, which opens the popup or the card panel and then refills the cards. Init has to
 * succeed first, since ShowPanel and UpdateUi do nothing without rootNode.
 */
#include "Classes/Pet/MyPetShopPanel.h"

#include <functional>
#include <type_traits>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Pet/PetManager.h"
#include "Classes/Pet/PetModel.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Pet/PetPrice.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/ShopTables.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ListView.h"
#include "platform/engine/SpriteFrame.h"

namespace pet_shop {

constexpr int8_t kQuotaSubType = 3;
constexpr int16_t kAcquiredRow = 5;  // the row whose answer lists its rewards whatever it costs
const eng::Color4B kTitleOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

// Null when the player has no quota manager or the manager holds no matching record. Gold prices
// depend on it, so callers test for null before they accept a gold row or open its confirmation.
const ContentQuota* shopQuota() {
    const ContentQuotaManager* q = PlayerQuotas();
    return q ? q->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, kQuotaSubType) : nullptr;
}

// The row's price less the premium pet-store benefit of the player's level.
int64_t discounted(const CommonData& t, const ShopData& row) {
    const int level = PlayerPremiumLevel();
    // Levels below 1 pay the full price without a table lookup, and so does a level with no
    // discount record.
    if (level < 1) return row.price;
    const PremiumBenefitsData* b = GetPremiumBenefitsData(t, PREMIUM_BENEFITS_PET_STORE_DISCOUNT, PremiumLevel(level));
    return b ? DiscountedPrice(row.price, double(b->value)) : row.price;
}

template <class T>
T* part(const eng::Node* card, const char* name) {
    // Null when the card has no such child of type T, so the fill tests the result before it uses
    // it.
    return FindNamed<T>(card, name);
}

// A frame on a sprite; a name no sheet has keeps the sprite's picture, logged.
bool setPicture(eng::Sprite* sprite, const std::string& frame) {
    if (!sprite) return false;
    // The order matters: an empty name is turned away before the cache is asked, and the sprite is
    // touched only once the frame is known to exist. A false result leaves the caller with the
    // picture that was there before.
    if (frame.empty() || !eng::SpriteFrameCache::get().findFrame(frame) || !sprite->setFrame(frame)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet shop picture missing, name:%s", LOG_SRC, frame.c_str());
        return false;
    }
    return true;
}

// Reads back the card index that UpdateUi stored as the button's tag. A null sender or a negative
// tag gives 0, because a negative value cast to size_t would become a huge index; -1 therefore
// means card 0.
size_t cardOf(const eng::ui::Button* sender) { return sender ? size_t(std::max(sender->tag(), 0)) : 0; }

using CardText = std::function<std::string(size_t)>;

// A card's rows, each filled from its card's state.
template <class Cards>
std::vector<NodeRow> cardRows(NodeRow::Act buy, NodeRow::Act info, const Cards& cards) {
    using Card = typename Cards::value_type;
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    std::vector<NodeRow> rows;
    // AddRow returns the new row's index, and Under takes such an index as the parent. A parent
    // therefore has to be added before its children, and the names given here are what UpdateUi
    // searches for later.
    const int root = AddRow(rows, LayoutRow("", Points(330, 465), {0, 0}, 0).Anchor(0.5f, 0.5f));
    const int box = AddRow(rows, NineSliceRow("packagestore_goosbox.png", Points(330, 465), {0.5f, 0.5f}, 0)
                                     .Under(root).Anchor(0.5f, 0.5f).Name("box"));
    const int banner = AddRow(rows, NineSliceRow("packagestore_sale.png", Points(330, 52), {0.5f, 1.0f}, 100)
                                        .Under(box).Anchor(0.5f, 1));
    // The title is set in 27 points, with 23 for Chinese and Japanese; Japanese also sits slightly
    // higher, at 0.51 instead of 0.5.
    rows.push_back(LabelRow("", 27, {0.5f, 0.5f}, 100).Under(banner).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                       .Outline(kTitleOutline, 1).Lang(ChineseLanguages(), Look().FontSize(23))
                       .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(23).At(0.5f, 0.51f)).Name("title")
                       .Text(OfRow(cards, &Card::title)));
    const int frame = AddRow(rows, NineSliceRow("shop_skin.png", Points(205, 205), {0.5f, 0.61f}, 100)
                                       .Under(box).Anchor(0.5f, 0.5f).Name("frame"));
    rows.push_back(SpriteRow("packagestore_goodsbox.png", {0.5f, 0.5f}, 100).Under(frame).Scale(1.168f));
    rows.push_back(NineSliceRow("window_edge.png", Points(209, 209), {0.5f, 0.5f}, 100).Under(frame)
                       .Anchor(0.5f, 0.5f));
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon"));
    rows.push_back(SpriteRow("event_icon.png", {0, 1}, 100).Under(frame).Anchor(0, 1).Hidden().Name("mark")
                       .Shown(OfRow(cards, &Card::mark)));
    rows.push_back(ButtonRow("icon_information2.png", {1, 1}, 110, std::move(info)).Under(frame).Anchor(1, 1)
                       .Scale(0.7f).Name("info").Shown(OfRow(cards, &Card::info)));
    NodeRow desc = LabelRow("", 20, {0.5f, 0.27f}, 100).Under(box).Anchor(0.5f, 1)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc")
                       .Text(OfRow(cards, &Card::desc));
    // Japanese descriptions are plain black, while the other languages get white text with a black
    // outline.
    rows.push_back(language == TEXT_LANGUAGE_JAPANESE ? desc.Color(0, 0, 0)
                                                      : desc.Color(255, 255, 255).Outline(kBlack, 1));
    // The button has a transparent picture stretched to 250 by 150, so what the player sees of it
    // is its children: the currency sign and the price. It is enabled by buyOn, which a sold-out
    // gold row turns off.
    const int buyAt = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110, std::move(buy))
                                       .Under(box).Size(Points(250, 150)).Name("buy")
                                       .Enabled(OfRow(cards, &Card::buyOn)));
    rows.push_back(SpriteRow("ingame_ruby.png", {0.22f, 0.505f}, 100).Under(buyAt).Scale(0.8f).Name("currency")
                       .Shown(OfRow(cards, &Card::currency)));
    rows.push_back(LabelRow("", 32, {0.55f, 0.5f}, 100).Under(buyAt).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                       .Outline(kPriceOutline, 1).Name("price").Text(OfRow(cards, &Card::price)));
    return rows;
}

std::vector<NodeRow> entryRows(std::function<bool(size_t)> shown, CardText name, CardText count) {
    // Parents are given as positions in this list: the box is 0, the icon frame 1. Inserting or
    // moving a row means renumbering the Under calls. "Name" and "x 10" are placeholders until the
    // name and count getters supply text.
    return {
        LayoutRow("mailbox_box.png", Points(485, 105), {0, 0}, 0).Anchor(0.54f, 0.5f).SlicedBackground()
            .Shown(std::move(shown)),
        SpriteRow("public_equipbox1.png", {0.12f, 0.5f}, 100).Under(0).Name("iconFrame"),
        SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(1).Name("icon"),
        LabelRow("Name", 23, {0.25f, 0.67f}, 100).Under(0).Anchor(0, 0.5f).Color(255, 255, 255).Outline(kBlack, 1)
            .Name("name").Text(std::move(name)),
        LabelRow("x 10", 21, {0.25f, 0.32f}, 100).Under(0).Anchor(0, 0.5f).Color(240, 215, 183).Outline(kBlack, 1)
            .Name("count").Text(std::move(count)),
    };
}

// The name alias and icon of a reward slot; false for a type, sub-type or
// record the popup cannot show.
bool rewardLook(const CommonData* t, const ClientGamePacket::RewardAttachmentInfo& r, std::string& alias,
                std::string& icon, float& scale) {
    // Set first so that each path, failing ones included, leaves a defined scale; the pet case
    // alone changes it, to 0.7.
    scale = 1;
    const GameData* g = GameData::IfExists();
    // Copies the alias and icon of whichever record type the lookup returned. A null record gives
    // false and leaves both strings as they were, empty in the caller's case.
    auto take = [&](const auto* row) {
        if (!row) return false;
        // GroceryData keeps its name in titleAlias, the other records in nameAlias. The lambda is
        // generic, so if constexpr drops the branch that names a field the record type lacks; a
        // plain if would not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(*row)>, GroceryData>) alias = row->titleAlias;
        else alias = row->nameAlias;
        icon = row->iconImg;
        return true;
    };
    switch (r.type()) {
        case REWARD_ATTACHMENT_PET:
            scale = 0.7f;
            return take(t ? GetPetData(*t, r.dataId(), 1) : nullptr);
        case REWARD_ATTACHMENT_GROCERY: return take(g ? g->GetGroceryData(r.dataId()) : nullptr);
        case REWARD_ATTACHMENT_EQUIPMENT:
            if (!g) return false;
            // The sub-kind selects the table: 1 is a weapon, 2 to 4 armor, 5 to 8 an accessory.
            // Sub-kind 6 therefore reads the accessory table, while 0 or 9 ends in false.
            if (r.subKind() == 1) return take(g->GetWeaponData(r.dataId()));
            if (r.subKind() >= 2 && r.subKind() <= 4) return take(g->GetArmorData(r.dataId()));
            if (r.subKind() >= 5 && r.subKind() <= 8) return take(g->GetAccessoryData(r.dataId()));
            return false;
        default: return false;
    }
}

}  // namespace pet_shop

namespace pshop = pet_shop;

void MyPetShopPanel::Init(eng::Node* parent) {
    AttachAt(parent, 110);
    const eng::Size size = parent ? parent->contentSize() : eng::Size();
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // These values are the positions of the first four rows below and are used both as parents and
    // to pick nodes out of the build result. Reordering those rows without the enum would attach
    // children to the wrong node.
    enum { kRoot, kHelp, kBack, kPopup };
    std::vector<NodeRow> rows = {
        GroupRow(Points(size.width, size.height), {0, 0}, 110).Anchor(0.5f, 0.5f)
            .Offset(size.width / 2, size.height / 2).Cascade().Name("content"),
        ButtonRow("button_help.png", {0.95f, 0.95f}, 100, [language](eng::ui::Button*) {
            if (language == TEXT_LANGUAGE_KOREAN) ShowHelp("pet", 0.87f, 0, 0);
            else ShowHelp("pet", 1, 21, 18);
        }).Under(kRoot).Sound(Click::Popup).Name("help"),
        NineSliceRow("popup_window2.png", Points(860, 480), {0.6f, 0.43f}, 0).Under(kRoot).Anchor(0.5f, 0.5f)
            .Name("background"),
        NineSliceRow("public_window01.png", Points(521, 583), {0.5f, 0.5f}, 120).Under(kRoot).Anchor(0.5f, 0.5f)
            .Hidden().Name("acquired").Shown([this] { return acquiredShown_; }),
    };
    const int title = AddRow(rows, NineSliceRow("chat_windowtitle.png", Points(500, 65), {0.5f, 0.93f}, 100)
                                       .Under(kPopup).Anchor(0.5f, 0.5f));
    AddRow(rows, LabelRow("TEXT_ACQUIRE_RESULT", 35, {0.5f, 0.5f}, 100).Under(title).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 255, 255).Outline(pshop::kBlack, 1));
    const int list = AddRow(rows, ListRow(Points(485, 400), {0.5f, 0.5f}, 120).Under(kPopup).Anchor(0.5f, 0.5f)
                                      .Margin(5).Name("acquiredList"));
    const int check = AddRow(rows, ButtonRow("public_button6.png", {0.5f, 0.07f}, 110,
                                             [this](eng::ui::Button*) { checkTouched(); })
                                       .Under(kPopup).Size(Points(105, 53)).Name("check"));
    AddRow(rows, LabelRow("COMMON_CHECK", 20, {0.5f, 0.5f}, 100).Under(check).Alias().Anchor(0.5f, 0.5f)
                     .Color(255, 255, 255).Outline(pshop::kBlack, 1));
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kRoot];
    // Without a root node the pool and the strip stay unbuilt, and rootNode is what the later
    // calls test.
    if (!rootNode) return;
    acquired_ = n[kPopup];
    // If the list node is not a ListView the popup has no entries. The pointers in entries_ then
    // stay null, which updateAcquiredList allows for.
    if (auto* view = dynamic_cast<eng::ui::ListView*>(n[size_t(list)])) {
        pool_.Build(kAcquiredSlots, pshop::entryRows(OfRow(rewards_, &Reward::shown), OfRow(rewards_, &Reward::name),
                                                     OfRow(rewards_, &Reward::count)));
        pool_.Into(view);
        // The four entry widgets are looked up once here, so entries_[i] goes with rewards_[i] for
        // as long as the pool keeps its widgets.
        for (int i = 0; i < kAcquiredSlots; ++i) entries_[i] = pool_.At(size_t(i));
        // The pool starts with no entry filled; updateAcquiredList fills all four when a result
        // arrives.
        pool_.Refill(0, {});
    }

    const CommonData* t = CurrentTables();
    // Missing tables give no cards. The clamp to 0 matters because the count is cast to size_t for
    // the strip, where a negative number would turn into an enormous one.
    const int count = t ? std::max(GetShopTypeCount(*t, SHOP_PET), 0) : 0;
    const float w = GoodsBoxWidth();
    CardStripLook look{330, 0.7f * w, 1.5f * w};
    look.at = eng::Vec2(0.6f, 0.43f);
    look.soldOutNote = false;
    strip_.Build(rootNode, size_t(count), look,
                 pshop::cardRows([this](eng::ui::Button* b) { buyTouched(pshop::cardOf(b)); },
                              [this](eng::ui::Button* b) { infoTouched(pshop::cardOf(b)); }, goods_));
    // goods_ is still empty when the card rows are given it above. It gets one element per built
    // card here, before any fill, and UpdateUi relies on that when it writes goods_[p].
    goods_.resize(strip_.Size());
    HidePanel(false);
}

void MyPetShopPanel::ShowPanel() {
    if (!rootNode) return;
    // The cards are refilled before the panel turns visible, so a reopened tab starts with current
    // prices and quota.
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void MyPetShopPanel::UpdateUi(float) {
    const CommonData* t = CurrentTables();
    if (!t || !rootNode) return;
    const int count = GetShopTypeCount(*t, SHOP_PET);
    // The rows as shown: a fill ends at the first row it cannot price, and
    // only the cards built at Init take rows.
    std::vector<const ShopData*> rows;
    // Stops at the number of built cards, even if the table has gained rows since Init. With 6
    // cards and 8 rows, the last two rows are left out.
    for (int idx = 0; idx < count && rows.size() < strip_.Size(); ++idx) {
        const ShopData* row = GetShopDataByTypeIndex(*t, SHOP_PET, idx);
        // A missing row abandons the whole refill and leaves the strip as it was. The price checks
        // below break instead, which still shows the rows collected so far.
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, shop type: %d, idx: %d", LOG_SRC, int(SHOP_PET),
                       idx);
            return;
        }
        if (row->priceType == PRICE_GOLD) {
            // The fill below reads the quota of a gold row without testing it, so a gold row is
            // accepted only while the quota exists. If the first row costs diamonds and the second
            // costs gold with no quota, the strip shows one card.
            if (!pshop::shopQuota()) break;
        } else if (row->priceType == PRICE_GROCERY) {
            if (!GameData::GetInstance()->GetGroceryData(row->priceDataId)) break;
        } else if (row->priceType != PRICE_DIAMOND) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid price type, priceType:%d", LOG_SRC, int(row->priceType));
            break;
        }
        rows.push_back(row);
    }
    // Card p shows rows[p] and keeps its state in goods_[p]; the three share one index, which is
    // also the tag given to the buttons at the end.
    strip_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t p) {
        const ShopData& row = *rows[p];
        Goods& g = goods_[p];
        auto* icon = pshop::part<eng::Sprite>(card, "icon");
        pshop::setPicture(icon, row.iconImg);
        if (icon) icon->setScale(1.3f);
        g.mark = row.eventEnable;
        const int64_t price = pshop::discounted(*t, row);
        auto* currency = pshop::part<eng::Sprite>(card, "currency");
        auto* label = pshop::part<eng::Label>(card, "price");
        if (row.priceType == PRICE_DIAMOND) {
            pshop::setPicture(currency, "ingame_ruby.png");
            g.price = Util::numberToCurrency(price);
        } else if (row.priceType == PRICE_GOLD) {
            pshop::setPicture(currency, "ingame_gold.png");
            const ContentQuota* quota = pshop::shopQuota();
            const int32_t used = quota->GetConsumedQuotaCount();
            // A quota without its table record counts as a limit of 0.
            const int32_t most = quota->GetData() ? quota->GetData()->quota : 0;
            const QuotaPrice q = QuotaPriceText(price, used, most);
            // Only a gold price switches the button and the sign.
            g.buyOn = g.currency = !q.soldOut;
            if (currency) PlaceInParent(currency, 0.2f, 0.505f);
            g.price = q.text;
            if (label) {
                // A sold-out row hides its currency sign, so its text is centred at 0.5 in 25
                // points. Otherwise the price is set in 27 points at 0.56, to the right of the
                // sign at 0.2.
                label->setFontSize(q.soldOut ? 25 : 27);
                PlaceInParent(label, q.soldOut ? 0.5f : 0.56f, 0.5f);
            }
        } else {
            const GroceryData* item = GameData::GetInstance()->GetGroceryData(row.priceDataId);
            // An empty name makes setPicture log the miss and keep the sprite's present picture.
            pshop::setPicture(currency, item ? item->iconImg : "");
            g.price = Util::numberToCurrency(price);
        }
        // The type and id are kept rather than the row pointer, so a touch looks the row up again
        // in the tables current at that moment.
        g.shopType = row.shopType;
        g.dataId = row.dataId;
        g.title = TextFor(row.nameAlias);
        g.desc = TextFor(row.descAlias);
        // The info button appears only for rows that have a probability record under "pet" and
        // their data id.
        g.info = GetRandomProbInfoData(*t, "pet", row.dataId) != nullptr;
        // Both buttons carry the card index as their tag, which cardOf turns back into the
        // argument of buyTouched and infoTouched.
        for (const char* name : {"buy", "info"})
            if (eng::Node* b = FindNamed(card, name)) b->setTag(int(p));
    });
}

void MyPetShopPanel::buyTouched(size_t card) {
    // goods_ has an entry for every built card, including those the last fill did not use, so the
    // index is checked against the filled count as well.
    if (card >= goods_.size() || card >= strip_.Filled()) return;
    const Goods g = goods_[card];
    const CommonData* t = CurrentTables();
    const ShopData* row = t ? GetShopData(*t, ShopType(g.shopType), g.dataId) : nullptr;
    if (!row) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(g.shopType),
                   int(g.dataId));
        return;
    }
    // The price is worked out anew from the row and the player's present level, not read back from
    // the text on the card.
    const int64_t price = pshop::discounted(*t, *row);
    const std::string name = TextFor(row->nameAlias);
    switch (row->priceType) {
        case PRICE_DIAMOND: ShowConfirmAction(13, price, row->shopType, row->dataId, name); return;
        case PRICE_GROCERY: ShowConfirmAction(15, price, row->shopType, row->dataId, name); return;
        case PRICE_GOLD: {
            const ContentQuota* quota = pshop::shopQuota();
            if (!quota) {
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quota data is null, subtype:%d", LOG_SRC, int(pshop::kQuotaSubType));
                return;
            }
            // The gold price depends on how much of the quota is used, so the consumed count is
            // read at the touch.
            ShowConfirmAction(14, DoubledPrice(price, quota->GetConsumedQuotaCount()), row->shopType, row->dataId,
                              name);
            return;
        }
        default: return;
    }
}

void MyPetShopPanel::infoTouched(size_t card) {
    if (card < goods_.size() && card < strip_.Filled()) ShowRandomProbInfoPanel("pet", goods_[card].dataId);
}

// Handed on by the tab menu.
const PanelHear<MyPetShopPanel> MyPetShopPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::BuyShopItemRes), &MyPetShopPanel::bought},
};

PanelHearsSpan MyPetShopPanel::Hearing() { return PanelHearsOf(kHears); }

void MyPetShopPanel::bought(const PacketBase& packet) {
    // 139: int8 shop type, int16 data id, then the rest of the answer.
    if (!packet.has(0, 1) || packet.i8(0) != SHOP_PET) return;
    // The data id fills bytes 1 and 2, so the body needs at least three bytes. A shorter one that
    // does name the pet shop is logged, and nothing is opened or refilled.
    if (!packet.has(1, 2)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short purchase answer, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    const int16_t dataId = packet.i16(1);
    const CommonData* t = CurrentTables();
    if (const ShopData* row = t ? GetShopData(*t, SHOP_PET, dataId) : nullptr) {
        // Gold rows and row 5 list their rewards in the popup; other rows open the card panel. Row
        // 5 priced in diamonds still gets the popup, while row 4 at the same kind of price gets
        // the card panel.
        if (row->priceType == PRICE_GOLD || row->dataId == pshop::kAcquiredRow) updateAcquiredList();
        else ShowMyPetShopCardPanel(row->dataId);
    }
    // Refilled even when the row was not found, because a purchase can change the used quota and
    // with it a gold card's price, sign and button.
    UpdateUi(0);
}

void MyPetShopPanel::updateAcquiredList() {
    if (!acquired_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,acquire list frame is null", LOG_SRC);
        return;
    }
    // The popup's visibility is read from this flag, so it has to be set before Refresh.
    acquiredShown_ = true;
    Refresh();
    const PetManager* pets = pet_model::Pets();
    if (!pets) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,pet mgr is null", LOG_SRC);
        return;
    }
    // Every entry goes first, so a slot the popup cannot show never leaves the
    // last draw's rewards standing after it. Entry i shows slot i: an empty
    // slot keeps its place, hidden.
    pool_.Refill(kAcquiredSlots, [this](eng::ui::Widget*, size_t i) { rewards_[i].shown = false; });
    const CommonData* t = CurrentTables();
    for (int i = 0; i < PetManager::kRewardSlots && i < kAcquiredSlots; ++i) {
        const ClientGamePacket::RewardAttachmentInfo r = pets->GetRewardInfo(i);
        // Type 0 marks an empty slot. It is skipped rather than closed up, so rewards in slots 0
        // and 2 appear as entries 0 and 2 with entry 1 hidden.
        if (r.type() == 0) continue;
        std::string alias, icon;
        float scale = 1;
        if (!pshop::rewardLook(t, r, alias, icon, scale) || icon.empty() ||
            !eng::SpriteFrameCache::get().findFrame(icon)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,icon img is null, attach type: %d, data id: %d", LOG_SRC,
                       int(r.type()), int(r.dataId()));
            // One reward that cannot be shown ends the list, and the entries before it still have
            // to be brought up to date. If slot 1 fails, entry 0 is shown and entries 1 to 3 stay
            // hidden.
            pool_.Reapply();
            return;
        }
        eng::ui::Widget* entry = entries_[i];
        if (!entry) continue;
        if (auto* sprite = pshop::part<eng::Sprite>(entry, "icon")) {
            // The frame was found in the cache just above, so it is set directly, without
            // setPicture's lookup and log.
            sprite->setFrame(icon);
            sprite->setScale(scale);
        }
        // The amount is cast to match %lld, so 3 is shown as "x3". Setting shown to true is what
        // brings the entry back after the reset above.
        rewards_[i] = Reward{TextFor(alias), TextFormat::Format("x%lld", static_cast<long long>(r.amount())), true};
    }
    // rewards_ was changed after the Refill, so the entries have to read their texts and
    // visibility again.
    pool_.Reapply();
}

void MyPetShopPanel::checkTouched() {
    // MyPetTabMenuPanel hears this event and reads its coin and event item counts again, so the
    // boxes catch up with the purchase when the popup is closed.
    PostClientEvent(ClientEvent::PetShopEvent);
    acquiredShown_ = false;
    Refresh();
}
