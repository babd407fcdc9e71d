/*
 * Shows two random digits and a shuffled ten-key pad, and judges what the player types. UpdateUi
 * starts a new check through resetCheckNum; each pad press goes through press to setSelectNum,
 * which stores the digit and, at the second one, compares the pair. The labels take their text
 * from closures over the panel's fields, so the code changes the fields first and then calls
 * Refresh. A pass or the last failure is reported to the server and hides the panel.
 */
#include "Classes/Options/MacroCheckPanel.h"

#include <cstdlib>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/CraftingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"

namespace {

constexpr TextureSet kMacroSheet = 4;
constexpr int8_t kPassed = 0;
constexpr int8_t kFailed = 1;
constexpr float kMessageSeconds = 0.85f;
constexpr float kWindowW = 848, kWindowH = 352;

// The number counts the failures made, not the tries left: after two wrong entries the text ends
// in "(2/5)".
std::string triesText(int failures) {
    return TextFormat::Format("%s (%d/%d)", TextFor("MACRO_CHECK_REMAIN_COUNT"), failures,
                              MacroCheckPanel::kMaxFailures);
}

void tell(const char* alias) { ShowToast(TextFor(alias), 0, kMessageSeconds); }

}  // namespace

MacroCheckPanel::~MacroCheckPanel() {
    SpriteCache::ClearRunning({kMacroSheet});
}

void MacroCheckPanel::Init(eng::Node* host) {
    SpriteCache::InitRunning({kMacroSheet});
    setCascadeOpacityEnabled(true);
    AttachCounted(host);
    enum { kMask, kContent, kWindow };
    const eng::Color3B green = eng::Color3B::GREEN;
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 100).Anchor(0, 0),
        GroupRow(host ? Points(host->contentSize().width, host->contentSize().height) : VisibleSize(), {0, 0}, 100),
        NineSliceRow("chat_mainwindow.png", Points(kWindowW, kWindowH), {0.5f, 0.5f}, 100).Under(kContent)
            .Anchor(0.5f, 0.5f).Name("window"),
        LabelRow("MACRO_CHECK_TITLE", 32, {0.5f, 0.9f}, 100).Under(kWindow).Alias().Looks(Caption()),
        LabelRow("MACRO_CHECK_ENTER_MESSAGE", 21, {0.04f, 0.47f}, 100).Under(kWindow).Alias()
            .Looks(Plain().Anchor(0, 0.5f)),
        LabelRow(triesText(0), 21, {0.2f, 0.38f}, 100).Under(kWindow).Looks(Caption()).Name("tries")
            .Text([this] { return triesText(failures_); }),
        LabelRow("MACRO_CHECK_INFO_1", 20, {0.25f, 0.22f}, 100).Under(kWindow).Alias().Looks(Plain().Anchor(0, 0.5f)),
        LabelRow("MACRO_CHECK_INFO_2", 20, {0.25f, 0.13f}, 100).Under(kWindow).Alias().Looks(Plain().Anchor(0, 0.5f)),
    };
    for (int k = 0; k < kDigits; ++k) {
        // AddRow gives the row's index, which the mark below needs as its parent. The closures
        // capture k by value because they run after the loop has ended.
        const int digit = AddRow(rows, LabelRow("0", 45, {0.15f, 0.65f}, 100).Under(kWindow).Offset(70.0f * k, 0)
                                           .Anchor(0.5f, 0.5f).Color(green).Outline().Name("digit" + std::to_string(k))
                                           .Text([this, k] { return std::to_string(check_[size_t(k)]); }));
        rows.push_back(LabelRow("", 30, {0.5f, 1.4f}, 100).Under(digit).Anchor(0.5f, 0.5f).Color(green).Outline()
                           .Name("mark" + std::to_string(k)).Text([this, k] { return k < marked_ ? "*" : ""; }));
    }
    for (int k = 0; k < kPad; ++k) {
        const int button = AddRow(rows, ButtonRow("option_buttonon.png", {0.41f, 0.7f}, 100,
                                                  [this, k](eng::ui::Button*) { press(k); })
                                            .Under(kWindow).Pressed("option_buttonoff.png")
                                            .Disabled("option_buttonoff.png").Sound(Click::Popup)
                                            .Name("pad" + std::to_string(k)));
        rows.push_back(LabelRow("0", 26, {0.5f, 0.5f}, 100).Under(button).Looks(Caption())
                           .Name("padLabel" + std::to_string(k))
                           .Text([this, k] { return std::to_string(pad_[size_t(k)]); }));
    }
    BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kWindow] ? n[kMask] : nullptr;
    // Two rows of five, stepped by the button's own width.
    if (eng::Node* first = Named("pad0"); first && n[kWindow]) {
        // All the pad buttons are built on one spot, as the step depends on the width of a built
        // button. Here they are spread out: k = 7 is column 2 of the second row, 2.4 widths right
        // and 100 down from the first.
        const float bw = first->contentSize().width;
        const eng::Vec2 origin = FractionOf(n[kWindow], 0.41f, 0.7f);
        for (int k = 0; k < kPad; ++k)
            if (eng::Node* pad = Named("pad" + std::to_string(k)))
                pad->setPosition(origin + eng::Vec2(float(k % 5) * bw * 1.2f, -100.0f * float(k / 5)));
    }
    HidePanel(false);
}

void MacroCheckPanel::press(int button) {
    if (button < 0 || button >= kPad || entered_ > 1) return;
    // Raised before the digit is handed on, since setSelectNum reads entered_ as a count from 1
    // and writes at entered_ - 1.
    ++entered_;
    setSelectNum(pad_[size_t(button)]);
}

void MacroCheckPanel::resetCheckNum() {
    entered_ = 0;
    marked_ = 0;
    failures_ = 0;
    // Must be cleared before the pad is drawn: getCheckNum passes over digits marked as used.
    // typed_ needs no reset, as both places are written again before they are compared.
    used_.fill(false);
    // The two digits are drawn independently and may be equal; the player then presses the same
    // button twice.
    for (int k = 0; k < kDigits; ++k) check_[size_t(k)] = std::rand() % 10;
    for (int p = 0; p < kPad; ++p) pad_[size_t(p)] = getCheckNum(p);
    Refresh();
}

// Picks the r-th digit among those still unused. At position 8 with 2 and 7 left, r is 0 or 1; r =
// 1 passes over 2 and returns 7. The position must equal the number of digits already placed and
// stay below kPad, or the modulo would divide by zero.
int MacroCheckPanel::getCheckNum(int position) {
    int r = std::rand() % (kPad - position);
    for (int d = 0; d < kPad; ++d) {
        if (used_[size_t(d)]) continue;
        if (r-- == 0) {
            used_[size_t(d)] = true;
            return d;
        }
    }
    return 100;
}

void MacroCheckPanel::setSelectNum(int digit) {
    // Checked before it is written: a count of 0 would write before the array.
    if (entered_ <= 0 || entered_ > kDigits) return;
    typed_[size_t(entered_ - 1)] = digit;
    marked_ = entered_;
    Refresh();
    if (entered_ < kDigits) return;
    // Reset before judging, so that after a wrong pair the next press starts again at the first
    // place.
    entered_ = 0;
    if (confirmMacroCheck()) {
        SendGameRequest(kReportMacroReq, kPassed);
        PanelManager::GetInstance()->HidePanel(PanelType::MacroCheckPanel);
        return;
    }
    ++failures_;
    // The marks are wiped for another try only; at the fifth failure they stay, as the panel
    // closes.
    if (failures_ < kMaxFailures) marked_ = 0;
    Refresh();
    if (failures_ < kMaxFailures) {
        tell("MACRO_CHECK_RE_ENTER");
        return;
    }
    tell("MACRO_CHECK_FAIL_TEMP");
    SendGameRequest(kReportMacroReq, kFailed);
    PanelManager::GetInstance()->HidePanel(PanelType::MacroCheckPanel);
}

// Order counts: 7 then 4 does not match a check of 4 then 7.
bool MacroCheckPanel::confirmMacroCheck() const { return typed_ == check_; }
