/*
 * Shows what one package holds in a popup whose nodes are built once and refilled from the tables.
 * SetData only stores which product is meant. UpdateUi finds its package, fill writes the title,
 * price and slots into members, and Refresh makes the nodes read them. Icons take another way:
 * fillSlot puts the picture on the node directly. The nodes' callbacks refer to the panel's
 * members, so these must stay in place while the nodes live.
 */
#include "Classes/ShopCatalogue/IapPackageDetailPanel.h"

#include "Classes/App/PlatformServices.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"

namespace iap_package_detail {

// Fractions of the window, in two columns and three rows, filled left to right and then down: slot
// 2 is the left one of the middle row.
const eng::Vec2 kSlotAt[IapPackageDetailPanel::kSlots] = {{0.268f, 0.71f}, {0.728f, 0.71f}, {0.268f, 0.515f},
                                                          {0.728f, 0.515f}, {0.268f, 0.32f}, {0.728f, 0.32f}};

// The picture on a slot's icon at scale over its frame's scale; false,
// leaving the icon as it was, when no sheet has it.
bool putIcon(const eng::Node* slot, const std::string& picture, float scale) {
    auto* icon = FindNamed<eng::Sprite>(slot, "icon");
    if (!SetShopPicture(icon, picture)) return false;
    // The icon is a child of the frame and takes on its scale, so that is divided out: 0.8 under a
    // frame at 0.7 gives about 1.14. A missing frame or a zero scale counts as 1.
    const eng::Node* frame = FindNamed(slot, "iconFrame");
    icon->setScale(scale / (frame && frame->scaleX() != 0 ? frame->scaleX() : 1.0f));
    return true;
}

}  // namespace iap_package_detail

namespace ipd = iap_package_detail;

void IapPackageDetailPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 110);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    // The indexes AddRow gives the first two rows. The shade and the window must stay first and in
    // this order, because later rows name their parent by these.
    enum { kShade, kWindow };
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.556f}, 110).Name("shade"));
    AddRow(r, NineSliceRow("popup_window1.png", Points(730, 418), {0.5f, 0.53f}, 110).Cascade().Name("window"));
    AddRow(r, NineSliceRow("pvp_title.png", Points(730, 66), {0.5f, 0.93f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("popup_window2.png", Points(688, 265), {0.5f, 0.516f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("window_edge1.png", Points(729, 10), {0.5f, 0.86f}, 0).Under(kWindow));
    AddRow(r, NineSliceRow("window_edge.png", Points(730, 424), {0.5f, 0.5f}, 0).Under(kWindow));
    AddRow(r, LabelRow("", 35, {0.5f, 0.925f}, 100).Under(kWindow).Font(TextManager::GetInstance()->GetNameFont())
                  .Color(92, 48, 33).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(29).At(0.5f, 0.92f))
                  .Text([this] { return title_; }).Name("title"));
    for (int k = 0; k < kSlots; ++k) {
        // The callbacks below keep a reference to this element after the loop ends. That holds
        // because shown_ is a fixed array inside the panel; a container that moves its elements
        // would leave them dangling.
        const PackageRowShown& shown = shown_[size_t(k)];
        const int slot = AddRow(r, NineSliceRow("packagestore_item_frame.png", Points(335, 80), ipd::kSlotAt[k], 100)
                                       .Under(kWindow).Name("slot" + std::to_string(k)));
        const int frame = AddRow(r, SpriteRow("public_equipbox1.png", {0.015f, 0.5f}, 100).Under(slot)
                                        .Anchor(0, 0.5f).Scale(0.7f).Name("iconFrame"));
        AddRow(r, SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(frame).Hidden()
                      .Shown([&shown] { return shown.icon; }).Name("icon"));
        AddRow(r, LabelRow("", 20, {0.22f, 0.7f}, 100).Under(slot).Anchor(0, 0.5f)
                      .Text([&shown] { return shown.name; }).Name("name"));
        AddRow(r, LabelRow("", 19, {0.22f, 0.3f}, 100).Under(slot).Anchor(0, 0.5f)
                      .Text([&shown] { return shown.count; }).Name("amount"));
    }
    // An empty product is enough because only the sign is taken from the result; fill asks again
    // for the real price text.
    const PaidPrice look = PaidProductPrice(IAPData(), language, CurrentMarketType());
    AddRow(r, SpriteRow(look.sign, {japanese ? 0.35f : 0.4f, 0.11f}, 100).Under(kWindow).Name("sign"));
    AddRow(r, LabelRow("", 40, {japanese ? 0.5f : 0.54f, 0.11f}, 100).Under(kWindow).Looks(Plain())
                  .Text([this] { return price_; }).Name("price"));
    const int cancel = AddRow(r, ButtonRow("public_button11.png", {0.3f, -0.11f}, 100, [this](eng::ui::Button*) {
                                     HidePanel(false);
                                 }).Under(kWindow).Sound(Click::Popup).Name("cancel"));
    AddRow(r, LabelRow("CONFIRM_TEXT_CANCEL", 32, {0.5f, 0.5f}, 100).Under(cancel).Alias().Looks(Plain()));
    // Hangs under the shade, so its place is a fraction of the whole visible screen and not of the
    // window.
    AddRow(r, LabelRow("TEXT_PACKAGE_RANDOM_BOX_DESC", 21, {0.5f, 0.07f}, 100).Under(kShade).Alias().Hidden()
                  .Shown([this] { return randomBoxNote_; }).Name("randomBoxNote"));
    rootNode = BuildNodes(this, r, this).Get("window");
    HidePanel(false);
}

// The texts are stored whether or not the picture is found, so after false the caller decides if
// the slot is used again or kept.
bool IapPackageDetailPanel::fillSlot(int k, const std::string& name, const std::string& amount,
                                     const std::string& icon, float scale) {
    shown_[size_t(k)] = PackageRowShown{true, name, amount};
    return ipd::putIcon(Named("slot" + std::to_string(k)), icon, scale);
}

void IapPackageDetailPanel::UpdateUi(float) {
    const IAPData* product = nullptr;
    const PackageData* package =
        IsBuilt() ? CostumePackageDetailPanel::PackageOf(iapType_, market_, dataId_, product) : nullptr;
    // Before Init, or without a package for the product, the last contents stay as they are.
    if (!package) return;
    fill(*product, *package);
    // Must come before the sign is placed, since the label's width depends on its new text. The
    // sign stands 40 left of the label's left edge: a price 100 wide centred at 400 puts it at
    // 310.
    Refresh();
    auto* price = Named<eng::Label>("price");
    eng::Node* window = Named("window");
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // Korean and English keep the height of 0.11 given in Init; the other languages move up to
    // 0.115.
    if (price && window && language != TEXT_LANGUAGE_KOREAN && language != TEXT_LANGUAGE_ENGLISH)
        price->setPositionY(window->contentSize().height * 0.115f);
    if (eng::Node* sign = Named("sign"); sign && price)
        sign->setPositionX(price->position().x - price->contentSize().width / 2 - 40);
}

void IapPackageDetailPanel::fill(const IAPData& product, const PackageData& package) {
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    title_ = TextFor(product.nameAlias);
    price_ = PaidProductPrice(product, TextManager::GetInstance()->GetLanguageType(), CurrentMarketType()).text;
    // Cleared in place, so slots the new package doesn't fill go blank and the callbacks'
    // references stay good.
    shown_ = {};
    int k = 0;
    const bool whole = CostumePackageDetailPanel::ForEachPiece(package, [&](const std::string& name,
                                                                            const std::string& icon) {
        // Without its picture the piece's slot is written over by the next.
        if (fillSlot(k, TextFor(name), "x1", icon, 0.8f)) ++k;
        // Ends the walk over the pieces once all six slots are taken.
        return k < kSlots;
    });
    if (!whole) return;
    std::vector<int> listed;
    // Rewards get the slots the pieces left: after four pieces at most two are shown.
    for (int i = 0; i < kPackageRewardSlots && k < kSlots; ++i) {
        const PackageRewardData& reward = package.rewards[i];
        // A type of 0 ends the list, even if a later place is filled.
        if (reward.type == 0) break;
        // A reward whose row is missing keeps its slot, logged.
        RewardRowPresent(*data, reward);
        const auto kind = RewardAttachmentType(reward.type);
        // The icon lookup can change this through the pointer; otherwise the icon is shown at 1.
        float scale = 1.0f;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId, &scale);
        // The result is not looked at, so unlike a piece, a reward without a picture keeps its
        // slot with name and amount.
        fillSlot(k, TextFor(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), reward.dataId)),
                 "x" + Util::numberToCurrency(reward.value), icon, scale);
        // Only rewards that got a slot are passed to the repeat check below.
        listed.push_back(i);
        ++k;
    }
    randomBoxNote_ = CostumePackageDetailPanel::RandomBoxRepeats(package, listed);
}
