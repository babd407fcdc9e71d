// The common frame of every small dialog: a full-screen mask, a window with
// an edge and an inner window, a title, a message and one or two buttons.
// A dialog adds its widgets and button actions in initSubUi, writes its
// texts in UpdateUi (run on every show) and does nothing else to the frame.
//
// A dialog's slot row names its buttons and window picture; MakeDialog<D>
// hands them to the dialog before Init:
//
//   {PanelType::UpdateNoticePanel, "UpdateNoticePanel", &MakeDialog<UpdateNoticePanel>, 1},
//
// Each show that happens takes one step of the manager's z-order counter and
// each hide of a shown dialog gives it back, so the last dialog shown lies
// above everything opened before it and the counter ends where it began.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelCatalogue.h"
#include "Classes/Panels/PanelNodes.h"

namespace eng {
class Label;
class NineSliceSprite;
namespace ui {
class Button;
}
}  // namespace eng

class ConfirmPanel : public PanelBase {
public:
    static constexpr int kZOrder = 120;
    // Frame pictures, in design pixels.
    static constexpr float kWindowW = 469, kWindowH = 279;
    static constexpr float kEdgeW = 483, kEdgeH = 293;
    static constexpr float kInnerW = 450, kInnerH = 194;
    static constexpr float kButtonW = 109, kButtonH = 54;

    // Before Init: one button (confirm only, centred) or confirm and close.
    void SetOneButton(bool one) { oneButton_ = one ? 1 : 0; }
    bool IsOneButton() const { return oneButton_ != 0; }
    // Before Init: the window's picture; "" keeps the frame's own.
    void SetWindowPicture(const std::string& frame) { windowPicture_ = frame; }

    void Init(eng::Node* parent) override;
    // Nothing before Init or while shown; else raised above every panel,
    // UpdateUi(0), shown and swallowing.
    void ShowPanel() override;
    // Any hide of a shown dialog (its own, the back key's, the manager's
    // close) gives back the z-order step its show took.
    void HidePanel(bool fromManager) override;
    // The dialog's own hide: it stays built in its slot for the next show.
    virtual void HidePanel() { HidePanel(false); }
    void UpdateUi(float) override {}

    eng::Label* titleLabel() const { return title_; }
    eng::Label* messageLabel() const { return message_; }
    eng::ui::Button* confirmButton() const { return confirm_; }
    eng::ui::Button* closeButton() const { return close_; }
    eng::Label* confirmLabel() const { return confirmLabel_; }
    eng::Label* closeLabel() const { return closeLabel_; }
    eng::NineSliceSprite* window() const { return window_; }
    eng::NineSliceSprite* innerWindow() const { return inner_; }
    eng::NineSliceSprite* edge() const { return edge_; }

protected:
    // The dialog's widgets and button actions; the frame attaches none.
    virtual void initSubUi() {}
    // A button's action: on the end of a touch only, after the click (none
    // for Click::None). A null button is left alone.
    static void OnTapped(eng::ui::Button* button, std::function<void()> act, Click click = Click::Button);

    int32_t oneButton_ = 0;
    std::string windowPicture_;
    eng::NineSliceSprite* mask_ = nullptr;
    eng::NineSliceSprite* window_ = nullptr;
    eng::NineSliceSprite* inner_ = nullptr;
    eng::NineSliceSprite* edge_ = nullptr;
    eng::Label* title_ = nullptr;
    eng::Label* message_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    eng::ui::Button* close_ = nullptr;
    eng::Label* confirmLabel_ = nullptr;
    eng::Label* closeLabel_ = nullptr;
};

// The maker of a dialog's slot row: its buttons (1: one) and window picture.
template <class D>
PanelBase* MakeDialog(const PanelRow& row) {
    D* d = eng::create<D>();
    if (d) {
        d->SetOneButton(row.dialogButtons == 1);
        d->SetWindowPicture(row.dialogWindow ? row.dialogWindow : "");
    }
    return d;
}
