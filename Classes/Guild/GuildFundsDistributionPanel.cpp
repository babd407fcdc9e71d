/*
 * Builds the payment window from a list of node rows and works out the amount that is sent. Labels
 * hold no text of their own: the target, funds and amount rows read targetName_, funds_ and
 * amount_ through their Text callbacks, so a change shows once Refresh has run. The step buttons
 * go through AddStep, which keeps amount_ between 0 and the guild funds, and Confirm sends amount_
 * with target_. The window then stays open until the server's answer reaches onPaid.
 */
#include "Classes/Guild/GuildFundsDistributionPanel.h"

#include <limits>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/Util.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildShapes.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace guild_funds {

constexpr int kZ = 100;
constexpr float kToastSeconds = 0.85f;
const eng::Color3B kYellow{245, 225, 73};

// Gives 0 without a guild model, so AddStep then caps the amount at 0.
int64_t funds() {
    const Guild* g = guild_hall::PlayerGuild();
    return g ? g->GetProp().funds() : 0;
}

std::string gold(int64_t v) { return TextFormat::Format("%s G", Util::numberToCurrency(v)); }

void toast(const char* alias) { ShowToast(TextFor(alias), 0, kToastSeconds); }

// A caption plate at 20 % and a value box at 67 % of the window's width.
void captionRow(std::vector<NodeRow>& rows, int window, float y, const char* caption, NodeRow value) {
    // AddRow returns the row's index, and Under takes that index as the parent, so a parent has to
    // be added before its children.
    const int plate = AddRow(rows, NineSliceRow("guild_subtitle.png", Points(195, 60), {0.2f, y}, kZ).Under(window));
    AddRow(rows, LabelRow(caption, 28, {0.5f, 0.5f}, kZ).Under(plate).Alias().Anchor(0.5f, 0.5f)
                     .Align(eng::TextHAlignment::CENTER).Outline(eng::Color4B::BLACK, 2));
    const int box = AddRow(rows, NineSliceRow("guild_window2.png", Points(355, 57), {0.67f, y}, kZ).Under(window));
    AddRow(rows, std::move(value.Under(box)));
}

// Sets the outline to black at the given width; a caller that wants another colour, like the
// title, chains a second Outline after it.
NodeRow centred(const std::string& text, float size, float x, float y, int outline) {
    return LabelRow(text, size, {x, y}, kZ).Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER)
        .Outline(eng::Color4B::BLACK, outline);
}

}  // namespace guild_funds

void GuildFundsDistributionPanel::Init(eng::Node* parent) {
    using namespace guild_funds;
    // A second call, or one without a parent, builds nothing, so the rows are never doubled.
    if (rootNode || !parent) return;
    AttachCounted(parent);
    std::vector<NodeRow> rows;
    const WindowFrameRows frame = AddWindowFrame(
        rows, WindowFrame{}.Picture("guild_window1.png").Window(Points(600, 510), 0.5f, 0.462f).NoClose());
    const int window = frame.window;
    const int title = AddRow(rows, NineSliceRow("guild_checkbox.png", Points(560, 70), {0.5f, 0.905f}, kZ)
                                       .Under(window));
    AddRow(rows, centred("TEXT_GUILD_FUNDS_REWARD_DISTRIBUTION", 34, 0.5f, 0.5f, 2).Under(title).Alias()
                     .Outline(eng::Color4B(82, 44, 19, 255), 2));
    captionRow(rows, window, 0.77f, "TEXT_GUILD_FUNDS_DISTRIBUTE_TARGET",
               centred("User Name", 26, 0.5f, 0.5f, 2).GlobalFont().Name("target")
                   .Text([this] { return targetName_; }));
    captionRow(rows, window, 0.64f, "TEXT_GUILD_FUNDS",
               centred("0 G", 26, 0.5f, 0.5f, 2).Color(kYellow).Name("funds").Text([this] { return funds_; }));
    AddRow(rows, centred("TEXT_GUILD_FUNDS_DISTRIBUTE_AMOUNT", 30, 0.5f, 0.528f, 2).Under(window).Alias());
    const int box = AddRow(rows, NineSliceRow("guild_window2.png", Points(560, 142), {0.5f, 0.342f}, kZ)
                                     .Under(window));
    // One x position per button: the steps and then reset, so this needs kStepCount + 1 entries.
    const float xs[] = {0.17f, 0.39f, 0.61f, 0.83f};
    // Runs one past the last step on purpose: with three steps, i = 0 to 2 are the amounts and i =
    // 3 is the reset button. steps_ has no entry 3, so each use of steps_[i] must stay behind the
    // reset test.
    for (int i = 0; i <= kStepCount; ++i) {
        const bool reset = i == kStepCount;
        NodeRow::Act act = reset ? NodeRow::Act([this](eng::ui::Button*) { Reset(); })
                                 : NodeRow::Act([this, i](eng::ui::Button*) { AddStep(i); });
        const int b = AddRow(rows, ButtonRow(reset ? "button_4.png" : "button_2.png", {xs[i], 0.73f}, kZ,
                                             std::move(act))
                                       .Under(box).Size(Points(117, 42))
                                       .Name(reset ? std::string("reset") : "step" + std::to_string(i)));
        const std::string caption = reset ? "Reset" : "+" + Util::numberToCurrency(steps_[i]);
        AddRow(rows, centred(caption, 20, 0.5f, 0.5f, 1).Under(b));
    }
    const int amountBox = AddRow(rows, NineSliceRow("guild_window2.png", Points(450, 60), {0.5f, 0.3f}, kZ)
                                           .Under(box));
    AddRow(rows, centred("0 G", 28, 0.5f, 0.5f, 2).Under(amountBox).Color(kYellow).Name("amount")
                     .Text([this] { return guild_funds::gold(amount_); }));
    // Has no callback of its own; Closes makes it the closing button, which the frame leaves out
    // through NoClose.
    const int cancel = AddRow(rows, ButtonRow("public_button14.png", {0.3f, 0.112f}, kZ).Under(window)
                                        .Size(Points(182, 62)).Sound(Click::Popup).Closes().Name("cancel"));
    AddRow(rows, centred("COMMON_TEXT_CANCLE", 28, 0.5f, 0.5f, 2).Under(cancel).Alias());
    const int confirm = AddRow(rows, ButtonRow("public_button12.png", {0.7f, 0.112f}, kZ, [this](eng::ui::Button*) {
                                         Confirm();
                                     }).Under(window).Size(Points(182, 62)).Sound(Click::Popup).Name("confirm"));
    AddRow(rows, centred("COMMON_CHECK", 28, 0.5f, 0.5f, 2).Under(confirm).Alias());
    BuiltNodes n = BuildNodes(this, rows, this);
    // The frame's mask is the root, so the window lies beneath it in the node tree and is shown
    // and hidden with it.
    rootNode = n[size_t(frame.mask)];
    HidePanel(false);
}

void GuildFundsDistributionPanel::UpdateUi(float) {
    const Guild* g = guild_hall::PlayerGuild();
    // Without a guild model both texts keep what they last showed.
    if (!g) return;
    // The member may have left meanwhile: no name, but the funds still show
    // and confirming stays the server's to refuse.
    const GuildMemberProperty* member = g->GetMember(target_);
    targetName_ = member ? std::string(member->name()) : std::string();
    funds_ = guild_funds::gold(g->GetProp().funds());
}

void GuildFundsDistributionPanel::AddStep(int step) {
    // An index outside the steps is ignored, which keeps the read of steps_ in bounds.
    if (step < 0 || step >= kStepCount) return;
    // Funds below 0 count as 0, so amount_ can't turn negative. That in turn keeps the subtraction
    // for room from overflowing.
    const int64_t most = std::max<int64_t>(0, guild_funds::funds());
    const int64_t room = std::numeric_limits<int64_t>::max() - amount_;
    // Compares with the room left before adding, because a signed overflow is undefined; a sum
    // that wouldn't fit becomes the largest int64_t and is then cut to the funds.
    const int64_t sum = steps_[step] > room ? std::numeric_limits<int64_t>::max() : amount_ + steps_[step];
    // With funds of 7,000,000, pressing +5,000,000 twice gives 5,000,000 and then 7,000,000, not
    // 10,000,000. If the funds have dropped to 3,000,000 since, the next press lowers the amount
    // to 3,000,000.
    amount_ = std::min(sum, most);
    Refresh();
}

void GuildFundsDistributionPanel::Reset() {
    // Set before Refresh, as the amount label reads amount_ while refreshing.
    amount_ = 0;
    Refresh();
}

void GuildFundsDistributionPanel::Confirm() {
    // Also the case when steps were pressed while the guild funds were 0, since AddStep then
    // leaves the amount at 0. The panel stays open so that an amount can be set.
    if (amount_ == 0) {
        guild_funds::toast("SYSTEM_MSG_SET_SUPPORT_FUNDS");
        return;
    }
    // Not measured against the funds again: the server holds the true sum.
    if (GameChannel* channel = CurrentGameChannel()) channel->Send(kSupportGuildMemberReq, target_, amount_);
}

// The payment's answer closes the panel.
const PanelHear<GuildFundsDistributionPanel> GuildFundsDistributionPanel::kHears[] = {
    {ByController(GameMessage::SupportGuildMemberRes), &GuildFundsDistributionPanel::onPaid},
};

PanelHearsSpan GuildFundsDistributionPanel::Hearing() { return PanelHearsOf(kHears); }

void GuildFundsDistributionPanel::onPaid(const PacketBase&) {
    guild_funds::toast("SYSTEM_MSG_GUILD_FUNDS_DISTRIBUTION_COMPLETED");
    // Last: the slot lets go of the panel here.
    CloseSlot();
}
