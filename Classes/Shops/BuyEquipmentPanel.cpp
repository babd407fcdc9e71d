/*
 * Shows one store offer as a popup and starts its purchase. Show looks the offer up and fills
 * piece_, UpdateUi turns that piece into the title and two prices, and the labels built in Init
 * read those members through their text callbacks. The two touch methods pass the stored price and
 * offer place to the confirmation. A purchase answer of either kind ends in onBought, which closes
 * the popup.
 */
#include "Classes/Shops/BuyEquipmentPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Shops/PrivateStore.h"
#include "Classes/Upgrade/PieceTableRow.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/EquipmentTables.h"

namespace buy_equipment {

constexpr int kSystemMessage = 0;
constexpr float kMessageSeconds = 0.85f;
const eng::Color4B kBrownOutline(73, 29, 17, 255);

// Without the common rules the scale is 0, which makes the ruby price 0, and TouchRubyBuy then
// refuses the purchase.
float rubyScale() {
    const CommonRuleData* rules = CurrentCommonRules();
    return rules ? rules->forge_equipment_diamond_price_scale : 0;
}

// A float price cut toward zero; one no integer holds is no price.
int64_t truncatedPrice(float v) {
    // The comparison of v with itself is false only for NaN. The limits lie just inside the 64-bit
    // range, so the cast below is defined for whatever passes.
    if (!(v == v) || v >= 9.2e18f || v <= -9.2e18f) return 0;
    return int64_t(v);
}

}  // namespace buy_equipment

namespace be = buy_equipment;

void BuyEquipmentPanel::Init(eng::Node* parent) {
    AttachAt(parent, 120);
    const eng::Color3B white(255, 255, 255);
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0));
    // AddRow returns the row's place in the list. Under takes that place as the parent, and the
    // built nodes are fetched by it further down.
    const int window = AddRow(rows, NineSliceRow("public_window01.png", Points(529, 586), {0.5f, 0.44f}, 110)
                                        .Cascade().Name("window"));
    const int inner = AddRow(rows, NineSliceRow("public_window01sub.png", OfParent(0.95f, 0.95f), {0.5f, 0.5f}, 0)
                                       .Under(window));
    AddRow(rows, NineSliceRow("public_window03sub.png", OfParent(1, 0), {0.5f, 1}, 0).Under(inner).Anchor(0.5f, 1)
                     .Name("header"));
    AddRow(rows, ButtonRow("button_exit.png", {0.975f, 0.985f}, 120, [this](eng::ui::Button*) { HidePanel(false); })
                     .Under(window).Sound(Click::Popup).Name("close"));
    AddRow(rows, LabelRow("", 27, {0.5f, 0.927f}, 100).Under(window).Looks(WindowHeading()).Name("title")
                     .Text([this] { return title_; }));
    const int coin = AddRow(rows, ButtonRow("public_button8.png", {0.7f, 0.08f}, 100,
                                            [this](eng::ui::Button*) { TouchCoinBuy(); })
                                      .Under(window).Size(Points(170, 50)).Sound(Click::None).Name("coinBuy"));
    AddRow(rows, SpriteRow("coin_equipment.png", {0.16f, 0.5f}, 1).Under(coin).Scale(0.4f));
    AddRow(rows, LabelRow("", 26, {0.61f, 0.5f}, 1).Under(coin).Color(white).Outline(be::kBrownOutline, 1)
                     .Name("coinPrice").Text([this] { return coinText_; }));
    const int ruby = AddRow(rows, ButtonRow("public_button5.png", {0.3f, 0.08f}, 100,
                                            [this](eng::ui::Button*) { TouchRubyBuy(); })
                                      .Under(window).Size(Points(170, 50)).Sound(Click::None).Name("rubyBuy"));
    AddRow(rows, LabelRow("", 26, {0.59f, 0.5f}, 1).Under(ruby).Color(white).Outline(be::kBrownOutline, 1)
                     .Name("rubyPrice").Text([this] { return rubyText_; }));
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.16f, 0.5f}, 1).Under(ruby).Scale(0.6f));
    const BuiltNodes n = BuildNodes(this, rows, this);
    eng::Node* w = n[size_t(window)];
    // The header row is declared with height 0; once the inner frame exists, the header takes that
    // frame's real width and a height of 60.
    if (eng::Node* header = n.Get("header"); header && n[size_t(inner)])
        header->setContentSize(eng::Size(n[size_t(inner)]->contentSize().width, 60));
    // The sheet puts its nodes on the window, so it can only be set up after BuildNodes.
    sheet_.Init(w, EquipmentAbility::COMPARE_EQUIPPED);
    rootNode = w;
    HidePanel(false);
}

void BuyEquipmentPanel::Show(const PrivateStoreProperty& record, int index) {
    offerIndex_ = index;
    // Starts from a blank piece, so nothing of the offer shown before is carried over.
    piece_ = EquipmentProperty();
    const PrivateStore::OfferRow row = PrivateStore::OfferRowOf(record, index, true);
    if (!row.found) return;
    piece_.setEquipmentType(row.equipmentType);
    piece_.setDataId(row.dataId);
    // Comes last because UpdateUi reads piece_, which must already hold the type and data id.
    ShowPanel();
}

void BuyEquipmentPanel::UpdateUi(float) {
    sheet_.UpdateProp(piece_);
    // Only weapons and armor are sold here; a missing row is logged.
    const PieceTableRow row = FindPieceTableRow(piece_.equipmentType(), piece_.dataId(), false);
    if (!row.knownType())
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid equipment type, type:%d", LOG_SRC, int(piece_.equipmentType()));
    if (!row.found()) return;
    const std::string& nameAlias = row.nameAlias;
    // Past the found() test, a null weapon row means the armor row holds the price.
    const int64_t price = row.weapon ? row.weapon->purchasePriceCoin : row.armor->purchasePriceCoin;
    // Store pieces are unenhanced, so the title always starts with +0.
    title_ = TextFormat::Format("+%d %s", 0, TextFor(nameAlias.c_str()));
    const int64_t coin = PrivateStore::ApplyPremiumDiscount(PREMIUM_BENEFITS_FORGE_DISCOUNT, price);
    // The ruby price is taken from the coin price after the discount, so the premium level lowers
    // both. With 901 coin and a scale of 0.5 the product 450.5 is cut to 450.
    const int64_t ruby = be::truncatedPrice(float(coin) * be::rubyScale());
    coinText_ = Util::numberToCurrency(coin);
    rubyText_ = Util::numberToCurrency(ruby);
    // The numbers are kept beside their texts so the confirmation gets the same price as the label
    // shows.
    rubyPrice_ = ruby;
    coinPrice_ = coin;
}

void BuyEquipmentPanel::TouchCoinBuy() {
    PlayClick(Click::Button);
    // A price of 0 or less opens no confirmation; only the click is heard.
    if (coinPrice_ <= 0) return;
    ShowConfirmAction(kConfirmCoin, coinPrice_, kPriceCoin, offerIndex_, TextFor("PRIVATE_STORE_TITLE"));
}

void BuyEquipmentPanel::TouchRubyBuy() {
    PlayClick(Click::Button);
    if (rubyPrice_ <= 0) return;
    ShowConfirmAction(kConfirmRuby, rubyPrice_, kPriceRuby, offerIndex_, TextFor("PRIVATE_STORE_TITLE"));
}

// Handed by the private store.
const PanelHear<BuyEquipmentPanel> BuyEquipmentPanel::kHears[] = {
    {Asked(GameMessage::BuyEquipmentRes), &BuyEquipmentPanel::onBought},
    {Asked(GameMessage::BuyAllEquipmentRes), &BuyEquipmentPanel::onBought},
};

PanelHearsSpan BuyEquipmentPanel::Hearing() { return PanelHearsOf(kHears); }

// The pieces bought go to the mail.
void BuyEquipmentPanel::onBought(const PacketBase&) {
    ShowToast(TextFor("ACQUIRE_EQUIPMENT_FROM_MAIL"), be::kSystemMessage, be::kMessageSeconds);
    HidePanel(false);
}
