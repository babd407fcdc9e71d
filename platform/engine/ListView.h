// A list view: a scroll view whose widgets (its items) stand in a column
// (vertical) or a row (horizontal), in list order, a margin apart, from the
// top or the left of the inner container. Items are measured by their
// content size times their scale. In a vertical list the gravity places
// items across: LEFT (also what TOP, BOTTOM and CENTER_VERTICAL give),
// RIGHT or CENTER_HORIZONTAL; in a horizontal list TOP (also LEFT, RIGHT and
// CENTER_HORIZONTAL), BOTTOM or CENTER_VERTICAL.
//
// Layout is lazy: a change of the items, the margin, the gravity or the
// direction lays the list out in the next visit pass, or before any jump,
// scroll, inner-container query or hit test, whichever comes first. The
// inner container then takes the items' length (at least the view) and goes
// to the top left. A new inner size from code keeps the items hanging from
// its top and stays until the items change again.
#pragma once

#include <vector>

#include "platform/engine/ScrollView.h"

namespace eng::ui {

// The values as the engine numbers them.
enum class Gravity { LEFT = 0, RIGHT = 1, CENTER_HORIZONTAL = 2, TOP = 3, BOTTOM = 4, CENTER_VERTICAL = 5 };

class ListView : public ScrollView {
public:
    static ListView* create();
    ListView() { countVisitHook(); }
    ~ListView() override;

    void pushBack(Widget* item);
    // At index (clamped to the end).
    void insert(Widget* item, size_t index);
    void removeAt(size_t index);
    void removeLast();
    // Removes every item with cleanup. Items the game retains live on.
    void removeAll();
    std::vector<Widget*> items() const;
    size_t count() const { return items_.size(); }
    Widget* itemAt(size_t index) const;
    // -1 for a widget that is no item of this list.
    long indexOf(const Widget* item) const;

    void setMargin(float m);
    float margin() const { return margin_; }
    void setGravity(Gravity g);
    Gravity gravity() const { return gravity_; }
    void setDirection(Direction d) override;
    void setContentSize(const Size& s) override;

    // Lays the list out now, whether or not anything changed.
    void layoutNow();
    // Lays the list out at the next visit (an item changed its size).
    void requestLayout() { dirty_ = true; }
    bool needsLayout() const { return dirty_; }
    uint64_t layoutCount() const { return layouts_; }

    // A widget added as a child joins the items at the end.
    using ScrollView::addChild;
    void addChild(Node* child, int localZ) override;

    void onVisit() override { settle(); }
    void settle() const override;

protected:
    void innerChildrenChanged() override;
    void innerResized() override;
    size_t itemCount() const override { return items_.size(); }

private:
    void adopt(Widget* item, size_t index, int localZ);
    void placeItems();

    std::vector<RefPtr<Widget>> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
    mutable bool dirty_ = false;
    // Set while an item goes in: adding takes nothing out, so no scan.
    bool adopting_ = false;
    bool inLayout_ = false;
    uint64_t layouts_ = 0;
};

}  // namespace eng::ui
