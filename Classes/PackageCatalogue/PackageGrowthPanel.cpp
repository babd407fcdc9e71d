/*
 * Builds a header and a single package row, then leaves the filling of that row to the shared tab
 * code. Init works out the layout first and keeps it in layout_, because updateList later hands
 * the same layout to fillRows. Header and row both hang under rootNode, so nothing is built once
 * buildRoot has failed. Init ends with the tab hidden.
 */
#include "Classes/PackageCatalogue/PackageGrowthPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"

namespace package_growth {

constexpr int kLeagueIcons = 7;
constexpr int kDescLines = 3;

// From the highest group down, each drawn over the ones before it.
float leagueIconX(int k) {
    // The spacing tightens in three steps as the icons shrink: k = 0 and 1 give 0.97 and 0.875, k
    // = 2 and 3 give 0.782 and 0.703, and k = 4 to 6 give 0.633, 0.57 and 0.507.
    if (k < 2) return 0.97f - 0.095f * float(k);
    if (k < 4) return 0.94f - 0.079f * float(k);
    return 0.885f - 0.063f * float(k);
}

}  // namespace package_growth

namespace pg = package_growth;

PackageGrowthPanel::~PackageGrowthPanel() = default;

PackageRowLayout PackageGrowthPanel::RowLayout(int32_t language, bool wide) {
    TextManager* tm = TextManager::GetInstance();
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    PackageRowLayout r;
    r.size = wide ? eng::Size(655, 175) : eng::Size(615, 175);
    r.boxAt = wide ? eng::Vec2(0.145f, 0.5f) : eng::Vec2(0.153f, 0.5f);
    r.nameSize = 30;
    // Japanese is tested before wide here, but wide comes first for lineAt below. A wide Japanese
    // layout therefore takes the Japanese name place and the wide line place.
    r.nameAt = japanese ? eng::Vec2(0.31f, 0.8f) : wide ? eng::Vec2(0.29f, 0.825f) : eng::Vec2(0.32f, 0.8f);
    r.rewards = 0;
    r.mark = false;
    for (int i = 0; i < pg::kDescLines; ++i) {
        // The aliases count from 1, so i = 0 to 2 reads DESC_PACK_GROWTH_1 to DESC_PACK_GROWTH_3.
        const std::string alias = TextFormat::Format("DESC_PACK_GROWTH_%d", i + 1);
        r.lines.push_back(TextFormat::Format("- %s", tm->GetTextData(alias)));
    }
    r.lineAt = wide ? eng::Vec2(0.29f, 0.63f) : japanese ? eng::Vec2(0.30f, 0.565f) : eng::Vec2(0.31f, 0.565f);
    r.lineFont = wide ? 22 : 21;
    r.quotaSize = wide ? eng::Size(150, 37) : eng::Size(135, 40);
    r.quotaAt = wide ? eng::Vec2(0.6f, 0.15f) : eng::Vec2(0.87f, 0.45f);
    r.buySize = wide ? eng::Size(145, 37) : eng::Size(135, 40);
    return r;
}

void PackageGrowthPanel::Init(eng::Node* parent) {
    TextManager* tm = TextManager::GetInstance();
    const int32_t language = tm->GetLanguageType();
    const bool wide = tm->GetDisplayLanguageType() == 0;
    layout_ = RowLayout(language, wide);
    if (!buildRoot(parent)) return;

    const std::vector<int32_t> smallDesc = {TEXT_LANGUAGE_INDONESIAN, TEXT_LANGUAGE_MALAY};
    const std::string nameFont = tm->GetNameFont();
    std::vector<NodeRow> header = {
        LabelRow("INAPP_PACKAGE_10", 60, {0.97f, 0.86f}, 100).Alias().Font(nameFont).Anchor(1, 0.5f)
            .Color(36, 220, 227).Bold().Glow(eng::Color4B::BLACK).Italic().Name("title"),
        LabelRow("INAPP_PACKAGE_DESC_10", 30, {0.97f, 0.77f}, 100).Alias().Font(nameFont).Anchor(1, 0.5f)
            .Color(255, 187, 0).Italic()
            .Lang(smallDesc, Look().FontSize(20).Box(OfParent(0.5f, 0.2f)).At(0.97f, 0.70f)).Name("desc"),
    };
    // Subtracting k walks down the enum, so the seven groups ending at DUEL_GROUP_INCARNATION must
    // keep consecutive values. The scale falls with k from 0.78 to 0.552.
    for (int k = 0; k < pg::kLeagueIcons; ++k)
        header.push_back(SpriteRow(GameLogic::GetLeagueIconNameByGroup(DuelGroup(DUEL_GROUP_INCARNATION - k)),
                                   {pg::leagueIconX(k), 0.56f}, 100)
                             .Anchor(0.9f, 0).Scale(0.78f - 0.038f * float(k)).Name("league" + std::to_string(k)));
    BuildNodes(rootNode, header, this);

    const eng::Vec2 at = FractionOf(rootNode, wide ? 0.71f : 0.72f, 0.527f);
    if (PackageListRow* row = BuildPackageRow(rootNode, layout_, at, 0, this)) rows.emplace_back(row);
    HidePanel(false);
}

void PackageGrowthPanel::updateList() {
    // rows stays empty when the row could not be built, and then there is nothing to fill.
    if (!rootNode || rows.empty()) return;
    fillRows(layout_, IAP_DISPLAY_GROWTH);
}
