// The choice of the texts' language among the eight the game ships. The
// choice is stored and takes effect by restarting the game in place; closing
// throws it away. On the first start there is no close button.
#pragma once

#include <array>
#include <cstdint>

#include "Classes/Dialogs/ConfirmPanel.h"

namespace eng {
class Sprite;
}

class SelectLanguagePanel : public ConfirmPanel {
public:
    static constexpr int kLanguageCount = 8;

    // The flag, then a redraw when built (a shown dialog is not shown again).
    void SetData(bool firstStart);
    void UpdateUi(float) override;
    using ConfirmPanel::HidePanel;
    // Hidden, the mark goes back onto the chosen language.
    void HidePanel() override;

    int32_t SelectedLanguage() const { return selected_; }
    eng::ui::Button* languageButton(int index) const;
    eng::Sprite* choiceMark() const { return mark_; }

protected:
    void initSubUi() override;

private:
    void choose(int index);
    eng::Sprite* mark_ = nullptr;
    std::array<eng::ui::Button*, kLanguageCount> buttons_{};
    int32_t selected_ = 0;
    bool firstStart_ = false;
};
