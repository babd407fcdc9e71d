// The tab pages of the guild's windows: each page a GuildPage, built in a
// content node the size of the window it lies on (the window's tabs a
// TabWindow whose pages are all made at once, with their marks), and the
// list most pages show. What their rows share is in GuildPanelRows.h.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Player/NotificationType.h"

// A page of a guild window: back key blocked (the window takes it), on its
// parent at z-order 120, its nodes in a content node the parent's size
// (z-order 100, the page's root), shown without swallowing touches so the
// window around it keeps them.
class GuildPage : public PanelBase {
public:
    // z: the page's z-order on its parent (the hall's info and member pages
    // lie at 100, under the pages that cover them). badge: lowered by one
    // each time the page comes into view (0 none).
    explicit GuildPage(int z = 120, NotificationType badge = 0) : pageZ_(z), badge_(badge) {}
    void Init(eng::Node* parent) override;
    void ShowPanel() override;

protected:
    // Builds the page's nodes in content.
    virtual void BuildPage(eng::Node* content) = 0;

private:
    int pageZ_;
    NotificationType badge_;
};

// The pages' list: 554 x 510 centred at (50 %, 44.5 %) of content, items 5
// apart, its scroll bar always shown (8 wide, yellow); named "list".
eng::ui::ListView* BuildGuildList(eng::Node* content, eng::ui::Gravity gravity);
