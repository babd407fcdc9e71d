// Recording panels for the panel manager's slots, for tests of what the
// manager does without the feature panels: while a RecordingPanels lives,
// each slot it was given makes a RecordingPanel, which writes every call it
// gets into one journal ("new 33", "show 33", "packet 33 10055",
// "update 33 0", "hide 33", "tap 33", "free 33"), together with the opener
// observer's lines ("ShowRegion(3)").
//
//   RecordingPanels rec;            // after the game is launched
//   rec.fill({PanelType::ForgePanel});  // or rec.fillAll()
//   PanelManager::GetInstance()->ShowForgePanel();
//   EXPECT_EQ(rec.lines(), Lines({"new 7", "show 7"}));
//
// A recording panel stacks as the real ones do: the lobby's NPC panels at
// the fixed z-order 110, the party bonus panel at 120, the others at the
// manager's next z-order. It shows a framed window with its class name and a
// button at its centre that writes "tap".
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelRow.h"

namespace eng::test {

class RecordingPanels;

class RecordingPanel : public PanelBase {
public:
    ~RecordingPanel() override;
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void HidePanel(bool fromManager) override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;

    eng::Node* window() const { return window_; }
    int updates() const { return updates_; }

private:
    void note(const std::string& what, const std::string& detail = "") const;
    eng::Node* window_ = nullptr;
    int updates_ = 0;
};

class RecordingPanels {
public:
    RecordingPanels();
    ~RecordingPanels();
    RecordingPanels(const RecordingPanels&) = delete;
    RecordingPanels& operator=(const RecordingPanels&) = delete;

    // Puts recording panels in these slots (their rows replace the game's
    // until this object goes).
    void fill(std::initializer_list<PanelType> types);
    void fill(const std::vector<PanelType>& types);
    // Every slot 0 to 123.
    void fillAll();

    // The journal so far, and the same emptied.
    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> take();
    void clear() { lines_.clear(); }
    void add(const std::string& line) { lines_.push_back(line); }
    // Whether the opener observer's lines go into the journal (on by default).
    void recordOpeners(bool on);

    // The live one, or null.
    static RecordingPanels* current() { return current_; }

private:
    std::map<int, PanelRow> rows_;
    std::map<int, const PanelRow*> replaced_;  // the game's rows, put back at the end
    std::map<int, std::string> names_;
    std::vector<std::string> lines_;
    static inline RecordingPanels* current_ = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace eng::test
