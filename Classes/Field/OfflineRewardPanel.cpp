/*
 * Builds the scarecrow reward window as a list of node rows whose texts and visibility are read
 * from view_ through callbacks, so a change reaches the screen by writing view_ and then calling
 * Refresh. The retrieve answer stores the collected gold, experience and time in members before it
 * shows the panel, and UpdateUi turns those, the player's record and the scarecrow table into
 * view_. UpdateUi also leaves the upgrade price in goldCost_ or rubyCost_, where zero means that
 * nothing can be bought. upgradeTouched relies on those two members, so they have to match what
 * was last drawn. Touching the button only opens a confirmation, and the numbers change when the
 * server's upgrade answer runs UpdateUi again.
 */
#include "Classes/Field/OfflineRewardPanel.h"

#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Field/FieldRows.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/ScarecrowFeverTables.h"

namespace offline_reward {

constexpr int8_t kScarecrowUpgradeAction = 12;  // ConfirmActionType
const eng::Color3B kNextGreen(67, 224, 145);
const eng::Color3B kPayingGold(244, 199, 8);
const eng::Color3B kCaptionOrange(255, 156, 9);
const eng::Color3B kTitleLight(243, 228, 216);

bool isChinese(int32_t l) { return l == TEXT_LANGUAGE_CHINESE || l == TEXT_LANGUAGE_CHINESE_TRADITIONAL; }

}  // namespace offline_reward

using namespace offline_reward;

// Collects the rows first and creates the nodes in one go at BuildNodes. A row names its parent by
// the index AddRow returned, so a parent has to be added before its children. The callbacks
// capture this and run on later refreshes, which is why they read view_ and not locals.
void OfflineRewardPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    const std::vector<int32_t>& longText = LongTextLanguages();
    const std::vector<int32_t> japanese = {TEXT_LANGUAGE_JAPANESE};
    const std::vector<int32_t>& chinese = ChineseLanguages();
    view_.paying = TextFor("OFFLINE_REWARD_PAYING");
    std::vector<NodeRow> rows;
    AddRow(rows, NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Name("mask"));
    // The index is used twice: as the parent of most rows below, and after the build to find the
    // node that becomes rootNode.
    const int window = AddRow(rows, NineSliceRow("popup_window1.png", Points(480, 545), {0.5f, 0.5f}, 110)
                                        .Anchor(0.5f, 0.5f).Cascade().Name("window"));
    const int band = AddRow(rows, NineSliceRow("chat_windowtitle.png", Points(474, 78), {0.5f, 1}, 0).Under(window)
                                      .Anchor(0.5f, 1));
    AddRow(rows, NineSliceRow("window_edge1.png", Points(474, 10), {0.5f, 0}, 0).Under(band).Anchor(0.5f, 0.72f));
    AddRow(rows, NineSliceRow("window_edge.png", Points(480, 545), {0.5f, 0.5f}, 0).Under(window).Anchor(0.5f, 0.5f));
    const int inner = AddRow(rows, NineSliceRow("popup_window2.png", Points(450, 379), {0.5f, 0.4845f}, 0)
                                       .Under(window).Anchor(0.5f, 0.5f));
    const int picture = AddRow(rows, SpriteRow("offline_bg.png", {0.5f, 0.75f}, 0).Under(inner).Name("picture"));
    const int ability = AddRow(rows, NineSliceRow("pvp_window.png", Points(437, 179), {0.5f, 0.253f}, 0)
                                         .Under(inner).Anchor(0.5f, 0.5f));
    AddRow(rows, NineSliceRow("pvp_line1.png", Points(427, 165), {0.5f, 0.5f}, 0).Under(ability).Anchor(0.5f, 0.5f));
    AddRow(rows, NineSliceRow("pvp_line2.png", Points(395, 5), {0.5f, 0.76f}, 0).Under(ability).Anchor(0.5f, 0.5f));
    AddRow(rows, ButtonRow("button_exit.png", {0.982f, 0.984f}, 100).Under(window).Sound(Click::Popup).Closes()
                     .Name("close"));
    AddRow(rows, LabelRow("", 32, {0.05f, 0.917f}, 100).Under(window).Anchor(0, 0.5f).Looks(BarTitle())
                     .Lang(longText, Look().At(0.05f, 0.925f)).Name("title")
                     .Text([this] { return view_.title; }));
    AddRow(rows, LabelRow("", 15, {0.84f, 0.89f}, 100).Under(window).Color(kTitleLight)
                     .Lang(longText, Look().FontSize(16).At(0.97f, 0.88f)).Lang(japanese, Look().FontSize(14))
                     .Lang(chinese, Look().FontSize(15)).Name("maxTime").Text([this] { return view_.maxTime; }));
    // The negative x scale mirrors the plate left to right.
    AddRow(rows, NineSliceRow("ingame_questtitle.png", Points(330, 90), {0.378f, 0.712f}, 0).Under(picture)
                     .Anchor(0.5f, 0.5f).Scale(-1, 1));
    AddRow(rows, LabelRow("", 23, {0.017f, 0.84f}, 100).Under(picture).Anchor(0, 0.5f)
                     .Color(kPayingGold).Outline().Lang(longText, Look().FontSize(20))
                     .Lang(chinese, Look().FontSize(19.5f)).Name("paying").Text([this] { return view_.paying; }));
    AddRow(rows, LabelRow("", 16, {0.412f, 0.84f}, 100).Under(picture).Anchor(0, 0.5f).Color(kPayingGold).Outline()
                     .Lang(longText, Look().At(0.95f, 0.84f)).Lang(japanese, Look().FontSize(15))
                     .Lang(chinese, Look().FontSize(13.5f).At(0.45f, 0.84f)).Name("coveredTime")
                     .Text([this] { return view_.coveredTime; }));
    AddRow(rows, LabelRow("OFFLINE_REWARD_DESC", 20, {0.017f, 0.645f}, 100).Under(picture).Alias().Anchor(0, 0.5f)
                     .Looks(Plain()).Lang(japanese, Look().At(0.017f, 0.625f))
                     .Lang(chinese, Look().FontSize(17).At(0.017f, 0.648f)).Name("description"));
    AddRow(rows, SpriteRow("ingame_gold.png", {0.14f, 0.575f}, 100).Under(window).Scale(0.9f));
    AddRow(rows, LabelRow("", 21, {0.15f, 0.535f}, 100).Under(window).Looks(Plain()).Name("gold")
                     .Text([this] { return view_.gold; }));
    AddRow(rows, SpriteRow("icon_plus2.png", {0.26f, 0.57f}, 100).Under(window));
    AddRow(rows, SpriteRow("ingame_exp.png", {0.38f, 0.575f}, 100).Under(window).Scale(1.1f));
    AddRow(rows, LabelRow("", 21, {0.39f, 0.535f}, 100).Under(window).Looks(Plain()).Name("exp")
                     .Text([this] { return view_.exp; }));
    AddRow(rows, LabelRow("OFFLINE_REWARD_INFO", 24, {0.5f, 0.434f}, 100).Under(window).Alias().Looks(Plain()));
    AddRow(rows, LabelRow("OFFLINE_REWARD_ABILITY_CURR_TEXT", 20, {0.565f, 0.364f}, 100).Under(window).Alias()
                     .Looks(Plain()));
    AddRow(rows, LabelRow("OFFLINE_REWARD_ABILITY_NEXT_TEXT", 20, {0.81f, 0.364f}, 100).Under(window).Alias()
                     .Color(kNextGreen).Outline());
    // The order is fixed by view_.now and view_.next, which hold gold, experience and time at 0, 1
    // and 2. The name is a prefix: "gold" gives the nodes "goldNow" and "goldNext".
    const struct {
        float y;
        const char* caption;
        const char* name;
    } abilities[] = {{0.31f, "OFFLINE_REWARD_ABILITY_GOLD", "gold"},
                     {0.255f, "OFFLINE_REWARD_ABILITY_EXP", "exp"},
                     {0.2f, "OFFLINE_REWARD_ABILITY_MAX_TIME", "time"}};
    // The text callbacks outlive the loop and the local table, so they capture i by value and take
    // nothing from a.
    for (size_t i = 0; i < 3; ++i) {
        const auto& a = abilities[i];
        AddRow(rows, LabelRow(a.caption, 20, {0.1f, a.y}, 100).Under(window).Alias().Anchor(0, 0.5f)
                         .Color(kCaptionOrange).Outline().Lang(japanese, Look().At(0.08f, a.y)));
        // The arrow is an upright picture given a quarter turn. Its x is the middle of the two
        // columns: (0.565 + 0.81) / 2 = 0.6875.
        AddRow(rows, SpriteRow("user_up.png", {0.6875f, a.y}, 100).Under(window)
                         .Tweak([](eng::Node* n) { n->setRotation(90); }));
        AddRow(rows, LabelRow("", 20, {0.565f, a.y}, 100).Under(window).Looks(Plain())
                         .Name(std::string(a.name) + "Now").Text([this, i] { return view_.now[i]; }));
        AddRow(rows, LabelRow("", 20, {0.81f, a.y}, 100).Under(window).Color(kNextGreen).Outline()
                         .Name(std::string(a.name) + "Next").Text([this, i] { return view_.next[i]; })
                         .Shown([this] { return view_.nextShown; }));
    }
    // Both currency icons share one spot in front of the price. UpdateUi shows at most one of
    // them, so they never overlap once it has filled the view. The flag is captured by value
    // because each row keeps its own.
    for (bool gold : {true, false})
        AddRow(rows, SpriteRow(gold ? "ingame_gold.png" : "ingame_ruby.png", {0.43f, 0.0857f}, 100).Under(window)
                         .Scale(0.8f).Lang(japanese, Look().At(0.355f, 0.0857f)).Name(gold ? "goldCost" : "rubyCost")
                         .Shown([this, gold] { return gold ? view_.goldCost : view_.rubyCost; }));
    AddRow(rows, LabelRow("", 22, {0.492f, 0.0857f}, 100).Under(window).Looks(Plain().Anchor(0, 0.5f))
                     .Lang(japanese, Look().At(0.413f, 0.0857f)).Name("cost").Text([this] { return view_.cost; })
                     .Shown([this] { return view_.costShown; }));
    AddRow(rows, LabelRow("", 23, {0.7f, 0.0857f}, 100).Under(window).Looks(Plain().Anchor(1, 0.5f))
                     .Name("levelLimit").Text([this] { return view_.levelLimit; })
                     .Shown([this] { return view_.limitShown; }));
    // Enabled follows view_.upgradeOn, so the button can be touched only while the last refresh
    // found the upgrade affordable and allowed.
    const int upgrade = AddRow(rows, ButtonRow("public_button6.png", {0.85f, 0.08f}, 100, [this](eng::ui::Button*) {
                                         upgradeTouched();
                                     }).Under(window).Sound(Click::Popup)
                                         .Lang(japanese, Look().Size(Points(150, 54)).At(0.8f, 0.0828f))
                                         .Name("upgrade").Enabled([this] { return view_.upgradeOn; }));
    AddRow(rows, LabelRow("COMMON_TEXT_UPGRADE", 18, {0.49f, 0.5f}, 100).Under(upgrade).Alias()
                     .Looks(Plain()).Lang(japanese, Look().At(0.5f, 0.5f))
                     .Lang(chinese, Look().FontSize(19.5f)).Name("upgradeLabel"));
    BuiltNodes built = BuildNodes(this, rows, this);
    rootNode = built[size_t(window)];
    // In the long-text languages the two time labels stand by their right ends.
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    // The language rows move these labels to x 0.97 and 0.95 but leave the anchor alone. With the
    // left anchor of "coveredTime" the text would start at 0.95 and run out of the picture;
    // anchored at x 1 it ends there and grows to the left.
    if (std::find(longText.begin(), longText.end(), language) != longText.end())
        for (const char* name : {"maxTime", "coveredTime"})
            if (eng::Node* n = built.Get(name)) n->setAnchorPoint(eng::Vec2(1, 0.5f));
    // The new panel stays hidden until one of the retrieve answers calls ShowPanel.
    HidePanel(false);
}

// Clears both prices before anything can fail. On each early return they stay zero, so
// upgradeTouched opens no confirmation for a price from an earlier scarecrow or level.
void OfflineRewardPanel::UpdateUi(float) {
    goldCost_ = 0;
    rubyCost_ = 0;
    const User* user = World::CurrentUser();
    if (!user) return Refresh();
    const int16_t id = user->GetRecord().scarecrowId();
    const int16_t level = user->GetRecord().scarecrowLevel();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    // Missing tables and an unknown id both end as a null row and share the error below.
    const ScarecrowData* d = tables ? GetScarecrowData(*tables, id) : nullptr;
    if (!d) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid scarecrow data, scarecrowId:%d", LOG_SRC, int(id));
        return Refresh();
    }
    // The level indexes the table's twenty levels.
    if (level < 1 || level > kLastLevel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid scarecrow level, scarecrowId:%d, level:%d", LOG_SRC, int(id),
                   int(level));
        return Refresh();
    }
    TextManager* tm = TextManager::GetInstance();
    View& v = view_;
    // Levels count from 1 and the table from 0: level 1 reads entry 0 and level 20 reads entry 19.
    const size_t n = size_t(level) - 1;
    v.title = TextFormat::Format(tm->GetTextData("OFFLINE_REWARD_TITLE_INFO"), int(id), int(level));
    v.maxTime = TextFormat::Format(tm->GetTextData("OFFLINE_REWARD_MAX_LIMIT_TIME"), d->m[n]);
    v.now[0] = TextFormat::Format("%lld", (long long)d->g[n]);
    v.now[1] = TextFormat::Format("%d", d->e[n]);
    v.now[2] = TextFormat::Format("%d", d->m[n]);
    // Fills the column for what an upgrade would bring, from entry at of the given scarecrow. It
    // switches the column on again because the branch without a further scarecrow switches it off.
    auto next = [&v](const ScarecrowData& s, size_t at) {
        v.nextShown = true;
        v.next[0] = TextFormat::Format("%lld", (long long)s.g[at]);
        v.next[1] = TextFormat::Format("%d", s.e[at]);
        v.next[2] = TextFormat::Format("%d", s.m[at]);
    };
    // Which of the gold icon, the ruby icon, the cost and the level limit stand.
    auto costs = [&v](bool gold, bool ruby, bool cost, bool limit) {
        // All four flags are set on every call, so nothing from the previous state stays visible
        // beside the new one.
        v.goldCost = gold;
        v.rubyCost = ruby;
        v.costShown = cost;
        v.limitShown = limit;
    };
    // Three cases follow: a further level of this scarecrow for gold, the next scarecrow for
    // rubies, or nothing left to buy.
    if (level < kLastLevel) {
        // At level 5, n is 4 and entry 5 is shown, the yield of level 6. The level check above
        // keeps n + 1 at 19 or below.
        next(*d, n + 1);
        costs(true, false, true, false);
        // The power entry n is the scale to the power n + 1.
        goldCost_ = WholeTowardZero(float(d->baseUpgradePrice) * d->upgradePriceScale[size_t(level)]);
        // goldCost_ is the price already cut to a whole number, so the label, the comparison with
        // the player's gold and the confirmation all use the same amount.
        v.cost = TextFormat::Format("%sG", Util::numberToCurrency(goldCost_));
        // Having exactly the price is enough.
        v.upgradeOn = goldCost_ <= user->GetGold();
    } else if (const ScarecrowData* x = GetScarecrowData(*tables, d->nextDataId)) {
        // A new scarecrow starts at its first level, so its entry 0 is compared with entry 19 of
        // the present one.
        next(*x, 0);
        // Reaching the required level is enough: with 30 required, a player of level 29 is limited
        // and one of level 30 is not.
        const bool limited = user->GetUserLevel() < x->availableUserLevel;
        if (limited) {
            // The level requirement takes the place of the price, and rubyCost_ stays zero, so
            // this state offers no purchase whatever the player's rubies.
            costs(false, false, false, true);
            v.levelLimit =
                TextFormat::Format(tm->GetTextData("OFFLINE_REWARD_LEVEL_LIMIT"), int(x->availableUserLevel));
        } else {
            costs(false, true, true, false);
            v.cost = Util::numberToCurrency(x->purchasePrice);
            rubyCost_ = x->purchasePrice;
        }
        // Both conditions count: enough rubies alone do not enable the button below the required
        // level.
        v.upgradeOn = x->purchasePrice <= user->GetRuby() && !limited;
    } else {
        // The last scarecrow at its last level: the next column, the price and the limit
        // disappear, and both costs remain zero.
        v.nextShown = false;
        costs(false, false, false, false);
        v.upgradeOn = false;
    }
    // The collection's figures come from members, not from the table. They are zero until a
    // retrieve answer has delivered them, and later refreshes repeat the last ones.
    v.coveredTime = TextFormat::Format(tm->GetTextData("OFFLINE_REWARD_CURRENT_TIME"), int(coveredTime_));
    v.gold = TextFormat::Format("+%lld", (long long)collectedGold_);
    // The heading's text is the payment message's format (a gold amount):
    // filled with the kept gold, never shown with its placeholder.
    v.paying = TextFormat::Format(tm->GetTextData("OFFLINE_REWARD_PAYING"), (long long)collectedGold_);
    v.exp = TextFormat::Format("+%d", collectedExp_);
    Refresh();
}

// The answers build the panel hidden first when it is not open.
const PanelHear<OfflineRewardPanel> OfflineRewardPanel::kHears[] = {
    {ByController(GameMessage::RetrieveOfflineRewardRes),
     [](OfflineRewardPanel& p, const PacketBase& packet) {
         // The arguments are byte offsets: gold fills bytes 0 to 7, experience 8 to 11 and the
         // time 12 and 13. All three are stored before the panel is shown.
         p.collectedGold_ = packet.i64(0);
         p.collectedExp_ = packet.i32(8);
         p.coveredTime_ = packet.i16(12);
         p.ShowPanel();
     },
     kCreateFirst},
    {ByController(GameMessage::RetrieveOfflineRewardFail),
     [](OfflineRewardPanel& p, const PacketBase&) { p.ShowPanel(); }, kCreateFirst},
    {ByController(GameMessage::UpgradeScarecrowRes), [](OfflineRewardPanel& p, const PacketBase&) { p.UpdateUi(0); },
     kCreateFirst},
};

PanelHearsSpan OfflineRewardPanel::Hearing() { return PanelHearsOf(kHears); }

// Reads the level afresh from the player but takes the price from the last UpdateUi. Nothing is
// paid here; the confirmation gets the action and the price.
void OfflineRewardPanel::upgradeTouched() {
    const User* user = World::CurrentUser();
    if (!user) return;
    TextManager* tm = TextManager::GetInstance();
    // The same boundary as in UpdateUi: below level 20 the price is in gold, at 20 it is in rubies
    // for the next scarecrow.
    if (user->GetRecord().scarecrowLevel() >= kLastLevel) {
        // Zero stands for no next scarecrow, a player level that is too low, or a refresh that
        // ended early.
        if (rubyCost_ == 0) return;
        ShowConfirmAction(kScarecrowUpgradeAction, 0, rubyCost_, 0, tm->GetTextData("TEXT_PENSION_UPGRADE_TITLE_RUBY"));
    } else {
        if (goldCost_ == 0) return;
        // The second argument carries gold and the third rubies; one of them is zero in either
        // call.
        ShowConfirmAction(kScarecrowUpgradeAction, goldCost_, 0, 0, tm->GetTextData("TEXT_PENSION_UPGRADE_TITLE_GOLD"));
    }
}
