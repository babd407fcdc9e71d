// Shapes many panels share, each built once:
//
// - child panels as rows: a panel's embedded panels, each made, built under
//   a named node of the panel (Init), named and listed as its child panels
//   (so they hide with it and take the back key first):
//
//     BuildChildPanels(this, {ChildPanel<EquipmentSlotsPanel>("slots", "left"), ChildPanel<StatsPanel>("stats")});
//
// - a tab window: a strip of tab buttons, one page shown at a time, each
//   page a panel made (and built) the first time its tab opens:
//
//     tabs_.Build(this, Named("strip"), Named("pages"), TabStrip{}, {
//         {"SHOP_TAB_GOODS", [] { return MakeChild<GoodsPage>(); }},
//         {"SHOP_TAB_PACKAGE", [] { return MakeChild<PackagePage>(); }},
//     });
//     tabs_.Select(0);          // and tabs_.ShowCurrent() in ShowPanel
//
//   A tab may be a link (its touch runs the link; the open tab stays), absent
//   (no button, no place on the strip, never opened) or carry a badge mark
//   (TabStrip::mark, shown by ShowMark); Hand gives a message to the pages
//   made so far. Several tabs may show one page (Tab::pageOf), and a strip
//   may show its open tab by sliding its button out (TabStrip::slide), by
//   an icon only the open tab shows (TabStrip::openIcon) or keep its open
//   button touchable (TabStrip::openTouchable). A page that cannot be
//   made hides its tab's button, and the tab is refused from then on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/PanelNodes.h"

class PacketBase;

// A new panel of class P, not yet built (null when it cannot be made).
template <class P>
PanelBase* MakeChild() {
    return eng::create<P>();
}

struct ChildPanelRow {
    std::string name;
    std::function<PanelBase*()> make;
    std::string under;  // the node of that name under the owner; "" the owner
};

template <class P>
ChildPanelRow ChildPanel(const std::string& name, const std::string& under = "") {
    return ChildPanelRow{name, &MakeChild<P>, under};
}

// Makes each row's panel, builds it under its node and adds it to owner's
// child panels, in order; returns them by row (null for a row whose node is
// missing or whose panel cannot be made, logged).
std::vector<PanelBase*> BuildChildPanels(PanelBase* owner, const std::vector<ChildPanelRow>& rows);

// How a tab strip looks: its buttons side by side from first by step, in
// points from the strip's lower left, their pictures and caption size.
struct TabStrip {
    std::string closed = "tap_off.png", open = "tap_on.png";
    std::string pressed;                // "" none
    std::string names = "tab";          // the nodes' names: "tab0", "tabCaption0", "tabIcon0"...
    eng::Vec2 first{80, 30};
    eng::Vec2 step{160, 0};
    float captionSize = 24;
    Extent size;                        // empty: the picture's own size
    eng::Vec2 captionAt{0.5f, 0.5f};    // on the button
    float scale = 1;                    // of each button, caption included
    eng::Color4B openCaption = eng::Color4B::WHITE, closedCaption{179, 179, 179, 255};
    std::string mark;                   // each button's badge ("mark0"...), hidden; "" none
    eng::Vec2 markAt{0.935f, 0.87f};    // on the button
    // Where the first button and each next one stand as fractions of the
    // strip, added to first and step.
    eng::Vec2 firstAt, stepAt;
    int buttonZ = 10, captionZ = 1;
    eng::TextVAlignment captionVAlign = eng::TextVAlignment::TOP;
    std::vector<LangLook> captionLangs;  // each caption's looks in some languages
    bool captionOutline = true;          // black, of width 1
    Extent captionBox;                   // the caption's box; empty its text's size
    TextLook captionLook;                // laid over each caption's own look
    // Each tab's icon (Tab::icon) on its button, under its caption.
    eng::Vec2 iconAt{0.5f, 0.5f};
    int iconZ = 1;
    // A picture on each button over its caption, shown on the open tab's
    // only ("tabOpen0"...); "" none.
    std::string openIcon;
    eng::Vec2 openIconAt{0.5f, 0.5f};
    int openIconZ = 1;
    // The open tab's button stays enabled, so a touch on it reaches the
    // window again (OnTouch) and opens nothing else.
    bool openTouchable = false;
    // Not (0, 0): the open tab's button moves out by slide over slideSeconds
    // (and back when another opens) instead of being disabled, so a touch on
    // it shows its page again; while the open button still moves no tab
    // opens, by touch or by Select.
    eng::Vec2 slide;
    float slideSeconds = 0.2f;
};

class TabWindow {
public:
    struct Tab {
        Tab() = default;
        Tab(std::string alias, std::function<PanelBase*()> make)
            : caption(std::move(alias)), makePage(std::move(make)) {}
        std::string caption;  // a text alias
        std::function<PanelBase*()> makePage;
        std::function<void()> link;  // a link tab: runs on its touch, opens nothing
        bool absent = false;         // no button, no place on the strip
        std::string open;            // the open button's picture; "" the strip's
        std::string closed;          // the closed button's picture; "" the strip's
        std::string icon;            // a picture on the button ("tabIcon0"...); "" none
        std::optional<eng::Color4B> captionColour;  // open or closed alike; none: the strip's
        std::vector<LangLook> captionLangs;  // taken before the strip's
        int pageOf = -1;             // the earlier tab whose page this one shows; -1 its own
    };
    // A tab that shows tab's page: made once, kept open while the window
    // goes from one of them to another.
    static Tab SharedPage(std::string caption, int tab) {
        Tab t(std::move(caption), {});
        t.pageOf = tab;
        return t;
    }
    static Tab Link(std::string caption, std::function<void()> fn) {
        Tab t(std::move(caption), {});
        t.link = std::move(fn);
        return t;
    }
    static Tab Absent() {
        Tab t;
        t.absent = true;
        return t;
    }

    // The strip's buttons under strip (named "tab0", "tab1"..., tagged with
    // their tab, captions "tabCaption0"...), pages built under pages when
    // first opened, or all of them before the buttons when pagesFirst (the
    // buttons then lie over pages of their depth). Nothing once built.
    void Build(PanelBase* owner, eng::Node* strip, eng::Node* pages, const TabStrip& look, std::vector<Tab> tabs,
               bool pagesFirst = false);
    // Opens tab: its page made on first show (before the page before is
    // hidden), shown (ShowPanel), the page before hidden (unless the two tabs
    // share it). False, changing nothing, for the open tab, one out of range
    // or one whose page cannot be made; on a sliding strip the open tab's
    // page shows again, and nothing changes while the open button moves.
    bool Select(int tab);
    // Makes (and builds, hidden) the tab's page when it has none, for a
    // window that fills a page it does not show; null out of range or when
    // the page cannot be made (its button then hidden, the tab refused).
    PanelBase* Make(int tab);
    // Every page made at once, for a window whose pages hear while hidden.
    void MakeAll();
    // Hands the message to each page made so far, in tab order.
    void Hand(const PacketBase* packet) const;
    // The tab's badge (null without one), shown or hidden.
    eng::Node* Mark(int tab) const;
    void ShowMark(int tab, bool shown) const;
    // Shows the open tab's page again (the owner's hide hid it), for the
    // owner's ShowPanel.
    void ShowCurrent();
    // Opens tab on the strip only, for a window that shows and hides its
    // pages its own way; false as Select.
    bool SelectStrip(int tab);
    // A window that opens its tabs itself: a touched tab (not a link) goes
    // to fn, in place of Guard and Select.
    void OnTouch(std::function<void(int)> fn) { onTouch_ = std::move(fn); }
    // Called after a tab opened by a touch or by Select.
    void OnSelect(std::function<void(int)> fn) { onSelect_ = std::move(fn); }
    // Asked before a touched tab opens: false keeps the open tab (the guard
    // says why itself).
    void Guard(std::function<bool(int)> fn) { guard_ = std::move(fn); }

    int Current() const { return bar_.Current(); }
    size_t Count() const { return tabs_.size(); }
    // Null until the tab has been opened once (a shared page: until one of
    // its tabs has).
    PanelBase* Page(int tab) const;
    // A tab whose page could not be made.
    bool Refused(int tab) const;
    // The tab's button; null for an absent tab or before Build.
    eng::ui::Button* Button(int tab) const {
        return tab >= 0 && size_t(tab) < buttons_.size() ? buttons_[size_t(tab)] : nullptr;
    }
    const TabBar& Bar() const { return bar_; }

private:
    // The tab whose slot holds tab's page.
    int pageSlot(int tab) const;
    bool openButtonMoves() const;
    void slideButton(int tab, float direction) const;
    // The open-tab icon on the bar's open tab alone.
    void showOpen() const;

    PanelBase* owner_ = nullptr;
    eng::Node* pages_ = nullptr;
    std::vector<Tab> tabs_;
    std::vector<PanelBase*> made_;  // held by the page holder
    std::vector<bool> refused_;
    std::vector<eng::Node*> marks_;  // held by their buttons
    std::vector<eng::Node*> openIcons_;  // held by their buttons
    TabBar bar_;
    std::vector<eng::ui::Button*> buttons_;  // by tab; null for an absent one
    eng::Vec2 slide_;
    float slideSeconds_ = 0;
    std::function<void(int)> onSelect_;
    std::function<bool(int)> guard_;
    std::function<void(int)> onTouch_;
};
