#include "Classes/ShopCatalogue/EventShopPanel.h"

#include <string>
#include <vector>

#include "Classes/App/GameServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/App/Util.h"
#include "Classes/Costume/PaidPrice.h"
#include "Classes/Data/GameData.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Classes/ShopCatalogue/ShopGoods.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

namespace event_shop {

constexpr TextureSet kSheets[] = {2, 39, 32};
constexpr int8_t kPackageCounterItem = 2;
const eng::Color4B kRed(131, 47, 47, 255);
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);

// The cards' centres on the background: upper left, lower left, upper
// right, lower right.
const eng::Vec2 kCardAt[EventShopPanel::kCards] = {{0.25f, 0.52f}, {0.25f, 0.18f}, {0.75f, 0.52f}, {0.75f, 0.18f}};

// The reward images' places on the goods box by how many there are.
struct Place {
    float x, y;
};
const std::vector<Place> kIconPlaces[EventShopPanel::kRewards] = {
    {{0.5f, 0.5f}},
    {{0.35f, 0.5f}, {0.65f, 0.5f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.5f, 0.35f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.65f, 0.35f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.65f, 0.35f}, {0.5f, 0.5f}},
    {{0.35f, 0.65f}, {0.5f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.5f, 0.35f}, {0.65f, 0.35f}},
};

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }
std::string n(const char* name, int i) { return name + std::to_string(i); }

template <class T = eng::Node>
T* part(const eng::Node* card, const std::string& name) {
    return FindNamed<T>(card, name);
}
void setText(const eng::Node* card, const std::string& name, const std::string& s) {
    if (auto* l = part<eng::Label>(card, name)) l->setText(s);
}

std::vector<NodeRow> cardRows() {
    const std::string nameFont = TextManager::GetInstance()->GetNameFont();
    std::vector<NodeRow> r;
    const int root = AddRow(r, LayoutRow("", Points(595, 185), {0, 0}, 100).Anchor(0.5f, 0.5f));
    const int window = AddRow(r, NineSliceRow("event_window4.png", Points(595, 185), {0.5f, 0.5f}, 0).Under(root)
                                     .Anchor(0.5f, 0.5f).Opacity(190).Name("window"));
    const int box = AddRow(r, SpriteRow("packagestore_goodsbox.png", {0.165f, 0.5f}, 100).Under(window)
                                  .Anchor(0.5f, 0.5f).Name("goodsBox"));
    AddRow(r, SpriteRow("packagestore_goodsbox2edge.png", {0.5f, 0.5f}, 100).Under(box).Anchor(0.5f, 0.5f));
    for (int i = 0; i < EventShopPanel::kRewards; ++i)
        AddRow(r, SpriteRow("button_grey.png", {0.5f, 0.5f}, 100).Under(box).Anchor(0.5f, 0.5f).Hidden()
                      .Name(n("reward", i)));
    const int repeatBox = AddRow(r, NineSliceRow("user_window4.png", Points(137, 40), {0.87f, 0.85f}, 100)
                                        .Under(window).Anchor(0.5f, 0.5f).Name("repeatBox"));
    AddRow(r, LabelRow(TextFormat::Format(text("INAPP_PACKAGE_DESC_REPEAT"), 1), 18, {0.5f, 0.5f}, 100)
                  .Under(repeatBox).Font(nameFont).Anchor(0.5f, 0.5f).Color(255, 255, 255).Name("repeat"));
    AddRow(r, LabelRow("INAPP_PACKAGE_14", 26, {0.33f, 0.88f}, 100).Under(window).Alias().Font(nameFont)
                  .Anchor(0, 0.5f).Color(255, 255, 255).Outline(kRed, 2)
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(19)).Lang(ChineseLanguages(), Look().FontSize(23))
                  .Name("title"));
    for (int j = 0; j < EventShopPanel::kRewards; ++j) {
        const float y = 0.676f - 0.128f * float(j);
        AddRow(r, SpriteRow("ingame_ruby.png", {0.34f, y}, 100).Under(window).Anchor(0.5f, 0.5f).Scale(0.46f)
                      .Name(n("listIcon", j)));
        AddRow(r, LabelRow("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE", 20, {0.366f, y}, 100).Under(window).Alias()
                      .Font(nameFont).Anchor(0, 0.5f).Color(131, 47, 47).Name(n("listLabel", j)));
    }
    AddRow(r, SpriteRow("event_icon_ribbon.png", {0, 1}, 100).Under(window).Anchor(0, 1).Scale(0.65f));
    const int plate = AddRow(r, ButtonRow("button_2.png", {0.87f, 0.15f}, 100).Under(window).Size(Points(135, 40))
                                    .Sound(Click::None).Name("plate"));
    AddRow(r, SpriteRow("packagestore_sign.png", {0.16f, 0.5f}, 100).Under(plate).Anchor(0.5f, 0.5f).Scale(0.8f)
                  .Name("sign"));
    AddRow(r, LabelRow("", 25, {0.58f, 0.51f}, 100).Under(plate).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                  .Outline(kPriceOutline, 1).Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(23)).Name("price"));
    const int overlay = AddRow(r, NineSliceRow("event_window4.png", Points(600, 185), {0.5f, 0.5f}, 100)
                                      .Under(window).Anchor(0.5f, 0.5f).Opacity(95).Hidden().Name("purchased"));
    AddRow(r, SpriteRow("purchased_icon.png", {0.5f, 0.5f}, 100).Under(overlay).Anchor(0.5f, 0.5f));
    return r;
}

}  // namespace event_shop

namespace es = event_shop;

bool SetShopPicture(eng::Node* node, const std::string& frame) {
    auto* sprite = dynamic_cast<eng::Sprite*>(node);
    if (!sprite) return false;
    if (frame.empty() || !eng::SpriteFrameCache::get().findFrame(frame) || !sprite->setFrame(frame)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,shop picture missing, name:%s", LOG_SRC, frame.c_str());
        return false;
    }
    return true;
}

void CloseEventShop(PanelType slot, std::initializer_list<TextureSet> sheets) {
    PanelManager* pm = PanelManager::GetInstance();
    if (!pm->GetPanel(PanelType::IapShopPanel)) {
        SetWorldCurrencyFrame(CurrencyFrame::Lobby);
        if (SpriteCache* cache = SpriteCache::Running())
            for (TextureSet s : sheets) cache->ClearCache(s);
    }
    pm->HidePanel(slot);
}

void EventShopPanel::Init(eng::Node* parent) {
    if (SpriteCache* cache = SpriteCache::Running())
        for (TextureSet s : es::kSheets) cache->InitCache(s);
    AttachCounted(parent);
    const std::string nameFont = TextManager::GetInstance()->GetNameFont();
    const eng::Vec2 centre = VisiblePos(0.5f, 0.46f);
    enum { kMask, kWindow, kBackground };
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0));
    AddRow(r, NineSliceRow("minigame_edge.png", Points(1220, 570), {0, 0}, 110).Anchor(0.5f, 0.5f)
                  .Offset(centre.x, centre.y).Name("window"));
    AddRow(r, NineSliceRow("raidboss_leviathan_map.png", Points(1200, 550), {0.5f, 0.5f}, 110).Under(kWindow)
                  .Anchor(0.5f, 0.5f).Name("background"));
    AddRow(r, LabelRow("SPECIAL_4SET_PKG_TITLE", 65, {0.5f, 0.865f}, 100).Under(kBackground).Alias().Font(nameFont)
                  .Anchor(0.5f, 0.5f).Color(0, 0, 0));
    AddRow(r, LabelRow("SPECIAL_4SET_PKG_TITLE", 65, {0.5f, 0.88f}, 100).Under(kBackground).Alias()
                  .Anchor(0.5f, 0.5f).Color(131, 47, 47).Outline(es::kWhite, 4).Name("title"));
    AddRow(r, LabelRow("EVENT_SHOP_DESC", 30, {0.5f, 0.77f}, 100).Under(kBackground).Alias().Anchor(0.5f, 0.5f)
                  .Color(255, 165, 0));
    const int back = AddRow(r, ButtonRow("talk_back2.png", {0.945f, 0.935f}, 110, [](eng::ui::Button*) {
                                   CloseEventShop(PanelType::EventShopPanel, {es::kSheets[0], es::kSheets[1],
                                                                              es::kSheets[2]});
                               }).Sound(Click::Popup).Name("back"));
    AddRow(r, LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(back).Alias().Anchor(0.5f, 0.5f).Color(255, 255, 255));
    const BuiltNodes nodes = BuildNodes(this, r, this);
    window_ = nodes[kWindow];
    eng::Node* background = nodes[kBackground];
    if (background) {
        cards_.Build(kCards, es::cardRows());
        for (size_t i = 0; i < cards_.Size(); ++i) {
            eng::ui::Widget* card = cards_.At(i);
            background->addChild(card, 100);
            PlaceInParent(card, es::kCardAt[i].x, es::kCardAt[i].y);
        }
    }
    rootNode = window_;
    HidePanel(false);
}

void EventShopPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateList();
    setVisible(true);
    touchEnable(true);
}

void EventShopPanel::ProcessPacket(const PacketBase* packet) {
    if (!packet) return;
    if (packet->type() == GameMessage::BuyShopItemRes) {
        updateList();
    } else if (packet->type() == GameMessage::ItemListNotify) {
        for (int k = CountChangedItems(*packet, es::kPackageCounterItem); k > 0; --k) updateList();
    }
}

void EventShopPanel::updateList() {
    if (!rootNode) return;
    const CommonData* data = GameData::GetInstance()->GetCommonData();
    if (!data) return;
    ++refills_;
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    const int32_t market = CurrentMarketType();
    const std::vector<EventPackage> rows = EventPackagesOnSale(*data, market, cards_.Size(), kRewards);
    cards_.Refill(rows.size(), [&](eng::ui::Widget* card, size_t i) {
        fillCard(card, rows[i], language, market);
        int shown = 0;
        while (shown < kRewards && rows[i].package->rewards[shown].type != 0) ++shown;
        updateIconListPos(i, shown);
    });
}

void EventShopPanel::fillCard(eng::Node* card, const EventPackage& row, int32_t language, int32_t market) {
    es::setText(card, "title", es::text(row.product->nameAlias));
    eng::Node* box = es::part(card, "goodsBox");
    const float boxScale = box && box->scaleX() != 0 ? box->scaleX() : 1.0f;
    for (int j = 0; j < kRewards; ++j) {
        if (eng::Node* icon = es::part(card, es::n("listIcon", j))) icon->setVisible(false);
        if (eng::Node* image = es::part(card, es::n("reward", j))) image->setVisible(false);
        es::setText(card, es::n("listLabel", j), "");
    }
    for (int j = 0; j < kRewards; ++j) {
        const PackageRewardData& reward = row.package->rewards[j];
        if (reward.type == 0) break;
        const auto kind = RewardAttachmentType(reward.type);
        eng::Node* icon = es::part(card, es::n("listIcon", j));
        if (icon) icon->setVisible(true);
        es::setText(card, es::n("listLabel", j),
                TextFormat::Format("%s x%s", es::text(GameLogic::GetRewardAttachmentNameAlias(kind, EquipmentType(0),
                                                                                               reward.dataId)),
                                   Util::numberToCurrency(reward.value)));
        float scale = 1.0f;
        const std::string picture = GameLogic::GetRewardAttachmentIconInfo(kind, EquipmentType(0), reward.dataId,
                                                                           &scale);
        if (icon && SetShopPicture(icon, picture)) icon->setScale(scale / boxScale * listIconScale_);
        if (eng::Node* image = es::part(card, es::n("reward", j))) {
            SetShopPicture(image, picture);
            image->setVisible(true);
            if (kind == REWARD_ATTACHMENT_RANDOM_BOX) image->setScale(0.6f);
        }
    }
    const PaidPrice price = PaidProductPrice(*row.product, language, market);
    es::setText(card, "price", price.text);
    SetShopPicture(es::part(card, "sign"), price.sign);
    if (row.bought < row.package->purchaseLimit) {
        es::setText(card, "repeat",
                TextFormat::Format(es::text("INAPP_PACKAGE_DESC_REPEAT"), row.package->purchaseLimit - row.bought));
        return;
    }
    // Bought up: a later refill leaves the card so.
    if (eng::Node* repeatBox = es::part(card, "repeatBox")) repeatBox->setVisible(false);
    if (auto* plate = es::part<eng::ui::Button>(card, "plate")) plate->setEnabled(false);
    if (eng::Node* overlay = es::part(card, "purchased")) overlay->setVisible(true);
}

void EventShopPanel::updateIconListPos(size_t card, int count) {
    if (count <= 0 || count > kRewards) return;
    eng::Node* c = cards_.At(card);
    eng::Node* box = c ? es::part(c, "goodsBox") : nullptr;
    if (!box) return;
    const std::vector<es::Place>& places = es::kIconPlaces[count - 1];
    for (int i = 0; i < count; ++i)
        if (eng::Node* image = es::part(box, es::n("reward", i)))
            image->setPosition(FractionOf(box, places[size_t(i)].x, places[size_t(i)].y));
}
