/*
 * Lays out a horizontal scroll view of goods cards once and afterwards only refills them. Build
 * makes the sold-out note, the view and the hidden cards; Refill then hands the fill to the row
 * pool and sets the note by how many cards were filled. The free functions supply the rows a card
 * starts with, the picture width used for spacing and the price label's height.
 */
#include "Classes/Panels/CardStrip.h"

#include <algorithm>

#include "Classes/App/TextManager.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/SpriteFrame.h"

GoodsCardFrame AddGoodsCardFrame(std::vector<NodeRow>& rows, float width, const std::string& box,
                                 const std::string& bandPicture, const std::string& band) {
    GoodsCardFrame f;
    const int root = AddRow(rows, LayoutRow("", Points(width, 465), {0, 0}, 0).Anchor(0.5f, 0.5f));
    f.box = AddRow(rows, NineSliceRow("packagestore_goosbox.png", Points(width, 465), {0.5f, 0.5f}, 0).Under(root)
                             .Anchor(0.5f, 0.5f).Name(box));
    f.band = AddRow(rows, NineSliceRow(bandPicture, Points(width, 52), {0.5f, 1}, 100).Under(f.box).Anchor(0.5f, 1)
                              .Name(band));
    return f;
}

float GoodsBoxWidth() {
    const eng::SpriteFrame* f = eng::SpriteFrameCache::get().findFrame("packagestore_goosbox.png");
    // A look computed from 0 has innerPerCard 0, and Build then falls back to the view's width.
    return f ? f->originalSize().width : 0;
}

void CardStrip::Build(eng::Node* parent, size_t count, const CardStripLook& look, const std::vector<NodeRow>& cardRows) {
    if (!parent || view_) return;
    const BuiltNodes notes = BuildNodes(parent, {
        LabelRow("TEXT_SOLD_OUT", 50, look.soldOutAt, 100).Alias().Anchor(0.5f, 0.5f).Color(255, 255, 255)
            .Outline(eng::Color4B(0, 0, 0, 255), 1).Hidden().Name("soldOut"),
    });
    soldOut_ = notes.Get<eng::Label>("soldOut");
    soldOutNote_ = look.soldOutNote;
    view_ = eng::ui::ScrollView::create();
    if (!view_) return;
    const eng::Size viewSize = look.view.ofParent ? SizeFraction(parent, look.view.w, look.view.h)
                                                  : eng::Size(look.view.w, look.view.h);
    view_->setDirection(eng::ui::ScrollView::Direction::HORIZONTAL);
    view_->setScrollBarPositionFromCorner(eng::Vec2(0, 7));
    view_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    view_->setContentSize(viewSize);
    // With innerPerCard 300 in a view 840 wide, 2 cards keep 840 and 4 cards give 1200, which
    // scrolls.
    view_->setInnerSize(eng::Size(std::max(viewSize.width, look.innerPerCard * float(count)), viewSize.height));
    view_->setPosition(FractionOf(parent, look.at.x, look.at.y));
    view_->setName("strip");
    parent->addChild(view_, 100);

    pool_.Build(count, cardRows);
    const float innerH = view_->innerSize().height;
    for (size_t i = 0; i < pool_.Size(); ++i) {
        eng::ui::Widget* card = pool_.At(i);
        // Offset 200 and card width 305 put card 2 at 200 + 2 x 1.06 x 305 = 846.6.
        card->setPosition(eng::Vec2(look.offset + float(i) * 1.06f * look.cardWidth, 0.51f * innerH));
        card->setVisible(false);
        view_->inner()->addChild(card);
    }
}

size_t CardStrip::Refill(size_t n, const Fill& fill) {
    const size_t filled = pool_.Refill(n, fill);
    if (soldOut_) soldOut_->setVisible(soldOutNote_ && filled == 0);
    return filled;
}

void PlacePaidPriceLabel(eng::Node* label, int32_t language) {
    if (!label || !label->parent() || language == TEXT_LANGUAGE_ENGLISH) return;
    // The x is turned into a fraction of the parent's width, 60 of 200 giving 0.3, so only the
    // height changes; the floor of 1 avoids dividing by zero.
    const float width = std::max(1.0f, label->parent()->contentSize().width);
    PlaceInParent(label, label->position().x / width, language == TEXT_LANGUAGE_KOREAN ? 0.51f : 0.515f);
}
