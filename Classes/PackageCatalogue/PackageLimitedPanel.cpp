/*
 * Builds a scroll list with one row per counted product and writes fixed contents labels onto the
 * first two rows. Init takes the count from the current tables once, sizes the inner container
 * from it and places the rows downward from its top. initDesc has to follow that loop because it
 * works on the finished rows. updateList only refills the rows that exist, so products added after
 * Init get no new row.
 */
#include "Classes/PackageCatalogue/PackageLimitedPanel.h"

#include <cmath>

#include "Classes/App/PlatformServices.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ShopTables.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"

namespace package_limited {

constexpr float kRowHeight = 260;
// Each row is 260 high and the step is 273, which leaves a gap of 13 between neighbours.
constexpr float kRowStep = 1.05f * kRowHeight;  // 273
constexpr float kFirstTop = 0.95f;
constexpr float kRowX = 0.9f;

struct Contents {
    const char* alias;
    int count;
};
// The order of the entries is their order from left to right, and categoryX has to offer a place
// for each one. Both sets come to five pieces, since the ranged one counts its accessory twice.
const std::vector<Contents> kMelee = {{"TEXT_MELEE_WEAPON", 1}, {"EQUIPMENT_HELMET", 1}, {"EQUIPMENT_BODY", 1},
                                      {"EQUIPMENT_SHIELD", 1}, {"BLACKSMITH_INVEN_ACCESSORY", 1}};
const std::vector<Contents> kRanged = {{"TEXT_RANGE_WEAPON", 1}, {"EQUIPMENT_HELMET", 1}, {"EQUIPMENT_BODY", 1},
                                       {"BLACKSMITH_INVEN_ACCESSORY", 2}};

float categoryX(size_t row, size_t j) {
    // The first label of row 0 stands apart from the even spacing: the five places are 0.13,
    // 0.333, 0.516, 0.699 and 0.882. Row 1 has four labels at 0.2, 0.423, 0.646 and 0.869.
    if (row == 0) return j == 0 ? 0.13f : 0.15f + 0.183f * float(j);
    return 0.2f + 0.223f * float(j);
}

}  // namespace package_limited

namespace plim = package_limited;

PackageLimitedPanel::~PackageLimitedPanel() = default;

float PackageLimitedPanel::InnerHeightFor(int rowCount) {
    if (rowCount <= 0) return 580;
    const float lowest = float(rowCount - 1) * plim::kRowStep + plim::kRowHeight;
    // The first top lies at 0.95 of the height, so the space the rows need is divided by that
    // share. Three rows need 2 x 273 + 260 = 806, and 806 / 0.95 rounds up to 849. Two rows need
    // only 562 and stay at 580.
    return std::max(580.0f, std::ceil(lowest / plim::kFirstTop));
}

PackageRowLayout PackageLimitedPanel::RowLayout() {
    PackageRowLayout r;
    r.frame = "ui_package_unique_full.png";
    r.size = eng::Size(588, 260);
    r.anchor = eng::Vec2(1, 1);
    r.box = "transparent_10x10.png";
    r.boxEdge = "";
    r.boxAt = eng::Vec2(0.5f, 0.43f);
    r.nameSize = 29;
    r.nameAt = eng::Vec2(0.5f, 0.9f);
    r.nameAnchor = eng::Vec2(0.5f, 0.5f);
    r.nameColor = eng::Color3B(252, 245, 8);
    r.nameOutline = eng::Color4B::BLACK;
    r.rewards = 0;
    r.mark = false;
    r.quotaAt = eng::Vec2(0.15f, 0.12f);
    r.quotaFont = 17;
    r.badge = PackageRowLayout::Badge::Always;
    r.badgeAt = eng::Vec2(0.02f, 0.9f);
    r.badgeScale = 1;
    r.badgeZ = 120;
    r.badgeFont = 22;
    // The cover has the same picture and size as the frame, so it matches the row's outline.
    // Change the two together.
    r.cover = "ui_package_unique_full.png";
    r.coverSize = eng::Size(588, 260);
    r.purchasedIconAt = eng::Vec2(0.5f, 0.4f);
    return r;
}

void PackageLimitedPanel::Init(eng::Node* parent) {
    layout_ = RowLayout();
    if (!buildRoot(parent)) return;
    const CommonData* t = CurrentTables();
    // Without tables, or with a negative count, the list is still built but has no rows.
    const int rowCount =
        t ? std::max(0, GetIapDisplayTypeCount(*t, IAP_DISPLAY_LIMITED, MarketType(CurrentMarketType()))) : 0;
    scrollView = BuildPackageList(rootNode, eng::Size(700, 580), eng::Vec2(0.72f, 0.5f), 608, InnerHeightFor(rowCount));
    if (scrollView) {
        // The places use the size read back from the list, not the 608 asked for, as the list may
        // have made its container larger. The rows are anchored at their top right corner: in a
        // width of 700 the right edge is at 630 and the left edge at 42.
        const eng::Size inner = scrollView->innerSize();
        for (int i = 0; i < rowCount; ++i) {
            const eng::Vec2 at(plim::kRowX * inner.width, plim::kFirstTop * inner.height - float(i) * plim::kRowStep);
            PackageListRow* row = BuildPackageRow(scrollView, layout_, at, 0, this);
            if (!row) continue;
            // Only the name in the second list position turns cyan; the others keep the yellow of
            // the layout.
            if (auto* name = FindNamed<eng::Label>(row->background, "name"); name && i == 1)
                name->setTextColor(eng::Color4B(0, 255, 255, 255));
            rows.emplace_back(row);
        }
    }
    initDesc();
    HidePanel(false);
}

void PackageLimitedPanel::initDesc() {
    const std::vector<plim::Contents>* lines[] = {&plim::kMelee, &plim::kRanged};
    // The second bound covers a tab with no rows or just one. Rows from the third on get no
    // contents line.
    for (size_t r = 0; r < 2 && r < rows.size(); ++r) {
        eng::Node* background = rows[r]->background;
        const std::vector<plim::Contents>& contents = *lines[r];
        for (size_t j = 0; j < contents.size(); ++j) {
            // The count label is a child of the category label, entry 0 of this same call, and so
            // follows it: it sits 10 below the middle of that label's lower edge. Swapping the two
            // entries would break this link.
            BuildNodes(background, {
                LabelRow(contents[j].alias, r == 0 ? 22 : 23, {plim::categoryX(r, j), 0.76f}, 100).Alias()
                    .Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2).Name("category" + std::to_string(j)),
                LabelRow(TextFormat::Format("x%d", contents[j].count), 23, {0.5f, 0}, 100).Under(0).Offset(0, -10)
                    .Color(255, 255, 255).Outline(eng::Color4B::BLACK, 2).Name("count" + std::to_string(j)),
            }, this);
        }
    }
}

void PackageLimitedPanel::updateList() {
    if (!rootNode) return;
    fillRows(layout_, IAP_DISPLAY_LIMITED);
}
