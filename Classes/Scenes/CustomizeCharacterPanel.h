// The look of the hero: a style group for each of hair, head, eye, eyebrow
// and mouth, a colour within the group for hair and eye, a live preview, a
// random look and the confirm that asks the game server for the change. It
// has no close button: it is left by confirming, and the back key does not
// close it. Character making and the mailbox's ticket page open it.
#pragma once

#include <cstdint>
#include <memory>

#include "Classes/Panels/PanelBase.h"

namespace eng {
class Label;
namespace ui {
class Button;
class ListView;
class Widget;
}  // namespace ui
}  // namespace eng
class UiCreature;

class CustomizeCharacterPanel : public PanelBase {
public:
    // The parts the panel edits, AppearanceType hair to mouth.
    static constexpr int kParts = 5;
    static constexpr int kLookValues = 10;

    struct Row {
        eng::ui::Widget* row = nullptr;
        eng::Node* background = nullptr;
        eng::Label* title = nullptr;
        eng::Node* valueBox = nullptr;
        eng::Label* value = nullptr;
        eng::ui::Button* previous = nullptr;
        eng::ui::Button* next = nullptr;
        eng::ui::Button* colour = nullptr;  // hair and eye only
        eng::Label* colourLabel = nullptr;
    };

    CustomizeCharacterPanel();
    ~CustomizeCharacterPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    void UpdateUi(float dt) override;
    void ProcessPacket(const PacketBase* packet) override;
    void randomizeAppearance();

    // The button actions, by part.
    void nextGroup(int part);
    void previousGroup(int part);
    void nextColour(int part);
    void confirm();

    // --- for the tests ---
    const Row* row(int part) const;
    int16_t look(int type) const { return type >= 0 && type < kLookValues ? look_[type] : int16_t(0); }
    int16_t groupPosition(int part) const { return validPart(part) ? groupPos_[part] : int16_t(0); }
    int16_t colourPosition(int part) const { return validPart(part) ? colourPos_[part] : int16_t(0); }
    eng::ui::Button* randomButton() const { return random_; }
    eng::ui::Button* confirmButton() const { return confirm_; }
    UiCreature* preview() const { return preview_.get(); }

private:
    static bool validPart(int part) { return part >= 0 && part < kParts; }
    void buildRow(int part);
    // Sets the look of part to the group at its group position; false, with
    // the log line, when there is none.
    bool takeGroupAtPosition(int part);

    eng::Node* leftWindow_ = nullptr;
    eng::Node* rightWindow_ = nullptr;
    eng::Node* innerWindow_ = nullptr;
    eng::ui::ListView* list_ = nullptr;
    std::unique_ptr<Row> rows_[kParts];
    std::unique_ptr<UiCreature> preview_;
    eng::ui::Button* random_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    int16_t look_[kLookValues] = {};
    int16_t groupPos_[kParts] = {};
    int16_t colourPos_[kParts] = {};
};
