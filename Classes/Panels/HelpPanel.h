// The help of one feature: a framed list of help rows (a title or an icon,
// and a description) taken from the client help list by the topic's scene
// key, over a dimmed screen that closes it when a touch ends on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
class NineSliceSprite;
class Sprite;
namespace ui {
class Layout;
class ListView;
}  // namespace ui
}  // namespace eng

class HelpPanel : public PanelBase {
public:
    // The rows prepared; a topic's rows past them are not shown.
    static constexpr size_t kRowCount = 30;
    // An icon's longer side in the list.
    static constexpr float kIconSide = 60.0f;

    struct Row {
        eng::ui::Layout* row = nullptr;  // retained by the panel
        eng::Sprite* icon = nullptr;
        eng::Label* title = nullptr;
        eng::Label* description = nullptr;
    };

    HelpPanel() = default;
    ~HelpPanel() override;

    void Init(eng::Node* parent) override;
    // Stores the topic and the text sizes, then shows. A title scale of
    // exactly 1 fits long titles; a font size of 0 or less keeps the row's.
    void SetSceneName(const std::string& topic, float titleScale, int16_t titleFontSize, int16_t descFontSize);
    void ShowPanel() override;
    // Rebuilds the list from the help rows of the topic.
    void UpdateUi(float dt) override;

    eng::ui::ListView* List() const { return list_; }
    const Row& RowAt(size_t i) const { return rows_[i]; }
    const std::string& Topic() const { return topic_; }

private:
    void buildRow(Row& r);
    void fillRow(Row& r, const struct HelpData& help);

    eng::NineSliceSprite* window_ = nullptr;
    eng::ui::ListView* list_ = nullptr;
    std::array<Row, kRowCount> rows_{};
    std::string topic_;
    float titleScale_ = 1.0f;
    int16_t titleFontSize_ = 0;
    int16_t descFontSize_ = 0;
};
