// The chances of a random reward: a titled window with the item and chance
// columns and up to ten rows, taken from the probability table by category
// key and data id; for the costume group sets a second window beside it shows
// six cards of the costumes the set can give. A touch that ends anywhere
// closes it. Its nodes: "window" with the rows "name0".."name9" and
// "chance0".."chance9", the "arrow", the costume window "costumes" with the
// cards "card0".."card5", each with its "cardName" and "cardIcon".
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class RandomProbInfoPanel : public PanelBase {
public:
    // The row slots; matching rows past them are not shown.
    static constexpr size_t kRowCount = 10;
    static constexpr size_t kCardCount = 6;
    // The category whose rows name costume groups shown as cards.
    static constexpr const char* kCostumeGroupSet = "costume_group_set";

    void Init(eng::Node* parent) override;
    // Stores both and shows; an open pop-up keeps its rows until shown again.
    void SetData(const std::string& category, int16_t dataId);
    void ShowPanel() override { ShowAsModal(); }
    // Fills the rows from the table.
    void UpdateUi(float dt) override;
    // Fills the cards from the costumes of a random reward group.
    void updateCostumeRewardInfo(int16_t groupId);

private:
    // A card's icon until a costume fills it.
    static constexpr const char* kNoCardIcon = "transparent_10x10.png";

    // What the rows show; rows past the used ones keep what they had, hidden.
    struct Line {
        std::string name, chance;
        bool heading = false;  // a group's name over the rows below it
    };
    struct Card {
        std::string name;
        std::string icon = kNoCardIcon;
    };

    std::string category_;
    int16_t dataId_ = 0;
    float nameColumnX_ = 0.35f;
    float chanceColumnX_ = 0.8f;
    size_t used_ = 0;
    std::array<Line, kRowCount> lines_;
    std::array<Card, kCardCount> cards_;
};
