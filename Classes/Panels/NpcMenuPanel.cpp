/*
 * Runs a character's menu as a set of states: the talk menu with its entry buttons, or one child
 * panel in its place. An entry's number is also the state it selects and the slot of its child in
 * children_, and the loops in Init keep these numbers aligned. Touches lead through
 * TouchEntryAfterClick or backPressed to changeActionState; updateActionState then hides the talk
 * box, buttons and children and shows what the state needs.
 */
#include "Classes/Panels/NpcMenuPanel.h"

#include <utility>

#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelKit.h"

namespace npc_menu {

constexpr float kEntryX = 0.83f;
constexpr int kEntryZ = 100;

}  // namespace npc_menu

NpcMenuPanel::NpcMenuPanel(Layout layout) : layout_(std::move(layout)) {}

void NpcMenuPanel::Init(eng::Node* parent) {
    // The menus sit at a fixed z; they take none from the manager.
    AttachAt(parent, 110);
    std::vector<NodeRow> rows;
    rows.push_back(SpriteRow(layout_.background, {0.5f, 0.5f}, 110).Cascade().Name("background"));
    const BuiltNodes bg = BuildNodes(this, rows, this);
    eng::Node* background = bg[0];
    // Stopping here leaves the lists empty, so Child, EntryButton and EntryMark answer null.
    if (!background) return;
    rootNode = background;

    talkBox_ = NpcDialoguePanel::MakeShown(background, layout_.npcId);

    // Rows without a maker hold their state's place and build nothing.
    std::vector<ChildPanelRow> children;
    std::vector<size_t> stateOf;
    for (size_t i = 0; i < layout_.children.size(); ++i) {
        if (!layout_.children[i].make) continue;
        children.push_back(layout_.children[i]);
        children.back().under = "background";
        stateOf.push_back(i);
    }
    const std::vector<PanelBase*> built = BuildChildPanels(this, children);
    children_.assign(layout_.children.size(), nullptr);
    // With makers only in rows 0 and 2, stateOf is {0, 2} and the two built panels go to slots 0
    // and 2, leaving slot 1 null.
    for (size_t i = 0; i < built.size(); ++i) children_[stateOf[i]] = built[i];

    std::vector<NodeRow> menu;
    const int back = AddRow(menu, ButtonRow("talk_back.png", {0.945f, 0.934f}, layout_.backZ,
                                            [this](eng::ui::Button*) { backPressed(); })
                                      .Name("back"));
    AddRow(menu, LabelRow("BACK", 32, {0.525f, 0.5f}, 0).Under(back).Color(255, 255, 255));
    const size_t count = layout_.entries.size();
    entries_.assign(count, nullptr);
    marks_.assign(count, nullptr);
    // Positions in the menu row list, or -1 where no button or mark was added; they find the built
    // widgets in nodes afterwards.
    std::vector<int> buttonRow(count, -1), markRow(count, -1);
    for (size_t i = 0; i < count; ++i) {
        if (!entryBuilt(int(i))) continue;
        const Entry& e = layout_.entries[i];
        // The height uses i, not the number of buttons built, so a skipped entry leaves a gap:
        // from 0.7 with a step of 0.15, entry 2 stands at 0.4 even when entry 1 is missing.
        const int b = AddRow(menu, ButtonRow("talk_box1.png",
                                             {npc_menu::kEntryX, layout_.firstEntryY - layout_.entryStep * float(i)},
                                             npc_menu::kEntryZ, [this, i](eng::ui::Button*) { TouchEntryAfterClick(int(i)); })
                                       .Size(Points(346, 86)).Tag(int(i)).Name("entry" + std::to_string(i)));
        AddRow(menu, SpriteRow("talk_pattern2.png", {1, 0}, 0).Under(b).Anchor(1, 0));
        AddRow(menu, SpriteRow("talk_pattern2.png", {0, 1}, 0).Under(b).Anchor(1, 0).Scale(-1, -1));
        AddRow(menu, LabelRow(e.alias, 35, {0.5f, 0.5f}, 100).Under(b).Alias().Color(255, 255, 255)
                         .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
        buttonRow[i] = b;
        if (e.marked)
            markRow[i] = AddRow(menu, SpriteRow("icon_exclamation.png", {e.markAt.x, e.markAt.y}, 100).Under(b)
                                          .Hidden().Name("mark" + std::to_string(i)));
    }
    const BuiltNodes nodes = BuildNodes(background, menu, this);
    for (size_t i = 0; i < count; ++i) {
        if (buttonRow[i] >= 0) entries_[i] = dynamic_cast<eng::ui::Button*>(nodes[size_t(buttonRow[i])]);
        if (markRow[i] >= 0) marks_[i] = dynamic_cast<eng::Sprite*>(nodes[size_t(markRow[i])]);
    }
    // Sets the first visibility of buttons and children; in the talk state this calls
    // talkMenuShown during Init, before the panel is shown.
    updateActionState();
    HidePanel(false);
}

void NpcMenuPanel::ShowPanel() { ShowAsModal(); }

bool NpcMenuPanel::onTouchBegan(eng::Touch*, eng::Event*) {
    if (talkBox_) talkBox_->SetRandomText();
    return true;
}

void NpcMenuPanel::changeActionState(int32_t state) {
    state_ = state;
    updateActionState();
}

void NpcMenuPanel::updateActionState() {
    // The talk box ignores ShowPanel while visible, so hiding it first is what gives a fresh line
    // on the return to the talk menu.
    if (talkBox_) talkBox_->HidePanel(false);
    for (eng::ui::Button* b : entries_)
        if (b) b->setVisible(false);
    for (PanelBase* c : children_)
        if (c) c->HidePanel(false);
    if (state_ == kTalkMenu) {
        if (talkBox_) talkBox_->ShowPanel();
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]) entries_[i]->setVisible(entryShown(int(i)));
        talkMenuShown();
        return;
    }
    if (PanelBase* c = Child(state_)) c->ShowPanel();
}

PanelBase* NpcMenuPanel::Child(int32_t state) const {
    return state >= 0 && size_t(state) < children_.size() ? children_[size_t(state)] : nullptr;
}

// The child gets the packet even while another state is shown; a state without a child drops it.
void NpcMenuPanel::PassToChild(int32_t state, const PacketBase& packet) const {
    if (PanelBase* child = Child(state)) child->ProcessPacket(&packet);
}

void NpcMenuPanel::UpdateChildren(float dt) {
    for (PanelBase* child : children_)
        if (child) child->UpdateUi(dt);
}

eng::ui::Button* NpcMenuPanel::EntryButton(int i) const {
    return i >= 0 && size_t(i) < entries_.size() ? entries_[size_t(i)] : nullptr;
}

eng::Sprite* NpcMenuPanel::EntryMark(int i) const {
    return i >= 0 && size_t(i) < marks_.size() ? marks_[size_t(i)] : nullptr;
}

void NpcMenuPanel::TouchEntry(int i) {
    PlayClick(Click::Button);
    TouchEntryAfterClick(i);
}

void NpcMenuPanel::TouchEntryAfterClick(int i) {
    // An entry that was not built, or a number out of range, has no button, so the state stays as
    // it is.
    if (!EntryButton(i) || !entryAllowed(i)) return;
    changeActionState(i);
    UpdateUi(0);
}

void NpcMenuPanel::TouchBack() {
    PlayClick(Click::Button);
    backPressed();
}

void NpcMenuPanel::backPressed() {
    // From a child the first press returns to the talk menu, and only a press there leaves.
    if (state_ != kTalkMenu) {
        changeActionState(kTalkMenu);
        return;
    }
    leaveMenu();
}

bool NpcMenuPanel::ReadLink(const PacketBase& packet, int16_t* type, int16_t* dataId) {
    // type takes bytes 0 and 1 and dataId bytes 2 and 3, so a caller that passes no dataId accepts
    // a 2-byte body. On a short body neither output is written.
    const size_t need = dataId ? 4 : 2;
    if (!packet.has(0, need)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,link event too short, type:%d, size:%zu", LOG_SRC, int(packet.type()),
                   packet.bodyLength());
        return false;
    }
    if (type) *type = packet.i16(0);
    if (dataId) *dataId = packet.i16(2);
    return true;
}
