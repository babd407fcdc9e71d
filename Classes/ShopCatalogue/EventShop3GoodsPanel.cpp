/*
 * Builds an event shop with three package cards, a title ribbon, a back button and an animated
 * figure. Init lays out the panel once and hands the card rows to the shared base, which keeps
 * title, price and sign; icon, amount and limit text live in goods_ here. On each refill the base
 * calls fillCard for a card and then reapplies its rows, which read both sources by card index.
 */
#include "Classes/ShopCatalogue/EventShop3GoodsPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"

namespace event_shop_3goods {

// Init loads these sheets and the back button passes the same two to closeShop, so a sheet added
// here must be added there too.
constexpr TextureSet kSheets[] = {2, 39};
constexpr int8_t kPackageCounterItem = 2;
constexpr int8_t kConsumableItem = 3;
constexpr int16_t kSkillPointGrocery = 75;
const eng::Color4B kBlack(0, 0, 0, 255);

// buildCards makes one card per place, while kCards sizes the card states, so both counts have to
// agree.
const std::vector<eng::Vec2> kCardAt = {{0.44f, 0.39f}, {0.66f, 0.39f}, {0.88f, 0.39f}};

// The first reward's amount: skill points for grocery 75 (200 a piece),
// else the count; a package without rewards shows x0.
std::string amountText(const PackageData& package) {
    const PackageRewardData& first = package.rewards[0];
    if (first.type == REWARD_ATTACHMENT_GROCERY && first.dataId == kSkillPointGrocery) {
        // A table amount past the range shows the largest, not a wrapped one.
        int64_t points = 0;
        // A value of 3 shows as "+600SP". On overflow the sign of the value decides which end of
        // the range is shown.
        if (__builtin_mul_overflow(first.value, int64_t(200), &points)) points = first.value < 0 ? INT64_MIN : INT64_MAX;
        return TextFormat::Format("+%lldSP", (long long)(points));
    }
    return TextFormat::Format("x%lld", (long long)(first.value));
}

}  // namespace event_shop_3goods

namespace e3 = event_shop_3goods;

// Only the first reward's amount shows: no reward row is looked up.
EventShop3GoodsPanel::EventShop3GoodsPanel()
    : EventPackageShop(kCards, {e3::kPackageCounterItem, e3::kConsumableItem}, 0) {}

std::vector<NodeRow> EventShop3GoodsPanel::cardRows() const {
    const std::string nameFont = TextManager::GetInstance()->GetNameFont();
    std::vector<NodeRow> r;
    const int root = AddRow(r, LayoutRow("", Points(266, 505), {0, 0}, 100).Anchor(0.5f, 0.5f));
    const int window = AddRow(r, NineSliceRow("ui_package_unique_full.png", Points(266, 505), {0.5f, 0.5f}, 0)
                                     .Under(root).Name("window"));
    const int base = AddRow(r, SpriteRow("transparent_10x10.png", {0.5f, 0.6f}, 100).Under(window).Name("iconBase"));
    AddRow(r, SpriteRow(Goods().icon, {0.5f, 0.5f}, 100).Under(base).Name("icon").Image(OfRow(goods_, &Goods::icon)));
    AddRow(r, LabelRow("INAPP_PACKAGE_14", 28, {0.5f, 0.835f}, 100).Under(window).Alias().Font(nameFont)
                  .Outline(e3::kBlack, 2).Box(Points(255, 81))
                  .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(22)).Lang(ChineseLanguages(), Look().FontSize(24))
                  .Name("title").Text(OfCard(&CardState::title)));
    AddRow(r, LabelRow("", 48, {0.5f, 0.45f}, 100).Under(window).Font(nameFont).Outline(e3::kBlack, 3).Name("amount")
                  .Text(OfRow(goods_, &Goods::amount)));
    // Reads boughtUp on every reapply, so the plate stops taking touches in the same refill that
    // shows the overlay below.
    const int plate = AddRow(r, ButtonRow("button_bmevent.png", {0.5f, 0.15f}, 100).Under(window)
                                    .Sound(Click::None).Name("plate").Enabled(Not(OfCard(&CardState::boughtUp))));
    AddRow(r, SpriteRow("packagestore_sign.png", {0.16f, 0.35f}, 100).Under(plate).Name("sign")
                  .Image(OfCard(&CardState::sign)));
    AddRow(r, LabelRow("", 35, {0.58f, 0.35f}, 100).Under(plate).Outline(e3::kBlack, 2)
                  .Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(23)).Name("price")
                  .Text(OfCard(&CardState::price)));
    AddRow(r, LabelRow("(5/5)", 24, {0.5f, 0.78f}, 100).Under(plate).Outline(e3::kBlack, 2).Name("limit")
                  .Text(OfRow(goods_, &Goods::limit)));
    const int bubble = AddRow(r, SpriteRow("talkbubble_bmevent.png", {0.5f, 0.88f}, 100).Under(plate)
                                     .Anchor(0.5f, 0));
    const std::string date = TextFormat::Format("~  %s", TextFor("EVENT_LIMIT_DATE"));
    AddRow(r, LabelRow(date, 27, {0.67f, 0.6f}, 100).Under(bubble).Outline(e3::kBlack, 2).Name("date"));
    // A faint copy of the window over the whole card, hidden until the package is bought up. The
    // purchased icon is its child and shows and hides with it.
    const int overlay = AddRow(r, NineSliceRow("ui_package_unique_full.png", Points(266, 505), {0.5f, 0.5f}, 100)
                                      .Under(window).Opacity(95).Hidden().Name("purchased")
                                      .Shown(OfCard(&CardState::boughtUp)));
    AddRow(r, SpriteRow("purchased_icon.png", {0.5f, 0.5f}, 100).Under(overlay));
    AddRow(r, SpriteRow("event_icon.png", {0, 1}, 100).Under(window).Anchor(0.25f, 0.65f).Scale(1.1f));
    return r;
}

void EventShop3GoodsPanel::Init(eng::Node* parent) {
    // Loaded before any node is built, as the rows below name their pictures by sprite name.
    SpriteCache::InitRunning(e3::kSheets);
    AttachCounted(parent);
    const eng::Vec2 centre = VisiblePos(0.5f, 0.5f);
    // These are row indices: the mask and the background must stay the first two rows, in this
    // order. Under(kBackground) and nodes[kBackground] depend on it.
    enum { kMask, kBackground };
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0).Opacity(50));
    AddRow(r, NineSliceRow("bg_bmevent.png", Points(1280, 720), {0, 0}, 110).Offset(centre.x, centre.y)
                  .Name("background"));
    AddRow(r, SpriteRow("logo_moltvane.png", {0.12f, 0.9f}, 100).Under(kBackground).Scale(0.8f));
    const int ribbon = AddRow(r, SpriteRow("ribbon_bmevent.png", {0.5f, 0.89f}, 100).Under(kBackground));
    AddRow(r, LabelRow("TEXT_SUPER_GROWTH_SUPPORT", 45, {0.5f, 0.64f}, 100).Under(ribbon).Alias()
                  .Color(255, 249, 164).Outline(e3::kBlack, 2).Bold().Name("title"));
    const int back = AddRow(r, ButtonRow("talk_back2.png", {0.945f, 0.92f}, 110, [this](eng::ui::Button*) {
                                   closeShop({e3::kSheets[0], e3::kSheets[1]});
                               }).Sound(Click::Popup).Name("back"));
    AddRow(r, LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(back).Alias());
    // Made at its own scale, then drawn a little larger.
    AddRow(r, SkeletonRow("npc_estera", {0.2f, 0}, 110).Under(kBackground).Plays("npc_estera_idle", true)
                  .Tweak([](eng::Node* npc) { npc->setScale(1.13f); }).Keep(npc_).Name("npc"));
    const BuiltNodes nodes = BuildNodes(this, r, this);
    background_ = nodes[kBackground];
    buildCards(background_, cardRows(), e3::kCardAt);
    // updateList returns at once while rootNode is null, so refills start only after the cards
    // exist.
    rootNode = background_;
    // The panel starts hidden, which makes the first ShowPanel fill the cards.
    HidePanel(false);
}

// Fills what this shop adds to a card. The base has already written the remaining text for this
// card, and the limit line reuses it; with 5 of 5 bought it shows the completed text instead.
void EventShop3GoodsPanel::fillCard(size_t i, const EventPackage& row) {
    Goods& card = goods_[i];
    TakeShopPicture(card.icon, row.product->iconImg);
    card.amount = e3::amountText(*row.package);
    card.limit = row.bought >= row.package->purchaseLimit ? TextFor("ITEM_PURCHASE_COMPLETED") : state(i).remaining;
}
