// The help of one feature: a framed list ("list") of help rows (a title or
// an icon, and a description: "title", "icon", "description") taken from the
// client help list by the topic's scene key, over a dimmed screen that closes
// it when a touch ends on it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class HelpPanel : public PanelBase {
public:
    // The rows prepared; a topic's rows past them are not shown.
    static constexpr size_t kRowCount = 30;
    // An icon's longer side in the list.
    static constexpr float kIconSide = 60.0f;

    void Init(eng::Node* parent) override;
    // Stores the topic and the text sizes, then shows. A title scale of
    // exactly 1 fits long titles; a font size of 0 or less keeps the row's.
    void SetSceneName(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize);
    void ShowPanel() override { ShowAsModal(); }
    // Refills the list from the help rows of the topic.
    void UpdateUi(float dt) override;

    const RowPool& Rows() const { return rows_; }

private:
    void fillRow(eng::ui::Widget* row, const struct HelpData& help);

    RowPool rows_;
    std::string topic_;
    float titleScale_ = 1.0f;
    int16_t titleFontSize_ = 0;
    int16_t descFontSize_ = 0;
};
