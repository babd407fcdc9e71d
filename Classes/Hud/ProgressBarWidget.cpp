/*
 * Draws a gauge from a background sprite that carries the frame, the fill and the text as its
 * children. Init builds the nodes once, and each setter afterwards works on the one node it needs
 * and does nothing when that node was not built. Since the background is the parent of the rest,
 * moving, scaling or hiding it takes the whole gauge along.
 */
#include "Classes/Hud/ProgressBarWidget.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "framework/Base/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Sprite.h"

namespace {

// Frame, bar and label share one z-order inside the background, so they draw
// in the order added: frame, fill, text.
constexpr int kInnerZ = 100;

// Asks the running cache when there is one and loads the file itself otherwise. A null result is
// already logged here, so Init just leaves the node out.
eng::Sprite* gaugeSprite(const std::string& name) {
    SpriteCache* cache = SpriteCache::Running();
    eng::Sprite* sprite = cache ? cache->GetSprite(name) : eng::Sprite::fromFile(name);
    if (!sprite) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,gauge image missing:%s", LOG_SRC, name.c_str());
    return sprite;
}

}  // namespace

void ProgressBarWidget::Init(eng::Node* parent, const std::string& backgroundImage, const std::string& frameImage,
                             const std::string& barImage, const eng::Vec2& position, int zOrder, int fontSize,
                             const eng::Color3B& textColor, const eng::Color4B& outlineColor) {
    // The background doubles as the mark that the gauge is built: a second Init does nothing,
    // while one that found no background may be repeated.
    if (!parent || background_) return;
    background_ = gaugeSprite(backgroundImage);
    if (!background_) return;
    background_->setPosition(position);
    background_->setCascadeColorEnabled(true);
    parent->addChild(background_, zOrder);
    const eng::Size size = background_->contentSize();
    // The children are placed in the background's own coordinates, so this is half its size and
    // not its position on the parent.
    const eng::Vec2 centre(size.width * 0.5f, size.height * 0.5f);

    if (!frameImage.empty()) {
        if (eng::Sprite* frame = gaugeSprite(frameImage)) {
            frame->setPosition(centre);
            background_->addChild(frame, kInnerZ);
        }
    }
    if (eng::Sprite* fill = gaugeSprite(barImage)) {
        bar_ = eng::ProgressTimer::create(fill);
        if (bar_) {
            bar_->setType(eng::ProgressTimer::Type::BAR);
            bar_->setBarChangeRate(eng::Vec2(1, 0));
            // Only the width changes with the percentage, and the midpoint at x 0 pins the left
            // edge: at 25 percent the left quarter of the picture shows.
            bar_->setMidpoint(eng::Vec2(0, 0.5f));
            bar_->setPercentage(100);
            bar_->setPosition(centre);
            background_->addChild(bar_, kInnerZ);
        }
    }
    if (fontSize > 0) {
        label_ = eng::Label::create("", TextManager::GetInstance()->GetFont(), float(fontSize));
        if (label_) {
            label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            label_->setTextColor(eng::Color4B(textColor.r, textColor.g, textColor.b, 255));
            label_->setOutline(outlineColor, 1);
            label_->setPosition(centre);
            background_->addChild(label_, kInnerZ);
            label_->setFontSize(float(fontSize));
        }
    }
}

void ProgressBarWidget::SetVisible(bool visible) {
    if (background_) background_->setVisible(visible);
}

void ProgressBarWidget::SetPosition(const eng::Vec2& position) {
    if (background_) background_->setPosition(position);
}

void ProgressBarWidget::SetBarPercentage(float percent) {
    if (bar_) bar_->setPercentage(percent);
}

void ProgressBarWidget::SetBarText(const std::string& text) {
    if (label_) label_->setText(text);
}

void ProgressBarWidget::SetBgFrameScale(float scaleX, float scaleY) {
    if (!background_) return;
    background_->setScaleX(scaleX);
    background_->setScaleY(scaleY);
}

void ProgressBarWidget::SetVertical() {
    if (!bar_) return;
    // Pins the top edge and lets only the height change, so 40 percent shows the upper two fifths
    // at full width.
    bar_->setMidpoint(eng::Vec2(0, 1));
    bar_->setBarChangeRate(eng::Vec2(0, 1));
}
