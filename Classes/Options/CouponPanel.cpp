/*
 * Lays out the coupon dialog from one list of node rows, adds a text line on its box, and passes
 * the typed code to the game channel. Init builds everything once and leaves the panel hidden. The
 * confirm button runs confirm(), which reads the line, refuses an empty or overlong code, sends
 * the rest and empties the line for the next one.
 */
#include "Classes/Options/CouponPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Net/Messages/ShopCouponMessages.h"
#include "Classes/Panels/PanelKit.h"

void CouponPanel::Init(eng::Node* host) {
    backKeyBlocked = true;
    AttachCounted(host);
    // These names are the positions of the first five rows below, and Under() takes them as
    // parents. A row put in before the confirm button shifts them, so the enum must change with
    // the list.
    enum { kMask, kWindow, kBox, kCancel, kConfirm };
    const eng::Color3B hint(232, 184, 154);
    const Look japaneseButton = Look().Size(Points(120, 54));
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 110).Anchor(0, 0),
        SpriteRow("notice_window.png", {0.5f, 0.5f}, 110).Cascade().Name("window"),
        LayoutRow("notice_box.png", Points(423, 62), {0.5f, 0.62f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
            .Name("box"),
        ButtonRow("public_button1.png", {0.35f, 0.135f}, 100).Under(kWindow).Closes()
            .Lang({TEXT_LANGUAGE_JAPANESE}, japaneseButton).Name("cancel"),
        ButtonRow("public_button2.png", {0.65f, 0.135f}, 100, [this](eng::ui::Button*) { confirm(); })
            .Under(kWindow).Lang({TEXT_LANGUAGE_JAPANESE}, japaneseButton).Name("confirm")
            .Enabled([] { return true; }),  // on again at every show
        LabelRow("COUPON_TITLE_TEXT", 36, {0.5f, 0.81f}, 100).Under(kWindow).Alias().Looks(Caption()),
        LabelRow("COUPON_DESC_TEXT2", 21, {0.5f, 0.4f}, 100).Under(kWindow).Alias().Anchor(0.5f, 0.5f).Color(hint),
        LabelRow("CONFIRM_TEXT_CANCEL", 23, {0.5f, 0.5f}, 100).Under(kCancel).Alias().Looks(Caption()),
        LabelRow("CONFIRMATION", 23, {0.5f, 0.5f}, 100).Under(kConfirm).Alias().Looks(Caption()),
    }, this);
    // Comes after BuildNodes because the line hangs on the finished box node.
    BuildNameLine(entry_, n[kBox], this,
                  TextEntry::Spec{"COUPON_DESC_TEXT", TextManager::GetInstance()->GetFont(), 21}.Color(hint).Named("code"));
    rootNode = n[kWindow] ? n[kMask] : nullptr;
    HidePanel(false);
}

void CouponPanel::confirm() {
    constexpr size_t kMaxCodeBytes = 21;
    const std::string code = entry_.Text();
    if (code.empty()) return;
    // size() counts bytes, not characters, so a code with multi-byte letters reaches the limit
    // sooner.
    if (code.size() > kMaxCodeBytes) {
        // The request's field holds 21 bytes: a longer code would be cut to
        // another code. It stays for the player to mend.
        Log::Print(LOG_ERROR, "%s,%s,%d,WARN,coupon code too long:%zu", LOG_SRC, code.size());
        return;
    }
    if (GameChannel* channel = CurrentGameChannel()) SendRegisterCouponReq(*channel, code.c_str(), int8_t(code.size()));
    entry_.SetText("");
    entry_.CloseKeyboard();
}
