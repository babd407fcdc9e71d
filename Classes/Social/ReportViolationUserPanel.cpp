/*
 * Takes a nickname, typed or brought by the user action menu's event, and either sends it to the
 * server as a report or adds it to the stored block list. Both ways work on name_, which the text
 * field's change handler and setName keep filled, and both apply the same length check first. A
 * report leaves the panel open until the server's answer clears the name and hides it; a block is
 * settled at once with a message.
 */
#include "Classes/Social/ReportViolationUserPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/ViolationBlockUserListPanel.h"
#include "platform/engine/Layout.h"
#include "platform/engine/TextField.h"

namespace {

constexpr size_t kReportMinName = 2;
constexpr size_t kReportMaxName = 24;
constexpr float kReportMessageSeconds = 0.85f;
// UserActionMenuEvent: the action byte, the name's length, then the name's
// zero-terminated text (byte 6 of the event counting its 4-byte header).
constexpr size_t kMenuNameAt = 2;
// 24 name bytes, the most the length check lets through, plus the closing zero. Offset and width
// have to match the body the user action menu posts: action at 0, length at 1, name from 2 to 26.
constexpr size_t kMenuNameField = 25;

void reportTell(const char* alias) {
    ShowToast(TextFor(alias), 0, kReportMessageSeconds);
}

// The full length in bytes is checked, never a narrowed one.
bool reportNameFits(const std::string& name) {
    // The upper bound also makes the later int8_t casts exact: 24 fits, whereas 130 would turn
    // into -126.
    return name.size() >= kReportMinName && name.size() <= kReportMaxName;
}

}  // namespace

void ReportViolationUserPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachAt(parent, 120);
    TextManager* tm = TextManager::GetInstance();
    // Positions of the first five rows, which serve as parents below or are needed after the
    // build. Rows that nothing refers to follow them, so new ones can go at the end without
    // touching this list.
    enum { kWindow, kBox, kBlockList, kBlock, kReport };
    const eng::Color3B white = eng::Color3B::WHITE;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("popup2_window.png", Points(562, 370), {0.5f, 0.5f}, 110).Cascade().Name("reportWindow"),
        LayoutRow("notice_box.png", Points(423, 62), {0.5f, 0.63f}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
            .SlicedBackground().Name("reportBox"),
        ButtonRow("public_button11.png", {0.23f, 0.135f}, 100, [this](eng::ui::Button*) {
            if (blockList_) blockList_->ShowPanel();
        }).Under(kWindow).Name("reportBlockList"),
        ButtonRow("public_button2.png", {0.62f, 0.135f}, 100, [this](eng::ui::Button*) { block(); })
            .Under(kWindow).Name("reportBlock"),
        ButtonRow("public_button1.png", {0.85f, 0.135f}, 100, [this](eng::ui::Button*) { report(); })
            .Under(kWindow).Name("reportSend"),
        ButtonRow("button_exit.png", {0.9f, 0.85f}, 100, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("reportExit"),
        LabelRow("CHATTING_VIOLATION_REPORT", 38, {0.5f, 0.8f}, 100).Under(kWindow).Alias().Color(white).Outline(),
        SpriteRow("nickname_icon.png", {0.93f, 0.5f}, 100).Under(kBox),
        LabelRow("CHATTING_VIOLATION_REPORT_DESC", 21, {0.5f, 0.4f}, 100).Under(kWindow).Alias()
            .Align(eng::TextHAlignment::CENTER).Color(218, 189, 151),
        LabelRow("CHATTING_BLOCK_LIST", 23, {0.5f, 0.5f}, 100).Under(kBlockList).Alias().Color(white).Outline(),
        LabelRow("CHATTING_BLOCK", 23, {0.5f, 0.5f}, 100).Under(kBlock).Alias().Color(white).Outline(),
        LabelRow("CHATTING_REPORT", 23, {0.5f, 0.5f}, 100).Under(kReport).Alias().Color(white).Outline(),
    }, this);
    rootNode = n[kWindow];
    const bool small = Languages(SmallTextLanguages()).Has(tm->GetLanguageType(), 0);
    entry_.Build(n[kBox], this,
                 TextEntry::Spec{"VIOLATION_REPORT_NICKNAME", tm->GetCharacterNameFont(), small ? 18.0f : 21.0f}
                     .Color(eng::Color3B(183, 149, 105)).At(0.5f, 0.47f).Named("reportName"));
    entry_.OnChange([this](const std::string& text) { name_ = text; });
    // The block list is built inside this window, so it has to wait for the window to exist. If
    // its creation fails, blockList_ stays null and the button that opens it does nothing.
    if (rootNode) {
        blockList_ = eng::create<ViolationBlockUserListPanel>();
        if (blockList_) {
            blockList_->Init(rootNode);
            addChildPanel(blockList_);
        }
    }
    HidePanel(false);
}

void ReportViolationUserPanel::setName(const std::string& name) {
    // name_ is what gets sent and the field is what the player sees; both are written here so that
    // neither relies on the change handler.
    name_ = name;
    entry_.SetText(name);
}

// Handed on by the whole chat window.
const PanelHear<ReportViolationUserPanel> ReportViolationUserPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::ReportChattingViolationRes),
     [](ReportViolationUserPanel& p, const PacketBase&) {
         p.setName("");
         p.HidePanel(false);
     },
     panel_steps::kOnceBuilt},
    {panel_steps::Asked(ClientEvent::UserActionMenuEvent),
     [](ReportViolationUserPanel& p, const PacketBase& packet) {
         p.setName(std::string(packet.text(kMenuNameAt, kMenuNameField)));
         p.ShowPanel();
     },
     panel_steps::kOnceBuilt},
};

PanelHearsSpan ReportViolationUserPanel::Hearing() { return PanelHearsOf(kHears); }

void ReportViolationUserPanel::report() {
    if (!reportNameFits(name_)) {
        reportTell("ERROR_NAME_INVALID_NAME");
        return;
    }
    if (GameChannel* channel = CurrentGameChannel())
        SendReportChattingViolationReq(*channel, name_.c_str(), int8_t(name_.size()));
    // name_ stays as it is until the answer arrives, so the same report can be sent again if none
    // comes.
    entry_.CloseKeyboard();
}

void ReportViolationUserPanel::block() {
    if (!reportNameFits(name_)) {
        reportTell("ERROR_NAME_INVALID_NAME");
        return;
    }
    const User* user = World::CurrentUser();
    // Compared byte for byte, so a name that differs in case is not taken for the player's own.
    // Without a user the comparison is skipped.
    if (user && user->GetName() == name_) {
        reportTell("ERROR_CHATTING_BLOCK_FAIL_DO_NOT_BLOCK_YOUR_NAME");
        return;
    }
    entry_.CloseKeyboard();
    StoredData* stored = CurrentStoredData();
    // Missing stored data counts as a failed block, just like a refusal by the list itself. Either
    // way the panel stays open and name_ is kept.
    const bool added = stored && stored->AddChattingBlockUserList(int8_t(name_.size()), name_.c_str());
    reportTell(added ? "CHATTING_BLOCK_SUCCESS" : "CHATTING_BLOCK_FAIL");
}
