// One tab's page of the castle's mission board: its list of mission rows,
// built once from the mission table and filled from the player's missions
// (the reward and its amount, the name, a progress bar, the reward button).
// Nodes: "list"; in each row "icon", "amount", "name", "bar", "reward", "rewardLabel".
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class QuestListPage : public PanelBase {
public:
    // The list over the whole of parent (the board's right pane).
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowEmbedded(); }

    // One row per mission of the table of that repeat type, in table order
    // (the steps of one mission give one row); nothing once built.
    void BuildRows(int32_t repeatType, const std::function<void(int)>& onReward);
    // The rows from the player's missions of the list; stops at the first
    // position without a mission or whose mission has no row (the rows after
    // it keep what they showed).
    void Fill(int tab, int32_t repeatType);
    void JumpToTop();

    size_t RowCount() const { return rows_.Size(); }
    eng::ui::Widget* Row(size_t i) const { return rows_.At(i); }

private:
    // What a row shows of its mission; before the first fill its table row's
    // reward and name, the button pressable, the bar full without a text.
    struct RowState {
        std::string amount, name;
        bool achieved = true, rewarded = false;
        float percent = 100;
        std::string bar{};
    };

    eng::ui::ListView* list_ = nullptr;
    RowPool rows_;
    std::vector<RowState> states_;
};
