// The chances of a random reward: a titled window with the item and chance
// columns and up to ten rows, taken from the probability table by category
// key and data id; for the costume group sets a second window beside it shows
// six cards of the costumes the set can give. A touch that ends anywhere
// closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace eng

class RandomProbInfoPanel : public PanelBase {
public:
    // The row slots; matching rows past them are not shown.
    static constexpr size_t kRowCount = 10;
    static constexpr size_t kCardCount = 6;
    // The category whose rows name costume groups shown as cards.
    static constexpr const char* kCostumeGroupSet = "costume_group_set";

    struct Card {
        eng::NineSliceSprite* frame = nullptr;
        eng::NineSliceSprite* plate = nullptr;
        eng::Label* name = nullptr;
        eng::Sprite* icon = nullptr;
    };

    RandomProbInfoPanel() = default;

    void Init(eng::Node* parent) override;
    // Stores both and shows; an open pop-up keeps its rows until shown again.
    void SetData(const std::string& category, int16_t dataId);
    void ShowPanel() override;
    // Fills the rows from the table.
    void UpdateUi(float dt) override;
    // Fills the cards from the costumes of a random reward group.
    void updateCostumeRewardInfo(int16_t groupId);

    eng::NineSliceSprite* Window() const { return window_; }
    eng::NineSliceSprite* CostumeWindow() const { return costumeWindow_; }
    eng::Sprite* Arrow() const { return arrow_; }
    eng::Label* NameLabel(size_t i) const { return names_[i]; }
    eng::Label* ChanceLabel(size_t i) const { return chances_[i]; }
    const Card& CardAt(size_t i) const { return cards_[i]; }

private:
    eng::NineSliceSprite* window_ = nullptr;
    eng::NineSliceSprite* costumeWindow_ = nullptr;
    eng::Label* title_ = nullptr;
    eng::Sprite* arrow_ = nullptr;
    eng::Node* root_ = nullptr;
    std::string category_;
    int16_t dataId_ = 0;
    std::array<eng::Label*, kRowCount> names_{};
    std::array<eng::Label*, kRowCount> chances_{};
    std::array<Card, kCardCount> cards_{};
    float nameColumnX_ = 0.3f;
    float chanceColumnX_ = 0.7f;
};
