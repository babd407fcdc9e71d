#include "Classes/ShopCatalogue/IapPackageDetailPanel.h"

#include <string>
#include <vector>

#include "Classes/App/PlatformServices.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/CostumePackageDetailPanel.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Classes/ShopCatalogue/EventShopPanel.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"

namespace iap_package_detail {

const eng::Vec2 kSlotAt[IapPackageDetailPanel::kSlots] = {{0.268f, 0.71f}, {0.728f, 0.71f}, {0.268f, 0.515f},
                                                          {0.728f, 0.515f}, {0.268f, 0.32f}, {0.728f, 0.32f}};

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

// The picture on a slot's icon at scale over its frame's scale; false,
// leaving the icon as it was, when no sheet has it.
bool putIcon(const IapPackageDetailPanel::Slot& slot, const std::string& picture, float scale) {
    if (!SetShopPicture(slot.icon, picture)) return false;
    const float frameScale = slot.iconFrame && slot.iconFrame->scaleX() != 0 ? slot.iconFrame->scaleX() : 1.0f;
    slot.icon->setScale(scale / frameScale);
    return true;
}

}  // namespace iap_package_detail

namespace ipd = iap_package_detail;

void IapPackageDetailPanel::Init(eng::Node* parent) {
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 110);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const bool japanese = language == TEXT_LANGUAGE_JAPANESE;
    const eng::Color4B black(0, 0, 0, 255);
    enum { kShade, kWindow };
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.556f}, 110).Anchor(0.5f, 0.5f).Name("shade"));
    AddRow(r, NineSliceRow("popup_window1.png", Points(730, 418), {0.5f, 0.53f}, 110).Anchor(0.5f, 0.5f).Cascade()
                  .Keep(window_).Name("window"));
    AddRow(r, NineSliceRow("pvp_title.png", Points(730, 66), {0.5f, 0.93f}, 0).Under(kWindow).Anchor(0.5f, 0.5f));
    AddRow(r, NineSliceRow("popup_window2.png", Points(688, 265), {0.5f, 0.516f}, 0).Under(kWindow)
                  .Anchor(0.5f, 0.5f));
    AddRow(r, NineSliceRow("window_edge1.png", Points(729, 10), {0.5f, 0.86f}, 0).Under(kWindow).Anchor(0.5f, 0.5f));
    AddRow(r, NineSliceRow("window_edge.png", Points(730, 424), {0.5f, 0.5f}, 0).Under(kWindow).Anchor(0.5f, 0.5f));
    AddRow(r, LabelRow("", 35, {0.5f, 0.925f}, 100).Under(kWindow).Font(TextManager::GetInstance()->GetNameFont())
                  .Anchor(0.5f, 0.5f).Color(92, 48, 33)
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(29).At(0.5f, 0.92f)).Keep(title_).Name("title"));
    for (int k = 0; k < kSlots; ++k) {
        const int slot = AddRow(r, NineSliceRow("packagestore_item_frame.png", Points(335, 80),
                                                {ipd::kSlotAt[k].x, ipd::kSlotAt[k].y}, 100)
                                       .Under(kWindow).Anchor(0.5f, 0.5f).Name("slot" + std::to_string(k)));
        const int frame = AddRow(r, SpriteRow("public_equipbox1.png", {0.015f, 0.5f}, 100).Under(slot)
                                        .Anchor(0, 0.5f).Scale(0.7f).Name("iconFrame"));
        AddRow(r, SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, 100).Under(frame).Anchor(0.5f, 0.5f).Hidden()
                      .Name("icon"));
        AddRow(r, LabelRow("", 20, {0.22f, 0.7f}, 100).Under(slot).Anchor(0, 0.5f).Color(255, 255, 255)
                      .Name("name"));
        AddRow(r, LabelRow("", 19, {0.22f, 0.3f}, 100).Under(slot).Anchor(0, 0.5f).Color(255, 255, 255)
                      .Name("amount"));
    }
    const PaidPrice look = PaidProductPrice(IAPData(), language, CurrentMarketType());
    AddRow(r, SpriteRow(look.sign, {japanese ? 0.35f : 0.4f, 0.11f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
                  .Keep(sign_).Name("sign"));
    AddRow(r, LabelRow("", 40, {japanese ? 0.5f : 0.54f, 0.11f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
                  .Color(255, 255, 255).Outline(black, 1).Keep(price_).Name("price"));
    const int cancel = AddRow(r, ButtonRow("public_button11.png", {0.3f, -0.11f}, 100, [this](eng::ui::Button*) {
                                     HidePanel(false);
                                 }).Under(kWindow).Sound(Click::Popup).Name("cancel"));
    AddRow(r, LabelRow("CONFIRM_TEXT_CANCEL", 32, {0.5f, 0.5f}, 100).Under(cancel).Alias().Anchor(0.5f, 0.5f)
                  .Color(255, 255, 255).Outline(black, 1));
    AddRow(r, LabelRow("TEXT_PACKAGE_RANDOM_BOX_DESC", 21, {0.5f, 0.07f}, 100).Under(kShade).Alias()
                  .Anchor(0.5f, 0.5f).Color(255, 255, 255).Hidden().Name("randomBoxNote"));
    const BuiltNodes n = BuildNodes(this, r, this);
    randomBoxNote_ = n.Get("randomBoxNote");
    for (int k = 0; k < kSlots; ++k) {
        Slot& s = slots_[size_t(k)];
        s.frame = n.Get("slot" + std::to_string(k));
        if (!s.frame) continue;
        s.iconFrame = FindNamed(s.frame, "iconFrame");
        s.icon = FindNamed<eng::Sprite>(s.frame, "icon");
        s.nameLabel = FindNamed<eng::Label>(s.frame, "name");
        s.amountLabel = FindNamed<eng::Label>(s.frame, "amount");
    }
    rootNode = window_;
    HidePanel(false);
}

void IapPackageDetailPanel::clearSlots() {
    for (Slot& s : slots_) {
        if (s.icon) s.icon->setVisible(false);
        if (s.nameLabel) s.nameLabel->setText("");
        if (s.amountLabel) s.amountLabel->setText("");
    }
}

void IapPackageDetailPanel::fillSlot(int k, const std::string& name, const std::string& amount) {
    const Slot& s = slots_[size_t(k)];
    if (s.icon) s.icon->setVisible(true);
    if (s.nameLabel) s.nameLabel->setText(name);
    if (s.amountLabel) s.amountLabel->setText(amount);
}

bool IapPackageDetailPanel::fillEquipment(const PackageData& package, int& k) {
    const GameData* gd = GameData::GetInstance();
    const int16_t pieces[4] = {package.weaponId, package.helmetId, package.bodyId, package.shieldId};
    for (int p = 0; p < 4 && k < kSlots; ++p) {
        if (pieces[p] == 0) continue;
        const WeaponData* weapon = p == 0 ? gd->GetWeaponData(pieces[p]) : nullptr;
        const ArmorData* armor = p == 0 ? nullptr : gd->GetArmorData(pieces[p]);
        if (!weapon && !armor) {
            if (p == 0) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid weapon data, dataId:%d", LOG_SRC, int(pieces[p]));
            else Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid armor data, dataId:%d", LOG_SRC, int(pieces[p]));
            return false;
        }
        const std::string& name = weapon ? weapon->nameAlias : armor->nameAlias;
        const std::string& icon = weapon ? weapon->iconImg : armor->iconImg;
        if (icon.empty()) break;
        fillSlot(k, ipd::text(name), "x1");
        // Without its picture the piece's slot is written over by the next.
        if (ipd::putIcon(slots_[size_t(k)], icon, 0.8f)) ++k;
    }
    return true;
}

void IapPackageDetailPanel::UpdateUi(float) {
    if (!IsBuilt()) return;
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    const IAPData* product = data ? GetIAPData(*data, IAPType(iapType_), MarketType(market_), dataId_) : nullptr;
    if (!product) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid iap data, iapType:%d, marketType:%d, dataId:%d", LOG_SRC,
                   int(iapType_), int(market_), int(dataId_));
        return;
    }
    const PackageData* package = GetPackageData(*data, product->dataId);
    if (!package) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid package, dataId:%d", LOG_SRC, int(product->dataId));
        return;
    }
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    if (title_) title_->setText(ipd::text(product->nameAlias));
    if (price_) {
        price_->setText(PaidProductPrice(*product, language, CurrentMarketType()).text);
        if (language != TEXT_LANGUAGE_KOREAN && language != TEXT_LANGUAGE_ENGLISH && window_)
            price_->setPositionY(window_->contentSize().height * 0.115f);
        if (sign_) sign_->setPositionX(price_->position().x - price_->contentSize().width / 2 - 40);
    }
    clearSlots();
    int k = 0;
    if (!fillEquipment(*package, k)) return;
    std::vector<int> listed;
    for (int i = 0; i < kPackageRewardSlots && k < kSlots; ++i) {
        const PackageRewardData& reward = package->rewards[i];
        if (reward.type == 0) break;
        // A reward whose row is missing keeps its slot, logged.
        RewardRowPresent(*data, reward);
        const auto kind = RewardAttachmentType(reward.type);
        fillSlot(k, ipd::text(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0), reward.dataId)),
                 "x" + Util::numberToCurrency(reward.value));
        float scale = 1.0f;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId, &scale);
        ipd::putIcon(slots_[size_t(k)], icon, scale);
        listed.push_back(i);
        ++k;
    }
    if (randomBoxNote_) randomBoxNote_->setVisible(CostumePackageDetailPanel::RandomBoxRepeats(*package, listed));
}
