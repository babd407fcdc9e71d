/*
 * Gives the guild pages their common build and show steps. Init makes the content node, lets the
 * derived page fill it through BuildPage and leaves the page hidden until ShowPanel.
 */
#include "Classes/Guild/GuildShapes.h"

#include "Classes/Player/World.h"
#include "platform/engine/ListView.h"

void GuildPage::Init(eng::Node* parent) {
    // A set rootNode means the page is built, so a second Init does nothing.
    if (rootNode || !parent) return;
    backKeyBlocked = true;
    AttachAt(parent, pageZ_);
    eng::Node* content = eng::create<eng::Node>();
    if (!content) return;
    content->setContentSize(parent->contentSize());
    addChild(content, 100);
    rootNode = content;
    BuildPage(content);
    HidePanel(false);
}

void GuildPage::ShowPanel() {
    // With a badge, a page already in view stops here, so repeated calls lower the count once per
    // appearance.
    if (badge_ && (!rootNode || isVisible())) return;
    ShowEmbedded();
    if (badge_ && World::Exists()) World::GetInstance()->DeleteNotification(badge_);
}

eng::ui::ListView* BuildGuildList(eng::Node* content, eng::ui::Gravity gravity) {
    BuiltNodes n = BuildNodes(content, {ListRow(Points(554, 510), {0.5f, 0.445f}, 100).Anchor(0.5f, 0.5f).Margin(5)
                                            .Gravity(gravity).ScrollBar(8, OfParent(0.0052f, 0.0048f))
                                            .ScrollBarColor(255, 213, 0).ScrollBarOpacity(255).Name("list")});
    return n.Get<eng::ui::ListView>("list");
}
