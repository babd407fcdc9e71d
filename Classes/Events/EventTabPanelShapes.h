// What the event window's two tabs share: their content node, the time box
// at its top, the head of their rows (the row, the frame only the first
// keeps, the big day or week caption), the texts of the time left and the
// random quest step that showing either tab reports.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelNodes.h"
#include "platform/engine/Fwd.h"
#include "platform/engine/Types.h"

class PanelBase;

namespace event_tab_pages {

inline const eng::Color4B kGold{255, 215, 0, 255};
inline const eng::Color4B kWhite{255, 255, 255, 255};

std::string text(const std::string& alias);
// RandomQuestType 28, "RANDOM_QUEST_CHECK_DAILY_FEVER".
void reportCheckDailyFever();

// The time box: the box and the time after its caption.
struct TimeBox {
    eng::Node* box = nullptr;
    eng::Label* time = nullptr;
};
// Nodes named prefix + "TimeCaption" and prefix + "Time"; fills binds
// what the tab's state shows on them (none: the built texts stay).
TimeBox buildTimeBox(PanelBase* owner, eng::Node* content, const std::string& prefix,
                     const std::function<void(NodeRow& caption, NodeRow& time)>& fills = {});
// The tab's content node: the parent's size, cascading.
eng::Node* buildContent(PanelBase* owner, eng::Node* parent);
// "TEXT_UPDATE_TIME_SOON" from 0 on, else the time info of left seconds.
std::string leftTimeText(int64_t left);
// Adds dt; once a whole second has gathered, time shows the left seconds
// and the second is taken off.
void tickLeftTime(eng::Label* time, float& accumulator, float dt, const std::function<int64_t()>& left);

// A label's text colour, which the rows cannot say.
std::function<void(eng::Node*)> textColour(const eng::Color4B& colour);
// The head of a row: the row named name (the first one in its own
// picture), the frame only the first keeps (768 wide, frameHeight high) and
// the caption.
std::vector<NodeRow> rowHead(bool first, const std::string& name, float height, float frameHeight,
                             const std::string& caption, float captionX, const std::string& captionName);
// The built row into the list, the frame only on the first; false when the
// row was not built.
bool placeRow(const BuiltNodes& r, bool first, eng::ui::ListView* list);

}  // namespace event_tab_pages
