// The anti-macro check (slot 66), opened when the server refuses a duel start
// or a region entry with code 10: two digits to type on a pad of the ten
// digits in a shuffled order. A right entry reports a pass; the fifth wrong
// one reports a failure; either closes the panel, which has no close button
// of its own.
#pragma once

#include <array>

#include "Classes/Panels/PanelBase.h"

class MacroCheckPanel : public PanelBase {
public:
    static constexpr int kDigits = 2;
    static constexpr int kPad = 10;
    static constexpr int kMaxFailures = 5;

    ~MacroCheckPanel() override;
    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float) override { resetCheckNum(); }

    // A new check: new digits and pad order, no tries.
    void resetCheckNum();
    // The digit pad button `position` carries, drawn from those not placed yet.
    int getCheckNum(int position);
    // Takes the typed digit at the entered count; the second one is judged.
    void setSelectNum(int digit);
    bool confirmMacroCheck() const;

    int CheckDigit(int i) const { return check_[size_t(i)]; }
    int PadDigit(int button) const { return pad_[size_t(button)]; }

private:
    void press(int button);

    int entered_ = 0;
    // The digits marked as typed.
    int marked_ = 0;
    int failures_ = 0;
    std::array<int, kDigits> typed_{};
    std::array<int, kDigits> check_{};
    std::array<int, kPad> pad_{};
    std::array<bool, kPad> used_{};
};
