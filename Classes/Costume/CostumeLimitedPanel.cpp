/*
 * Fills a strip of sale cards with the paid costumes and costume sets that are on sale in the
 * current market and not yet owned by the player. Init sizes the strip and makes one figure per
 * card; UpdateUi then rebuilds the whole list from the tables and the player's state. Costume and
 * item packets only trigger that rebuild, so card i and figure i must keep matching.
 */
#include "Classes/Costume/CostumeLimitedPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Battle/UiCreature.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ShopTables.h"

namespace costume_limited_tab {

constexpr int32_t kItemTypePaidProduct = 2;

bool paidCostumeKind(const IAPData& p) {
    return p.onOffSetting && (p.inappType == IAP_COSTUME || p.inappType == IAP_COSTUME_SET) &&
           p.market == CurrentMarketType();
}

}  // namespace costume_limited_tab

using namespace costume_cards;
using namespace costume_limited_tab;

// Defined here, where UiCreature is a complete type, because the header only forward-declares it
// and unique_ptr needs the full type to delete a figure.
CostumeLimitedPanel::~CostumeLimitedPanel() = default;

void CostumeLimitedPanel::Init(eng::Node* parent) {
    eng::Node* content = buildContent(parent);
    if (!content) return;
    const CommonData* t = ShopTables();
    const MarketType market = MarketType(CurrentMarketType());
    const int n = t ? GetIapTypeCount(*t, IAP_COSTUME, market) + GetIapTypeCount(*t, IAP_COSTUME_SET, market) : 0;
    SaleCard look{303, 28, false, "best_icon_purple.png", false, "packagestore_sign_dollar.png"};
    // A negative count turned into size_t would become a huge card number, hence the clamp to 0.
    buildStrip(content, size_t(std::max(n, 0)), SaleStrip(303), SaleCardRows(look, cards_, {}));
    for (size_t i = 0; i < strip_.Size(); ++i) {
        auto figure = std::make_unique<UiCreature>();
        if (eng::Node* frame = FindNamed(strip_.Card(i), "frame")) {
            figure->Init(frame, FractionOf(frame, 0.5f, 0.1f), 0.65f, false, 100);
            figure->SetVisible(false);
        }
        // Pushed even when the card has no frame, so that figures_ keeps one entry per card and
        // Figure(i) belongs to card i.
        figures_.push_back(std::move(figure));
    }
    HidePanel(false);
}

void CostumeLimitedPanel::UpdateUi(float) {
    const CommonData* t = ShopTables();
    const User* u = Player();
    struct Product {
        const IAPData* product;
        const PackageData* package;
    };
    std::vector<Product> shown;
    for (int i = 0; t; ++i) {
        const IAPData* p = GetIAPDataByIndex(*t, i);
        if (!p) break;
        if (!paidCostumeKind(*p)) continue;
        const PackageData* pkg = GetPackageData(*t, p->dataId);
        if (!pkg) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(p->dataId));
            continue;
        }
        // The first reward slot holds the costume itself; owning it takes the product off the
        // list, for a set as well.
        if (Owned(pkg->rewards[0].dataId)) continue;
        shown.push_back({p, pkg});
    }
    const int32_t lang = Language();
    const int32_t market = CurrentMarketType();
    strip_.Refill(shown.size(), [&](eng::ui::Widget* node, size_t i) {
        const IAPData& p = *shown[i].product;
        const PackageData& pkg = *shown[i].package;
        const int16_t costume = pkg.rewards[0].dataId;
        const bool set = p.inappType == IAP_COSTUME_SET;
        CostumeCard& v = card(i);
        if (UiCreature* f = Figure(i); f && u) {
            // A single costume leaves all nine entries at 0, while a set puts the package's weapon
            // in entry 1 so that it is handed to the figure.
            int16_t worn[9] = {};
            if (set) worn[1] = pkg.weaponId;
            f->UpdateApperance(u->GetAppearance(), costume);
            f->UpdateEquipment(costume, 0, 0, worn, false, false);
            f->SetVisible(true);
            v.iconShown = false;
        }
        // Both colours are set each time because a card is reused: after a purchase, a card that
        // showed a yellow set title may show a single costume, which needs white again.
        if (auto* title = FindNamed<eng::Label>(node, "title"))
            title->setTextColor(set ? eng::Color4B(255, 255, 0, 255) : eng::Color4B(255, 255, 255, 255));
        v.mark = CardPicture(set ? "new_icon_ribbon.png" : "best_icon_purple.png", "best_icon_purple.png");
        v.title = AliasText(p.nameAlias);
        v.desc = AliasText(p.descAlias);
        const PaidPrice price = PaidProductPrice(p, lang, market);
        v.price = price.text;
        v.currency = CardPicture(price.sign, "packagestore_sign_dollar.png");
        if (eng::Node* sign = FindNamed(node, "currency")) sign->setScale(1);
        PlacePaidPriceLabel(FindNamed(node, "price"), lang);
    });
}

// Handed by the shop's frame while this tab shows.
const PanelHear<CostumeLimitedPanel> CostumeLimitedPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::CostumeListNotify), &CostumeLimitedPanel::onCostumes},
    {panel_steps::Asked(GameMessage::CostumeExtractionNotify), &CostumeLimitedPanel::onCostumes},
    {panel_steps::Asked(GameMessage::ItemListNotify), &CostumeLimitedPanel::onItemList},
};

PanelHearsSpan CostumeLimitedPanel::Hearing() { return PanelHearsOf(kHears); }

void CostumeLimitedPanel::onCostumes(const PacketBase&) { UpdateUi(0); }

// Only a list that brought a paid product changes what is on sale.
void CostumeLimitedPanel::onItemList(const PacketBase& packet) {
    const PacketList items = packet.list(0, 24);
    if (!items.valid()) return;
    // One paid entry is enough, so the loop stops at the first: types 1, 2, 2 cause one refresh,
    // types 1, 1 cause none.
    for (int i = 0; i < items.count(); ++i)
        if (items.entry(i).u8(9) == kItemTypePaidProduct) {
            UpdateUi(0);
            return;
        }
}
