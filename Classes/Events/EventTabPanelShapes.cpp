/*
 * Builds the pieces the event window's tabs have in common and keeps their countdown text going.
 * The functions hold no state: the caller passes in its panel, nodes and accumulator and keeps
 * what comes back. A tab builds its content node, then the time box inside it, then extends the
 * list from rowHead for each row, builds it and hands the result to placeRow. Positions in those
 * lists matter, since both Under and the built nodes go by index.
 */
#include "Classes/Events/EventTabPanelShapes.h"

#include "Classes/App/TextManager.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"

namespace event_tab_pages {

constexpr int kCheckDailyFever = 28;  // RandomQuestType
constexpr int kUnsetTime[3] = {23, 59, 59};

const eng::Color4B kTodayOutline{255, 214, 89, 255};
const eng::Color4B kOtherOutline{163, 162, 162, 255};

std::string text(const std::string& alias) { return TextManager::GetInstance()->GetTextData(alias); }

void reportCheckDailyFever() {
    World* w = World::IfExists();
    User* u = w ? w->GetUser() : nullptr;
    // Without a world, a user or a quest object q ends up null and nothing is reported.
    if (RandomQuest* q = u ? u->GetRandomQuest() : nullptr) q->AchieveQuest(kCheckDailyFever, 0, 0);
}

TimeBox buildTimeBox(PanelBase* owner, eng::Node* content, const std::string& prefix,
                     const std::function<void(NodeRow& caption, NodeRow& time)>& fills) {
    const float width = content ? content->contentSize().width : 800;
    std::vector<NodeRow> rows = {
        NineSliceRow("event_box3.png", Points(0.985f * width, 47), {0.5f, 0.99f}, 110).Anchor(0.5f, 1),
        LabelRow("LEFT_TIME", 26, {0.45f, 0.5f}, 0).Under(0).Alias().Outline(eng::Color4B::BLACK, -1)
            .Align(eng::TextHAlignment::CENTER).Name(prefix + "TimeCaption"),
        LabelRow(TextFormat::Format("%d : %d : %d", kUnsetTime[0], kUnsetTime[1], kUnsetTime[2]), 25, {1.05f, 0.5f},
                 0)
            .Under(1).Anchor(0, 0.5f).Outline(eng::Color4B::BLACK, -1).Name(prefix + "Time"),
    };
    // Has to run before BuildNodes, which reads the rows as they stand then. Positions 1 and 2 are
    // the caption and the time, so a row put in front of them would shift these indexes and the
    // n[2] below.
    if (fills) fills(rows[1], rows[2]);
    BuiltNodes n = BuildNodes(content, rows, owner);
    return TimeBox{n[0], dynamic_cast<eng::Label*>(n[2])};
}

eng::Node* buildContent(PanelBase* owner, eng::Node* parent) {
    const eng::Size size = parent ? parent->contentSize() : eng::Size(800, 523);
    BuiltNodes n = BuildNodes(owner, {
        GroupRow(Points(size.width, size.height), {0, 0}, 110).Anchor(0, 0).Cascade(),
    }, owner);
    return n[0];
}

std::string leftTimeText(int64_t left) {
    return left <= 0 ? text("TEXT_UPDATE_TIME_SOON") : GameLogic::GetTimeInfo(left);
}

void tickLeftTime(eng::Label* time, float& accumulator, float dt, const std::function<int64_t()>& left) {
    // The caller owns the accumulator, so a dt of 1.0 forces a write at once without losing the
    // fraction: from 0.4 it reaches 1.4, writes, and 0.4 remains.
    accumulator += dt;
    if (accumulator < 1.0f) return;
    if (time) time->setText(leftTimeText(left()));
    accumulator -= 1.0f;
}

std::function<void(eng::Node*)> textColour(const eng::Color4B& colour) {
    // The colour is captured by value because the function outlives this call; a node that is not
    // a label is left as it is.
    return [colour](eng::Node* node) {
        if (auto* label = dynamic_cast<eng::Label*>(node)) label->setTextColor(colour);
    };
}

std::vector<NodeRow> rowHead(bool first, const std::string& name, float height, float frameHeight,
                             const std::string& caption, float captionX, const std::string& captionName) {
    // Callers append their own rows from index 3 on and hang them on the row with Under(0);
    // placeRow counts on the row at 0 and the frame at 1.
    return {
        LayoutRow(first ? "event_box1.png" : "event_box2.png", Points(765, height), {0, 0}, 0).SlicedBackground().Name(name),
        NineSliceRow("boxselect_yellow.png", Points(768, frameHeight), {0.5f, 0.5f}, 110).Under(0),
        LabelRow(caption, 42, {captionX, 0.5f}, 0).Under(0).Outline(first ? kTodayOutline : kOtherOutline, 1).Bold()
            .Align(eng::TextHAlignment::CENTER).Name(captionName).Tweak(textColour(first ? kGold : kWhite)),
    };
}

bool placeRow(const BuiltNodes& r, bool first, eng::ui::ListView* list) {
    if (!r[0]) return false;
    // The frame is built for each row so that the indexes stay the same, then taken off the later
    // ones.
    if (!first && r[1]) r[1]->removeFromParent();
    auto* widget = dynamic_cast<eng::ui::Widget*>(r[0]);
    if (!list || !widget) return true;
    // Holds the widget through the move, as removeFromParent gives up the parent's reference
    // before the list has it. Without a list the row stays where it was built and still counts as
    // placed.
    widget->retain();
    widget->removeFromParent();
    list->pushBack(widget);
    widget->release();
    return true;
}

}  // namespace event_tab_pages
