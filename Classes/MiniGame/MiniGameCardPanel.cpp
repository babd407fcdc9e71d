/*
 * Shows one mini-game's card and takes the player from its entrance button into the game. The
 * nodes built in Init read their content from a few fields, so the update methods change those
 * fields and then refresh. Entering only sends a request; the game opens when the start answer
 * arrives, and the finish answer brings the best score up to date. Scores come from the stored
 * settings and uses left from the quota manager, not from the answers themselves.
 */
#include "Classes/MiniGame/MiniGameCardPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentQuota.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Player/PlayerReads.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {

constexpr float kToastSeconds = 0.85f;
// ContentQuotaNotify: the action, the count, then 8-byte records.
constexpr size_t kQuotaCountAt = 1, kQuotaRecordsAt = 3, kQuotaRecordSize = 8;

// The look of one game: its screenshot, the word put into its text aliases, and whether it has a
// ranking button. Rows are indexed by game type, so their order must follow the type values, with
// row 0 standing for no game.
struct GameLook {
    const char* screenshot;
    const char* word;
    bool ranked;
};
// By MinigameType 0..4.
const GameLook kGames[] = {
    {"transparent_10x10.png", "", false},
    {"FlappyBirdScreenShot.png", "FLAPPY_BIRD", true},
    {"DiceGameScreenShot.png", "DICE_GAME", false},
    {"AvoidPooScreenShot.png", "AVOID_POO", false},
    {"SpaceRunScreenShot.png", "MISSILE_WAR", true},
};

// Type 0 is a valid row of the table but not a game, so it fails here.
bool isGame(int type) { return type >= MINIGAME_FLAPPY_BIRD && type <= MINIGAME_MISSILE_WAR; }

// The format needs exactly one %s. Type 2 with "MINIGAME_%s_TITLE" gives
// "MINIGAME_DICE_GAME_TITLE"; a type outside the table puts in an empty word instead of reading
// past the end.
std::string alias(const char* format, int type) {
    const char* word = type >= 0 && type <= MiniGameCardPanel::kGameCount ? kGames[type].word : "";
    return TextFormat::Format(format, word);
}

// Null when there is no quota manager or it finds no mini-game entry for this type; callers have
// to handle both.
const ContentQuota* quotaOf(int type) {
    ContentQuotaManager* q = PlayerQuotas();
    return q ? q->FindContentQuota(CONTENT_QUOTA_MINI_GAME, int8_t(type)) : nullptr;
}

// Writes the uses left before the daily maximum, so 2 left of 3 ends in "2/3". A missing quota
// reads "0/0".
std::string quotaText(const ContentQuota* q) {
    const int remaining = q ? q->GetRemaining() : 0;
    const int most = q && q->GetData() ? q->GetData()->quota : 0;
    return TextFormat::Format("%s : %d/%d", TextFor("TOWER_REMAINED_QUOTA"), remaining, most);
}

// An out-of-range type falls back to row 0 and its transparent picture, so the caller gets a valid
// reference for any value.
const GameLook& lookOf(int type) { return kGames[type >= 0 && type <= MiniGameCardPanel::kGameCount ? type : 0]; }

}  // namespace

// Also 0 when no stored data is available, which a caller can't tell from a game that has no score
// yet.
int32_t MiniGameCardPanel::StoredBestScore(int type) {
    StoredData* stored = CurrentStoredData();
    if (!stored) return 0;
    const StoredSettings& s = stored->GetSettings();
    switch (type) {
        case MINIGAME_FLAPPY_BIRD: return s.minigameFlappyBirdBestScore;
        case MINIGAME_DICE_GAME: return s.minigameDiceGameBestScore;
        case MINIGAME_AVOID_POO: return s.minigameAvoidPooBestScore;
        case MINIGAME_MISSILE_WAR: return s.minigameMissileWarBestScore;
        default: return 0;
    }
}

// A stored 45 reads "45 s" for the avoid game and "45" for the others.
std::string MiniGameCardPanel::BestScoreText(int type) {
    if (!isGame(type)) return "0";
    return TextFormat::Format(type == MINIGAME_AVOID_POO ? "%d s" : "%d", StoredBestScore(type));
}

void MiniGameCardPanel::Init(eng::Node* parent) {
    backKeyBlocked = true;
    setCascadeOpacityEnabled(true);
    AttachAt(parent, 130);
    // These names are positions in the rows below, used both as parents and to index the built
    // nodes. A row inserted among the first ten needs its name at the same place here, or later
    // rows end up under the wrong parent.
    enum { kMask, kContent, kWindow, kInner, kShotBox, kStrip, kDescBox, kEntrance, kRanking, kQuotaBox };
    const eng::Color3B white = eng::Color3B::WHITE;
    const eng::Size ps = parent ? parent->contentSize() : eng::Size();
    // Title, descriptions, screenshot, scores and the ranking button's visibility are given as
    // functions over the card's fields, so changing what they show means setting the field and
    // calling Refresh, not touching the node.
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 100).Anchor(0.5f, 0.5f).Offset(ps.width / 2, ps.height / 2),
        GroupRow(Points(ps.width, ps.height), {0, 0}, 100),
        NineSliceRow("popup_window1.png", Points(474, 680), {0.5f, 0.5f}, 0).Under(kContent).Anchor(0.5f, 0.5f)
            .Name("window"),
        NineSliceRow("popup_window2.png", Points(434, 574), {0.5f, 0.54f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        NineSliceRow("public_equipbox1.png", Points(402, 233), {0.5f, 0.76f}, 0).Under(kInner).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_subbox.png", Points(340, 52), {0.5f, 0.47f}, 0).Under(kInner).Anchor(0.5f, 0.5f),
        NineSliceRow("popup_subbox.png", Points(406, 148), {0.5f, 0.17f}, 0).Under(kInner).Anchor(0.5f, 0.5f),
        ButtonRow("public_button6.png", {0.5f, 0.06f}, 0, [this](eng::ui::Button*) { enter(); }).Under(kWindow)
            .Disabled("public_button10.png").Name("entrance"),
        ButtonRow("challenge_ranking.png", {0.12f, 0.06f}, 0, [this](eng::ui::Button*) { openRanking(); })
            .Under(kWindow).Scale(0.65f).Sound(Click::Popup).Name("ranking").Shown([this] { return ranked_; }),
        NineSliceRow("character_amountbox.png", Points(148, 50), {0.82f, 0.06f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        NineSliceRow("window_edge.png", Points(474, 680), {0.5f, 0.5f}, 0).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("COMMON_ENTRANCE", 28.5f, {0.5f, 0.5f}, 0).Under(kEntrance).Alias().Anchor(0.5f, 0.5f).Outline(),
        LabelRow("RANK_TITLE", 25, {0.5f, 0.2f}, 0).Under(kRanking).Alias().Looks(Caption()),
        SpriteRow("transparent_10x10.png", {0.5f, 0.5f}, 0).Under(kShotBox).Name("screenshot")
            .Image([this] { return std::string(lookOf(drawn_).screenshot); }),
        LabelRow("", kTitleSize, {0.5f, 0.95f}, 0).Under(kWindow).Looks(Caption()).Name("title")
            .Text([this] { return TextFor(alias("MINIGAME_%s_TITLE", drawn_)); }),
        LabelRow("MINIGAME_MAX_SCORE", 30, {0.3f, 0.5f}, 0).Under(kStrip).Alias().Looks(Caption()),
        LabelRow("", 32, {0.78f, 0.5f}, 0).Under(kStrip).Looks(Caption()).Name("bestScore")
            .Text([this] { return bestScore_; }),
        LabelRow("", 18, {0.5f, 0.72f}, 0).Under(kDescBox).Anchor(0.5f, 0.5f).Color(white).Box(Points(380, 55))
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("desc")
            .Text([this] { return TextFor(alias("MINIGAME_%s_DESC", drawn_)); }),
        LabelRow("", 18, {0.5f, 0.3f}, 0).Under(kDescBox).Anchor(0.5f, 0.5f).Color(white).Box(Points(380, 60))
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("subDesc")
            .Text([this] { return TextFor(alias("MINIGAME_%s_SUB_DESC", drawn_)); }),
        LabelRow("", 21, {0.5f, 0.5f}, 0).Under(kQuotaBox).Anchor(0.5f, 0.5f).Color(237, 216, 193).Outline()
            .Name("quota").Text([this] { return quota_; }),
    };
    BuiltNodes n = BuildNodes(this, rows, this);
    // The content group becomes the root only if the window was built too; otherwise the root
    // stays null.
    rootNode = n[kWindow] ? n[kContent] : nullptr;
    HidePanel(false);
}

// Copies the chosen game into the field the title, screenshot and descriptions read. Until this
// runs, SetData leaves those three as they were.
void MiniGameCardPanel::updateMinigameInfo() {
    drawn_ = game_;
    // Kept at the smaller size for the rest of the card's life.
    auto* title = Named<eng::Label>("title");
    const bool japanese = TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE;
    if (title && drawn_ == MINIGAME_FLAPPY_BIRD && japanese)
        title->setFontSize(kJapaneseFlappyTitleSize);
    // For a type outside 1 to 4 the ranking button keeps its previous state.
    if (isGame(drawn_)) ranked_ = kGames[drawn_].ranked;
    bestScore_ = BestScoreText(drawn_);
    // Comes last because it ends in Refresh, which then shows the fields set above as well.
    writeQuota();
}

void MiniGameCardPanel::writeBestScore(int type) {
    bestScore_ = BestScoreText(type);
    Refresh();
}

void MiniGameCardPanel::writeQuota() {
    quota_ = quotaText(quotaOf(game_));
    Refresh();
}

// Checks the uses left before asking the server, so a missing or used-up quota costs no request
// and shows a toast. Nothing opens here; that happens in started once the answer is in.
void MiniGameCardPanel::enter() {
    const ContentQuota* q = quotaOf(game_);
    if (!q || q->GetRemaining() < 1) {
        ShowToast(TextFor("ERROR_CONTENT_QUOTA_LIMIT"), 0, kToastSeconds);
        return;
    }
    SendGameRequest(kStartMiniGameReq, int8_t(game_));
}

void MiniGameCardPanel::openRanking() {
    const int32_t g = game_;
    // The game goes out as a 32-bit value, lowest byte first, whatever the byte order of the
    // device: game 4 becomes 4, 0, 0, 0.
    const uint8_t body[4] = {uint8_t(g), uint8_t(g >> 8), uint8_t(g >> 16), uint8_t(g >> 24)};
    PostClientEvent(ClientEvent::MinigameRankingOpenEvent, body, sizeof body);
}

// Handed on by the mini-game hall.
const PanelHear<MiniGameCardPanel> MiniGameCardPanel::kHears[] = {
    {Asked(GameMessage::StartMiniGameRes), &MiniGameCardPanel::started},
    {Asked(GameMessage::FinishMiniGameRes), &MiniGameCardPanel::finished},
    {Asked(GameMessage::ContentQuotaNotify), &MiniGameCardPanel::quotaListed},
};

PanelHearsSpan MiniGameCardPanel::Hearing() { return PanelHearsOf(kHears); }

namespace minigame_card {

// The game an answer is for; false (logged) when the answer has none.
bool answerGame(const PacketBase& packet, int& game) {
    // One byte at offset 0 is enough, as the game's type is all the card reads from a start or
    // finish answer.
    if (!packet.has(0, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini-game answer %d without its game, bodySize:%zu", LOG_SRC,
                   int(packet.type()), packet.bodyLength());
        return false;
    }
    game = packet.i8(0);
    return true;
}

}  // namespace minigame_card

// Opens the game named in the answer, not the one the card holds. The badge raised here stays
// until finished deletes it.
void MiniGameCardPanel::started(const PacketBase& packet) {
    int g = 0;
    if (!minigame_card::answerGame(packet, g)) return;
    if (World* w = World::GetInstance()) w->AddNotification(NOTIFICATION_MINI_GAME_PLAYING);
    switch (g) {
        case MINIGAME_FLAPPY_BIRD: ShowFlappyBird(); break;
        case MINIGAME_DICE_GAME: ShowDiceGame(); break;
        case MINIGAME_AVOID_POO: ShowAvoidPoo(); break;
        case MINIGAME_MISSILE_WAR: ShowMissileWar(); break;
        default:
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini-game start for unknown game %d", LOG_SRC, g);
            break;
    }
}

void MiniGameCardPanel::finished(const PacketBase& packet) {
    int g = 0;
    if (!minigame_card::answerGame(packet, g)) return;
    if (World* w = World::GetInstance()) w->DeleteNotification(NOTIFICATION_MINI_GAME_PLAYING);
    // The new text is read from the stored settings, so a record shows here only if the game panel
    // saved it before this answer came.
    if (isGame(g)) writeBestScore(g);
}

void MiniGameCardPanel::quotaListed(const PacketBase& packet) {
    // The list needs its 3 leading bytes; the 8-byte records follow, so with two records they
    // start at 3 and 11 and end before 19.
    if (!packet.has(0, kQuotaRecordsAt)) return;
    const PacketList list = packet.list(kQuotaCountAt, kQuotaRecordSize, kQuotaRecordsAt);
    bool mine = false;
    // Stops at the first mini-game record. The records serve only as a signal that something
    // changed; the numbers shown are read from the quota manager.
    for (int i = 0; list.valid() && i < list.count() && !mine; ++i)
        mine = list.entry(i).i8(0) == CONTENT_QUOTA_MINI_GAME;
    // Without a quota for this game the old text stays, rather than turning into "0/0".
    if (mine && quotaOf(game_)) writeQuota();
}
