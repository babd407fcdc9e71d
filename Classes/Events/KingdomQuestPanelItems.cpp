/*
 * Builds the node rows of an offered card and an ongoing row from one shared base, and fills both
 * kinds of item with their rank, rewards and waiting notice. The rows are bound to the panel's
 * ItemsTexts by pool index: the fill functions mostly write strings and flags there, and the nodes
 * take them when the pool reapplies the item. Reward icons, the waiting notice's visibility and
 * the countdown's position are the exceptions, set straight on nodes found by name. Those names
 * must therefore match between the row builders and the fill functions.
 */
#include "Classes/Events/KingdomQuestPanelItems.h"

#include "Classes/Events/CastleReads.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/MissionTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Sprite.h"

namespace kingdom_quest_items {

namespace {

const float kRewardX[3] = {0.135f, 0.235f, 0.335f};
constexpr auto kCentre = eng::TextVAlignment::CENTER;

// Pointers to members let a loop over the reward index reach amount1 to amount3: index 0 is
// amount1, so texts.*kAmounts[0] writes the string that the label "amount1" is bound to.
std::string ItemTexts::* const kAmounts[3] = {&ItemTexts::amount1, &ItemTexts::amount2, &ItemTexts::amount3};

// Read while the rows are being built, so the button sizes and positions chosen from it are fixed
// for those rows.
bool englishLook() { return TextManager::GetInstance()->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH; }

// What both lists' items hold: the root, the rank, the rewards, the name,
// the time and the main button with its label.
std::vector<NodeRow> itemRows(const std::string& mainCaption, const NodeRow::Act& main, bool ongoing,
                              const ItemsTexts& texts) {
    // AddRow gives back the index of the row it added, which Under() takes as the parent. The root
    // has to be added first, because every Under(0) here and in the two callers counts on it being
    // row 0.
    std::vector<NodeRow> rows;
    AddRow(rows, LayoutRow("guild_namebox.png", Points(835, 92), {0, 0}, 0).SlicedBackground());
    AddRow(rows, LabelRow("", 45, {0.05f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Outline().Name("rank")
                     .Text(OfRow(texts, &ItemTexts::rank)));
    for (int r = 0; r < 3; ++r) {
        // Names count from 1 while r counts from 0: reward 0 has the nodes "icon1" and "amount1".
        // FillRankAndRewards builds the same names to find the icons.
        const std::string s = std::to_string(r + 1);
        const int box = AddRow(rows, SpriteRow("public_equipbox1.png", {kRewardX[r], 0.5f}, 100).Under(0).Scale(0.7f));
        AddRow(rows, SpriteRow("icon_guildpoint.png", {0.5f, 0.5f}, 100).Under(box).Name("icon" + s));
        AddRow(rows, LabelRow("", 20, {0.95f, 0.15f}, 100).Under(box).Anchor(1, 0.5f).Looks(Plain())
                         .Align(eng::TextHAlignment::RIGHT, kCentre).Name("amount" + s)
                         .Text(OfRow(texts, kAmounts[r])));
    }
    // An ongoing row centres its name and time above its progress bar.
    const eng::Vec2 anchor = ongoing ? eng::Vec2(0.5f, 0.5f) : eng::Vec2(0, 0.5f);
    // The index is kept because an ongoing row gets a further binding on this row below, once the
    // shared part is set.
    const int nameRow = AddRow(rows, LabelRow("", 21, {ongoing ? 0.615f : 0.39f, ongoing ? 0.8f : 0.7f}, 100).Under(0)
                     .Anchor(anchor.x, anchor.y).Color(255, 211, 161).Outline().Name("name")
                     .Text(OfRow(texts, &ItemTexts::name)));
    const int timeRow = AddRow(rows, LabelRow("", 20, {ongoing ? 0.615f : 0.39f, ongoing ? 0.55f : 0.28f}, 100).Under(0)
                     .Anchor(anchor.x, anchor.y).Looks(Plain()).Name("time").Text(OfRow(texts, &ItemTexts::time)));
    const bool english = englishLook();
    const int button = AddRow(rows, ButtonRow("public_button12.png", {english ? 0.927f : 0.925f, 0.5f}, 100, main)
                                        .Under(0).Disabled("public_button13.png")
                                        .Size(Points(english ? 120 : 110, 70)).Name("main")
                                        .Enabled(OfRow(texts, &ItemTexts::mainOn)));
    NodeRow caption = LabelRow(mainCaption, 23, {0.5f, 0.5f}, 100).Under(button).Alias().Anchor(0.5f, 0.5f)
                          .Looks(Plain()).Align(eng::TextHAlignment::CENTER, kCentre).Name("mainLabel");
    // A card's caption is its alias; an ongoing row's follows its state.
    if (ongoing) {
        // The lambdas hold texts by reference, so the panel's vector must outlive the rows and the
        // pool built from them. An index past its end falls back to the default look instead of
        // reading outside it.
        caption.Text(OfRow(texts, &ItemTexts::mainLabel)).LookOf([&texts](size_t i) {
            const bool grey = i < texts.size() && texts[i].greyCaption;
            return grey ? Look().Color(218, 218, 218) : Look().Color(255, 255, 255);
        });
        // Everything else hangs under the root, so hiding row 0 hides the whole ongoing row.
        rows[0].Shown(OfRow(texts, &ItemTexts::shown));
        // The name moves with the state: at 0.8 it leaves room for the time at 0.55, and at 0.65
        // it sits lower, for the finished and claimable states where the time is hidden.
        rows[size_t(nameRow)].LookOf([&texts](size_t i) {
            return Look().At(0.615f, i < texts.size() ? texts[i].nameY : 0.8f);
        });
        rows[size_t(timeRow)].Shown(OfRow(texts, &ItemTexts::timeShown));
    }
    // The vector stores its own copy, so the caption goes in only after its ongoing bindings are
    // set.
    AddRow(rows, caption);
    return rows;
}

// Adds one full-size veil and returns its index, so that the caller can hang the veil's labels
// under it and have them appear and vanish with it. The member pointer picks which flag of
// ItemTexts shows the veil.
int veilRows(std::vector<NodeRow>& rows, const std::string& name, bool tinted, const ItemsTexts& texts,
             bool ItemTexts::*shown) {
    // The member pointer is captured by value because it is a parameter that ends with this call;
    // texts is captured by reference so that later changes are seen.
    NodeRow veil = NineSliceRow("guild_namebox2.png", Points(835, 92), {0.5f, 0.5f}, 100).Under(0).Hidden().Name(name)
                       .Shown([&texts, shown](size_t i) { return i < texts.size() && texts[i].*shown; });
    if (tinted) veil.Color(0, 0, 0).Opacity(180);
    return AddRow(rows, veil);
}

}  // namespace

// The four veils each follow their own flag, and nothing here makes the flags exclude one another;
// whoever fills the card decides which are set.
std::vector<NodeRow> CardRows(const NodeRow::Act& accept, const ItemsTexts& texts) {
    std::vector<NodeRow> rows = itemRows("COMMON_TEXT_ACCEPT", accept, false, texts);
    // The count and the deadline form a second column, level with the name (0.7) and the time
    // (0.28) of the shared rows.
    AddRow(rows, LabelRow("", 20, {0.62f, 0.7f}, 100).Under(0).Anchor(0, 0.5f).Looks(Plain())
                     .Name("count").Text(OfRow(texts, &ItemTexts::count)));
    AddRow(rows, LabelRow("", 20, {0.62f, 0.28f}, 100).Under(0).Anchor(0, 0.5f).Looks(Plain())
                     .Name("deadline").Text(OfRow(texts, &ItemTexts::deadline)));
    const int accepted = veilRows(rows, "accepted", true, texts, &ItemTexts::accepted);
    AddRow(rows, LabelRow("TEXT_KINGDOM_QUEST_ACCEPTED_NOTICE", 25, {0.5f, 0.5f}, 100).Under(accepted).Alias()
                     .Anchor(0.5f, 0.5f).Looks(Plain()));
    const int expired = veilRows(rows, "expired", true, texts, &ItemTexts::expired);
    AddRow(rows, LabelRow("TEXT_KINGDOM_QUEST_EXPIRED_NOTICE", 25, {0.5f, 0.5f}, 100).Under(expired).Alias()
                     .Anchor(0.5f, 0.5f).Color(248, 232, 189).Outline());
    const int lock = veilRows(rows, "lock", true, texts, &ItemTexts::locked);
    AddRow(rows, LabelRow("", 25, {0.5f, 0.5f}, 100).Under(lock).Anchor(0.5f, 0.5f).Looks(Plain())
                     .Name("lockLabel").Text(OfRow(texts, &ItemTexts::lockLabel)));
    // Unlike the other three, this veil keeps its picture's own colour and opacity. Its notice and
    // countdown are arranged by ShowWaiting.
    const int waiting = veilRows(rows, "waiting", false, texts, &ItemTexts::waiting);
    AddRow(rows, LabelRow("TEXT_KINGDOM_QUEST_EXPIRED_NOTICE", 20, {0.5f, 0.7f}, 100).Under(waiting).Alias()
                     .Anchor(0.5f, 0.5f).Color(255, 0, 0).Name("waitingNotice"));
    AddRow(rows, LabelRow("", 25, {0.5f, 0.35f}, 100).Under(waiting).Anchor(0.5f, 0.5f).Color(255, 255, 255)
                     .Outline().Name("waitingCountdown").Text(OfRow(texts, &ItemTexts::waitingCountdown)));
    return rows;
}

std::vector<NodeRow> OngoingRows(const NodeRow::Act& claim, const NodeRow::Act& completeNow, const ItemsTexts& texts) {
    std::vector<NodeRow> rows = itemRows("", claim, true, texts);
    const bool english = englishLook();
    // Has the same place and size as the main button and starts hidden. The main button has no
    // visibility binding, so completeShown alone decides whether this one appears over it.
    const int button = AddRow(rows, ButtonRow("public_button12.png", {english ? 0.927f : 0.925f, 0.5f}, 100, completeNow)
                                        .Under(0).Disabled("public_button13.png")
                                        .Size(Points(english ? 120 : 110, 70)).Hidden().Name("complete")
                                        .Enabled(OfRow(texts, &ItemTexts::completeOn))
                                        .Shown(OfRow(texts, &ItemTexts::completeShown)));
    AddRow(rows, LabelRow("TEXT_COMPLETE_IMMEDIATELY", english ? 18 : 20, {0.5f, 0.7f}, 100).Under(button).Alias()
                     .Anchor(0.5f, 0.5f).Looks(Plain()).Align(eng::TextHAlignment::CENTER, kCentre));
    AddRow(rows, SpriteRow("ingame_ruby.png", {0.22f, 0.28f}, 100).Under(button).Scale(0.45f));
    AddRow(rows, LabelRow("", 19, {0.38f, 0.28f}, 100).Under(button).Anchor(0, 0.5f).Looks(Plain())
                     .Name("price").Text(OfRow(texts, &ItemTexts::price)));
    AddRow(rows, GaugeRow("quest_bar1.png", "quest_bar2.png", 17, {0.615f, 0.26f}, 100).Under(0).Scale(0.9f)
                     .Name("bar").Percent(OfRow(texts, &ItemTexts::percent)).Text(OfRow(texts, &ItemTexts::bar)));
    return rows;
}

// A card has no "complete" button; the lookup then yields null and is skipped, so one function
// serves both kinds of item.
void TagButtons(eng::Node* item, int number) {
    for (const char* name : {"main", "complete"})
        if (auto* b = FindNamed<eng::ui::Button>(item, name)) b->setTag(number);
}

void StyleList(eng::ui::ListView* list, const eng::Node* frame) {
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarWidth(5);
    list->setScrollBarColor(eng::Color3B(245, 239, 223));
    // Without a frame the scroll bar keeps its default position, since the offset is a fraction of
    // the frame's size.
    if (frame) list->setScrollBarPositionFromCorner(FractionOf(frame, 0.005f, 0.001f));
}

// The rank is checked before anything is written, so on false both the texts and the icons are as
// they were before the call.
bool FillRankAndRewards(eng::Node* item, const KingdomQuestData& quest, ItemTexts& texts) {
    const char* letter = KingdomQuestPanel::RankLetter(quest.rankId);
    if (!*letter) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,rank id invalid, rank id: %d", LOG_SRC, int(quest.rankId));
        return false;
    }
    texts.rank = letter;
    for (int r = 0; r < 3; ++r) {
        const PackageRewardData& reward = quest.rewards[r];
        const std::string s = std::to_string(r + 1);
        castle_reads::setRewardIcon(FindNamed<eng::Sprite>(item, "icon" + s), reward.type, reward.dataId);
        // A reward value of 500 becomes "x500". The cast makes the argument match %lld whatever
        // the field's integer type.
        texts.*kAmounts[r] = TextFormat::Format("x%lld", static_cast<long long>(reward.value));
    }
    return true;
}

// Leagues 2, 3 and 5 have names; any other number, 4 included, gives the empty string.
std::string LeagueName(int32_t league) {
    switch (league) {
        case 2: return castle_reads::text("HELP_CHAR_TITLE_23");
        case 3: return castle_reads::text("HELP_CHAR_TITLE_24");
        case 5: return castle_reads::text("HELP_CHAR_TITLE_26");
        default: return "";
    }
}

// The notice changes at once, while the countdown's string waits in texts until the item is
// reapplied. A caller needs a reapply after this call, for example through ShowsTextsOnExit.
void ShowWaiting(eng::Node* item, ItemTexts& texts, int64_t secondsLeft) {
    eng::Node* notice = FindNamed(item, "waitingNotice");
    auto* countdown = FindNamed<eng::Label>(item, "waitingCountdown");
    const eng::Node* veil = FindNamed(item, "waiting");
    if (notice) notice->setVisible(secondsLeft > 0);
    if (!countdown || !veil) return;
    // With 1 second left the countdown shows below the red notice; at 0 or less the notice is
    // hidden and the coming-soon text takes the middle.
    if (secondsLeft > 0) {
        texts.waitingCountdown = TextFormat::Format("%s : %s", castle_reads::text("TEXT_UNTIL_NEXT_QUEST_OPEN"),
                                                    GameLogic::GetTimeInfo(secondsLeft));
        // Both branches set the position because the same card can go from one state to the other
        // and back. The fractions are of the veil, which is the label's parent.
        countdown->setPosition(FractionOf(veil, 0.5f, 0.35f));
    } else {
        texts.waitingCountdown = castle_reads::text("TEXT_KINGDOM_QUEST_COMMING_SOON_NOTICE");
        countdown->setPosition(FractionOf(veil, 0.5f, 0.5f));
    }
}

}  // namespace kingdom_quest_items
