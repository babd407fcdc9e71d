// The bingo event board (slot 18): the 5 x 5 board mirrored from the
// player's Bingo, the marks of complete lines, the reward tiers with their
// gauge, the event items held, the draws left and the time to the reset. A
// draw goes through the action confirmation (which sends 551); its answer
// (552) turns the drawn cell over and, 0.2 s later, redraws the board.
#pragma once


#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Countdown.h"

class EventBingoPanel : public PanelBase {
public:
    static constexpr int kTiers = 5;
    static constexpr float kRefreshDelay = 0.2f;
    static constexpr int8_t kConfirmBingo = 30;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    PANEL_HEARS(EventBingoPanel)

    void updateList();
    void updateBingoLine();
    void hideCircle(int kind, int index);
    void updateRewardBar();
    void updateEventItem();
    bool isQuotaLeft();
    void runOpenNumberAnim(int cell);
    void runBingoAnim();
    // The draw button's press.
    void draw();

    // The gauge's percentage for a completed-line count (0 for any other).
    static float GaugePercent(int count);

    bool IsCellOpen(int cell) const;
    bool IsCircleShown(int cell) const;
    bool IsLineMarkShown(int line) const;  // rows 0-4, columns 5-9, diagonals 10-11
    bool IsTierComplete(size_t tier) const;
    size_t TierCount() const { return rewardRows_.size(); }
    float GaugePercentShown() const { return gaugePercent_; }
    bool IsDrawEnabled() const;
    int16_t CountBeforeDraw() const { return countBeforeDraw_; }

private:
    // The draw's answer; the world has applied it to the board first.
    void drawn(const PacketBase& packet);
    // A cell stays open and its circle gone once shown so, until rebuilt.
    struct BingoBoardCell {
        eng::Node* square = nullptr;
        eng::Node* circle = nullptr;
        bool open = false, circled = true;
    };
    struct BingoRewardRow {
        eng::Node* complete = nullptr;
        bool done = true;  // the stamp shows until the first count
    };
    struct LineMark {
        eng::Node* node = nullptr;
        bool complete = false;
    };
    void buildBoard(eng::Node* board);
    void buildRewardRows(eng::Node* window);
    int64_t heldItems() const;

    std::vector<BingoBoardCell> cells_;
    std::vector<BingoRewardRow> rewardRows_;
    eng::Node* mainWindow_ = nullptr;
    eng::Node* board_ = nullptr;
    eng::ui::Button* drawButton_ = nullptr;
    // What the labels show, as last written: a refresh for one re-shows the others.
    std::string heldText_ = "0", timeText_, quotaText_ = "(5/5)";
    bool drawOn_ = true;
    float gaugePercent_ = 0;
    SecondTicker timeTicker_;
    std::vector<LineMark> lineMarks_;  // rows, columns, diagonals
    eng::Node* bingoAnim_ = nullptr;
    eng::Node* turnoverAnim_ = nullptr;
    int16_t countBeforeDraw_ = 0;
};
