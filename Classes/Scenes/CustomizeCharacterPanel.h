// The look of the hero: a style group for each of hair, head, eye, eyebrow
// and mouth, a colour within the group for hair and eye, a live preview, a
// random look and the confirm that asks the game server for the change. It
// has no close button: it is left by confirming, and the back key does not
// close it. Character making and the mailbox's ticket page open it. Its
// nodes: "random" and "confirm"; a row per part ("hair", "head", "eye",
// "eyebrow", "mouth") with its "partTitle", "value", "previous" and "next",
// hair and eye also "colour" with its "colourLabel".
#pragma once

#include <memory>

#include "Classes/Panels/PanelBase.h"

namespace eng::ui {
class ListView;
class Widget;
}  // namespace eng::ui
class UiCreature;
struct AppearanceGroupData;

class CustomizeCharacterPanel : public PanelBase {
public:
    // The parts the panel edits, AppearanceType hair to mouth.
    static constexpr int kParts = 5;
    static constexpr int kLookValues = 10;

    CustomizeCharacterPanel();
    ~CustomizeCharacterPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    // 296, handed by its host: the change is done.
    PANEL_HEARS(CustomizeCharacterPanel)
    void randomizeAppearance();

    // The button actions, by part.
    void nextGroup(int part);
    void previousGroup(int part);
    void nextColour(int part);
    void confirm();

    // --- for the tests ---
    int16_t look(int type) const { return type >= 0 && type < kLookValues ? look_[type] : int16_t(0); }
    int16_t groupPosition(int part) const { return validPart(part) ? groupPos_[part] : int16_t(0); }
    int16_t colourPosition(int part) const { return validPart(part) ? colourPos_[part] : int16_t(0); }

private:
    void appearanceChanged(const PacketBase& packet);
    static bool validPart(int part) { return part >= 0 && part < kParts; }
    void buildRow(int part, eng::ui::ListView* list);
    // The group at part's group position; null, with the log line, when
    // there is none.
    const AppearanceGroupData* groupAtPosition(int part) const;
    // Sets the look of part to the group at its group position; false, with
    // the log line, when there is none.
    bool takeGroupAtPosition(int part);

    // The rows by part, held by the list (null when not built).
    eng::ui::Widget* rows_[kParts] = {};
    std::unique_ptr<UiCreature> preview_;
    int16_t look_[kLookValues] = {};
    int16_t groupPos_[kParts] = {};
    int16_t colourPos_[kParts] = {};
};
