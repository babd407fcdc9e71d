// A horizontal strip of goods cards in a scroll view, as the costume, pet
// and paid shops lay them out: the cards are made once (a row pool, each
// card built from rows whose first is the card itself), placed side by side
// from offset by 1.06 card widths, and only refilled; the cards past the
// filled ones are hidden, and when none is filled the sold-out note shows.
//
//   strip_.Build(content, count, CardStripLook{305, 0.65f * GoodsBoxWidth(), 1.5f * GoodsBoxWidth()}, cardRows);
//   strip_.Refill(n, [&](eng::ui::Widget* card, size_t i) { ... });
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"

struct CardStripLook {
    float cardWidth = 305;
    float offset = 0;        // the first card's centre, in points from the left
    float innerPerCard = 0;  // the inner width per card (the view's width at least)
    Extent view = Points(840, 465);
    eng::Vec2 at{0.5935f, 0.4393f};      // the view's centre on the parent
    eng::Vec2 soldOutAt{0.6f, 0.5f};     // the note's centre on the parent
    bool soldOutNote = true;             // false: an empty strip shows no note either
};

// The rows a goods card starts with: the card itself (row 0, width by 465),
// the goods box filling it (named box) and the band across the box's top (52
// high, of bandPicture, named band when a name is given).
struct GoodsCardFrame {
    int box = 0;
    int band = 0;
};
GoodsCardFrame AddGoodsCardFrame(std::vector<NodeRow>& rows, float width, const std::string& box,
                                 const std::string& bandPicture, const std::string& band = "");

// The width of the goods box picture ("packagestore_goosbox.png") the shops
// place their cards by; 0 when the picture is not loaded.
float GoodsBoxWidth();

class CardStrip {
public:
    using Fill = RowPool::Fill;

    // The view (named "strip") and the note ("soldOut") under parent, then
    // count cards from cardRows. Nothing once built.
    void Build(eng::Node* parent, size_t count, const CardStripLook& look, const std::vector<NodeRow>& cardRows);
    // Fills the first n cards (at most those built), hides the rest and shows
    // the note when none was filled; returns how many were filled.
    size_t Refill(size_t n, const Fill& fill);

    // Fills card i from its bindings again, filled or not.
    void Reapply(size_t i) const { pool_.Reapply(i); }
    size_t Size() const { return pool_.Size(); }
    size_t Filled() const { return pool_.Filled(); }
    eng::ui::Widget* Card(size_t i) const { return pool_.At(i); }
    eng::ui::ScrollView* View() const { return view_; }
    eng::Label* SoldOut() const { return soldOut_; }

private:
    RowPool pool_;
    eng::ui::ScrollView* view_ = nullptr;
    eng::Label* soldOut_ = nullptr;
    bool soldOutNote_ = true;
};

// A paid product's price label (PaidProductPrice) on its card's button: at
// 0.51 of the button's height in Korean, 0.515 in every other language but
// English, which keeps the height the label was built with.
void PlacePaidPriceLabel(eng::Node* label, int32_t language);
