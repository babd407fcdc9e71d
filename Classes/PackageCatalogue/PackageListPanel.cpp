/*
 * Runs four tabs through one build and fill path, with the differences held in the PackageListLook
 * that each subclass returns from look. Init fetches that look before anything else, since the
 * list, the rows and the countdown are all placed from it, and keeps it for later fills.
 * updateList fills the rows and then writes the countdown, while UpdateUi rewrites only the
 * countdown as seconds pass. The number of rows is fixed at Init.
 */
#include "Classes/PackageCatalogue/PackageListPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Shops/StorePanelParts.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/ScrollView.h"

namespace package_list {

constexpr float kRowHeight = 175;
// The step is 183.75, a gap of 8.75 between rows.
constexpr float kRowStep = 1.05f * kRowHeight;
constexpr float kMinInnerHeight = 580;

// max(580, rowCount x 172 x 1.1), the integer product taken first.
float innerHeightFor(int rowCount) { return std::max(kMinInnerHeight, float(rowCount * 172) * 1.1f); }

// The places of the rewards, top to bottom.
void rewardPlaces(PackageRowLayout& r, float iconX, float labelX, float top, float step) {
    // All four values are fractions, like the other places in the look, not points.
    r.rewardIconX = iconX;
    r.rewardLabelX = labelX;
    r.rewardTop = top;
    r.rewardStep = step;
}

// What the level-up, enhancement and resource tabs share: the list's size
// and place, and the goods box's place.
void standardList(PackageListLook& l, bool wide) {
    l.view = wide ? eng::Size(652, 580) : eng::Size(608, 580);
    l.viewAt = wide ? eng::Vec2(0.71f, 0.5f) : eng::Vec2(0.72f, 0.5f);
    l.innerWidth = wide ? 652 : 608;
    l.row.boxAt = wide ? eng::Vec2(0.145f, 0.5f) : eng::Vec2(0.155f, 0.5f);
}

}  // namespace package_list

namespace pl = package_list;

PackageListPanel::~PackageListPanel() = default;

void PackageListPanel::Init(eng::Node* parent) {
    TextManager* tm = TextManager::GetInstance();
    // look is pure virtual, so it can be asked only once the subclass is constructed, which is why
    // this happens here and not in a base constructor.
    look_ = look(tm->GetLanguageType(), tm->GetDisplayLanguageType() == 0);
    if (!buildRoot(parent)) return;
    const CommonData* t = CurrentTables();
    // The count depends on the store as well as the display type. Missing tables or a negative
    // result give an empty list.
    const int rowCount = t ? std::max(0, GetIapDisplayTypeCount(*t, IAPDisplayType(look_.displayType),
                                                                MarketType(CurrentMarketType())))
                           : 0;
    scrollView = BuildPackageList(rootNode, look_.view, look_.viewAt, look_.innerWidth, pl::innerHeightFor(rowCount));
    if (scrollView) {
        // The list keeps its inner container at least its own size.
        const eng::Size inner = scrollView->innerSize();
        for (int i = 0; i < rowCount; ++i) {
            // firstTop is a share of the inner height, while the step is in points. With a height
            // of 580 and 0.93 the first three rows lie at 539.4, 355.65 and 171.9.
            const eng::Vec2 at(0.5f * inner.width, look_.firstTop * inner.height - float(i) * pl::kRowStep);
            if (PackageListRow* row = BuildPackageRow(scrollView, look_.row, at, 0, this)) rows.emplace_back(row);
        }
    }
    // After the list: rows scrolled up pass under the countdown.
    BuiltNodes box = BuildNodes(rootNode, {
        NineSliceRow("event_box4.png", Points(200, 40), {look_.countdownAt.x, look_.countdownAt.y}, 100)
            .Anchor(0.5f, 0.5f).Name("countdown"),
        LabelRow("", 20, {0.5f, 0.5f}, 100).Under(0).Looks(Plain()).Name("leftTime"),
    }, this);
    // Index 1 is the label's position in the list above, and Under(0) there makes the countdown
    // box its parent. Adding an entry before either one means changing both numbers.
    leftTimeLabel = dynamic_cast<eng::Label*>(box[1]);
    HidePanel(false);
}

void PackageListPanel::UpdateUi(float dt) {
    // Several seconds passed in one long frame still cause a single write, as the text is worked
    // out afresh and not counted down.
    if (leftTimeAccumulator.Tick(dt) > 0) writeLeftTime();
}

void PackageListPanel::updateList() {
    if (!rootNode) return;
    // A fill that a product without its package ended leaves the countdown
    // to the next whole second.
    if (fillRows(look_.row, look_.displayType)) writeLeftTime();
}

void PackageListPanel::writeLeftTime() {
    // The label is null until Init has built it, and frame time may arrive before that or after a
    // failed build.
    if (!leftTimeLabel) return;
    leftTimeLabel->setText(TextFormat::Format("%s %s", TextFor("LEFT_TIME"),
                                              StoreResetText(World::RESET_PACKAGE_SHOP)));
}

// --- the members ---

PackageListLook PackageEquipment2ndPanel::look(int32_t, bool wide) const {
    PackageListLook l;
    l.displayType = IAP_DISPLAY_EQUIPMENT;
    l.view = wide ? eng::Size(658, 580) : eng::Size(668, 580);
    l.viewAt = eng::Vec2(0.7f, 0.5f);
    // The inner width asked for is smaller than the view here, 608 against 668 when narrow. Init
    // centres the rows on the width the list reports, so they follow the real container.
    l.innerWidth = wide ? 652 : 608;
    // Starting at 0.7 keeps the upper part of the list free: at a height of 580 the first row lies
    // at 406 instead of 539.4. The countdown moves down to 0.75 with it.
    l.firstTop = 0.7f;
    l.countdownAt = eng::Vec2(0.89f, 0.75f);
    PackageRowLayout& r = l.row;
    r.size = wide ? eng::Size(654, 175) : eng::Size(666, 175);
    r.boxAt = eng::Vec2(0.14f, 0.5f);
    r.nameSize = 25;
    r.nameAt = eng::Vec2(0.29f, 0.875f);
    pl::rewardPlaces(r, 0.285f, 0.335f, 0.513f, 0.124f);
    r.rewardFont = 22;
    r.rewardIconScale = 0.5f;
    r.quotaAt = eng::Vec2(0.38f, 0.15f);
    r.priceFont = 24;
    r.badge = PackageRowLayout::Badge::OnProduct;
    return l;
}

PackageListLook PackageLevelUpPanel::look(int32_t, bool wide) const {
    PackageListLook l;
    l.displayType = IAP_DISPLAY_LEVEL_UP;
    pl::standardList(l, wide);
    PackageRowLayout& r = l.row;
    r.size = wide ? eng::Size(650, 175) : eng::Size(606, 175);
    r.nameAt = wide ? eng::Vec2(0.29f, 0.8f) : eng::Vec2(0.315f, 0.8f);
    // Only the two x places differ between wide and narrow; the heights are the same.
    if (wide) pl::rewardPlaces(r, 0.285f, 0.33f, 0.57f, 0.14f);
    else pl::rewardPlaces(r, 0.31f, 0.355f, 0.57f, 0.14f);
    r.rewardFont = wide ? 22 : 20;
    r.rewardIconScale = 0.4f;
    r.scaleBestOnly = true;
    return l;
}

PackageListLook PackageEnhancePanel::look(int32_t language, bool wide) const {
    PackageListLook l;
    l.displayType = IAP_DISPLAY_ENHANCE;
    pl::standardList(l, wide);
    PackageRowLayout& r = l.row;
    // The narrow form keeps the row defaults apart from the box place set by standardList and the
    // reward font. The early return matters, because the sizes and places below are meant for the
    // wide row.
    if (!wide) {
        r.rewardFont = language == TEXT_LANGUAGE_JAPANESE ? 18 : 20;
        return l;
    }
    r.size = eng::Size(655, 175);
    r.nameAt = eng::Vec2(0.29f, 0.8f);
    pl::rewardPlaces(r, 0.28f, 0.325f, 0.58f, 0.15f);
    r.quotaSize = eng::Size(140, 40);
    r.quotaAt = eng::Vec2(0.89f, 0.42f);
    r.buySize = eng::Size(140, 40);
    r.buyAt = eng::Vec2(0.89f, 0.15f);
    return l;
}

PackageListLook PackageResourcePanel::look(int32_t, bool wide) const {
    PackageListLook l;
    l.displayType = IAP_DISPLAY_RESOURCE;
    pl::standardList(l, wide);
    // Replaces the default start, as the equipment tab does, and the countdown again goes with it.
    l.firstTop = 0.7f;
    l.countdownAt = eng::Vec2(0.89f, 0.75f);
    PackageRowLayout& r = l.row;
    r.size = wide ? eng::Size(650, 175) : eng::Size(606, 175);
    r.nameSize = 24;
    r.nameAt = wide ? eng::Vec2(0.31f, 0.875f) : eng::Vec2(0.315f, 0.875f);
    pl::rewardPlaces(r, 0.31f, 0.35f, 0.713f, 0.124f);
    r.rewardFont = 18;
    r.rewardIconScale = 0.4f;
    r.priceFont = 24;
    r.amount = true;
    r.onePlusMark = "1plus1_icon.png";
    r.onePlusMoves = true;
    return l;
}
