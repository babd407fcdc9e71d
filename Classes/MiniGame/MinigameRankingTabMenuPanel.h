// The mini-game ranking window (slot 37): one always-selected tab over the
// shared ranking list of the mini-game kind, the refresh note and the close
// button. Made when the card's ranking event (10018) or a ranking answer
// (429) comes; the event names the game, captions the tab and shows the
// window, whose list asks for that game's ranking. Node: "refreshNote".
#pragma once

#include <cstdint>

#include "Classes/Raid/SingleRankingWindow.h"

class MinigameRankingTabMenuPanel : public SingleRankingWindow {
public:
    static constexpr size_t kAnswerSize = 1513;  // 429: the game, 50 rows, own score and rank

    void Init(eng::Node* parent) override;
    // The first show selects the only tab for good, then the list shows.
    void UpdateUi(float dt) override;
    PANEL_HEARS(MinigameRankingTabMenuPanel)

    // The tab's caption alias for a game ("" for one that has none).
    static const char* CaptionOf(int32_t game);
    int32_t GetGame() const { return game_; }

private:
    // The answer to the list; the card's event names the game and shows the window.
    void listed(const PacketBase& packet);
    void opened(const PacketBase& packet);
    int32_t game_ = 1;
};
