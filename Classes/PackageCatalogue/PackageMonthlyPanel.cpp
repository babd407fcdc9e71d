/*
 * Keeps a plain state record for each row and lets the row's nodes read it through callbacks, so
 * filling a row is mostly a matter of writing strings and flags. Init builds the records and
 * nodes, updateList writes the records from the product table, the pass data and the inventory,
 * and Refresh carries them to the nodes. Icon and mark pictures bypass that path and are set on
 * their sprites directly. Purchase answers and item list notices lead back to updateList.
 */
#include "Classes/PackageCatalogue/PackageMonthlyPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/PackageCatalogue/PackagePanelRow.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Player/PlayerReads.h"
#include "Classes/ShopCatalogue/MonthlyPreminumDetailPanel.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/ScrollView.h"

namespace package_monthly_tab {

constexpr float kRowHeight = 175;
// A factor of the row height here, not a distance: the rows are 1.1 x 175 = 192.5 apart.
constexpr float kRowStep = 1.1f;
constexpr int16_t kAdBoostDataId = 3;

const Inventory* inventory() {
    return PlayerInventory();
}

std::string leftTimeText(int64_t endTime) {
    const int64_t left = endTime - CurrentServerTime();
    // Once the end time is reached, or when it is still 0, a fixed text takes the place of a zero
    // or negative duration.
    return left > 0 ? GameLogic::GetTimeInfo(left) : TextFor("TEXT_UPDATE_TIME_SOON");
}

}  // namespace package_monthly_tab

using namespace package_monthly_tab;

PackageMonthlyPanel::~PackageMonthlyPanel() = default;

void PackageMonthlyPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    AttachAt(parent, 110);
    TextManager* tm = TextManager::GetInstance();
    const bool wide = tm->GetDisplayLanguageType() == 0;
    const int32_t language = tm->GetLanguageType();
    const int32_t market = CurrentMarketType();
    const std::string nameFont = tm->GetNameFont();
    const CommonData* tables = CurrentTables();
    // This count decides how many rows the tab will have for its lifetime. It is 0 without tables.
    const int rowCount = tables ? std::max(0, GetIapDisplayTypeCount(*tables, IAP_DISPLAY_MONTHLY, MarketType(market))) : 0;

    // The enumerators are positions in the list below and must stay in its order, because Under
    // and the lookup in h go by index.
    enum { kRoot, kDesc };
    std::vector<NodeRow> head = {
        ContentRow(parent, 110).Name("root"),
        LabelRow("DESC_PACK_MONTHLY", 30, {0.97f, 0.77f}, 100).Under(kRoot).Alias().Font(nameFont)
            .Color(245, 192, 50).Anchor(1, 0.5f).Italic().Name("desc"),
    };
    const BuiltNodes h = BuildNodes(this, head, this);
    // Everything below hangs under rootNode, so Init stops here when the root could not be kept.
    // ShowPanel checks for the same case.
    if (!KeepRoot(h[kRoot], true, "monthly package tab", LOG_SRC)) return;

    const float listWidth = wide ? 652 : 608;
    scrollView_ = BuildPackageList(rootNode, eng::Size(listWidth, 580), eng::Vec2(wide ? 0.71f : 0.72f, 0.5f),
                                   listWidth, std::max(580.f, 172.f * kRowStep * float(rowCount)));
    if (!scrollView_) {
        // Without a list the detail panel and the header are not built either, which is why later
        // uses of detailPanel_ check it for null.
        HidePanel(false);
        return;
    }

    const float rowWidth = wide ? 650 : 606;
    const float left = wide ? 0.3f : 0.31f;
    // The sign is asked for with an empty product, so it rests on language and market alone. It is
    // fixed at this point; updateList renews only the price text.
    const std::string sign = PaidProductPrice(IAPData{}, language, market).sign;
    for (int i = 0; i < rowCount; ++i) {
        // The callbacks below hold a raw pointer to this record. Its own heap allocation keeps the
        // address valid while rows_ grows and the unique_ptr moves; records stored by value in the
        // vector would move and leave the callbacks dangling.
        auto row = std::make_unique<PackageMonthlyRow>();
        row->name = TextFor("INAPP_PACKAGE_100");
        row->desc = TextFor("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE");
        const PackageMonthlyRow* state = row.get();
        // Positions in the list below, used as parents by Under. The buy button is entry 9 and
        // carries the sign and the price, so an entry put in before it must be added here at the
        // same place.
        enum { kRow, kBox, kBoxEdge, kIcon, kName, kDescLabel, kLeft, kApplied, kMark, kBuy, kSign, kPrice };
        // The rows hang from their top edge. In an inner height of 580 the first top is at 0.978 x
        // 580 = 567.24, and the third is 2 x 192.5 lower at 182.24, which puts its lower edge at
        // 7.24.
        const std::vector<NodeRow> r = {
            NineSliceRow("event_window3.png", Points(rowWidth, kRowHeight), {0.5f, 0.978f}, 0).Anchor(0.5f, 1)
                .Offset(0, -float(i) * kRowStep * kRowHeight).Name("row" + std::to_string(i)),
            SpriteRow("packagestore_goodsbox2.png", {wide ? 0.145f : 0.155f, 0.5f}, 100).Under(kRow),
            SpriteRow("packagestore_goodsbox2edge.png", {0.5f, 0.5f}, 100).Under(kBox),
            SpriteRow("package_1stAnni_1dollar.png", {0.5f, 0.5f}, 100).Under(kBox).Anchor(0.5f, 0.5f).Name("icon"),
            LabelRow("INAPP_PACKAGE_100", 30, {left, 0.8f}, 100).Under(kRow).Alias().Font(nameFont)
                .Color(255, 157, 51).Outline(eng::Color4B(165, 77, 41, 255), 1).Anchor(0, 0.5f).Name("name")
                .Text([state] { return state->name; }),
            LabelRow("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE", wide ? 18.f : 19.f, {left, 0.4f}, 100).Under(kRow)
                .Alias().Font(nameFont).Color(255, 255, 255).Anchor(0, 0.5f).Name("desc")
                .Text([state] { return state->desc; }),
            LabelRow("", 20, {0.87f, 0.4f}, 100).Under(kRow).Color(255, 255, 255).Name("leftTime")
                .Shown([state] { return state->applied; }).Text([state] { return leftTimeText(state->endTime); }),
            LabelRow("CURRENTLY_APPLIED", 21, {0.87f, 0.55f}, 100).Under(kRow).Alias().Color(eng::Color3B::RED)
                .Name("applied").Shown([state] { return state->applied; }),
            SpriteRow("1plus1_icon_green.png", {0.07f, 0.736f}, 100).Under(kRow).Hidden().Name("mark")
                .Shown([state] { return state->markShown; }),
            ButtonRow("button_2.png", {0.87f, 0.15f}, 100).Under(kRow).Size(Points(135, 40)).Name("buy")
                .Enabled([state] { return state->buyable; }),
            SpriteRow(sign, {0.16f, 0.5f}, 100).Under(kBuy).Scale(0.8f).Name("sign"),
            LabelRow("", language == TEXT_LANGUAGE_KOREAN ? 23.f : 25.f, {0.58f, 0.51f}, 100).Under(kBuy)
                .Color(255, 255, 255).Outline(eng::Color4B(82, 15, 1, 255), 1).Name("price")
                .Text([state] { return state->price; }),
        };
        const BuiltNodes n = BuildNodes(scrollView_->inner(), r, this);
        // A row whose background was not built is dropped, so RowCount can be lower than the
        // product count.
        if (!n[kRow]) continue;
        row->background = n[kRow];
        // These two are kept because updateList changes their pictures itself; the other nodes
        // need no pointer, as they read the record.
        row->icon = n.Get<eng::Sprite>("icon");
        row->markSprite = n.Get<eng::Sprite>("mark");
        rows_.push_back(std::move(row));
    }

    detailPanel_ = dynamic_cast<MonthlyPreminumDetailPanel*>(MakeChild<MonthlyPreminumDetailPanel>());
    // The panel is set up under this tab's root before it is added as a child.
    if (detailPanel_) {
        detailPanel_->Init(rootNode);
        addChildPanel(detailPanel_);
    }

    // Must be set before the header is built, since the label takes it as its first text. The
    // level 2 wording stands only until updatePremiumText runs.
    premiumText_ = TextFor("TEXT_PREMIUM_APPLY", 2);
    enum { kIcon, kLabel, kVip, kVipLabel };
    const std::vector<NodeRow> header = {
        SpriteRow("icon_premium3.png", {0.22f, 0.94f}, 100).Anchor(0, 1).Name("premiumIcon"),
        LabelRow(premiumText_, 15, {0.5f, 0.2f}, 100).Under(kIcon).Font(nameFont).Color(255, 157, 51).Bold()
            .Anchor(0.5f, 0.5f).Name("premiumLabel").Text([this] { return premiumText_; }),
        ButtonRow("button_vip_Info.png", {0.35f, 0.93f}, 100, [this](eng::ui::Button*) { showPreminumDetailPanel(); })
            .Anchor(0.5f, 1).Name("vipInfo"),
        LabelRow("TEXT_VIP_PKG_BENEFIT", 20, {0.5f, 0.5f}, 100).Under(kVip).Alias().Color(255, 255, 255)
            .Outline().Anchor(0.5f, 0.5f),
    };
    BuildNodes(rootNode, header, this);
    HidePanel(false);
}

void PackageMonthlyPanel::ShowPanel() {
    if (!rootNode) return;
    // Filling comes before showing, so the tab never appears with the contents of an earlier visit
    // when the tables are there.
    updateList();
    setVisible(true);
    touchEnable(false);
}

void PackageMonthlyPanel::updateList() {
    const CommonData* tables = CurrentTables();
    if (!tables) return;
    TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    const int32_t market = CurrentMarketType();
    const CommonRuleData* rules = tables->GetCommonRuleData();
    const Inventory* inv = inventory();
    // n counts filled rows and i counts products. They drift apart because products of other tabs,
    // markets or states are skipped: if the first match is product 4, it still goes into row 0.
    size_t n = 0;
    for (int i = 0;; ++i) {
        const IAPData* product = GetIAPDataByIndex(*tables, i);
        // The first index without a product ends the walk, so the table is read as one unbroken
        // run.
        if (!product) break;
        // This test has to pick the same products that were counted in Init, or rows stay unfilled
        // or products find no row.
        if (!product->onOffSetting || product->market != market || product->displayType != IAP_DISPLAY_MONTHLY)
            continue;
        // The rows were counted when the tab was built; later products have none.
        if (n >= rows_.size()) break;
        PackageMonthlyRow& row = *rows_[n];
        SetPackagePicture(row.icon, product->iconImg);
        row.name = tm->GetTextData(product->nameAlias);
        const VipData* vip = GetVipData(*tables, product->dataId);
        if (!vip) {
            // The next product fills this row again; with none left it shows
            // this icon and name over what it showed before.
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid vip data, dataId:%d", LOG_SRC, int(product->dataId));
            continue;
        }
        const std::string desc = tm->GetTextData(product->descAlias);
        // The description is itself the format string. The ad product passes one number, the gold
        // bonus, or 0 without rules; the others pass the immediate reward and then the daily one,
        // so translated texts must keep that order.
        row.desc = product->dataId == kAdBoostDataId
                       ? TextFormat::Format(desc, rules ? rules->ads_boosting_gold_bonus : 0)
                       : TextFormat::Format(desc, vip->immediateReward.value, vip->dailyReward.value);
        // The pass is found by the product's own data id, so holding one pass blocks buying only
        // that one.
        const Item* held = inv ? inv->GetItemByDataId(ITEM_TYPE_PREMIUM, product->dataId) : nullptr;
        row.applied = held != nullptr;
        row.buyable = held == nullptr;
        // When no pass is held the old end time stays in the record. It does not show, because the
        // time label is visible only while applied is set.
        if (held) row.endTime = held->GetValue();
        row.price = PaidProductPrice(*product, language, market).text;
        // The last that applies shows: 1+1 over best over new; the best scale stays.
        row.markShown = product->isNew || product->isBest || product->onePlusEvent;
        if (product->isNew) SetPackagePicture(row.markSprite, "new_icon_ribbon.png");
        if (product->isBest) {
            SetPackagePicture(row.markSprite, "best_icon_purple.png");
            if (row.markSprite) row.markSprite->setScale(0.8f);
        }
        if (product->onePlusEvent) SetPackagePicture(row.markSprite, "1plus1_icon_green.png");
        ++n;
    }
    updatePremiumText();
    // Writes the rows and the header with the time left.
    UpdateUi(1);
}

void PackageMonthlyPanel::updatePremiumText() {
    if (!rootNode) return;
    const int level = PlayerPremiumLevel();
    // The icon shows from the start and nothing hides it.
    premiumText_ = level == 1 || level == 2 ? TextFor("TEXT_PREMIUM_APPLY", level) : TextFor("BUFF_TITLE_VIP");
}

void PackageMonthlyPanel::UpdateUi(float dt) {
    // Once a second; a refresh writes only what changed.
    if (leftTimeTicker_.Tick(dt) > 0) Refresh();
}

// Handed by the package shop while this tab shows.
const PanelHear<PackageMonthlyPanel> PackageMonthlyPanel::kHears[] = {
    {Asked(GameMessage::BuyShopItemRes), &PackageMonthlyPanel::onBought},
    {Asked(GameMessage::ItemListNotify), &PackageMonthlyPanel::onItemList},
};

PanelHearsSpan PackageMonthlyPanel::Hearing() { return PanelHearsOf(kHears); }

// The answer's contents are not read: the refill takes its state from the tables and the
// inventory, whatever the answer says.
void PackageMonthlyPanel::onBought(const PacketBase&) { updateList(); }

void PackageMonthlyPanel::onItemList(const PacketBase& packet) {
    // A notice without premium entries causes no refill. Two changed entries cause two, the second
    // repeating the first.
    for (int i = CountChangedItems(packet, ITEM_TYPE_PREMIUM); i > 0; --i) updateList();  // one per changed entry
}

// False also when the detail panel was never made, so callers need no check of their own.
bool PackageMonthlyPanel::IsPreminumDetailPanelVisible() const { return detailPanel_ && detailPanel_->isVisible(); }

void PackageMonthlyPanel::hidePreminumDetailPanel() {
    if (detailPanel_) detailPanel_->HidePanel(true);
}

void PackageMonthlyPanel::showPreminumDetailPanel() {
    if (detailPanel_) detailPanel_->ShowPanel();
}
