/*
 * Turns lists of rows into embedded child panels, and runs a strip of tab buttons that opens pages
 * made on demand. Build must come first: it sizes the per-tab vectors that the other methods
 * index, then lays out the buttons and registers them with the bar, which keeps the open tab. A
 * touch passes through the button's callback to Select, which gets the page from Make, moves the
 * bar and swaps the pages. Pages are looked up through pageSlot, so tabs that share a page meet in
 * one entry of made_.
 */
#include "Classes/Panels/PanelShapes.h"

#include "framework/Base/Log.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

// The result has one entry per row even after a failure, so callers can index it by row number. A
// null owner gives all nulls and logs nothing.
std::vector<PanelBase*> BuildChildPanels(PanelBase* owner, const std::vector<ChildPanelRow>& rows) {
    std::vector<PanelBase*> out(rows.size(), nullptr);
    if (!owner) return out;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChildPanelRow& row = rows[i];
        eng::Node* parent = row.under.empty() ? owner : owner->Named(row.under);
        PanelBase* child = parent && row.make ? row.make() : nullptr;
        if (!child) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,child panel row %zu (%s) not built, node:%s", LOG_SRC, i,
                       row.name.c_str(), row.under.c_str());
            continue;
        }
        child->Init(parent);
        child->setName(row.name);
        owner->addChildPanel(child);
        out[i] = child;
    }
    return out;
}

void TabWindow::Build(PanelBase* owner, eng::Node* strip, eng::Node* pages, const TabStrip& look,
                      std::vector<Tab> tabs, bool pagesFirst) {
    // owner_ doubles as the built flag. A call with a null owner or strip leaves it unset, so a
    // later Build can still succeed.
    if (owner_ || !owner || !strip) return;
    owner_ = owner;
    pages_ = pages ? pages : owner;
    tabs_ = std::move(tabs);
    made_.assign(tabs_.size(), nullptr);
    refused_.assign(tabs_.size(), false);
    marks_.assign(tabs_.size(), nullptr);
    openIcons_.assign(tabs_.size(), nullptr);
    buttons_.assign(tabs_.size(), nullptr);
    slide_ = look.slide;
    slideSeconds_ = look.slideSeconds;
    const bool sliding = slide_ != eng::Vec2();
    // The vectors above must be sized before this, since Make indexes made_ and refused_. No
    // button exists yet, so a refusal here is applied to the button further down.
    if (pagesFirst) MakeAll();
    std::vector<NodeRow> rows;
    std::vector<int> buttons(tabs_.size(), -1);
    // Position counts places, while names and tags keep the tab's index. With the default look and
    // tab 1 absent, tab 2 takes place 1 and stands at x = 80 + 160 = 240, still named "tab2".
    size_t place = 0;  // absent tabs take none
    for (size_t i = 0; i < tabs_.size(); ++i) {
        if (tabs_[i].absent) continue;
        const int tab = int(i);
        const float k = float(place);
        const eng::Vec2 at = look.first + eng::Vec2(look.step.x * k, look.step.y * k);
        const eng::Vec2 frac(look.firstAt.x + look.stepAt.x * k, look.firstAt.y + look.stepAt.y * k);
        ++place;
        const std::string index = std::to_string(i);
        const std::string& closed = tabs_[i].closed.empty() ? look.closed : tabs_[i].closed;
        // The callback holds this and reads tabs_ when touched, so the window must stay at its
        // address while its buttons live. A link wins over onTouch_, and onTouch_ over the guard;
        // a direct call to Select does not ask the guard.
        NodeRow button = ButtonRow(closed, {frac.x, frac.y}, look.buttonZ, [this, tab](eng::ui::Button*) {
            if (tabs_[size_t(tab)].link) {
                tabs_[size_t(tab)].link();
                return;
            }
            if (onTouch_) onTouch_(tab);
            else if (!guard_ || guard_(tab)) Select(tab);
        }).Offset(at.x, at.y).Size(look.size).Scale(look.scale).Tag(tab).Name(look.names + index);
        if (!look.pressed.empty()) button.Pressed(look.pressed);
        // A sliding strip never disables its buttons.
        if (!sliding) button.Disabled(tabs_[i].open.empty() ? look.open : tabs_[i].open);
        buttons[i] = AddRow(rows, button);
        if (!tabs_[i].icon.empty())
            AddRow(rows, SpriteRow(tabs_[i].icon, look.iconAt, look.iconZ).Under(buttons[i]).Name(look.names + "Icon" + index));
        NodeRow caption = LabelRow(tabs_[i].caption, look.captionSize, look.captionAt, look.captionZ)
                              .Under(buttons[i]).Alias()
                              .Align(eng::TextHAlignment::CENTER, look.captionVAlign)
                              .Name(look.names + "Caption" + index);
        if (look.captionOutline) caption.Outline();
        caption.Looks(look.captionLook);
        if (!look.captionBox.empty()) caption.Box(look.captionBox);
        for (const LangLook& l : tabs_[i].captionLangs) caption.Lang(l.languages, l.look);
        for (const LangLook& l : look.captionLangs) caption.Lang(l.languages, l.look);
        AddRow(rows, caption);
        if (!look.openIcon.empty())
            AddRow(rows, SpriteRow(look.openIcon, look.openIconAt, look.openIconZ).Under(buttons[i]).Hidden()
                             .Name(look.names + "Open" + index));
        if (!look.mark.empty())
            AddRow(rows, SpriteRow(look.mark, look.markAt, 101).Under(buttons[i]).Hidden().Name("mark" + index));
    }
    BuiltNodes n = BuildNodes(strip, rows, owner);
    bar_.SetColours(look.openCaption, look.closedCaption);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const int b = buttons[i];
        // Follows the order the rows were added in: button, icon, caption, open icon, mark, with
        // the optional ones skipped. A button at 5 with all of them has its caption at 7, open
        // icon at 8 and mark at 9; without icon and open icon the caption is 6 and the mark 7.
        // Adding a row above means changing these sums. For an absent tab b is -1 and the results
        // go unused.
        const size_t caption = size_t(b) + (tabs_[i].icon.empty() ? 1 : 2);
        if (b >= 0) buttons_[i] = dynamic_cast<eng::ui::Button*>(n[size_t(b)]);
        const size_t openIcon = caption + 1, mark = caption + (look.openIcon.empty() ? 1 : 2);
        if (b >= 0 && !look.openIcon.empty()) openIcons_[i] = n[openIcon];
        // The bar disables the open button; a sliding strip moves it instead.
        const bool disables = !sliding && !look.openTouchable;
        // Absent tabs are added too, with nulls, so that the bar's indices stay equal to the
        // tabs'.
        bar_.Add(disables ? buttons_[i] : nullptr, b < 0 ? nullptr : dynamic_cast<eng::Label*>(n[caption]), nullptr,
                 tabs_[i].captionColour);
        if (b >= 0 && !look.mark.empty()) marks_[i] = n[mark];
        if (refused_[i] && buttons_[i]) buttons_[i]->setVisible(false);
    }
    bar_.Refresh();
    showOpen();
}

void TabWindow::showOpen() const {
    for (size_t i = 0; i < openIcons_.size(); ++i)
        if (openIcons_[i]) openIcons_[i]->setVisible(int(i) == bar_.Current());
}

void TabWindow::MakeAll() {
    for (size_t i = 0; i < tabs_.size(); ++i) Make(int(i));
}

// Follows pageOf one step and accepts an earlier tab alone: tab 2 with pageOf 0 gives 0, while tab
// 1 with pageOf 3 gives 1. pageOf should therefore name the tab that has the makePage itself.
int TabWindow::pageSlot(int tab) const {
    if (tab < 0 || size_t(tab) >= tabs_.size()) return -1;
    const int of = tabs_[size_t(tab)].pageOf;
    return of >= 0 && of < tab ? of : tab;
}

// Any action running on the open button counts as moving, not just the slide.
bool TabWindow::openButtonMoves() const {
    const int open = bar_.Current();
    const eng::ui::Button* b = open >= 0 && size_t(open) < buttons_.size() ? buttons_[size_t(open)] : nullptr;
    return b && b->runningActionCount() > 0;
}

// The move is relative, so out (1) and back (-1) cancel out only if each runs to its end; Select
// refuses to switch during a slide for that reason.
void TabWindow::slideButton(int tab, float direction) const {
    eng::ui::Button* b = tab >= 0 && size_t(tab) < buttons_.size() ? buttons_[size_t(tab)] : nullptr;
    if (b) b->runAction(eng::MoveBy::create(slideSeconds_, slide_ * direction));
}

// Goes by page and not by tab, so a page shared by several tabs gets the message once.
void TabWindow::Hand(const PacketBase* packet) const {
    for (PanelBase* page : made_)
        if (page) page->ProcessPacket(packet);
}

eng::Node* TabWindow::Mark(int tab) const {
    return tab >= 0 && size_t(tab) < marks_.size() ? marks_[size_t(tab)] : nullptr;
}

void TabWindow::ShowMark(int tab, bool shown) const {
    if (eng::Node* mark = Mark(tab)) mark->setVisible(shown);
}

PanelBase* TabWindow::Page(int tab) const {
    const int slot = pageSlot(tab);
    return slot >= 0 && size_t(slot) < made_.size() ? made_[size_t(slot)] : nullptr;
}

// Reads the tab's own flag. Make sets it on the tab that owns the page, which is why Select asks
// with pageSlot(tab).
bool TabWindow::Refused(int tab) const {
    return tab >= 0 && size_t(tab) < refused_.size() && refused_[size_t(tab)];
}

bool TabWindow::Select(int tab) {
    if (tab >= 0 && size_t(tab) < tabs_.size() && (tabs_[size_t(tab)].absent || tabs_[size_t(tab)].link))
        return false;
    const int before = bar_.Current();
    const bool sliding = slide_ != eng::Vec2();
    if (sliding && openButtonMoves()) return false;
    if (sliding && tab == before) {
        if (PanelBase* page = Page(tab)) page->ShowPanel();
        return false;
    }
    if (tab == before) return false;
    // The page is made before the bar moves, so a refusal leaves the open tab as it was. A tab
    // with no makePage is not refused: it opens on the strip without a page.
    if (tab >= 0 && size_t(tab) < tabs_.size() && !Page(tab) && !Make(tab) && Refused(pageSlot(tab))) return false;
    if (!bar_.Select(tab)) return false;
    showOpen();
    if (sliding) {
        slideButton(before, -1);
        slideButton(tab, 1);
    }
    // Tabs sharing a page have equal slots, so the page is not hidden just before it is shown
    // again.
    PanelBase* old = pageSlot(before) == pageSlot(tab) ? nullptr : Page(before);
    if (old) old->HidePanel(false);
    if (PanelBase* page = Make(tab)) page->ShowPanel();
    if (onSelect_) onSelect_(tab);
    return true;
}

// makePage runs until it succeeds or fails once; a failure sets the refused flag and it is not
// called again.
PanelBase* TabWindow::Make(int tab) {
    tab = pageSlot(tab);
    if (tab < 0 || size_t(tab) >= made_.size()) return nullptr;
    PanelBase*& page = made_[size_t(tab)];
    if (!page && !refused_[size_t(tab)] && !tabs_[size_t(tab)].absent && tabs_[size_t(tab)].makePage) {
        page = tabs_[size_t(tab)].makePage();
        if (page) {
            page->Init(pages_);
            owner_->addChildPanel(page);
        } else {
            refused_[size_t(tab)] = true;
            // Every tab that shows this page loses its button.
            for (size_t i = 0; i < tabs_.size(); ++i)
                if (pageSlot(int(i)) == tab && i < buttons_.size() && buttons_[i]) buttons_[i]->setVisible(false);
        }
    }
    return page;
}

// Moves the bar and the open icon and stops there: no page is made, no button slides and onSelect_
// is not called.
bool TabWindow::SelectStrip(int tab) {
    if (tab >= 0 && size_t(tab) < tabs_.size() && (tabs_[size_t(tab)].absent || tabs_[size_t(tab)].link))
        return false;
    if (!bar_.Select(tab)) return false;
    showOpen();
    return true;
}

// Does not make a missing page, so it does nothing until the open tab has one.
void TabWindow::ShowCurrent() {
    if (PanelBase* page = Page(bar_.Current())) page->ShowPanel();
}
