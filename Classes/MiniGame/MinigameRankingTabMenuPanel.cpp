/*
 * Adapts the shared single-list ranking window to the mini-games. Init fills in the look and the
 * base class builds from it. After that an opening event sets the game, the caption and the list's
 * key before showing the window, while a ranking answer goes straight to the list. Both packets
 * are checked for length before a byte is read.
 */
#include "Classes/MiniGame/MinigameRankingTabMenuPanel.h"

#include "Classes/Arena/RankingListPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/UpgradeTables.h"

namespace {
const char kFlappyCaption[] = "RANK_TAB_BUTTON_MINIGAME_FLAPPY";
const char kMissileWarCaption[] = "MINIGAME_MISSILE_WAR_TITLE";
constexpr int16_t kFirstSubKey = 1;
constexpr size_t kEventGameAt = 0, kEventSize = 4;
}  // namespace

// Gives an empty string, not null, for other games, so callers may read its first character
// without a null check.
const char* MinigameRankingTabMenuPanel::CaptionOf(int32_t game) {
    if (game == MINIGAME_FLAPPY_BIRD) return kFlappyCaption;
    if (game == MINIGAME_MISSILE_WAR) return kMissileWarCaption;
    return "";
}

void MinigameRankingTabMenuPanel::Init(eng::Node* parent) {
    Look look{"chat_tapon.png", Points(592, 627), Points(569, 482), 0.555f, Points(569, 60), kFlappyCaption, 19,
              RANKING_TYPE_MINI_GAME, kFirstSubKey};
    look.noted = true;
    look.frameY = 0.5f;
    Build(parent, look);
}

void MinigameRankingTabMenuPanel::UpdateUi(float) {
    // The base update runs only on a call where Select(0) reports false; a call that makes the
    // selection ends there.
    if (!tabs_.Select(0)) SingleRankingWindow::UpdateUi(0);
}

// The window is made when the card's event or an answer comes.
const PanelHear<MinigameRankingTabMenuPanel> MinigameRankingTabMenuPanel::kHears[] = {
    {ByController(GameMessage::GetMiniGameRankingListRes), &MinigameRankingTabMenuPanel::listed,
     kCreateFirst | kOnceBuilt},
    {ByController(ClientEvent::MinigameRankingOpenEvent), &MinigameRankingTabMenuPanel::opened,
     kCreateFirst | kOnceBuilt},
};

PanelHearsSpan MinigameRankingTabMenuPanel::Hearing() { return PanelHearsOf(kHears); }

void MinigameRankingTabMenuPanel::listed(const PacketBase& packet) {
    // A short answer is logged and dropped here, so the list receives no body below kAnswerSize.
    if (!packet.has(0, kAnswerSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini-game ranking answer too short, bodySize:%zu", LOG_SRC,
                   packet.bodyLength());
        return;
    }
    if (RankingListPanel* list = List()) list->ProcessPacket(&packet);
}

void MinigameRankingTabMenuPanel::opened(const PacketBase& packet) {
    if (!packet.has(kEventGameAt, kEventSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mini-game ranking event without its game, bodySize:%zu", LOG_SRC,
                   packet.bodyLength());
        return;
    }
    game_ = packet.i32(kEventGameAt);
    // The bar may have no tab, so the count is checked before tab 0 is taken.
    if (tabs_.Bar().Count() > 0)
        if (eng::Label* caption = tabs_.Bar().At(0).caption) {
            const char* alias = CaptionOf(game_);
            // An empty alias clears the caption instead of being looked up as a text, which also
            // removes the previous game's name.
            caption->setText(*alias ? TextFor(alias) : "");
        }
    // The list must know the game before ShowPanel, or the window would open with the previous
    // key.
    if (RankingListPanel* list = List()) list->SetRankingType(RANKING_TYPE_MINI_GAME, int16_t(game_));
    ShowPanel();
}
