/*
 * Builds a window of four package cards and keeps each card's rewards in step with its event
 * package. Init loads the texture sets, builds the frame, then hands the base shop one set of rows
 * from which the cards are made. Those rows hold no reward data of their own: their lambdas read
 * rewards_ by card index. fillCard therefore only has to rewrite rewards_ for a card, and its
 * lines, icons and box images follow from there. The price, title, repeat text and purchased state
 * come from the base's CardState instead.
 */
#include "Classes/ShopCatalogue/EventShopPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/ShopCatalogue/EventPackages.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/ShopTables.h"

namespace event_shop {

// Init loads these sets and the back button hands the same ones to closeShop by index, so a set
// added here needs a fourth entry there too.
constexpr TextureSet kSheets[] = {2, 39, 32};
constexpr int8_t kPackageCounterItem = 2;
const eng::Color4B kRed(131, 47, 47, 255);
const eng::Color4B kWhite(255, 255, 255, 255);
const eng::Color4B kPriceOutline(82, 15, 1, 255);

// The cards' centres on the background: upper left, lower left, upper
// right, lower right.
const std::vector<eng::Vec2> kCardAt = {{0.25f, 0.52f}, {0.25f, 0.18f}, {0.75f, 0.52f}, {0.75f, 0.18f}};

// The reward images' places on the goods box by how many there are.
struct Place {
    float x, y;
};
// Entry n - 1 must hold exactly n places, in reward order, because the card rows index it by
// placed - 1 and then by the reward's number. Three rewards use entry 2: two side by side at
// height 0.65 and the third centred beneath them at 0.35.
const std::vector<Place> kIconPlaces[EventShopPanel::kRewards] = {
    {{0.5f, 0.5f}},
    {{0.35f, 0.5f}, {0.65f, 0.5f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.5f, 0.35f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.65f, 0.35f}},
    {{0.35f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.65f, 0.35f}, {0.5f, 0.5f}},
    {{0.35f, 0.65f}, {0.5f, 0.65f}, {0.65f, 0.65f}, {0.35f, 0.35f}, {0.5f, 0.35f}, {0.65f, 0.35f}},
};

// Numbers a node name from 0, so n("reward", 2) gives "reward2".
std::string n(const char* name, int i) { return name + std::to_string(i); }

// The repeat text the cards are built with.
std::string onceLeft() { return TextFor("INAPP_PACKAGE_DESC_REPEAT", 1); }

}  // namespace event_shop

namespace es = event_shop;

EventShopPanel::EventShopPanel() : EventPackageShop(kCards, {es::kPackageCounterItem}, kRewards) {}

// One description serves all four cards. Each lambda gets the card's index when it is called, so
// nothing here may depend on a particular card, and the captured this ties the rows to the panel's
// lifetime.
std::vector<NodeRow> EventShopPanel::cardRows() const {
    const std::string nameFont = TextManager::GetInstance()->GetNameFont();
    // Makes an accessor for reward j of whichever card is asked about. The return type is spelled
    // out as a reference, since a plain lambda would copy the Reward with its strings on each
    // call.
    auto reward = [this](int j) {
        return [this, j](size_t i) -> const Reward& { return rewards_[i].at[j]; };
    };
    std::vector<NodeRow> r;
    const int root = AddRow(r, LayoutRow("", Points(595, 185), {0, 0}, 100).Anchor(0.5f, 0.5f));
    const int window = AddRow(r, NineSliceRow("event_window4.png", Points(595, 185), {0.5f, 0.5f}, 0).Under(root)
                                     .Opacity(190).Name("window"));
    const int box =
        AddRow(r, SpriteRow("packagestore_goodsbox.png", {0.165f, 0.5f}, 100).Under(window).Name("goodsBox"));
    AddRow(r, SpriteRow("packagestore_goodsbox2edge.png", {0.5f, 0.5f}, 100).Under(box));
    // All six images are built hidden with the default picture. A package with two rewards shows
    // numbers 0 and 1 and leaves 2 to 5 hidden, so no node is added or removed on a refill.
    for (int j = 0; j < kRewards; ++j)
        AddRow(r, SpriteRow(Reward().image, {0.5f, 0.5f}, 100).Under(box).Hidden().Name(es::n("reward", j))
                      .Shown([this, j](size_t i) { return j < rewards_[i].listed; })
                      .Image([at = reward(j)](size_t i) { return at(i).image; })
                      .LookOf([this, j](size_t i) {
                          const Rewards& card = rewards_[i];
                          Look look;
                          // Keeps both indexes below in range: placed is 0 until a first reward
                          // count arrives, which would otherwise read entry -1, and entry placed -
                          // 1 has only placed places.
                          if (j < card.placed) {
                              const es::Place& p = es::kIconPlaces[card.placed - 1][size_t(j)];
                              look.At(p.x, p.y);
                          }
                          // Random boxes are drawn at 0.6 of the size of other rewards on the
                          // goods box.
                          if (j < card.listed && card.at[j].randomBox) look.Scale(0.6f);
                          return look;
                      }));
    // Shown exactly when the purchased overlay is not, as both follow boughtUp.
    const int repeatBox = AddRow(r, NineSliceRow("user_window4.png", Points(137, 40), {0.87f, 0.85f}, 100)
                                        .Under(window).Name("repeatBox").Shown(Not(OfCard(&CardState::boughtUp))));
    AddRow(r, LabelRow(es::onceLeft(), 18, {0.5f, 0.5f}, 100).Under(repeatBox).Font(nameFont).Name("repeat")
                  .Text(OfCard(&CardState::remaining)));
    AddRow(r, LabelRow("INAPP_PACKAGE_14", 26, {0.33f, 0.88f}, 100).Under(window).Alias().Font(nameFont)
                  .Anchor(0, 0.5f).Outline(es::kRed, 2)
                  .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(19)).Lang(ChineseLanguages(), Look().FontSize(23))
                  .Name("title").Text(OfCard(&CardState::title)));
    for (int j = 0; j < kRewards; ++j) {
        // The list runs downwards in steps of 0.128 of the window's height: reward 0 stands at
        // 0.676, reward 5 at 0.036. A seventh line would fall below the window's edge.
        const float y = 0.676f - 0.128f * float(j);
        AddRow(r, SpriteRow(Reward().icon, {0.34f, y}, 100).Under(window).Scale(0.46f).Name(es::n("listIcon", j))
                      .Shown([this, j](size_t i) { return j < rewards_[i].listed; })
                      .Image([at = reward(j)](size_t i) { return at(i).icon; })
                      .LookOf([at = reward(j)](size_t i) { return Look().Scale(at(i).iconScale); }));
        // The alias is only the text the label is built with; the reward's own line replaces it.
        AddRow(r, LabelRow("RANDOM_BOX_WEAPON_ALL_RANDOM_UNIQUE", 20, {0.366f, y}, 100).Under(window).Alias()
                      .Font(nameFont).Anchor(0, 0.5f).Color(131, 47, 47).Name(es::n("listLabel", j))
                      .Text([at = reward(j)](size_t i) { return at(i).line; }));
    }
    AddRow(r, SpriteRow("event_icon_ribbon.png", {0, 1}, 100).Under(window).Anchor(0, 1).Scale(0.65f));
    // The plate carries the sign and the price, and is disabled once the package is bought up to
    // its limit.
    const int plate = AddRow(r, ButtonRow("button_2.png", {0.87f, 0.15f}, 100).Under(window).Size(Points(135, 40))
                                    .Sound(Click::None).Name("plate").Enabled(Not(OfCard(&CardState::boughtUp))));
    AddRow(r, SpriteRow("packagestore_sign.png", {0.16f, 0.5f}, 100).Under(plate).Scale(0.8f).Name("sign")
                  .Image(OfCard(&CardState::sign)));
    AddRow(r, LabelRow("", 25, {0.58f, 0.51f}, 100).Under(plate).Outline(es::kPriceOutline, 1)
                  .Lang({TEXT_LANGUAGE_KOREAN}, Look().FontSize(23)).Name("price").Text(OfCard(&CardState::price)));
    // Added after the card's other parts and slightly wider than the window (600 against 595), so
    // that it covers the card.
    const int overlay = AddRow(r, NineSliceRow("event_window4.png", Points(600, 185), {0.5f, 0.5f}, 100)
                                      .Under(window).Opacity(95).Hidden().Name("purchased")
                                      .Shown(OfCard(&CardState::boughtUp)));
    AddRow(r, SpriteRow("purchased_icon.png", {0.5f, 0.5f}, 100).Under(overlay));
    return r;
}

void EventShopPanel::Init(eng::Node* parent) {
    SpriteCache::InitRunning(es::kSheets);
    AttachCounted(parent);
    const std::string nameFont = TextManager::GetInstance()->GetNameFont();
    const eng::Vec2 centre = VisiblePos(0.5f, 0.46f);
    // These are the indexes of the first three rows below, and BuildNodes returns the nodes in the
    // same order. A row put in before the background shifts them, and the cards would then hang
    // under the wrong node.
    enum { kMask, kWindow, kBackground };
    std::vector<NodeRow> r;
    AddRow(r, NineSliceRow("mask_bg.png", Points(1280, 720), {0, 0}, 110).Anchor(0, 0));
    AddRow(r, NineSliceRow("minigame_edge.png", Points(1220, 570), {0, 0}, 110).Offset(centre.x, centre.y)
                  .Name("window"));
    AddRow(r, NineSliceRow("raidboss_leviathan_map.png", Points(1200, 550), {0.5f, 0.5f}, 110).Under(kWindow)
                  .Name("background"));
    AddRow(r, LabelRow("SPECIAL_4SET_PKG_TITLE", 65, {0.5f, 0.865f}, 100).Under(kBackground).Alias().Font(nameFont)
                  .Color(0, 0, 0).Bold().Italic().Name("titleShadow"));
    AddRow(r, LabelRow("SPECIAL_4SET_PKG_TITLE", 65, {0.5f, 0.88f}, 100).Under(kBackground).Alias()
                  .Color(131, 47, 47).Outline(es::kWhite, 4).Bold().Italic().Name("title"));
    AddRow(r, LabelRow("EVENT_SHOP_DESC", 30, {0.5f, 0.77f}, 100).Under(kBackground).Alias()
                  .Color(255, 165, 0).Italic().Name("desc"));
    const int back = AddRow(r, ButtonRow("talk_back2.png", {0.945f, 0.935f}, 110, [this](eng::ui::Button*) {
                                   closeShop({es::kSheets[0], es::kSheets[1], es::kSheets[2]});
                               }).Sound(Click::Popup).Name("back"));
    AddRow(r, LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(back).Alias());
    const BuiltNodes nodes = BuildNodes(this, r, this);
    window_ = nodes[kWindow];
    // Needs the background already built, as the cards are placed on it by fractions of its size;
    // kCardAt has one place for each of the kCards cards.
    buildCards(nodes[kBackground], cardRows(), es::kCardAt);
    // A card bought up at its first fill keeps its built text in the hidden box.
    for (size_t i = 0; i < kCards; ++i) state(i).remaining = es::onceLeft();
    rootNode = window_;
    HidePanel(false);
}

// Clears what the last package left before reading the new one, so a shorter reward list keeps no
// old lines. The icon and image names are deliberately not cleared, since they stand in when a new
// picture cannot be taken.
void EventShopPanel::fillCard(size_t i, const EventPackage& row) {
    Rewards& card = rewards_[i];
    card.listed = 0;
    for (Reward& r : card.at) {
        r.line.clear();
        r.iconScale = 0;
        r.randomBox = false;
    }
    // The list ends at the first reward of type 0, even if a later slot is filled: types 5, 0, 7
    // give listed = 1.
    for (int j = 0; j < kRewards && row.package->rewards[j].type != 0; ++j, ++card.listed) {
        const PackageRewardData& reward = row.package->rewards[j];
        Reward& r = card.at[j];
        r.line = TextFormat::Format("%s x%s", RewardName(reward), Util::numberToCurrency(reward.value));
        // Starts at 1 so that the list scale applies unchanged unless RewardIconName writes
        // another one.
        float scale = 1.0f;
        const std::string picture = RewardIconName(reward, &scale);
        // The goods box is drawn at scale 1, which the icon's scale is divided by.
        if (TakeShopPicture(r.icon, picture)) r.iconScale = scale * listIconScale_;
        TakeShopPicture(r.image, picture);
        r.randomBox = reward.type == REWARD_ATTACHMENT_RANDOM_BOX;
    }
    updateIconListPos(i, card.listed);
}

// Ignores a count without an arrangement, so placed is either 0 or a valid 1 to 6. A package
// without rewards keeps the former arrangement, which does not show because its images are hidden.
void EventShopPanel::updateIconListPos(size_t card, int count) {
    if (card < rewards_.size() && count > 0 && count <= kRewards) rewards_[card].placed = count;
}
