// The card of one mini-game inside the mini-game hall: title, screenshot,
// descriptions, the stored best score, the day's uses left, the entrance
// (start request 419) and, for the ranked games, the ranking button. The
// start answer (420) raises the playing badge and opens the game; the finish
// answer (423) lowers it and rewrites the best score. Nodes: "window",
// "title", "screenshot", "desc", "subDesc", "bestScore", "quota", "entrance",
// "ranking".
#pragma once

#include "Classes/Panels/PanelBase.h"

class MiniGameCardPanel : public PanelBase {
public:
    static constexpr int kGameCount = 4;  // MinigameType 1..4
    static constexpr float kTitleSize = 40, kJapaneseFlappyTitleSize = 34;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override { updateMinigameInfo(); }
    PANEL_HEARS(MiniGameCardPanel)

    // Nothing is redrawn until the next ShowPanel.
    void SetData(int type) { game_ = type; }
    int GetGame() const { return game_; }
    void updateMinigameInfo();

    // "%d", or "%d s" for the avoid game, of the stored best of a game; "0"
    // for a value outside 1..4.
    static std::string BestScoreText(int type);
    // The stored best score of a game; 0 outside 1..4.
    static int32_t StoredBestScore(int type);

private:
    // The hall's answers handed on: the game opened, its best score written;
    // the quota written when the list names the mini-games'.
    void started(const PacketBase& packet);
    void finished(const PacketBase& packet);
    void quotaListed(const PacketBase& packet);
    void enter();
    void openRanking();
    void writeQuota();
    void writeBestScore(int type);

    int game_ = 0;
    // What the card shows: the game drawn at the last show, the best score and
    // the quota as last written.
    int drawn_ = 0;
    bool ranked_ = true;
    std::string bestScore_, quota_;
};
