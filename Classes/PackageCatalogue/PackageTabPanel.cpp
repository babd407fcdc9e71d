/*
 * Shared half of the shop's package tabs: buildRoot hangs the tab under its parent once, and from
 * then on a show, a purchase answer or an item list can lead to the derived tab's updateList. That
 * refill can call fillRows, which writes the products on sale into rows built beforehand.
 * ShowPanel does nothing until the root node exists.
 */
#include "Classes/PackageCatalogue/PackageTabPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ShopTables.h"

PackageTabPanel::~PackageTabPanel() = default;

bool PackageTabPanel::buildRoot(eng::Node* parent) {
    if (!parent || rootNode) return false;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // Centred on the window it is given, not on the tab's screen-sized layer.
    BuiltNodes root = BuildNodes(this, {ContentRow(parent, 110).Name("root")}, this);
    rootNode = root[0];
    return rootNode != nullptr;
}

void PackageTabPanel::ShowPanel() {
    if (!rootNode) return;
    // Refilled before the tab shows, so it does not open on the counts of the last visit.
    updateList();
    ShowEmbedded();
}

const PanelHear<PackageTabPanel> PackageTabPanel::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &PackageTabPanel::onBought},
    {Asked(GameMessage::ItemListNotify), &PackageTabPanel::onItemList},
};

PanelHearsSpan PackageTabPanel::Hearing() { return PanelHearsOf(kHears); }

void PackageTabPanel::onBought(const PacketBase&) { updateList(); }

void PackageTabPanel::onItemList(const PacketBase& packet) {
    for (int i = PackageRecordsChanged(packet); i > 0; --i) updateList();  // one refill per changed package
}

bool PackageTabPanel::fillRows(const PackageRowLayout& layout, int32_t displayType) {
    const CommonData* t = CurrentTables();
    if (!t) return false;
    const int32_t market = CurrentMarketType();
    // Passing rows.size() caps the result, which keeps rows[i] below in range: with 4 rows, at
    // most 4 products are filled.
    const PackagesOnSale onSale = FindPackagesOnSale(*t, displayType, market, rows.size(), layout.rewards > 0);
    const PackageBoughtCounts bought;
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    for (size_t i = 0; i < onSale.shown.size(); ++i) {
        const PackageOnSale& s = onSale.shown[i];
        FillPackageRow(*rows[i], layout, *s.product, *s.package, bought.Of(s.product->dataId), language, market);
    }
    return !onSale.ended;
}
