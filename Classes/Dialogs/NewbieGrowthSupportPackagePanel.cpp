/*
 * Builds a dialog that lists the contents of one shop package and leads to the package shop.
 * Frame() loads the sprite sheet and fixes the window sizes; initSubUi() then places the title and
 * adds the reward rows, both measured from the finished inner window. wideLayout() is asked in
 * both steps and has to give the same answer, since the title's place depends on the size chosen
 * in the first.
 */
#include "Classes/Dialogs/NewbieGrowthSupportPackagePanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/SpriteInfoData.h"
#include "Classes/App/Util.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/ShopTables.h"

namespace newbie_package {

constexpr TextureSet kPackageSheet = 2;
// The size of one reward row in points. The height is also the step from row to row, and the width
// is the base for placing the amount.
constexpr float kRowW = 315, kRowH = 35;

// Every language but Korean and the two Chinese.
bool wideLayout() {
    const int32_t l = TextManager::GetInstance()->GetLanguageType();
    return l != TEXT_LANGUAGE_KOREAN && l != TEXT_LANGUAGE_CHINESE && l != TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

}  // namespace newbie_package

using namespace newbie_package;

DialogRow NewbieGrowthSupportPackagePanel::Frame() {
    // The goods box and the picture come from the package sheet: loaded
    // before the frame's rows are built.
    SpriteCache::InitRunning({kPackageSheet});
    // Under(0) hangs the picture on the goods box by its index in this list, so the goods box has
    // to stay the first row.
    DialogRow f = DialogRow()
                      .Window(674, 430)
                      .Edge(676, 433)
                      .Inner(637, 335, 0.5f, 0.575f)
                      .Title("NEWBIE_GROWTH_SUPPORT_PACKAGE_TEXT")
                      .TitleLooks(TextLook().Size(wideLayout() ? 30 : 42).Color(255, 127, 0))
                      .ConfirmAt(0.65f, 0.105f)
                      .CloseAt(0.35f, 0.105f)
                      .InnerRows({
                          SpriteRow("packagestore_goodsbox.png", {0.247f, 0.507f}, 0).Anchor(0.5f, 0.5f).Name("goods"),
                          SpriteRow("package_beginnergrowth.png", {0.5f, 0.5f}, 0).Under(0).Name("picture"),
                          LabelRow("NEWBIE_GROWTH_SUPPORT_PACKAGE_DESC", 18, {0.5f, 0.06f}, 0).Alias().Outline()
                              .Name("description"),
                      });
    // Replaces the three sizes set above; the buttons and labels keep their fractions and so move
    // with the larger window.
    if (wideLayout()) f.Window(705, 450).Edge(707, 453).Inner(668, 355, 0.5f, 0.575f);
    return f;
}

void NewbieGrowthSupportPackagePanel::initSubUi() {
    const bool wide = wideLayout();
    if (eng::Node* edge = Named("edge")) edge->setVisible(true);
    // The title stands above the inner window, placed by its size.
    auto* title = Named<eng::Label>("title");
    // The inner window's size serves as the measure: at 637 by 335 the title lands at about
    // (318.5, 381), above the inner window's top.
    if (eng::Node* inner = Named("inner"); title && inner) {
        const eng::Size in = inner->contentSize();
        title->setPosition(eng::Vec2((wide ? 0.533f : 0.5f) * in.width, 1.137f * in.height));
    }
    buildRewards(wide);
    OnTapped(close_, [this] { CloseSlot(); });
    // Once the slot is closed the handler uses no field of the dialog.
    OnTapped(confirm_, [this] {
        CloseSlot();
        ShowPackageShopPanel(0);
    });
}

// A row per reward entry, the first 35 points below 0.837 of the inner
// window; an entry without a kind holds nothing to show.
void NewbieGrowthSupportPackagePanel::buildRewards(bool wide) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const PackageData* package = tables ? GetPackageData(*tables, kPackageId) : nullptr;
    // Missing tables and a missing package record end alike: the error is logged and the dialog
    // stays open without reward rows.
    if (!package) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package data is null, dataId:%d", LOG_SRC, int(kPackageId));
        return;
    }
    eng::Node* inner = Named("inner");
    if (!inner) return;
    const eng::Size in = inner->contentSize();
    // Counts from 1 because k is also the number of steps down and part of the node names. With an
    // inner height of 335 the first row's middle stands at 280.4 - 35 = 245.4, the sixth's at
    // 70.4. An entry without a kind leaves a gap, as the place depends on k alone.
    for (int k = 1; k <= kRewardRows; ++k) {
        const PackageRewardData& reward = package->rewards[k - 1];
        const auto kind = RewardAttachmentType(reward.type);
        const bool shown = kind != REWARD_ATTACHMENT_NONE;
        const std::string row = "reward" + std::to_string(k);
        std::vector<NodeRow> rows = {
            GroupRow(Points(kRowW, kRowH), {0, 0}, 0).Anchor(0, 0.5f)
                .Offset(0.42f * in.width, 0.837f * in.height - kRowH * k).Name(row),
        };
        if (shown) {
            // The icon is drawn at 0.43 whatever scale the lookup hands back.
            float scale = 0;
            rows.push_back(SpriteRow(GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId, &scale),
                                     {0.1f, 0.5f}, 0)
                               .Under(0).Anchor(0.5f, 0.5f).Scale(0.43f).Name(row + "Icon"));
            rows.push_back(LabelRow(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), reward.dataId), 22,
                                    {0.23f, 0.5f}, 0)
                               .Under(0).Alias().Outline().Anchor(0, 0.5f).Name(row + "Name"));
            // Built at x 0 for now: its real place depends on the name's width, known once that
            // label exists.
            rows.push_back(LabelRow("x" + Util::numberToCurrency(reward.value), 22, {0, 0.5f}, 0)
                               .Under(0).Outline().Anchor(0, 0.5f).Name(row + "Amount"));
        }
        // Each reward is built by its own call, so Under(0) above means this row's group.
        BuiltNodes n = BuildNodes(inner, rows, this);
        // The amount follows the name, whatever its length.
        eng::Label* name = n.Get<eng::Label>(row + "Name");
        // The narrow factor 0.23 is the name's own left edge. A name 100 points wide starts at
        // 72.45 and ends at 172.45, and the amount starts at 174.95. For an entry without a kind
        // both labels are null and nothing moves.
        if (eng::Label* amount = n.Get<eng::Label>(row + "Amount"); amount && name)
            amount->setPosition(eng::Vec2((wide ? 0.27f : 0.23f) * kRowW + 1.025f * name->contentSize().width,
                                          0.5f * kRowH));
    }
}
