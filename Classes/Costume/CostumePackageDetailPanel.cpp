/*
 * Shows what a paid costume package contains: title, price, costume picture and up to three item
 * rows. Init builds the nodes, with labels bound to members such as title_, price_ and shown_.
 * UpdateUi looks up the product and its package, lets fill write those members and the icons, then
 * calls Refresh so that the labels take the new text. The rows go first to the package's equipment
 * pieces, and what is left to its further rewards.
 */
#include "Classes/Costume/CostumePackageDetailPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/ShopTables.h"

namespace costume_package_detail {

constexpr int kRandomBoxReward = 8;
const float kRowY[CostumePackageDetailPanel::kItemRows] = {0.71f, 0.515f, 0.32f};

// The named frame on sprite at scale / the frame sprite's scale; false,
// leaving the placeholder, when the image cannot be made.
bool putIcon(eng::Sprite* sprite, const std::string& image, float scale, const eng::Sprite* frame) {
    if (!sprite) return false;
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* made = cache && !image.empty() ? cache->GetSprite(image) : nullptr;
    if (!made || !made->frame()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,package icon missing, image:%s", LOG_SRC, image.c_str());
        return false;
    }
    sprite->setFrame(made->frame());
    // The icon is a child of the frame and inherits its scale, so the division cancels it: 0.8
    // over a frame at 0.7 gives about 1.14, drawn as 0.8. No frame, or one at scale 0, counts as
    // 1, which avoids dividing by zero.
    const float frameScale = frame && frame->scaleX() != 0 ? frame->scaleX() : 1.0f;
    sprite->setScale(scale / frameScale);
    return true;
}

}  // namespace costume_package_detail

void CostumePackageDetailPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 110);
    // These are the positions of the first two rows added to r, 0 and 1, which later rows name as
    // their parent. A row inserted before them would shift the numbers and hang the later ones
    // under the wrong node.
    enum { kMask, kWindow };
    // Until a product fills them the rows show their placeholder icons.
    shown_.fill(PackageRowShown{true, "", ""});
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0).Name("mask"));
    AddRow(r, NineSliceRow("popup_window1.png", Points(562, 418), {0.5f, 0.53f}, 110).Cascade().Name("window"));
    AddRow(r, NineSliceRow("pvp_title.png", Points(562, 66), {0.5f, 0.93f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("popup_window2.png", Points(520, 265), {0.5f, 0.516f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("window_edge1.png", Points(561, 10), {0.5f, 0.85f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("window_edge.png", Points(562, 422), {0.5f, 0.5f}, 0).Under(kWindow));
    AddRow(r, LabelRow("", 34, {0.5f, 0.92f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Color(92, 48, 33)
                  .Text([this] { return title_; }).Name("title"));
    const int box = AddRow(r, SpriteRow("skin_box_old.png", {0.275f, 0.515f}, 100).Under(kWindow).Scale(1.1f)
                                  .Name("box"));
    AddRow(r, SpriteRow("skin_box_old.png", {0.49f, 0.5f}, 100).Under(box).Name("boxIcon"));
    for (int k = 0; k < kItemRows; ++k) {
        // The lambdas below are called after this loop has ended, and work because shown refers to
        // an element of the member shown_. That array must therefore be refilled in place.
        const PackageRowShown& shown = shown_[size_t(k)];
        const int row = AddRow(r, LayoutRow("packagestore_item_frame.png", Points(320, 80),
                                            {0.725f, costume_package_detail::kRowY[k]}, 100)
                                      .Under(kWindow).Anchor(0.5f, 0.5f).Name("itemRow" + std::to_string(k)));
        const int frame = AddRow(r, SpriteRow("public_equipbox1.png", {0.13f, 0.5f}, 100).Under(row).Anchor(0, 0.5f)
                                        .Scale(0.7f).Name("frame"));
        AddRow(r, SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(frame).Name("icon")
                      .Shown([&shown] { return shown.icon; }));
        AddRow(r, LabelRow("", 19, {0.343f, 0.7f}, 100).Under(row).Anchor(0, 0.5f).Name("name")
                      .Text([&shown] { return shown.name; }));
        AddRow(r, LabelRow("", 17, {0.343f, 0.3f}, 100).Under(row).Anchor(0, 0.5f).Name("count")
                      .Text([&shown] { return shown.count; }));
    }
    // An empty product is priced just to learn the currency sign for this language and market;
    // fill later sets the real product's sign.
    const std::string sign =
        PaidProductPrice(IAPData{}, TextManager::GetInstance()->GetLanguageType(), CurrentMarketType()).sign;
    AddRow(r, SpriteRow(sign, {0.4f, 0.11f}, 100).Under(kWindow).Name("sign"));
    AddRow(r, LabelRow("", 40, {0.54f, 0.11f}, 100).Under(kWindow).Anchor(0.5f, 0.5f).Outline()
                  .Text([this] { return price_; }).Name("price"));
    const int cancel = AddRow(r, ButtonRow("public_button11.png", {0.3f, -0.11f}, 100, [this](eng::ui::Button*) {
                                     HidePanel(false);
                                 }).Under(kWindow).Sound(Click::Popup).Name("cancel"));
    AddRow(r, LabelRow("CONFIRM_TEXT_CANCEL", 32, {0.5f, 0.5f}, 100).Under(cancel).Alias().Anchor(0.5f, 0.5f)
                  .Outline());
    AddRow(r, LabelRow("TEXT_PACKAGE_RANDOM_BOX_DESC", 21, {0.5f, 0.07f}, 100).Under(kMask).Alias()
                  .Anchor(0.5f, 0.5f).Hidden().Shown([this] { return randomBoxNote_; }).Name("randomBoxNote"));
    rootNode = BuildNodes(this, r, this).Get("window");
    HidePanel(false);
}

void CostumePackageDetailPanel::ShowPanel() { ShowAsModal(); }

std::vector<int> CostumePackageDetailPanel::ListedRewards(const PackageData& package, int rowsTaken) {
    std::vector<int> listed;
    // Slot 0 is the costume itself, shown in the box picture, so the rows start at slot 1. With
    // two rows taken by pieces only one reward fits: 2 + 0 < 3 lets slot 1 in, 2 + 1 < 3 fails. An
    // empty slot also ends the list.
    for (int i = 1; i < kPackageRewardSlots && rowsTaken + int(listed.size()) < kItemRows; ++i) {
        if (package.rewards[i].type == 0) break;
        listed.push_back(i);
    }
    return listed;
}

bool CostumePackageDetailPanel::RandomBoxRepeats(const PackageData& package, const std::vector<int>& listed) {
    int16_t box = 0;
    int repeats = 0;
    // The first random box is remembered, and a following one with the same data id counts as a
    // repeat: boxes 5 and 5 give true, a lone box 5 gives false.
    for (int i : listed) {
        if (i < 0 || i >= kPackageRewardSlots) continue;
        const PackageRewardData& reward = package.rewards[i];
        if (reward.type != costume_package_detail::kRandomBoxReward) continue;
        if (box == 0)
            box = reward.dataId;
        else if (reward.dataId == box)
            ++repeats;
        else
            box = 0;
    }
    return repeats > 0;
}

const PackageData* CostumePackageDetailPanel::PackageOf(int32_t iapType, int32_t market, int16_t dataId,
                                                      const IAPData*& product) {
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    product = data ? GetIAPData(*data, IAPType(iapType), MarketType(market), dataId) : nullptr;
    if (!product) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid iap data, iapType:%d, marketType:%d, dataId:%d", LOG_SRC,
                   int(iapType), int(market), int(dataId));
        return nullptr;
    }
    // product stays set even when the package is missing, so callers test the returned package; a
    // non-null result means both can be used.
    const PackageData* package = GetPackageData(*data, product->dataId);
    if (!package) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(product->dataId));
    return package;
}

// Walks weapon, helmet, body and shield in that order, skipping ids of 0, and hands name alias and
// icon to piece. False means an id had no data row. Stopping early, because an icon is empty or
// piece answers false, still returns true.
bool CostumePackageDetailPanel::ForEachPiece(const PackageData& package, const Piece& piece) {
    const GameData* gd = GameData::GetInstance();
    const int16_t set[4] = {package.weaponId, package.helmetId, package.bodyId, package.shieldId};
    for (int k = 0; k < 4; ++k) {
        if (set[k] == 0) continue;
        const WeaponData* weapon = k == 0 ? gd->GetWeaponData(set[k]) : nullptr;
        const ArmorData* armor = k == 0 ? nullptr : gd->GetArmorData(set[k]);
        if (!weapon && !armor) {
            if (k == 0) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, dataId:%d", LOG_SRC, int(set[k]));
            else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor data, dataId:%d", LOG_SRC, int(set[k]));
            return false;
        }
        const std::string& icon = weapon ? weapon->iconImg : armor->iconImg;
        if (icon.empty() || !piece(weapon ? weapon->nameAlias : armor->nameAlias, icon)) break;
    }
    return true;
}

// The name and count are stored even when the icon fails, and the result tells only about the
// icon. k must be below kItemRows, as shown_ is indexed without a check.
bool CostumePackageDetailPanel::fillRow(int k, const std::string& name, const std::string& count,
                                        const std::string& icon, float scale) {
    shown_[size_t(k)] = PackageRowShown{true, name, count};
    const eng::Node* row = Named("itemRow" + std::to_string(k));
    return costume_package_detail::putIcon(FindNamed<eng::Sprite>(row, "icon"), icon, scale,
                                           FindNamed<eng::Sprite>(row, "frame"));
}

void CostumePackageDetailPanel::UpdateUi(float) {
    const IAPData* product = nullptr;
    const PackageData* package = IsBuilt() ? PackageOf(productType_, market_, productDataId_, product) : nullptr;
    if (!package) return;
    fill(*product, *package);
    Refresh();
    // The price label must have its new text from Refresh before its width is read. The sign goes
    // 40 to the left of the centred label's edge: a label at 300 that is 120 wide puts it at 300 -
    // 60 - 40 = 200.
    auto* price = Named<eng::Label>("price");
    if (auto* sign = Named<eng::Sprite>("sign"); sign && price)
        sign->setPositionX(price->position().x - price->contentSize().width / 2 - 40);
}

void CostumePackageDetailPanel::fill(const IAPData& product, const PackageData& package) {
    TextManager* tm = TextManager::GetInstance();
    title_ = tm->GetTextData(product.nameAlias);
    // The price and its sign as every shop shows them, for the app's store.
    const PaidPrice price = PaidProductPrice(product, tm->GetLanguageType(), CurrentMarketType());
    price_ = price.text;
    if (auto* sign = Named<eng::Sprite>("sign")) sign->setFrame(price.sign);
    // Emptied first so that a package with fewer items does not keep the previous one's names and
    // counts.
    shown_ = {};
    int rows = 0;
    const bool whole = ForEachPiece(package, [&](const std::string& name, const std::string& icon) {
        // A piece whose icon fails does not take up its row, so the next piece or reward
        // overwrites it.
        if (fillRow(rows, tm->GetTextData(name), "x1", icon, 0.8f)) ++rows;
        // A package can have four pieces but there are three rows; false after the third stops the
        // walk before shown_[3] is touched.
        return rows < kItemRows;
    });
    if (!whole) return;
    const PackageRewardData& first = package.rewards[0];
    if (auto* boxIcon = Named<eng::Sprite>("boxIcon"); first.type == REWARD_ATTACHMENT_COSTUME && boxIcon) {
        float unused = 1;
        // The box icon's own scale is passed with no frame, so the division is by 1 and a repeated
        // update leaves its size unchanged.
        costume_package_detail::putIcon(boxIcon, GameLogic::GetRewardAttachmentIconInfo(REWARD_ATTACHMENT_COSTUME,
                                                                                EquipmentType(0), first.dataId,
                                                                                &unused),
                                        boxIcon->scaleX(), nullptr);
    }
    const std::vector<int> listed = ListedRewards(package, rows);
    // ListedRewards has already capped the list to the free rows, so rows++ cannot pass the last
    // one.
    for (int i : listed) {
        const PackageRewardData& reward = package.rewards[i];
        const auto kind = RewardAttachmentType(reward.type);
        float scale = 1;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId, &scale);
        fillRow(rows++, tm->GetTextData(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), reward.dataId)),
                "x" + Util::numberToCurrency(reward.value), icon, scale);
    }
    randomBoxNote_ = RandomBoxRepeats(package, listed);
}
