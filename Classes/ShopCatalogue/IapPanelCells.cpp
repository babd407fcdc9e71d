/*
 * Builds and fills the strip of goods cells that shop tabs work with. Build lays out one pattern
 * of rows for all cells; their labels and visibility read a shared list of texts and flags by cell
 * index, so a tab changes that list and then refreshes the cell. Hold is the last step of filling:
 * it records the goods, refreshes the cell and then shows it. The helpers at the end find the rows
 * on sale, the player and the quotas, and cope with a missing world, player or quota.
 */
#include "Classes/ShopCatalogue/IapPanelCells.h"

#include <algorithm>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelTexts.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

namespace iap_panel_cells {

const eng::Color4B kNameOutline(165, 77, 41, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);
const eng::Color4B kBlack(0, 0, 0, 255);

bool chinese(int32_t language) {
    return language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

// The money sign of the free-goods cells, by language and store.
std::string moneySign(int32_t language, int32_t market) {
    // Japanese gets the yen sign on the Android store alone; on another store it falls through to
    // the dollar, as the remaining languages do.
    if (language == TEXT_LANGUAGE_KOREAN) return "packagestore_sign.png";
    if (language == TEXT_LANGUAGE_JAPANESE && market == MARKET_ANDROID) return "packagestore_sign_yen.png";
    return "packagestore_sign_dollar.png";
}

using Texts = std::shared_ptr<std::vector<IapCellShown>>;

// The text of a cell's label from the cells' texts.
template <std::string IapCellShown::*field>
std::function<std::string(size_t)> textOf(const Texts& texts) {
    // The pointer is captured by value, so the texts live as long as the callbacks that read them.
    // Build makes the strip before it sizes the list, so a read at that time is past the end and
    // gives an empty text.
    return [texts](size_t i) { return i < texts->size() ? (*texts)[i].*field : std::string(); };
}

// Whether a cell's part shows, from the cells' texts.
template <bool IapCellShown::*field>
std::function<bool(size_t)> shownOf(const Texts& texts) {
    // Past the end a part counts as hidden, and the buy button, which uses this too, as off.
    return [texts](size_t i) { return i < texts->size() && (*texts)[i].*field; };
}

// Japanese and Thai leave early with black text and no outline; the rest get white with a black
// outline. Chinese moves the text up to 0.33 for both kinds of cell, but takes size 19 only on a
// product cell, as English does. A free cell in Chinese or English keeps 20.
NodeRow description(IapCellKind kind, int32_t language, int box) {
    const bool product = kind == IapCellKind::Product;
    NodeRow desc = LabelRow("", 20, {0.5f, product ? 0.32f : 0.315f}, 100).Under(box).Anchor(0.5f, 0.5f)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Box(Points(260, 150))
                       .Name("desc");
    if (language == TEXT_LANGUAGE_JAPANESE) {
        desc.fontSize = product ? 22 : 21;
        return desc.Color(0, 0, 0);
    }
    if (language == TEXT_LANGUAGE_THAI) {
        desc.fontSize = 19;
        return desc.Color(0, 0, 0);
    }
    desc.Color(255, 255, 255).Outline(kBlack, 1);
    if (chinese(language)) {
        desc.at = eng::Vec2(0.5f, 0.33f);
        if (product) desc.fontSize = 19;
    } else if (product && language == TEXT_LANGUAGE_ENGLISH) {
        desc.fontSize = 19;
    }
    return desc;
}

// Rows name their parent by the index AddRow returned, so a parent has to be added before its
// children. Both kinds use the same names for the parts they share, so "price" or "currency" is
// found without knowing the kind.
std::vector<NodeRow> cellRows(IapCellKind kind, const IapPanelCells::Buy& buy, const Texts& shown) {
    TextManager* texts = TextManager::GetInstance();
    const int32_t language = texts->GetLanguageType();
    const bool product = kind == IapCellKind::Product;
    std::vector<NodeRow> rows;
    const int root = AddRow(rows, LayoutRow("", Points(305, 465), {0, 0}, 0).Anchor(0.5f, 0.5f));
    const int box = AddRow(rows, NineSliceRow("packagestore_goosbox.png", Points(305, 465), {0.5f, 0.5f}, 0)
                                     .Under(root).Anchor(0.5f, 0.5f).Name("box"));
    const int header = AddRow(rows, NineSliceRow("packagestore_sale.png", Points(305, 52), {0.5f, 1}, 0)
                                        .Under(box).Anchor(0.5f, 1).Name("header"));
    rows.push_back(LabelRow("", product ? 26 : 28, {0.5f, 0.5f}, 100).Under(header).Anchor(0.5f, 0.5f)
                       .Font(texts->GetNameFont()).Color(255, 255, 255).Outline(kNameOutline, 1)
                       .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(22)).Name("name")
                       .Text(textOf<&IapCellShown::name>(shown)));
    const int goods = AddRow(rows, SpriteRow("packagestore_goodsbox.png", {0.5f, 0.65f}, 100).Under(box)
                                       .Anchor(0.5f, 0.5f).Name("goodsBox"));
    rows.push_back(SpriteRow("ingame_gold.png", {0.5f, 0.5f}, 100).Under(goods).Anchor(0.5f, 0.5f).Name("icon"));
    if (product)
        rows.push_back(SpriteRow("event_icon.png", {0.125f, 0.93f}, 100).Under(goods).Anchor(0.5f, 0.5f).Hidden()
                           .Name("eventMark").Shown(shownOf<&IapCellShown::eventMark>(shown)));
    // Stands at the same spot as a product cell's event mark, so the two overlap when both flags
    // are on.
    rows.push_back(SpriteRow("1plus1_icon.png", {0.125f, 0.93f}, 100).Under(goods).Anchor(0.5f, 0.5f).Hidden()
                       .Name("onePlus").Shown(shownOf<&IapCellShown::onePlus>(shown)));
    rows.push_back(description(kind, language, box).Text(textOf<&IapCellShown::desc>(shown)));
    if (product)
        rows.push_back(LabelRow("TEXT_EVENT_PERIOD_LIMITED_OFFER", 21, {0.5f, 0.4f}, 100).Under(box).Alias()
                           .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Color(255, 187, 0)
                           .Outline(kBlack, 1).Hidden().Name("eventLabel")
                           .Shown(shownOf<&IapCellShown::eventLabel>(shown)));
    else
        rows.push_back(LabelRow("", 22, {0.5f, 0.19f}, 100).Under(box).Anchor(0.5f, 0.5f).Color(165, 42, 42)
                           .Hidden().Name("grade").Text(textOf<&IapCellShown::grade>(shown))
                           .Shown(shownOf<&IapCellShown::gradeShown>(shown)));
    const int button = AddRow(rows, ButtonRow("transparent_10x10.png", {0.5f, 0.085f}, 110,
                                              [buy](eng::ui::Button* b) {
                                                  // The tag is the cell's index, set in Build. A
                                                  // negative one would turn into a huge size_t, so it
                                                  // is raised to 0.
                                                  if (buy && b) buy(size_t(std::max(b->tag(), 0)));
                                              })
                                        .Under(box).Size(Points(250, 150)).Name("buy")
                                        .Enabled(shownOf<&IapCellShown::buyOn>(shown)));
    // A product's sign hangs under the button, a free cell's under the box, so their places are
    // fractions of different nodes.
    if (product)
        rows.push_back(SpriteRow("ingame_ruby.png", {0.2f, 0.5f}, 100).Under(button).Anchor(0.5f, 0.5f).Scale(0.7f)
                           .Name("currency").Shown(shownOf<&IapCellShown::currency>(shown)));
    else
        rows.push_back(SpriteRow(moneySign(language, CurrentMarketType()), {0.25f, 0.09f}, 100).Under(box)
                           .Anchor(0.5f, 0.5f).Name("currency").Shown(shownOf<&IapCellShown::currency>(shown)));
    NodeRow price = LabelRow("", product ? 34 : 32, {product ? 0.56f : 0.58f, product ? 0.51f : 0.5f}, 100)
                        .Under(button).Anchor(0.5f, 0.5f).Color(255, 255, 255).Outline(kPriceOutline, 1)
                        .Name("price").Text(textOf<&IapCellShown::price>(shown));
    // Chinese takes 0.58, 0.52 on both kinds of cell, and Japanese does so on free cells only; a
    // Japanese product cell takes 0.56, 0.5. Other languages keep the place given above.
    if (chinese(language) || (!product && language == TEXT_LANGUAGE_JAPANESE)) price.at = eng::Vec2(0.58f, 0.52f);
    else if (language == TEXT_LANGUAGE_JAPANESE) price.at = eng::Vec2(0.56f, 0.5f);
    rows.push_back(std::move(price));
    return rows;
}

}  // namespace iap_panel_cells

namespace ipc = iap_panel_cells;

void IapPanelCells::Build(eng::Node* root, size_t n, IapCellKind kind, Buy buy) {
    // The strip is built once: a later call, even with another count or handler, changes nothing.
    if (!root || strip_.View()) return;
    // Without the picture every cell would stand at the strip's left edge and
    // the strip could not scroll: the cell's own width stands in for it.
    constexpr float kCellWidth = 305;
    const float w = GoodsBoxWidth() > 0 ? GoodsBoxWidth() : kCellWidth;
    strip_.Build(root, n, CardStripLook{kCellWidth, 0.65f * w, 1.5f * w}, ipc::cellRows(kind, buy, texts_));
    // The tabs have no sold-out note: a cell that holds nothing never shows.
    if (eng::Label* note = strip_.SoldOut()) note->setVisible(false);
    // Both lists are sized by the strip and not by n, so an index valid for a cell is valid in
    // them too.
    goods_.assign(strip_.Size(), IapCellGoods{});
    texts_->assign(strip_.Size(), IapCellShown{});
    // All cells share one button handler, which knows its cell only by this tag.
    for (size_t i = 0; i < strip_.Size(); ++i)
        if (eng::Node* b = Part(i, "buy")) b->setTag(int(i));
    // Every cell is built alike: the first one keeps the look to go back to.
    for (const char* name : {"desc", "currency", "price"}) {
        // Read before a tab has moved or resized anything. The font size of 0 kept for a part that
        // is no label is not used, as Restore sets sizes on labels only.
        const eng::Node* n = Part(0, name);
        if (!n) continue;
        const auto* l = dynamic_cast<const eng::Label*>(n);
        built_.push_back(Built{name, n->position(), n->anchorPoint(), n->scaleX(), l ? l->fontSize() : 0});
    }
}

// Puts back place, anchor, scale and font size, but not text or visibility. Only the parts
// recorded in Build can be restored; another name changes nothing.
void IapPanelCells::Restore(size_t i, const char* name) const {
    eng::Node* n = Part(i, name);
    if (!n) return;
    for (const Built& b : built_) {
        if (b.name != name) continue;
        n->setPosition(b.at);
        n->setAnchorPoint(b.anchor);
        n->setScale(b.scale);
        if (auto* l = dynamic_cast<eng::Label*>(n)) l->setFontSize(b.fontSize);
        return;
    }
}

bool IapPanelCells::SetPicture(size_t i, const char* name, const std::string& frame) const {
    auto* sprite = Part<eng::Sprite>(i, name);
    if (!sprite) return false;
    // Tested in this order so that an empty or unknown name never reaches setFrame; the sprite
    // then keeps the picture it had.
    if (frame.empty() || !eng::SpriteFrameCache::get().findFrame(frame) || !sprite->setFrame(frame)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,paid shop picture missing, name:%s", LOG_SRC, frame.c_str());
        return false;
    }
    return true;
}

// A missing picture does not hold the name back. The name only goes into the shared list, so it
// shows at the next Refresh, which Hold brings.
void IapPanelCells::FillHead(size_t i, const std::string& icon, const std::string& nameAlias) const {
    SetPicture(i, "icon", icon);
    if (i < texts_->size()) (*texts_)[i].name = TextFor(nameAlias);
}

void IapPanelCells::Hold(size_t i, const IapCellGoods& goods) {
    if (i >= goods_.size()) return;
    goods_[i] = goods;
    // Refreshed before it is made visible, so the cell does not appear with the texts of what it
    // held before.
    Refresh(i);
    if (eng::ui::Widget* cell = Cell(i)) cell->setVisible(true);
}

namespace iap_cells {

std::vector<const ShopData*> ShopRowsOnSale(const CommonData& data, ShopType type, ShopType other) {
    std::vector<const ShopData*> rows;
    // The table is walked by index until a null row marks its end, and the rows keep the table's
    // order.
    for (int i = 0;; ++i) {
        const ShopData* row = GetShopDataByIndex(data, i);
        if (!row) break;
        // An other of 0 means no second type; without that test, rows of type 0 would be taken as
        // well.
        if (row->onOffSetting && (row->shopType == type || (other != 0 && row->shopType == other)))
            rows.push_back(row);
    }
    return rows;
}

User* Player() {
    World* w = World::IfExists();
    return w ? w->GetUser() : nullptr;
}

// Null when the world, the user, the quota manager or the entry is missing, so callers need only
// one check.
const ContentQuota* Quota(ContentQuotaType type, int8_t subType) {
    const User* u = Player();
    const ContentQuotaManager* q = u ? u->GetContentQuotaManager() : nullptr;
    return q ? q->FindContentQuota(type, subType) : nullptr;
}

// Without a quota both numbers are 0. A caller that must tell a missing quota from a used-up one
// has to test the pointer itself.
int32_t QuotaLeft(const ContentQuota* q) { return q ? q->GetRemaining() : 0; }
int32_t QuotaMost(const ContentQuota* q) { return q && q->GetData() ? q->GetData()->quota : 0; }

// A head of "Free" with 2 of 5 uses left gives "Free (2/5)"; without a quota it ends in "(0/0)".
std::string QuotaText(const std::string& head, const ContentQuota* q) {
    return TextFormat::Format("%s (%d/%d)", head, QuotaLeft(q), QuotaMost(q));
}

void Toast(const std::string& text) { ShowToast(text, 0, 0.85f); }

// For a tab that runs out of cells while filling: it logs this and stops, and the rows left over
// are not shown.
void LogMoreRowsThanCells(const char* what) {
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,more %s rows than cells", LOG_SRC, what);
}

}  // namespace iap_cells
