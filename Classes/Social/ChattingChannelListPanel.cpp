/*
 * Builds the window once, with one button per channel, and turns a touch on a row into a change
 * request. The channel travels as the button's tag: choose compares it with the one held by the
 * current user and sends it only if they differ. The panel keeps no copy of the player's channel,
 * so the box at the top reads it from the user each time its text is asked for. Nothing here
 * alters that channel; the request only asks for it.
 */
#include "Classes/Social/ChattingChannelListPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "platform/engine/ListView.h"

namespace {

constexpr TextureSet kChannelSheet = 18;
const std::vector<int32_t> kChannelJapanese{TEXT_LANGUAGE_JAPANESE};

// Gives 0 when there is no user. The rows count from 1, so no row then passes for the player's own
// channel.
int32_t playerChannel() {
    const User* user = World::CurrentUser();
    return user ? user->GetChatChannel() : 0;
}

// Shared by the rows and the box at the top. In Japanese only the box drops the format; the rows
// still use it.
std::string channelFormat() { return TextFor("CHAT_CHANNEL_TEXT"); }

// The player's channel: its number alone in Japanese.
std::string currentChannelText() {
    const int32_t channel = playerChannel();
    return TextManager::GetInstance()->GetLanguageType() == TEXT_LANGUAGE_JAPANESE
               ? std::to_string(channel)
               : TextFormat::Format(channelFormat(), channel);
}

}  // namespace

void ChattingChannelListPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    SpriteCache::InitRunning({kChannelSheet});
    AttachAt(parent, 120);
    enum { kMask, kWindow, kBox };
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, 100).Anchor(0, 0).Name("channelMask"),
        NineSliceRow("public_window03.png", Points(346, 569), {0.5f, 0.5f}, 100).Name("channelWindow"),
        SpriteRow("raid_box3.png", {0.815f, 0.903f}, 100).Under(kWindow).Name("channelBox"),
        ListRow(Points(320, 460), {0.5f, 0.436f}, 100).Under(kWindow).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).ScrollBar(5)
            .Name("channelList"),
        NineSliceRow("public_window03sub.png", Points(346, 78), {0.5f, 0.929f}, 0).Under(kWindow),
        NineSliceRow("window_edge.png", Points(346, 569), {0.5f, 0.5f}, 0).Under(kWindow),
        LabelRow("CHATTING_SELECT_CHANNEL", 34, {0.06f, 0.92f}, 0).Under(kWindow).Alias().Anchor(0, 0.5f)
            .Looks(BarTitle())
            .Lang(LongTextLanguages(), Look().At(0.2f, 0.9f))
            .Lang(kChannelJapanese, Look().FontSize(24).At(0.06f, 0.93f)),
        LabelRow("", 21, {0.5f, 0.5f}, 0).Under(kBox).Color(255, 255, 255).Outline()
            .Lang(kChannelJapanese, Look().At(0.5f, 0.51f)).Name("channelCurrent")
            .Text([] { return currentChannelText(); }),
        ButtonRow("button_exit.png", {0.975f, 0.98f}, 110, [this](eng::ui::Button*) { HidePanel(false); })
            .Under(kWindow).Sound(Click::Popup).Name("channelExit"),
    }, this);
    // The mask becomes the root only if the window was built too; otherwise rootNode is null.
    rootNode = n[kWindow] ? n[kMask] : nullptr;
    const eng::Color4B rowOutline(51, 21, 6, 255);
    // The numbers given to Under here count within one row: 0 is the layout, 1 the button. The
    // caption adds 1 to the row's index, so row 0 reads as channel 1 and row 19 as channel 20.
    channelRows_.Build(kChannelCount, {
        LayoutRow("", Points(320, 48), {0, 0}, 0).Name("channelRow"),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 0, [this](eng::ui::Button* b) { choose(b->tag()); })
            .Under(0).Size(Points(100, 50)).Sound(Click::Popup).TagByRow(1).Name("channelButton"),
        LabelRow("", 25, {0.5f, 0.5f}, 0).Under(1).Color(238, 230, 185).Outline(rowOutline, 1).Name("channelName")
            .Text([](size_t i) { return TextFormat::Format(channelFormat(), int(i) + 1); }),
        SpriteRow("chatting_line2.png", {0.5f, -0.07f}, 100).Under(0).Name("channelLine"),
    });
    // The last row has no divider below it.
    const size_t last = channelRows_.Size();
    // With an empty pool, last - 1 would wrap round to the largest size_t, hence the test before
    // At.
    if (eng::Node* line = last ? FindNamed(channelRows_.At(last - 1), "channelLine") : nullptr)
        line->removeFromParent();
    channelRows_.Into(n.Get<eng::ui::ListView>("channelList"));
    HidePanel(false);
}

// The filler is empty because a row's text depends on its index alone.
void ChattingChannelListPanel::UpdateUi(float) { channelRows_.Refill(size_t(kChannelCount), {}); }

// Without a game connection the touch is dropped silently. The list stays open after a choice.
void ChattingChannelListPanel::choose(int channel) {
    if (channel == playerChannel()) return;
    if (GameChannel* game = CurrentGameChannel()) game->Send(kChangeChannelReq, int32_t(channel));
}
