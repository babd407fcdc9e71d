// The client's one gauge: a background sprite with an optional frame, a bar
// that fills from the left and an optional centred text. The owner makes it,
// calls Init once and deletes it; the nodes belong to the scene graph, so
// deleting the widget leaves them to their parent.
#pragma once

#include <string>

#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class ProgressBarWidget {
public:
    ProgressBarWidget() = default;
    ~ProgressBarWidget() = default;
    ProgressBarWidget(const ProgressBarWidget&) = delete;
    ProgressBarWidget& operator=(const ProgressBarWidget&) = delete;

    // Builds the gauge on parent at zOrder, full and without text. An empty
    // frameImage gives no frame, a fontSize of 0 or less no label. An image
    // that finds neither a sprite frame nor a file is logged and its node left
    // out; without a background nothing is built and every setter is idle.
    void Init(eng::Node* parent, const std::string& backgroundImage, const std::string& frameImage,
              const std::string& barImage, const eng::Vec2& position, int zOrder, int fontSize,
              const eng::Color3B& textColor, const eng::Color4B& outlineColor);

    void SetVisible(bool visible);
    void SetPosition(const eng::Vec2& position);
    // Percent of the bar filled; the timer keeps it within 0..100.
    void SetBarPercentage(float percent);
    // Nothing without a label.
    void SetBarText(const std::string& text);
    void SetBgFrameScale(float scaleX, float scaleY);
    // The fill keeps its width and hangs from the top edge by the percentage.
    void SetVertical();

    eng::Sprite* background() const { return background_; }
    eng::Label* label() const { return label_; }
    eng::ProgressTimer* bar() const { return bar_; }

private:
    eng::Sprite* background_ = nullptr;
    eng::Label* label_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
};
