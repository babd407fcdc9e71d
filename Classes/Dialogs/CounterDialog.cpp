/*
 * Runs a dialog in which the player steps a count up or down and confirms it. A step button calls
 * Take, which changes count_ if the rules allow, and ShowCount then rewrites the texts and
 * refreshes the nodes. The labels and the step buttons' enabled states are pulled by lambdas
 * during Refresh, so a change to count_ shows once ShowCount has run. Subclasses supply the look,
 * the limits, the total and the confirm action.
 */
#include "Classes/Dialogs/CounterDialog.h"

#include "Classes/Panels/PanelKit.h"

namespace {
const eng::Color3B kCounterText(233, 193, 148);

// One step button; x is a fraction of the window's width. The table's order must match the Step
// enum, because Frame turns the index straight into a Step.
struct StepButton {
    const char* name;
    const char* picture;
    float x, scale;
};
// By CounterDialog::Step, all at 0.35 of the window's height.
const StepButton kStepButtons[CounterDialog::kStepCount] = {
    {"minusLarge", "public_minus1.png", 0.14f, 1.3f},
    {"minusSmall", "public_minus1.png", 0.27f, 1.0f},
    {"plusSmall", "public_plus1.png", 0.73f, 1.0f},
    {"plusLarge", "public_plus1.png", 0.86f, 1.3f},
};
}  // namespace

DialogRow CounterDialog::Frame() {
    const CounterRow c = Counter();
    std::vector<NodeRow> rows;
    const int itemBox = AddRow(rows, SpriteRow("public_equipbox1.png", {0.5f, 0.695f}, 100).Cascade().Name("itemBox"));
    AddRow(rows, SpriteRow(c.icon.empty() ? std::string("public_equipbox1.png") : c.icon, {0.5f, 0.5f}, 100)
                     .Under(itemBox).Scale(c.iconScale).Name("icon").Keep(icon_));
    NodeRow nameBoxRow = NineSliceRow("popup_subbox.png", c.nameBox, {0.5f, 0.5f}, 100).Cascade().Name("nameBox");
    if (!c.longTextNameBox.empty()) nameBoxRow.Lang(LongTextLanguages(), Look().Size(c.longTextNameBox));
    const int nameBox = AddRow(rows, nameBoxRow);
    AddRow(rows, LabelRow(c.name, 28, {0.5f, 0.5f}, 100).Under(nameBox).Alias().Color(kCounterText).Outline()
                     .Align(eng::TextHAlignment::CENTER).Name("name").Keep(name_));
    const int countBox =
        AddRow(rows, NineSliceRow("equipment_checkbox.png", c.countBox, {0.5f, 0.35f}, 100).Cascade().Name("countBox"));
    AddRow(rows, LabelRow("", 25, {0.5f, 0.5f}, 100).Under(countBox).Color(kCounterText).Outline()
                     .Align(eng::TextHAlignment::CENTER).Name("count").Text([this] { return countText_; }));
    for (int i = 0; i < kStepCount; ++i) {
        const StepButton& b = kStepButtons[i];
        // The lambdas outlive the loop, so they capture i by value; b is used just while the row
        // is built.
        AddRow(rows, ButtonRow(b.picture, {b.x, 0.35f}, 100).Scale(b.scale).Name(b.name)
                         .Acts([this, i](eng::ui::Button*) { Take(Step(i)); })
                         .Enabled([this, i] { return stepOn(Step(i)); }));
    }
    AddRow(rows, LabelRow("", 23, {0.5f, 0.24f}, 100).Looks(Caption()).Align(eng::TextHAlignment::CENTER)
                     .Name("total").Text([this] { return totalText_; }));
    DialogRow f;
    // These are copied as Extents because the Window, Edge and Inner setters take plain floats in
    // points.
    f.window = c.window;
    f.edge = c.edge;
    f.inner = c.inner;
    f.innerAt = c.innerAt;
    return f.Title(c.title).TitleAt(0.5f, 0.875f).ConfirmText(c.confirmText).ConfirmAt(c.confirmAt.x, c.confirmAt.y)
        .CloseAt(c.closeAt.x, c.closeAt.y).Rows(std::move(rows));
}

void CounterDialog::initSubUi() {
    OnTapped(confirm_, [this] { OnConfirm(); });
    OnTapped(close_, [this] { CloseSlot(); });
    // Fills the texts and button states during Init, so HasData, CanAdd and Total must be able to
    // answer before the first show.
    ShowCount();
}

int32_t CounterDialog::stepOf(Step step) const {
    // Counter() is asked anew for each step, so it should stay cheap and free of side effects.
    const CounterRow c = Counter();
    return step == MinusSmall || step == PlusSmall ? c.smallStep : c.largeStep;
}

bool CounterDialog::stepOn(Step step) const {
    const bool up = step == PlusSmall || step == PlusLarge;
    // The same as count_ >= step: with a step of 10, a count of 10 may go down to 0, while 9 turns
    // the button off.
    return HasData() && (up ? CanAdd(stepOf(step)) : count_ > stepOf(step) - 1);
}

void CounterDialog::ShowCount() {
    countText_ = TextFor("GROCERY_SELL_COUNT_TEXT", count_);
    const bool data = HasData();
    if (confirm_) confirm_->setEnabled(data && count_ > 0);
    // Total() is asked for only when HasData holds, so an implementation may rely on its data
    // here.
    totalText_ = data ? Total() : std::string();
    Refresh();
}

void CounterDialog::Take(Step step) {
    if (!HasData()) return;
    const int32_t n = stepOf(step);
    // Repeats stepOn's rules at the tap. A step that does not fit is dropped, not shortened: 7
    // less 10 stays 7. Going up, Added decides the result, so a dialog may return something other
    // than count_ + n.
    if (step == PlusSmall || step == PlusLarge) {
        if (CanAdd(n)) count_ = Added(n);
    } else if (count_ > n - 1) {
        count_ -= n;
    }
    ShowCount();
}
