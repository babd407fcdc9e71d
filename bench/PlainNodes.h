// A built panel's nodes taken down (each one's kind, its text or pictures,
// place and size, and its parent) and made again straight through the
// engine: the plain way of building what a panel builds, for the baselines
// of the openings.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Button.h"
#include "platform/engine/Core.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

struct NodeRecord {
    enum class Kind { Node, Label, Sprite, NineSlice, Button };
    Kind kind = Kind::Node;
    int parent = -1;  // its parent's place in the list; -1 for the first
    std::string text, font;  // a label's
    float fontSize = 0;
    eng::RefPtr<eng::SpriteFrame> frame;  // a sprite's or a nine-slice's
    std::string normal, pressed, disabled;  // a button's
    eng::ui::TextureType type = eng::ui::TextureType::FILE;
    eng::Vec2 position;
    eng::Size size;
};

inline void TakeDown(const eng::Node* n, int parent, std::vector<NodeRecord>& out) {
    NodeRecord p;
    p.parent = parent;
    p.position = n->position();
    p.size = n->contentSize();
    if (const auto* b = dynamic_cast<const eng::ui::Button*>(n)) {
        p.kind = NodeRecord::Kind::Button;
        p.normal = b->normalImage();
        p.pressed = b->pressedImage();
        p.disabled = b->disabledImage();
        p.type = b->textureType();
    } else if (const auto* l = dynamic_cast<const eng::Label*>(n)) {
        p.kind = NodeRecord::Kind::Label;
        p.text = l->text();
        p.font = l->fontFile();
        p.fontSize = l->fontSize();
    } else if (const auto* s = dynamic_cast<const eng::NineSliceSprite*>(n)) {
        p.kind = NodeRecord::Kind::NineSlice;
        p.frame = s->frame();
    } else if (const auto* s = dynamic_cast<const eng::Sprite*>(n)) {
        p.kind = NodeRecord::Kind::Sprite;
        p.frame = s->frame();
    }
    out.push_back(p);
    const int self = int(out.size()) - 1;
    for (const eng::Node* c : n->children()) TakeDown(c, self, out);
}

inline std::vector<NodeRecord> TakeDown(const eng::Node* top) {
    std::vector<NodeRecord> out;
    TakeDown(top, -1, out);
    return out;
}

// The nodes made again under `parent`; the first of them, which holds the
// others.
inline eng::Node* MakePlainNodes(eng::Node* parent, const std::vector<NodeRecord>& plan) {
    std::vector<eng::Node*> made;
    made.reserve(plan.size());
    for (const NodeRecord& p : plan) {
        eng::Node* n = nullptr;
        switch (p.kind) {
        case NodeRecord::Kind::Button:
            n = eng::ui::Button::create(p.normal, p.pressed, p.disabled, p.type);
            break;
        case NodeRecord::Kind::Label:
            n = eng::Label::create(p.text, p.font, p.fontSize);
            break;
        case NodeRecord::Kind::NineSlice:
            n = p.frame ? eng::NineSliceSprite::fromFrame(p.frame.get()) : nullptr;
            break;
        case NodeRecord::Kind::Sprite:
            n = p.frame ? eng::Sprite::fromFrame(p.frame.get()) : nullptr;
            break;
        case NodeRecord::Kind::Node:
            break;
        }
        if (!n) n = eng::create<eng::Node>();
        n->setPosition(p.position);
        n->setContentSize(p.size);
        (p.parent < 0 ? parent : made[size_t(p.parent)])->addChild(n, 0);
        made.push_back(n);
    }
    return made.empty() ? nullptr : made.front();
}
