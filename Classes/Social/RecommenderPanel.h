// The recommender panel (slot 47): the player names, once, who recommended
// the game to them (142), and claims the rewards of the recommendations they
// collected (145) until their count reaches the rule "max_recommender". The
// back key leaves it open; only its exit button closes it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class RecommenderPanel : public PanelBase {
public:
    static constexpr int kMinNameBytes = 2;
    static constexpr int kMaxNameBytes = 24;

    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    // The count label and the reward button from the player's values.
    void UpdateUi(float dt) override;
    PANEL_HEARS(RecommenderPanel)

    const std::string& Name() const { return name_; }

private:
    void registerRecommender();
    void receiveReward();

    TextEntry entry_;
    std::string name_;
    std::string countText_;
    int unrewarded_ = 0;
    // Once reached the reward button stays hidden.
    bool limitReached_ = false;
};
