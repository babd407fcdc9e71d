/*
 * Gives the goods tabs their common refill cycle. Showing the tab, a purchase answer and an item
 * list all end in updateList, which calls the subclass's refill and then has the times written.
 * Subclasses build the content node and strip_ first, because rowsOnSale takes its limit from the
 * strip's size. The free functions at the end are the card parts the tabs share.
 */
#include "Classes/ShopCatalogue/IapGoodsTab.h"

#include <algorithm>

#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ShopTables.h"

// May leave rootNode null, in which case ShowPanel does nothing; callers check the result before
// building on it.
eng::Node* IapGoodsTab::buildContent(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    rootNode = BuildNodes(this, {ContentRow(parent, 110)}, this)[0];
    return rootNode;
}

// Refills before becoming visible, so the cards do not appear with old contents.
void IapGoodsTab::ShowPanel() {
    if (!rootNode) return;
    updateList();
    setVisible(true);
    touchEnable(false);
}

// Handed by the paid shop while this tab shows.
const PanelHear<IapGoodsTab> IapGoodsTab::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &IapGoodsTab::onBought},
    {Asked(GameMessage::ItemListNotify), &IapGoodsTab::onItemList},
};

PanelHearsSpan IapGoodsTab::Hearing() { return PanelHearsOf(kHears); }

void IapGoodsTab::onBought(const PacketBase&) { updateList(); }

void IapGoodsTab::onItemList(const PacketBase& packet) {
    // One refill per changed entry, as many as the cards at most: past
    // them a refill adds nothing.
    const int entries = changedEntries(packet), most = std::max(int(strip_.Size()), 1);
    if (entries > most)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,item list of %d entries over %d cards", LOG_SRC, entries,
                   int(strip_.Size()));
    // Nine changed entries over four cards refill four times; no changed entry refills nothing,
    // and an empty strip still allows one.
    for (int i = 0; i < std::min(entries, most); ++i) updateList();
}

void IapGoodsTab::updateList() {
    ++refills_;
    refill();
    // Hidden after the refill, so that whatever the strip did with its sign during it does not
    // stay on screen.
    if (strip_.SoldOut()) strip_.SoldOut()->setVisible(false);
    UpdateUi(1.0f);
}

const ShopData* IapGoodsTab::pressedRow(int32_t shopType, int16_t dataId) {
    const CommonData* t = CurrentTables();
    const ShopData* row = t ? GetShopData(*t, ShopType(shopType), dataId) : nullptr;
    if (!row)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid shop data, shopTyp:%d, dataId:%d", LOG_SRC, int(shopType),
                   int(dataId));
    return row;
}

// Switched-off rows are skipped without using up a card; the walk ends at the first missing index
// or when the cards run out. Without tables or cards the result is empty. The pointers lead into
// the tables, so a card should keep the row's type and id instead.
std::vector<const ShopData*> IapGoodsTab::rowsOnSale(int32_t shopType) const {
    std::vector<const ShopData*> rows;
    const CommonData* t = CurrentTables();
    for (int i = 0; t && rows.size() < strip_.Size(); ++i) {
        const ShopData* row = GetShopDataByIndex(*t, i);
        if (!row) break;
        if (row->onOffSetting && row->shopType == shopType) rows.push_back(row);
    }
    return rows;
}

CardStripLook IapShopStripLook() {
    const float g = GoodsBoxWidth();
    return CardStripLook{305, 0.65f * g, 1.5f * g};
}

std::string IapShopText(const std::string& alias) { return TextFor(alias); }

void IapTagCard(const eng::Node* card, size_t index, std::initializer_list<const char*> buttons) {
    for (const char* name : buttons)
        if (eng::Node* b = FindNamed(card, name)) b->setTag(int(index));
}

// Index 0 is also the first card, so a handler still has to check it against the cards filled.
size_t IapCardOf(const eng::Node* sender) { return sender ? size_t(std::max(sender->tag(), 0)) : 0; }

NodeRow IapDescRow(const IapDescLook& look, int32_t language) {
    const eng::Color4B black(0, 0, 0, 255);
    NodeRow desc = LabelRow("", look.size, {0.5f, 0.32f}, 100)
                       .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::TOP).Name("desc");
    switch (language) {
        case TEXT_LANGUAGE_JAPANESE: desc.fontSize = look.japaneseSize; return desc.Color(0, 0, 0);
        case TEXT_LANGUAGE_THAI: desc.fontSize = 19; return desc.Color(0, 0, 0);
        case TEXT_LANGUAGE_CHINESE:
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL:
            desc.fontSize = look.chineseSize;
            desc.at = eng::Vec2(0.5f, look.chineseY);
            return desc.Color(255, 255, 255).Outline(black, 1);
        default: return desc.Color(255, 255, 255).Outline(black, 1);
    }
}
