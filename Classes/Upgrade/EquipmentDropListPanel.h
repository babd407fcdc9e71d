// The family of the equipment guide's drop lists: a header button showing
// the current choice, a dropped part of entries under it, and a catcher
// behind the open list that closes it on a touch elsewhere. A list changes
// nothing in the guide itself: it posts client events (10025 a kind chosen
// or the kind list opened, 10026 the same for grades, 10027 a list closed,
// each with the signed 16-bit position; the catcher's close carries none),
// and the guide hands them back to both lists, which enable or disable their
// headers by them.
// Nodes: "header" with "headerLabel", "openArrow", "closedArrow"; "catcher";
// "dropped"; "entry0".. with "entryLabel0".., "entryMark0"...
#pragma once

#include <algorithm>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

class EquipmentDropListPanel : public PanelBase {
public:
    ~EquipmentDropListPanel() override;

    void Init(eng::Node* parent) override;
    // Closed, its header shown, every other touch let through.
    void ShowPanel() override;
    // 10025, 10026 and 10027 enable or disable the header.
    PANEL_HEARS(EquipmentDropListPanel)
    // The list's origin is the header's centre.
    void SetPos(const eng::Vec2& point) { setPosition(point); }
    void setDropListVisible(bool open);
    // The header shows the text of the chosen entry.
    void updateCaterogy();

    bool IsOpen() const;
    int Position() const { return currentPosition(); }
    // The header's width and the list's, by the display language.
    static float HeaderWidth();
    static float ListWidth();

protected:
    explicit EquipmentDropListPanel(int entries) : entryTexts_(size_t(std::max(entries, 0))), entryCount_(entries) {}

    // What tells the two lists apart.
    virtual uint16_t chosenEvent() const = 0;
    virtual int currentPosition() const = 0;
    virtual void onEntry(int position) = 0;
    // After the header toggled the list.
    virtual void afterHeader() {}
    // The dropped part's rows: its own row first (the entries go under it).
    virtual void addDroppedRows(std::vector<NodeRow>& rows, int droppedRow) = 0;
    virtual NodeRow droppedRow(float width) const = 0;
    virtual bool marksShown() const = 0;
    virtual std::string headerAlias() const { return ""; }
    // The boxes behind the entries when the list opens.
    virtual void onOpened() {}
    // Whether the header is enabled once the kind, or the grade, was chosen
    // (once a list closed, it is).
    virtual bool headerAfterKind() const = 0;
    virtual bool headerAfterGrade() const = 0;

    void postWithPosition(uint16_t type, int position);
    void setMark(int i, bool shown);

    // The entries' texts, shown by their rows at the next refresh.
    std::vector<std::string> entryTexts_;

private:
    // What it hears.
    void onKindChosen(const PacketBase& packet);
    void onGradeChosen(const PacketBase& packet);
    void onClosed(const PacketBase& packet);
    void setHeaderEnabled(bool enabled);
    void onHeader();

    int entryCount_ = 0;
    bool open_ = true;
    bool headerEnabled_ = true;
    std::string headerText_;
    std::vector<char> marks_;
};
