/*
 * Keeps nodes together with the callbacks that fill them, and on each refresh runs the callbacks
 * that are set and lays their results on the node. The node's kind is found at run time, so a
 * text, picture or enabled binding on a node of another kind does nothing.
 */
#include "Classes/Panels/RowBindings.h"

#include <utility>

#include "framework/Base/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"
#include "platform/engine/Widget.h"

void Bindings::Add(eng::Node* node, const RowBinding& binding) {
    // Null nodes are dropped here, so Apply needs no check. The RefPtr keeps a node alive until
    // clear(), even after it leaves its parent.
    if (node && binding.any()) bound_.push_back(Bound{eng::RefPtr<eng::Node>(node), binding});
}
void Bindings::Add(eng::Node* node, RowBinding&& binding) {
    if (node && binding.any()) bound_.push_back(Bound{eng::RefPtr<eng::Node>(node), std::move(binding)});
}

void Bindings::Apply(size_t index) const {
    for (const Bound& b : bound_) {
        eng::Node* node = b.node.get();
        // The fixed look goes on first and restyle last, so the state's look wins where both set
        // the same thing.
        if (b.binding.relook) b.binding.relook(node);
        if (b.binding.shown) node->setVisible(b.binding.shown(index));
        if (b.binding.enabled) {
            if (auto* widget = dynamic_cast<eng::ui::Widget*>(node)) widget->setEnabled(b.binding.enabled(index));
        }
        if (b.binding.text) {
            if (auto* label = dynamic_cast<eng::Label*>(node)) label->setText(b.binding.text(index));
        }
        if (b.binding.image) {
            const std::string picture = b.binding.image(index);
            if (auto* sprite = dynamic_cast<eng::Sprite*>(node)) {
                if (sprite->frameName() != picture) sprite->setFrame(picture);
            } else if (auto* button = dynamic_cast<eng::ui::Button*>(node)) {
                // The images are set as a group, so the present pressed and disabled ones are
                // handed back to change only the normal one.
                button->setImages(picture, button->pressedImage(), button->disabledImage(), button->textureType());
            }
        }
        if (b.binding.rewardIcon) {
            const std::string frame = b.binding.rewardIcon(index);
            // No reward is a normal state, so it must not reach the error log in SetRewardIcon.
            if (!frame.empty()) SetRewardIcon(dynamic_cast<eng::Sprite*>(node), frame, b.binding.rewardIconOf);
        }
        if (b.binding.tag) node->setTag(b.binding.tag(index));
        if (b.binding.restyle) b.binding.restyle(node, index);
    }
}

bool SetRewardIcon(eng::Sprite* icon, const std::string& frame, const char* where) {
    if (!icon) return false;
    eng::SpriteFrame* found = frame.empty() ? nullptr : eng::SpriteFrameCache::get().findFrame(frame);
    if (!found || !icon->setFrame(found)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no reward icon frame, name: %s, in: %s", LOG_SRC, frame.c_str(),
                   where ? where : "");
        return false;
    }
    return true;
}
