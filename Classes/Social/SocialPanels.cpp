// The social panels: the emoticon picker and the chat user action menu,
// which hears its own choices (10041) to open the dialog each one names.
#include <cstring>

#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelRow.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Social/EmoticonPanel.h"
#include "Classes/Social/SelectWhisperOrReportViolationPanel.h"
#include "Classes/Social/SocialOpeners.h"

namespace social_panels {

// 10041: int8 action, int8 name length, then the name in a 25-byte
// zero-filled field.
constexpr size_t kActionAt = 0;
constexpr size_t kActionNameLengthAt = 1;
constexpr size_t kActionNameAt = 2;
constexpr size_t kActionNameField = SelectWhisperOrReportViolationPanel::kNameField;

// The action a player's menu chose, with that player's name: the party
// invitation or the friend registration opens with it. A name past the
// body is dropped with a line.
void userActionMenu(PanelManager&, const PacketBase& packet) {
    const int action = packet.i8(kActionAt);
    if (action != SelectWhisperOrReportViolationPanel::kPartyInvitation &&
        action != SelectWhisperOrReportViolationPanel::kFriendRegistration)
        return;
    const size_t length = std::min<size_t>(packet.u8(kActionNameLengthAt), kActionNameField);
    if (!packet.has(kActionNameAt, length)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,action menu name past the event, length:%zu, size:%zu", LOG_SRC, length,
                   packet.bodyLength());
        return;
    }
    // A name of the field's full width has no terminator; a shorter one stops
    // at its first zero.
    const char* at = reinterpret_cast<const char*>(packet.body() + kActionNameAt);
    const std::string text(at, strnlen(at, length));
    if (action == SelectWhisperOrReportViolationPanel::kPartyInvitation) ShowInvitePartyMemberWithName(text);
    else ShowFriendRegisterWithName(text);
}

const panel_steps::PanelHears kActionMenuHears[] = {
    {{panel_steps::ByController(ClientEvent::UserActionMenuEvent)}, {panel_steps::Call(userActionMenu)}},
};

const PanelRow kSocialPanels[] = {
    PanelHearing(PANEL(SelectWhisperOrReportViolationPanel), kActionMenuHears),
    PANEL(EmoticonPanel),
};

}  // namespace social_panels

PanelRowSpan SocialPanelRows() { return RowsOf(social_panels::kSocialPanels); }
