// A full-screen menu at a non-player character: a background, the
// character's talk box, a back button and a talk menu of entries, each of
// which swaps the talk menu for one child panel on the same background.
// State kTalkMenu shows the talk box and the entries; state i shows the
// child of entry i. The back button steps from a child to the talk menu and
// from the talk menu out (leaveMenu). The arena and the shops are thin
// subclasses: they give the layout, which entries exist and are shown, what
// a touch on an entry needs and how messages pass on to the children.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelShapes.h"

class NpcDialoguePanel;
class NpcMenuPanel : public PanelBase {
public:
    static constexpr int32_t kTalkMenu = -1;

    struct Entry {
        std::string alias;      // the label's text alias
        bool marked = false;    // carries an "icon_exclamation.png" mark
        eng::Vec2 markAt;       // fractions of the entry's button
    };
    struct Layout {
        std::string background;
        int32_t npcId = 0;
        int backZ = 110;         // the back button's z on the background
        float firstEntryY = 0.70f;  // entry i at (0.83, first - step x i)
        float entryStep = 0.15f;
        std::vector<Entry> entries;
        // The child panels by state, built under the background in order;
        // a row without a maker leaves its state empty.
        std::vector<ChildPanelRow> children;
    };

    void Init(eng::Node* parent) override;
    // When built and hidden: UpdateUi(0), shown, swallowing; the state stays.
    void ShowPanel() override;
    // A touch no button or child took asks the talk box for a new line.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void changeActionState(int32_t state);
    // Hides the talk box, the entries and the children, then shows the
    // state's part.
    void updateActionState();
    int32_t GetActionState() const { return state_; }

    // Null where not built.
    PanelBase* Child(int32_t state) const;
    // Hands the message to the child of that state, when built.
    void PassToChild(int32_t state, const PacketBase& packet) const;
    // The built children's clocks, in state order.
    void UpdateChildren(float dt);
    eng::ui::Button* EntryButton(int i) const;
    eng::Sprite* EntryMark(int i) const;
    NpcDialoguePanel* TalkBox() const { return talkBox_; }
    eng::Node* Background() const { return rootNode; }

    // What the entry and back buttons do, for hosts and tests that press them.
    void TouchEntry(int i);
    void TouchBack();

protected:
    explicit NpcMenuPanel(Layout layout);

    // Whether entry i is built at Init, and shown in the talk menu.
    virtual bool entryBuilt(int) const { return true; }
    virtual bool entryShown(int i) const { return entryBuilt(i); }
    // A touch on entry i: true opens its child; false leaves the state.
    virtual bool entryAllowed(int) { return true; }
    // The back button: a child steps back to the talk menu, the talk menu
    // leaves (leaveMenu).
    virtual void backPressed();
    virtual void leaveMenu() = 0;
    // Right after the talk menu is shown again.
    virtual void talkMenuShown() {}
    // A link event's int16 type and, when asked for, the quest data id after
    // it; false (logged) for a body too short for them.
    static bool ReadLink(const PacketBase& packet, int16_t* type, int16_t* dataId = nullptr);

private:
    void TouchEntryAfterClick(int i);

    Layout layout_;
    int32_t state_ = kTalkMenu;
    NpcDialoguePanel* talkBox_ = nullptr;
    std::vector<eng::ui::Button*> entries_;
    std::vector<eng::Sprite*> marks_;
    std::vector<PanelBase*> children_;
};
