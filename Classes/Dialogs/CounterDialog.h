// The dialogs that choose a count: an item in its box with its name, the
// count in its box between two step buttons down (large, small) on the left
// and two up (small, large) on the right, the total below, confirm and close
// under it. A counter dialog says its look (CounterRow), its steps' rules
// and its total; the builder makes the nodes, the step buttons' actions and
// keeps the buttons' enabled states and the total in step with the count.
//
// Nodes: "itemBox", "icon", "nameBox", "name", "countBox", "count",
// "minusLarge", "minusSmall", "plusSmall", "plusLarge", "total".
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

struct CounterRow {
    Extent window, edge, inner;
    eng::Vec2 innerAt;
    std::string title, confirmText;  // aliases
    eng::Vec2 confirmAt, closeAt;
    std::string icon;  // the icon's frame when built (a dialog may set another later)
    float iconScale = 1;
    Extent nameBox = Points(322, 60);
    Extent longTextNameBox;  // the name box in the long-text languages; empty: the same
    std::string name;        // alias of the name when built; "" set later
    Extent countBox;
    int32_t smallStep = 1, largeStep = 10;
};

class CounterDialog : public ConfirmPanel {
public:
    enum Step : int { MinusLarge, MinusSmall, PlusSmall, PlusLarge, kStepCount };

    int32_t Count() const { return count_; }
    void UpdateUi(float dt) override { ShowCount(); }

protected:
    DialogRow Frame() final;
    void initSubUi() final;

    virtual CounterRow Counter() const = 0;
    // What the count stands on is known (a table row); without it every
    // button is off and no total shows.
    virtual bool HasData() const { return true; }
    // A step up may be taken now, and the count it gives.
    virtual bool CanAdd(int32_t step) const = 0;
    virtual int32_t Added(int32_t step) const { return count_ + step; }
    // The total's text for the count.
    virtual std::string Total() const = 0;
    virtual void OnConfirm() = 0;

    // The count label, every button's enabled state and the total.
    void ShowCount();
    // A step button's action: a step down only from the step up, a step up
    // only when CanAdd; then ShowCount.
    void Take(Step step);

    int32_t count_ = 0;
    eng::Sprite* icon_ = nullptr;
    eng::Label* name_ = nullptr;

private:
    int32_t stepOf(Step step) const;
    bool stepOn(Step step) const;
    // The count and the total as ShowCount last wrote them.
    std::string countText_, totalText_;
};
