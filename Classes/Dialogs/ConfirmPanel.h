// The common frame of every small dialog: a full-screen mask, a window with
// an edge and an inner window, a title, a message and one or two buttons.
// A dialog says how its frame differs as a row (Frame(): the message, its
// size and place, the button texts and places, the window's and inner
// window's sizes, its own widgets as node rows under the window, and all of
// it per language), gives its buttons their actions in initSubUi; a title or
// message that changes is the row's TitleText/MessageText over the dialog's
// state, filled on every show (after UpdateUi) and by Refresh():
//
//   DialogRow UpdateNoticePanel::Frame() {
//       return DialogRow().Message("GAME_UPDATE_TEXT").ConfirmAt(0.5f, 0.135f)
//           .Lang({TEXT_LANGUAGE_ENGLISH}, [](DialogRow& f) { f.MessageSize(18); });
//   }
//
// A dialog's slot row names its buttons and window picture; MakeDialog<D>
// hands them to the dialog before Init:
//
//   DIALOG(UpdateNoticePanel, 1),
//   DIALOG(ExitPanel, 2, "popup_window3.png"),
//
// The frame's nodes are named: "mask", "edge", "window", "inner", "title",
// "message", "confirm", "confirmLabel", "close", "closeLabel".
//
// Each show that happens takes one step of the manager's z-order counter and
// each hide of a shown dialog gives it back, so the last dialog shown lies
// above everything opened before it and the counter ends where it began.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/PanelRow.h"
#include "platform/engine/Fwd.h"

// How a dialog's frame differs from the plain one; what is not said is the
// frame's own. Places are fractions of the window, sizes in design points.
struct DialogRow {
    std::string title, message;  // text aliases, "" none
    eng::Vec2 titleAt{0.5f, 0.85f};
    float messageSize = 25;
    eng::Vec2 messageAt{0.5f, 0.6f};
    bool hasConfirmAt = false;
    eng::Vec2 confirmAt;  // unset: centred for one button, right for two
    eng::Vec2 closeAt{0.35f, 0.15f};
    std::string confirmText, closeText;  // aliases, "" the frame's own
    // The button closes the dialog through its slot (unless initSubUi gives it another action).
    bool confirmCloses = false, closeCloses = false;
    // Both buttons' size (stretched); their labels' looks and places on them.
    Extent buttons = Points(109, 54);
    TextLook confirmLook, closeLook;
    eng::Vec2 confirmLabelAt{0.5f, 0.5f}, closeLabelAt{0.5f, 0.5f};
    Extent window = Points(469, 279), edge = Points(483, 293), inner = Points(450, 194);
    eng::Vec2 innerAt{0.5f, 0.615f};
    std::string innerPicture;  // "" the frame's own
    // What fills the title and the message from the dialog's state, over
    // their aliases, on every show and refresh; empty: the alias stays.
    std::function<std::string()> titleText, messageText;
    // Looks laid over the frame's own on the title and the message.
    TextLook titleLook, messageLook;
    bool titleShown = true;
    bool edgeShown = true;
    Extent messageBox;  // empty: the frame's own; a fraction: of the window
    // The dialog's own widgets, built under the window (or the inner
    // window) after the frame; Under() counts among these rows, and
    // Under(kInner) puts one row under the inner window.
    static constexpr int kInner = -2;
    std::vector<NodeRow> rows;
    bool rowsInInner = false;
    struct LangChange {
        Languages languages;
        std::function<void(DialogRow&)> change;
    };
    std::vector<LangChange> langs;

    DialogRow& Title(const std::string& alias) { title = alias; return *this; }
    DialogRow& TitleAt(float fx, float fy) { titleAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& Message(const std::string& alias) { message = alias; return *this; }
    DialogRow& MessageSize(float size) { messageSize = size; return *this; }
    DialogRow& MessageAt(float fx, float fy) { messageAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& ConfirmAt(float fx, float fy) { hasConfirmAt = true; confirmAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& CloseAt(float fx, float fy) { closeAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& ConfirmText(const std::string& alias) { confirmText = alias; return *this; }
    DialogRow& CloseText(const std::string& alias) { closeText = alias; return *this; }
    DialogRow& ConfirmCloses() { confirmCloses = true; return *this; }
    DialogRow& CloseCloses() { closeCloses = true; return *this; }
    DialogRow& Buttons(float w, float h) { buttons = Points(w, h); return *this; }
    DialogRow& ConfirmLooks(const TextLook& look) { confirmLook = look; return *this; }
    DialogRow& CloseLooks(const TextLook& look) { closeLook = look; return *this; }
    DialogRow& ButtonLooks(const TextLook& look) { confirmLook = closeLook = look; return *this; }
    DialogRow& ConfirmLabelAt(float fx, float fy) { confirmLabelAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& CloseLabelAt(float fx, float fy) { closeLabelAt = eng::Vec2(fx, fy); return *this; }
    DialogRow& Window(float w, float h) { window = Points(w, h); return *this; }
    DialogRow& Edge(float w, float h) { edge = Points(w, h); return *this; }
    DialogRow& Inner(float w, float h, float fx, float fy) {
        inner = Points(w, h); innerAt = eng::Vec2(fx, fy); return *this;
    }
    DialogRow& InnerPicture(const std::string& frame) { innerPicture = frame; return *this; }
    DialogRow& TitleText(std::function<std::string()> fill) { titleText = std::move(fill); return *this; }
    DialogRow& MessageText(std::function<std::string()> fill) { messageText = std::move(fill); return *this; }
    DialogRow& TitleLooks(const TextLook& look) { titleLook = look; return *this; }
    DialogRow& MessageLooks(const TextLook& look) { messageLook = look; return *this; }
    DialogRow& NoTitle() { titleShown = false; return *this; }
    // The window without its edge frame (built hidden).
    DialogRow& NoEdge() { edgeShown = false; return *this; }
    DialogRow& MessageBox(const Extent& box) { messageBox = box; return *this; }
    // The inner window as fractions of the window.
    DialogRow& InnerOf(float fw, float fh, float fx, float fy) {
        inner = OfParent(fw, fh); innerAt = eng::Vec2(fx, fy); return *this;
    }
    DialogRow& Rows(std::vector<NodeRow> r) { rows = std::move(r); return *this; }
    DialogRow& InnerRows(std::vector<NodeRow> r) { rows = std::move(r); rowsInInner = true; return *this; }
    // In these languages the frame is changed so (after every change before).
    DialogRow& Lang(Languages languages, std::function<void(DialogRow&)> change) {
        langs.push_back(LangChange{std::move(languages), std::move(change)});
        return *this;
    }
    // The frame with the changes of language applied.
    DialogRow In(int32_t language) const;
};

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
    // UpdateUi(0), Refresh(), shown and swallowing.
    void ShowPanel() override;
    // Any hide of a shown dialog (its own, the back key's, the manager's
    // close) gives back the z-order step its show took.
    void HidePanel(bool fromManager) override;
    // The dialog's own hide: it stays built in its slot for the next show.
    virtual void HidePanel() { HidePanel(false); }

protected:
    // The frame this dialog shows; the plain one by default.
    virtual DialogRow Frame() { return DialogRow(); }
    // The dialog's button actions (and what its frame row cannot say); the
    // frame attaches none.
    virtual void initSubUi() {}
    // A button's action: on the end of a touch only, after the click (none
    // for Click::None). A null button is left alone.
    static void OnTapped(eng::ui::Button* button, std::function<void()> act, Click click = Click::Button);

    int32_t oneButton_ = 0;
    std::string windowPicture_;
    eng::NineSliceSprite* mask_ = nullptr;
    eng::ui::Button* confirm_ = nullptr;
    eng::ui::Button* close_ = nullptr;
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

// A dialog's slot row: the class, then its buttons (1 one, 2 confirm and
// close) and, when not the frame's own, its window picture; with the class's
// own rows (PANEL_HEARS). The fields after these keep their defaults.
#define DIALOG(Class, ...) WithClassHears<Class>(PanelRow{PanelType::Class, #Class, &MakeDialog<Class>, __VA_ARGS__})
