/*
 * Lets a guild member choose an amount of gold to donate, and shows the ranking of guilds by
 * donation with the player's own guild beneath it. Init builds the window once and leaves it
 * hidden; ShowPanel asks the server for the rankings, and the replies come back through the kHears
 * table to the handlers at the end. The step buttons go through setCost, which leaves the
 * arithmetic to StepDonation and keeps the result in amount_. Labels read member strings through
 * callbacks, so code that changes such a string calls Refresh afterwards.
 */
#include "Classes/Guild/DonationPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Character/TemplePanel.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/DonationRankingPanel.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildPanelRows.h"
#include "Classes/Guild/GuildRankPanelRows.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/CommonRuleData.h"

namespace donation_view {

constexpr int kZ = 100;
constexpr int kWindowZ = 110;
constexpr TextureSet kDonationSheet = 24;
constexpr float kToastSeconds = 0.85f;
// Byte layout of the donation reply: the donated amount is a 64-bit integer at offset 0, and a
// body shorter than 16 bytes is turned away before it is read.
constexpr size_t kDonatedAt = 0, kDonatedSize = 16;
const eng::Color4B kBrown{142, 77, 9, 255};

// Falls back to the alias itself while no TextManager exists, so a label can still be built.
std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextFor(alias) : alias;
}
User* player() { return World::CurrentUser(); }
// The player's guild, while he is in one.
const Guild* guildOf(const User* user) {
    // A guild object alone is not enough: its number must be above 0. A null user gives null too,
    // so callers can pass player() straight in.
    const Guild* g = user ? user->GetGuild() : nullptr;
    return g && g->GetProp().guildNo() > 0 ? g : nullptr;
}
// Totals stop at the int64 range rather than wrap.
int64_t addCapped(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Addition overflows only when both numbers have the same sign, so the sign of b tells which
    // end was passed. INT64_MAX plus 1 stays INT64_MAX.
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? INT64_MAX : INT64_MIN) : sum;
}
// The member pointer lets one helper read either step size. With no rules available the step is 0,
// and pressing a step button then leaves the amount as it was.
int64_t rule(int64_t CommonRuleData::*field) {
    const CommonRuleData* r = CurrentCommonRules();
    return r ? r->*field : 0;
}

}  // namespace donation_view

// Works out one press without touching the panel, so every input comes in as an argument. A
// refused step keeps the old amount; a type that is neither PLUS nor MINUS clears it to 0 and asks
// for the label to be rewritten.
DonationStep StepDonation(int64_t amount, int type, int64_t step, int64_t gold, bool inGuild) {
    DonationStep s;
    s.amount = amount;
    // Outside a guild the amount is 0 whatever the type, and the other fields keep the values the
    // struct starts with.
    if (!inGuild) {
        s.amount = 0;
        return s;
    }
    int64_t next = 0;
    // The whole new amount is compared with the gold held, not just the step. With 350 gold and
    // 300 chosen, a step of 100 gives 400 and is refused, leaving 300; with exactly 400 gold it
    // passes.
    if (type == DonationPanel::PLUS) {
        // A sum past the int64 range is past any gold held.
        if (__builtin_add_overflow(amount, step, &next) || gold < next) {
            s.refused = true;
            s.enabled = amount > 0;
            return s;
        }
    } else if (type == DonationPanel::MINUS) {
        if (__builtin_sub_overflow(amount, step, &next)) next = 0;
    } else {
        s.amount = 0;
        s.relabel = true;
        return s;
    }
    // Stepping down past zero stops at 0: 50 less 100 is -50, which becomes 0 and leaves enabled
    // false.
    s.amount = next < 1 ? 0 : next;
    s.enabled = s.amount > 0;
    s.relabel = true;
    return s;
}

PanelBase* MakeTempleDonationView() {
    PanelBase* view = eng::create<DonationPanel>();
    if (!view) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,temple view not made, view:DonationPanel", LOG_SRC);
    return view;
}

// Builds the window, then the ranking rows, then the player's own guild line, and last the member
// ranking panel, which needs window_ as its parent.
void DonationPanel::Init(eng::Node* parent) {
    using namespace donation_view;
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    SpriteCache::InitRunning({kDonationSheet});
    AttachAt(parent, kZ);
    const eng::Vec2 windowAt = VisiblePos(0.5f, 0.445f);
    // These names are indexes into the row list below, so both must keep the same order and
    // length. kTitleBar is 4 because the title bar is the fifth row; a row added in one place only
    // would shift every later Under and n[] lookup.
    enum { kRoot, kMask, kWindow, kEdge, kTitleBar, kTitle, kSeasonBox, kSeason, kHelp, kFrame, kList, kMine,
           kMyRank, kMyEmblem, kMyName, kMyLine, kMyGold, kMyTotal, kStepper, kAmount, kBigMinus, kSmallMinus,
           kSmallPlus, kBigPlus, kDonate, kDonateLabel, kMyGuild, kMyGuildLabel };
    // The label starts with this text; UpdateUi replaces it with the real countdown.
    season_ = TextFormat::Format("%s %s", text("DUEL_LEAGUE_LEFT_TIME"), "3d 88:88:88");
    BuiltNodes n = BuildNodes(this, {
        GroupRow(SizeOf(parent), {0, 0}, kZ).Anchor(0, 0).Name("root"),
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kWindowZ).Under(kRoot).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(1050, 600), {0, 0}, kWindowZ).Under(kRoot).Anchor(0.5f, 0.5f)
            .Offset(windowAt.x, windowAt.y).Keep(window_).Name("window"),
        NineSliceRow("window_edge.png", Points(1050, 600), {0.5f, 0.5f}, 0).Under(kWindow),
        NineSliceRow("chat_windowtitle.png", Points(1050, 86), {0.5f, 1}, 0).Under(kWindow).Anchor(0.5f, 1),
        LabelRow("TEXT_DONATION", 40, {0.03f, 0.45f}, kZ).Under(kTitleBar).Alias().Anchor(0, 0.5f)
            .Outline(kBrown, 1),
        NineSliceRow("public_box1.png", Points(200, 30), {0.8f, 0.45f}, kZ).Under(kTitleBar),
        LabelRow(season_, 16, {0.5f, 0.5f}, kZ).Under(kSeasonBox).Outline().Name("season")
            .Text([this] { return season_; }),
        HelpButtonRow("temple_donation", {0.95f, 0.45f}, kZ, 0.87f).Under(kTitleBar).Scale(0.9f),
        NineSliceRow("popup_window2.png", Points(1020, 330), {0.5f, 0.58f}, kWindowZ).Under(kWindow),
        ListRow(Points(1000, 320), {0.5f, 0.5f}, kZ).Under(kFrame).Anchor(0.5f, 0.5f).Margin(3).Keep(list_)
            .Name("ranking"),
        NineSliceRow("ranking_box.png", Points(1000, 90), {0.5f, 0.22f}, kWindowZ).Under(kWindow).Name("mine"),
        LabelRow("", 36, {0.08f, 0.5f}, kZ).Under(kMine).CharacterNameFont().Color(254, 215, 0)
            .Outline(eng::Color4B::BLACK, 2).Name("myRank").Text([this] { return rank_; }),
        SpriteRow("guild_emblem_2.PNG", {0.17f, 0.5f}, kZ).Under(kMine).Scale(0.5f).Keep(emblem_).Name("myEmblem"),
        LabelRow("", 27, {0.25f, 0.5f}, kZ).Under(kMine).CharacterNameFont().Anchor(0, 0.5f)
            .Outline(eng::Color4B::BLACK, 2).Name("myName").Text([this] { return name_; }),
        NineSliceRow("skill_line.png", Points(50, 3), {0.65f, 0.5f}, kZ).Under(kMine).Tweak([](eng::Node* l) {
            l->setRotation(90);
        }),
        SpriteRow("ingame_gold.png", {0.7f, 0.5f}, kZ).Under(kMine),
        LabelRow("", 27, {0.95f, 0.5f}, kZ).Under(kMine).Anchor(1, 0.5f).Name("myTotal")
            .Text([this] { return total_; }),
        NineSliceRow("transparent_10x10.png", Points(400, 60), {0.15f, 0.08f}, kZ).Under(kWindow).Anchor(0, 0.5f),
        LabelRow(amountText_, 24, {0.5f, 0.5f}, kZ).Under(kStepper).Outline().Name("amount")
            .Text([this] { return amountText_; }),
        ButtonRow("public_minus1.png", {0.06f, 0.5f}, kZ, [this](eng::ui::Button*) {
            setCost(MINUS, rule(&CommonRuleData::temple_donation_cost_big));
        }).Under(kStepper).Sound(Click::Button).Name("bigMinus"),
        ButtonRow("public_minus1.png", {0.22f, 0.5f}, kZ, [this](eng::ui::Button*) {
            setCost(MINUS, rule(&CommonRuleData::temple_donation_cost_small));
        }).Under(kStepper).Scale(0.9f).Sound(Click::Button).Name("smallMinus"),
        ButtonRow("public_plus1.png", {0.78f, 0.5f}, kZ, [this](eng::ui::Button*) {
            setCost(PLUS, rule(&CommonRuleData::temple_donation_cost_small));
        }).Under(kStepper).Scale(0.9f).Sound(Click::Button).Name("smallPlus"),
        ButtonRow("public_plus1.png", {0.94f, 0.5f}, kZ, [this](eng::ui::Button*) {
            setCost(PLUS, rule(&CommonRuleData::temple_donation_cost_big));
        }).Under(kStepper).Sound(Click::Button).Name("bigPlus"),
        ButtonRow("public_button9.png", {0.69f, 0.08f}, kZ, [this](eng::ui::Button*) {
            // A press only opens the confirmation with the current amount. The amount and total
            // change later, when onDonated gets the reply.
            if (amount_ > 0) ShowConfirmTempleDonationPanel(amount_);
        }).Under(kWindow).Size(Points(110, 50)).Sound(Click::Button).Keep(donateButton_).Name("donate"),
        LabelRow("TEXT_DONATION", 23, {0.5f, 0.5f}, kZ).Under(kDonate).Alias().Outline(),
        ButtonRow("icon_myguild.png", {0.85f, 0.085f}, kZ, [this](eng::ui::Button*) {
            // Membership is checked again at the press, since the button is built for players
            // without a guild too. The panel pointer is filled further down in Init and stays null
            // if creation fails.
            if (memberRanking_ && guildOf(player())) memberRanking_->ShowPanel();
        }).Under(kWindow).Sound(Click::Button).Name("myGuild"),
        LabelRow("MY_GUILD_TEXT", 20, {0.5f, 0.1f}, kZ).Under(kMyGuild).Alias().Outline(),
    }, this);
    rootNode = n[kRoot];
    // Without these three nodes the panel is unusable. Clearing rootNode makes ShowPanel return at
    // once from then on, so no requests are sent for a window that does not exist.
    if (!rootNode || !window_ || !list_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,donation view not built", LOG_SRC);
        rootNode = window_ = nullptr;
        HidePanel(false);
        return;
    }
    // Template for one ranking line, repeated kRows times by BuildRankedRows. Entry 0 is the
    // background, which the entries added below use as parent through Under(0), so it must stay
    // first.
    std::vector<NodeRow> row = {
        LayoutRow("skill_box.png", Points(995, 80), {0, 0}, 0).SlicedBackground().Name("guild"),
    };
    AddGuildRankMark(row, 0, GuildRankMarkLook{{0.08f, 0.5f}, 0.8f, 36, {254, 215, 0}, 2, kZ});
    AddRow(row, SpriteRow("guild_emblem_1.PNG", {0.17f, 0.5f}, kZ).Under(0).Scale(0.5f).Name("emblem"));
    // The callback gets the row's index and reads lines_ at that place, so onRanking only has to
    // store new strings there.
    AddRow(row, LabelRow("", 27, {0.25f, 0.5f}, kZ).Under(0).CharacterNameFont().Anchor(0, 0.5f)
                    .Outline(eng::Color4B::BLACK, 2).Name("guildName")
                    .Text([this](size_t i) { return lines_[i].name; }));
    AddRow(row, NineSliceRow("skill_line.png", Points(50, 3), {0.65f, 0.5f}, kZ).Under(0).Tweak([](eng::Node* l) {
        l->setRotation(90);
    }));
    AddRow(row, SpriteRow("ingame_gold.png", {0.7f, 0.5f}, kZ).Under(0));
    AddRow(row, LabelRow("", 27, {0.95f, 0.5f}, kZ).Under(0).Anchor(1, 0.5f).Name("amount")
                    .Text([this](size_t i) { return lines_[i].amount; }));
    BuildRankedRows(rows_, kRows, row, list_, "guild", 0);

    if (const Guild* g = guildOf(player())) {
        name_ = std::string(g->GetProp().name());
        ShowGuildEmblem(emblem_, g->GetProp().emblemId());
    } else {
        name_ = text("NOT_GUILD_MEMBER");
        eng::Node* name = n[kMyName];
        // With the emblem hidden, the name moves left from 0.25 to 0.1 of the box width to close
        // the gap.
        if (name && name->parent()) name->setPositionX(0.1f * name->parent()->contentSize().width);
        if (emblem_) emblem_->setVisible(false);
        total_ = "0";
    }
    Refresh();
    // A failed creation is tolerated: the donation view works without it, and later uses test the
    // pointer.
    if ((memberRanking_ = eng::create<DonationRankingPanel>())) {
        memberRanking_->Init(window_);
        addChildPanel(memberRanking_);
    }
    HidePanel(false);
}

void DonationPanel::ShowPanel() {
    using namespace donation_view;
    // An already visible panel returns here, so a repeated call neither sends the requests again
    // nor clears the chosen amount.
    if (!rootNode || isVisible()) return;
    SendGameRequest(kGetDonationRankingListReq);
    // Only a guild member has a member ranking to ask for. For others the total keeps the "0"
    // written in Init.
    if (guildOf(player())) {
        SendGameRequest(kGetGuildMemberDonationRankingReq);
        updateMyGuildRank();
    }
    setCost(0, 0);
    ShowEmbedded();
}

void DonationPanel::UpdateUi(float dt) {
    using namespace donation_view;
    // Called every frame, but the text is rebuilt and the labels refreshed only when the timer
    // reports a tick.
    if (second_.Tick(dt) == 0) return;
    const World* world = World::IfExists();
    // No world counts as 0 left, and a negative countdown is shown as 0 as well.
    const int64_t left = world ? world->GetResetCountdown(World::RESET_WEEKLY) : 0;
    season_ = TextFormat::Format("%s %s", text("DUEL_LEAGUE_LEFT_TIME"), GameLogic::GetTimeInfo(left < 0 ? 0 : left));
    Refresh();
}

void DonationPanel::setCost(int type, int64_t step) {
    using namespace donation_view;
    const User* user = player();
    if (!user) return;
    // Gold and membership are read afresh on each press, so the limit follows what the player
    // holds now.
    const DonationStep s = StepDonation(amount_, type, step, user->GetGold(), guildOf(user) != nullptr);
    // A refusal returns before anything is stored: amount, button state and label all stay as they
    // were, and only the toast appears.
    if (s.refused) {
        ShowToast(text("SYSTEM_MSG_DONATION_MINIMUM_GOLD"), 0, kToastSeconds);
        return;
    }
    amount_ = s.amount;
    if (donateButton_) donateButton_->setEnabled(s.enabled);
    if (!s.relabel) return;
    amountText_ = TextFormat::Format("%s", Util::numberToCurrency(amount_));
    Refresh();
}

// ShowPanel calls this for guild members. None of the ranking or donation handlers below does, so
// their replies leave the rank text alone.
void DonationPanel::updateMyGuildRank() {
    const User* user = donation_view::player();
    if (!user) return;
    rank_ = TextFormat::Format("%d", int(user->GetGuildDonation()));
    Refresh();
}

// guildTotal_ is the number and total_ its text. Code that changes the number calls this to bring
// the label in line.
void DonationPanel::showTotal() {
    total_ = TextFormat::Format("%s", Util::numberToCurrency(guildTotal_));
    Refresh();
}

// Handed by the temple.
const PanelHear<DonationPanel> DonationPanel::kHears[] = {
    {Asked(GameMessage::GetDonationRankingRes), &DonationPanel::onRanking, kOnceBuilt},
    {Asked(GameMessage::DonateMoneyRes), &DonationPanel::onDonated, kOnceBuilt},
    {Asked(GameMessage::GetGuildMemberDonationRankingRes), &DonationPanel::onMemberRanking, kOnceBuilt},
    {Asked(GameMessage::GuildDonationNotify), &DonationPanel::onGuildDonation, kOnceBuilt},
};

PanelHearsSpan DonationPanel::Hearing() { return PanelHearsOf(kHears); }

void DonationPanel::onRanking(const PacketBase& p) {
    using Info = ClientGamePacket::GuildDonationRankingInfo;
    // The body must hold all kRows records even when fewer guilds have donated; the unused ones
    // carry a donation below 1.
    if (!BodyHolds(p, 0, Info::kSize * kRows, "short donation ranking", LOG_SRC)) return;
    // Taken outside the lambda because __func__ inside it would name the lambda's call operator,
    // not this handler, in the log.
    const char* const where = __func__;
    FillGuildRows(rows_, kRows, [&p, where, this](eng::ui::Widget* row, size_t i) {
        Info info;
        info.Load(p, i * Info::kSize);
        // The first record without a donation ends the list. If the third record holds 0, only the
        // first two rows are filled and later records are not looked at.
        if (info.donation() < 1) return GuildRowStep::Stop;
        // A guild without its emblem row ends the fill; the row itself shows.
        if (!ShowGuildEmblem(FindNamed<eng::Sprite>(row, "emblem"), info.emblemId())) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no guild emblem data, emblemId:%d", LOG_SRC_IN(where),
                       int(info.emblemId()));
            return GuildRowStep::Abort;
        }
        lines_[i] = Line{std::string(info.name()), TextFormat::Format("%s", Util::numberToCurrency(info.donation()))};
        return GuildRowStep::Next;
    });
    if (list_) list_->jumpToTop();
}

void DonationPanel::onDonated(const PacketBase& p) {
    using namespace donation_view;
    if (!BodyHolds(p, 0, kDonatedSize, "short donation result", LOG_SRC)) return;
    const int64_t donated = p.i64(kDonatedAt);
    if (PanelManager* pm = PanelManager::GetInstance()) pm->HidePanel(PanelType::ConfirmTempleDonationPanel);
    ShowToast(TextFormat::Format(text("SYSTEM_MSG_DONATION_SUCCESS"), donated), 0, kToastSeconds);
    setCost(0, 0);
    // The donation is added to the known total here, so the label is right without asking for the
    // member ranking again.
    guildTotal_ = addCapped(guildTotal_, donated);
    showTotal();
}

// The guild's total is not in the message, so it is summed from the member records. The same
// packet then goes on to the member ranking panel, which shows the individual lines.
void DonationPanel::onMemberRanking(const PacketBase& p) {
    using Info = ClientGamePacket::GuildMemberDonationRankingInfo;
    if (!BodyHolds(p, 0, Info::kSize * DonationRankingPanel::kRows, "short member donation ranking", LOG_SRC)) return;
    int64_t total = 0;
    for (size_t i = 0; i < size_t(DonationRankingPanel::kRows); ++i) {
        Info info;
        info.Load(p, i * Info::kSize);
        // Records without a donation are skipped rather than ending the loop, so 500, 0 and 300
        // give 800.
        if (info.donation() > 0) total = donation_view::addCapped(total, info.donation());
    }
    // Replaces the total instead of adding to it, so amounts already counted by onDonated are not
    // counted twice.
    guildTotal_ = total;
    showTotal();
    if (memberRanking_) memberRanking_->ProcessPacket(&p);
}
