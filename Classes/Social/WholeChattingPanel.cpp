/*
 * Runs the chat window: a frame whose parts change with the selected tab, one message list for
 * each tab, and the input line that sends. Init builds it once; later changes of tab go through
 * changeTab, which stores currentTab_ and then calls Refresh. The rows' Shown, Enabled, Text and
 * LookOf lambdas read the members, so state has to be set before Refresh is called. Packets come
 * in through kHears and are handed to the lists by tab index. Typed text goes from sendPressed
 * through RoadOf and rules_.Apply to SendMessageReq.
 */
#include "Classes/Social/WholeChattingPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/FriendChatMessages.h"
#include "Classes/Options/OptionsOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/BattleGroup.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/ChatMessagePanel.h"
#include "Classes/Social/ChattingChannelListPanel.h"
#include "Classes/Social/Notice.h"
#include "Classes/Social/ReportViolationUserPanel.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/InsultTable.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Layout.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/TextField.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

constexpr float kWholeChatSaySeconds = 0.85f;
constexpr float kWholeTabStepY = 0.15f;
// Tab i stands at 0.91 - 0.15 * i of the window's height, which gives 0.91, 0.76, 0.61, 0.46 and
// 0.31. The unread badges use the same heights.
constexpr float kWholeTabTopY = 0.91f;
// The input box: its size and place by tab (the whisper tab makes room for
// the name field).
constexpr float kWholeInputWidth = 570, kWholeInputHeight = 54, kWholeInputX = 0.52f;
// The whisper box is 113 points narrower and its centre moves right, so its right edge hardly
// moves: in the 875-point window it ends near 738 instead of 740. Its left edge goes from about
// 170 to 281, clear of the name box, which ends near 271. Change the width and the x together.
constexpr float kWholeWhisperInputWidth = 457, kWholeWhisperInputX = 0.5822f;
constexpr float kWholeInputY = 0.1f;
constexpr float kWholeInputFieldInset = 15;
// The ticker's labels step 20 points a byte; the loop runs at 65 points a second.
constexpr float kWholeTickerPointsPerByte = 20;
constexpr float kWholeTickerSpeed = 65;
// 10041: the action byte, then the name's length and its 25-byte field;
// 10039: the length, then the field.
constexpr size_t kWholeMenuActionAt = 0;
constexpr size_t kWholeMenuNameAt = 2;
// This event has no action byte, so its name starts one byte earlier than the menu's.
constexpr size_t kWholeChosenNameAt = 1;
constexpr size_t kWholeNameField = 25;
// The two menu choices this window answers. actionChosen ignores other values; userActionMenu
// hears the same event for the party invitation and the friend registration.
constexpr int8_t kWholeMenuWhisper = 1;
constexpr int8_t kWholeMenuReport = 2;

// Indexed by TabType, so the order here must follow that enum.
const char* const kWholeTabCaptions[WholeChattingPanel::kTabCount] = {"CHATTING_WHOLE", "LOBBY_KNIGHTS_TEXT",
                                                                  "TEXT_PARTY_TITLE", "CHATTING_WHISPER",
                                                                  "CHATTING_SYSTEM"};
bool chatSmallText() {
    return Languages(SmallTextLanguages()).Has(TextManager::GetInstance()->GetLanguageType(), 0);
}

void chatSay(const std::string& text) { ShowToast(text, 0, kWholeChatSaySeconds); }
void chatSayAlias(const char* alias) { chatSay(TextFor(alias)); }

User* chatUser() { return World::CurrentUser(); }

// Without a user the text is made with channel 0.
std::string channelText(const User* user) {
    return TextFor("CHAT_CHANNEL_TEXT", user ? user->GetChatChannel() : 0);
}

}  // namespace

void WholeChattingPanel::Init(eng::Node* parent) {
    // A second run would build a second set of nodes and lists over the first, so a built panel
    // returns at once.
    if (IsBuilt() || !parent) return;
    AttachAt(parent, 120);
    TextManager* tm = TextManager::GetInstance();
    const std::string nameFont = tm->GetCharacterNameFont();
    const bool small = chatSmallText();

    std::vector<NodeRow> rows;
    const int root = AddRow(rows, GroupRow(Points(875, 443), {0, 0}, 110).Anchor(0.5f, 0.5f)
                                      .Tweak([](eng::Node* n) { n->setPosition(VisiblePos(0.525f, 0.5f)); })
                                      .Name("chatRoot"));
    // The two frames take turns: this one shows on every tab but whisper, the next one on whisper
    // alone. What hangs under a frame goes with it, so the channel box, its button and the badges
    // are not seen on the whisper tab, and the name box is seen only there.
    const int normal = AddRow(rows, SpriteRow("chatting_window2.png", {0.5f, 0.5f}, 110).Under(root).Cascade()
                                        .Name("chatFrame").Shown([this] { return currentTab_ != TAB_WHISPER; }));
    const int whisper = AddRow(rows, NineSliceRow("chat_window.png", Points(875, 443), {0.5f, 0.5f}, 110)
                                         .Under(root).Cascade().Tweak([](eng::Node* n) {
                                             if (auto* s = dynamic_cast<eng::NineSliceSprite*>(n))
                                                 s->setCapInsets(eng::Rect(288, 15, 30, 40));
                                         }).Hidden().Name("chatWhisperFrame")
                                         .Shown([this] { return currentTab_ == TAB_WHISPER; }));
    const int area = AddRow(rows, NineSliceRow("chat_mainwindow.png", Points(848, 352), {0.5f, 0.575f}, 100)
                                      .Under(root).Cascade().Name("chatArea"));
    const int pin = AddRow(rows, ButtonRow("public_button19.png", {0.845f, 1.02f}, 110,
                                           [this](eng::ui::Button*) { togglePin(); })
                                     .Under(root).Pressed("public_button19.png").Disabled("public_button13.png")
                                     .Size(Points(49, 48)).Sound(Click::None).Name("chatPin"));
    AddRow(rows, SpriteRow("icon_pin_on.png", {0.5f, 0.5f}, 0).Under(pin));
    // The pin's off look. It lies exactly over the button and is shown while the lists are not
    // held; it is a plain picture, and the press handler stays with the button.
    const int pinOff = AddRow(rows, NineSliceRow("public_button13.png", Points(49, 48), {0.845f, 1.02f}, 110)
                                        .Under(root).Name("chatPinOff")
                                        .Shown([this] { return !holdScrollPosition_; }));
    AddRow(rows, SpriteRow("icon_pin_off.png", {0.5f, 0.5f}, 0).Under(pinOff));
    AddRow(rows, ButtonRow("chatting_reporticon.png", {0.9075f, 1.02f}, 110,
                           [this](eng::ui::Button*) {
                               initChattingViolationPanel();
                               if (reportPanel_) reportPanel_->ShowPanel();
                           })
                     .Under(root).Sound(Click::Popup).Name("chatReport"));
    AddRow(rows, ButtonRow("button_exit.png", {0.97f, 1.02f}, 110, [this](eng::ui::Button*) { HidePanel(false); })
                     .Under(root).Sound(Click::Popup).Name("chatExit"));
    AddRow(rows, LabelRow("CHATTING_TITLE_NOTICE", 28, {0.5f, 0.915f}, 100).Under(area).Alias()
                     .Color(244, 165, 50).Outline().Hidden().Name("chatNoticeTitle")
                     .Shown([this] { return noticeTitleShown_; }));
    AddRow(rows, SpriteRow("chat_line.png", {0.5f, 0.845f}, 100).Under(area));
    // Keep stores the built view in noticeTicker_, which buildTickerLabels needs further down.
    // Touch is off so that a drag cannot disturb the movement runTicker gives the content.
    AddRow(rows, ScrollRow(OfParent(0.95f, 0.15f), {0.015f, 0.856f}, 100).Under(area).Horizontal().Anchor(0, 0)
                     .Hidden().Name("chatNoticeTicker").Keep(noticeTicker_).Shown([this] { return tickerRunning_; })
                     .Tweak([](eng::Node* n) {
                         if (auto* v = dynamic_cast<eng::ui::ScrollView*>(n)) {
                             v->setScrollBarOpacity(0);
                             v->setTouchEnabled(false);
                         }
                     }));
    const int whisperBox = AddRow(rows, NineSliceRow("chatting_channelbox.png", Points(260, 54), {0.161f, 0.1f}, 100)
                                            .Under(whisper).Name("chatWhisperBox"));
    const int channelBox = AddRow(rows, NineSliceRow("chatting_channelbox.png", Points(146, 54), {0.1f, 0.1f}, 100)
                                            .Under(normal).Name("chatChannelBox"));
    AddRow(rows, LabelRow("", 28, {0.49f, 0.5f}, 0).Under(channelBox).Color(244, 165, 50).Outline()
                     .Lang(SmallTextLanguages(), Look().FontSize(19)).Name("chatChannel")
                     .Text([this] { return channelText_; }));
    // An invisible button laid over the channel box. The box also shows the guild, party and
    // system captions, but a channel can be chosen on the whole tab only.
    AddRow(rows, ButtonRow("transparent_10x10.png", {0.1f, 0.1f}, 110, [this](eng::ui::Button*) { openChannelList(); })
                     .Under(normal).Size(Points(146, 50)).Sound(Click::Popup).Name("chatChannelButton")
                     .Enabled([this] { return currentTab_ == TAB_WHOLE; }));
    const int inputBox = AddRow(rows, LayoutRow("chatting_inputbox.png", Points(kWholeInputWidth, kWholeInputHeight),
                                                {kWholeInputX, kWholeInputY}, 100).SlicedBackground()
                                          .Under(root).Anchor(0.5f, 0.5f).Name("chatInputBox").LookOf([this] {
                                              const bool whisper = currentTab_ == TAB_WHISPER;
                                              return Look().Size(Points(inputWidth(), kWholeInputHeight))
                                                  .At(whisper ? kWholeWhisperInputX : kWholeInputX, kWholeInputY);
                                          }));
    // The tag, the caption and the badge slot all use the same i, a TabType value, so tabPressed
    // can take the button's tag as the tab without a lookup.
    for (int i = 0; i < kTabCount; ++i) {
        const float y = kWholeTabTopY - kWholeTabStepY * float(i);
        const int tab = AddRow(rows, ButtonRow("chatting_tapoff.png", {-0.065f, y}, 100,
                                               [this](eng::ui::Button* b) { tabPressed(b->tag()); })
                                         .Under(root).Disabled("chatting_tapon.png").Tag(i)
                                         .Name("chatTab" + std::to_string(i)));
        AddRow(rows, LabelRow(kWholeTabCaptions[i], 30, {0.5f, 0.5f}, 100).Under(tab).Alias().CharacterNameFont()
                         .Color(255, 255, 255).Outline().Name("chatTabCaption" + std::to_string(i)));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.0f, y}, 110).Under(normal).Hidden()
                         .Name("chatBadge" + std::to_string(i)).Shown([this, i] { return badgeShown_[size_t(i)]; }));
    }
    const int send = AddRow(rows, ButtonRow("public_button1.png", {0.92f, 0.1f}, 110,
                                            [this](eng::ui::Button*) { sendPressed(); })
                                      .Under(root).Sound(Click::Popup).Name("chatSend"));
    AddRow(rows, LabelRow("COMMON_TEXT_INPUT", 27, {0.49f, 0.5f}, 100).Under(send).Alias().Font(tm->GetChattingFont())
                     .Color(255, 255, 255).Outline());
    BuiltNodes n = BuildNodes(this, rows, this);

    rootNode = n[size_t(root)];
    auto* box = dynamic_cast<eng::ui::Layout*>(n[size_t(inputBox)]);
    tabs_.SetColours(eng::Color4B(255, 255, 255, 255), eng::Color4B(191, 191, 191, 255));
    // Added in TabType order, so that the index changeTab gives to Select means the same tab.
    for (int i = 0; i < kTabCount; ++i) {
        const std::string index = std::to_string(i);
        tabs_.Add(n.Get<eng::ui::Button>("chatTab" + index), n.Get<eng::Label>("chatTabCaption" + index));
    }

    const TextEntry::Spec inputSpec = TextEntry::Spec{"CHATTING_INPUT_DESC", tm->GetGlobalFont(), small ? 22.0f : 27.0f}
                                          .Named("chatInput").Rise(kKeyboardRise);
    if (eng::ui::TextField* field = input_.Build(box, rootNode, inputSpec)) {
        field->setContentSize(eng::Size(kWholeInputWidth - kWholeInputFieldInset, kWholeInputHeight));
        field->setHAlign(eng::TextHAlignment::LEFT);
        PlaceInParent(field, 0.5f, 0.5f);
    }
    const TextEntry::Spec nameSpec =
        TextEntry::Spec{"GUILD_USER_NAME", nameFont, 27}.Named("chatWhisperName").Rise(kKeyboardRise);
    if (eng::ui::TextField* field = whisperName_.Build(n[size_t(whisperBox)], rootNode, nameSpec)) {
        field->setLocalZOrder(110);
        field->setContentSize(eng::Size(260, 50));
        PlaceInParent(field, 0.5f, 0.5f);
    }

    if (eng::Node* messageArea = n[size_t(area)]) {
        buildTickerLabels();
        // A list that cannot be made leaves its slot null, and the code that uses chatLists_
        // checks for that. Each list gets the current pin state here because it is told again only
        // when togglePin runs.
        for (int i = 0; i < kTabCount; ++i) {
            auto* list = eng::create<ChatMessagePanel>();
            if (!list) continue;
            list->SetScreenType(ChatMessagePanel::SCREEN_WHOLE);
            // The system list keeps the list's own channel; it never hears chat.
            if (i != TAB_SYSTEM) list->SetChannelType(i);
            list->Init(messageArea);
            list->SetKeepPosition(holdScrollPosition_);
            addChildPanel(list);
            chatLists_[size_t(i)] = list;
        }
    }
    // Writes to the whole-channel list, so it must come after the loop that fills chatLists_.
    addChannelMoveMsg();
    // Its own hide: a window built visible tells the HUD it closed.
    HidePanel(false);
}

// Meant to run once, from Init: the content width and the label count only grow, so a second run
// would add the same notices again.
void WholeChattingPanel::buildTickerLabels() {
    if (!noticeTicker_) return;
    const eng::Size size = noticeTicker_->contentSize();
    // The labels are made once, from the notices held now.
    const Notice* notice = World::Exists() ? World::GetInstance()->GetNotice() : nullptr;
    const int count = notice ? notice->GetFlowNoticeCount() : 0;
    const std::string font = TextManager::GetInstance()->GetFont();
    size_t previous = 0;
    for (int i = 0; i < count; ++i) {
        const ClientGamePacket::FlowNoticeInfo* info = notice->GetFlowNoticeInfo(i);
        // A skipped notice adds neither width nor count, so tickerLabels_ holds the number of
        // labels really made, which runTicker relies on.
        if (!info) continue;
        // The notice's own text, never a format.
        const std::string text(info->body());
        eng::Label* label = eng::Label::create(text, font, 27);
        if (!label) continue;
        label->setTextColor(eng::Color4B(255, 102, 153, 255));
        label->setOutline(eng::Color4B::BLACK, 1);
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setTag(i);
        const float x = i == 0 ? 0 : kWholeTickerPointsPerByte * float(i) * float(previous + 1);
        label->setPosition(eng::Vec2(x, size.height / 2));
        noticeTicker_->addChild(label, i);
        // The width is reckoned from bytes, not measured: a 30-byte notice adds 20 * 30 + 1 = 601
        // points. A character of several bytes counts once for each of them.
        tickerContentWidth_ += kWholeTickerPointsPerByte * float(text.size()) + 1;
        previous = text.size();
        ++tickerLabels_;
    }
    noticeTicker_->setInnerSize(eng::Size(tickerContentWidth_, size.height));
}

void WholeChattingPanel::HidePanel(bool fromManager) {
    // Must be asked before the base class hides the panel. It keeps a repeated hide from posting
    // the event again.
    if (!isVisible()) return;
    PanelBase::HidePanel(fromManager);
    PostClientEvent(C::ChattingPanelHiddenEvent);
}

void WholeChattingPanel::UpdateUi(float) {
    if (!IsBuilt()) return;
    // Selecting the current tab again is not idle work: it reads the channel text anew, shows the
    // tab's list and recounts the badges.
    changeTab(currentTab_);
    runTicker();
}

void WholeChattingPanel::runTicker() {
    if (!noticeTicker_) return;
    eng::Node* content = noticeTicker_->inner();
    // UpdateUi can run many times, and without this stop each run would add another endless loop
    // to the same content. It also halts the old loop when the ticker is not to run any more.
    if (content) content->stopAllActions();
    const Notice* notice = World::Exists() ? World::GetInstance()->GetNotice() : nullptr;
    // Notices that came after the labels were made have no label: with none
    // made the ticker stays down rather than loop over nothing.
    const bool running = notice && notice->GetFlowNoticeCount() != 0 && tickerLabels_ > 0 && tickerContentWidth_ > 0;
    // Once this has run, exactly one of the ticker and the title is up. Both flags are set before
    // Refresh because the rows read them there.
    tickerRunning_ = running;
    noticeTitleShown_ = !running;
    Refresh();
    if (!running || !content) return;
    const float width = noticeTicker_->contentSize().width;
    // Each round puts the content just past the right edge and moves it until its end has left on
    // the left. With a view of 800 points and 1300 points of content, x goes from 800 to -1300,
    // then the loop starts over.
    content->runAction(eng::RepeatForever::create(eng::Sequence::make(
        eng::Place::create(eng::Vec2(width, 0)),
        eng::MoveBy::create(tickerContentWidth_ / kWholeTickerSpeed, eng::Vec2(-(tickerContentWidth_ + width), 0)))));
}

// The one place that sets currentTab_ after construction. It can be called with the tab already
// selected, as UpdateUi does.
void WholeChattingPanel::changeTab(int32_t tab) {
    // The tab indexes chatLists_ below, so a value outside 0 to 4 is dropped before anything
    // changes.
    if (tab < 0 || tab >= kTabCount) return;
    // Every list is hidden first, even the one about to be shown, so that no more than one is left
    // visible.
    for (ChatMessagePanel* list : chatLists_)
        if (list) list->HidePanel(false);
    eng::ui::TextField* field = input_.Field();
    // The system tab is for reading only, so its input field takes no typing.
    if (field) field->setEnabled(tab != TAB_SYSTEM);
    switch (tab) {
        case TAB_WHOLE: channelText_ = channelText(chatUser()); break;
        case TAB_GUILD: channelText_ = TextFor("LOBBY_KNIGHTS_TEXT"); break;
        case TAB_PARTY: channelText_ = TextFor("TEXT_PARTY_TITLE"); break;
        case TAB_SYSTEM: channelText_ = TextFor("CHATTING_SYSTEM"); break;
        default: break;  // the whisper tab keeps the one before
    }
    // Set between the texts and Refresh: the frames, the input box and the channel button all take
    // their look from it, and inputWidth below reads it too.
    currentTab_ = tab;
    Refresh();
    // The field follows the box the refresh sized.
    if (field) {
        // The field stays 15 points narrower than its box: 457 - 15 = 442 on the whisper tab, 570
        // - 15 = 555 on the others. It is placed again because its centre moves with the box's
        // size.
        field->setContentSize(eng::Size(inputWidth() - kWholeInputFieldInset, kWholeInputHeight));
        PlaceInParent(field, 0.5f, 0.5f);
    }
    if (ChatMessagePanel* list = chatLists_[size_t(tab)]) list->ShowPanel();
    if (!tabs_.Select(tab)) tabs_.Refresh();
    updateNotification();
}

// The button's way into changeTab. A refused tab leaves the current one as it is and only shows a
// toast.
void WholeChattingPanel::tabPressed(int tab) {
    const User* user = chatUser();
    // A missing user counts as having no guild, so the tab is refused then as well.
    if (tab == TAB_GUILD && !(user && user->GetGuildNo() != 0)) {
        chatSayAlias("NOT_GUILD_MEMBER");
        return;
    }
    if (tab == TAB_PARTY) {
        const BattleGroup* party = user ? user->GetBattleGroup() : nullptr;
        // A party object without members is treated like no party at all.
        if (!party || party->GetMemberCount() < 1) {
            chatSayAlias("TEXT_PARTY_NOT_ENGAGED");
            return;
        }
    }
    changeTab(tab);
}

// Recounts the badges from the world's counters; without a world every count is 0. It posts its
// event on each call, whether or not a badge changed.
void WholeChattingPanel::updateNotification() {
    World* world = World::IfExists();
    auto count = [world](NotificationType type) { return world ? world->GetNotificationCount(type) : 0; };
    const User* user = chatUser();
    const BattleGroup* party = user ? user->GetBattleGroup() : nullptr;
    // The entries follow TabType: whole, guild, party, whisper, system. The first and last are
    // fixed at false, and a party with no members hides the party badge whatever its count.
    badgeShown_ = {
        false,
        count(NOTIFICATION_CHAT_GUILD) > 0,
        count(NOTIFICATION_CHAT_PARTY) > 0 && !(party && party->GetMemberCount() == 0),
        count(NOTIFICATION_CHAT_WHISPER) > 0,
        false,
    };
    Refresh();
    PostClientEvent(C::ChattingNotificationEvent);
}

void WholeChattingPanel::openChannelList() {
    // Made at the first press and used again afterwards. If it cannot be made the pointer stays
    // null, so the next press tries again.
    if (!channelListPanel_) {
        // On the window, so the list goes with it.
        channelListPanel_ = eng::create<ChattingChannelListPanel>();
        if (!channelListPanel_) return;
        channelListPanel_->Init(this);
        addChildPanel(channelListPanel_);
    }
    channelListPanel_->ShowPanel();
}

// Makes the report window on first need. The report button, a report answer and the action menu
// all come through here, whichever is first, and must still check reportPanel_ afterwards, since
// creation can fail.
void WholeChattingPanel::initChattingViolationPanel() {
    if (reportPanel_) return;
    reportPanel_ = eng::create<ReportViolationUserPanel>();
    if (!reportPanel_) return;
    reportPanel_->Init(this);
    addChildPanel(reportPanel_);
}

void WholeChattingPanel::togglePin() {
    // Flipped before Refresh, which picks the pin's look from it. The lists hold their own
    // setting, so they are told separately below.
    holdScrollPosition_ = !holdScrollPosition_;
    Refresh();
    chatSayAlias(holdScrollPosition_ ? "SYSTEM_MSG_AUTO_SCROLL_ON" : "SYSTEM_MSG_AUTO_SCROLL_OFF");
    for (ChatMessagePanel* list : chatLists_)
        if (list) list->SetKeepPosition(holdScrollPosition_);
}

float WholeChattingPanel::inputWidth() const {
    return currentTab_ == TAB_WHISPER ? kWholeWhisperInputWidth : kWholeInputWidth;
}

// Gives an empty string when the name field was not built, so callers need no check of their own.
std::string WholeChattingPanel::WhisperName() const {
    const eng::ui::TextField* field = whisperName_.Field();
    return field ? field->text() : std::string();
}

void WholeChattingPanel::clearInput(bool closeKeyboard) {
    input_.SetText("");
    if (closeKeyboard) input_.CloseKeyboard();
}

void WholeChattingPanel::sendPressed() {
    const std::string text = input_.Text();
    const CommonData* tables = CurrentTables();
    // An empty insult stands for nothing found, and also for missing tables or empty text, when no
    // search is made.
    const std::string insult = tables && !text.empty() ? FindInsult(*tables, text.c_str()) : std::string();
    // Decides whether the text is chat at all. Nothing leaves the field untouched; the coupon,
    // recommender and forbidden roads empty it but keep the keyboard open; only Rules goes on to
    // the chat rules and closes the keyboard.
    switch (ChatSendRules::RoadOf(text, CurrentMarketType(), currentTab_, insult)) {
        case ChatSendRules::Road::Nothing: return;
        case ChatSendRules::Road::Coupon:
            ShowCoupon();
            clearInput(false);
            return;
        case ChatSendRules::Road::Recommender:
            ShowRecommender();
            clearInput(false);
            return;
        case ChatSendRules::Road::Forbidden:
            chatSay(TextFor("ERROR_INSULT", insult));
            clearInput(false);
            return;
        case ChatSendRules::Road::Rules: break;
    }
    sendChatMessage(text);
    // A refused text is not kept either.
    clearInput(true);
}

void WholeChattingPanel::sendChatMessage(std::string text) {
    // Without a user the sender keeps its default values, and the rules still run on them.
    const User* user = chatUser();
    ChatSender sender;
    if (user) {
        sender.blockState = user->GetRecord().blockState();
        sender.blockEnd = user->GetRecord().blockEnd();
        sender.name = std::string(user->GetName());
        sender.guildNo = user->GetGuildNo();
    }
    const ChatSendRules::Verdict v = rules_.Apply(text, CurrentServerTime(), currentTab_, WhisperName(), sender);
    // Shown before the send check, because a refusal has its reasons to tell too. Only entries
    // whose fill is Number pass their number to the text.
    for (const ChatSay& say : v.said)
        chatSay(say.fill == ChatSay::Fill::Number ? TextFor(say.alias, say.number) : TextFor(say.alias));
    if (!v.send) return;
    GameChannel* channel = CurrentGameChannel();
    // The rules have already been applied by now, and sendPressed clears the field after this
    // returns, so a message that finds no connection is not kept for another try.
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the chat", LOG_SRC);
        return;
    }
    const ChatOutgoing& out = *v.send;
    SendMessageReq(*channel, out.kind, out.guildNo, int8_t(out.target.size()), out.target.c_str(),
                   int8_t(out.text.size()), out.text.c_str());
}

void WholeChattingPanel::addChannelMoveMsg() {
    if (ChatMessagePanel* whole = chatLists_[TAB_WHOLE]) whole->AddChannelMoveLine();
}

// Puts the chosen player's name in the whisper field. Two events share it, and nameAt says where
// the name starts: byte 1 in one, byte 2 in the menu's.
void WholeChattingPanel::whisperChosen(const PacketBase& packet, size_t nameAt) {
    if (!packet.has(nameAt, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,whisper name past the event, size:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // An empty name is a choice too: keeping the last one would send the
    // next whisper to a player nobody chose. A field without its terminator
    // is no name at all (cstr logs it and gives "").
    const bool chosenEmpty = packet.u8(nameAt) == 0;
    const std::string name(packet.cstr(nameAt, kWholeNameField));
    if (name.empty() && !chosenEmpty) return;
    whisperName_.SetText(name);
}

// Handed on by the HUD.
const PanelHear<WholeChattingPanel> WholeChattingPanel::kHears[] = {
    {Asked(G::MessageNotify), &WholeChattingPanel::messageHeard, kOnceBuilt},
    {Asked(G::ChangeChannelRes), &WholeChattingPanel::channelChanged, kOnceBuilt},
    {Asked(G::RegionRewardNotify), &WholeChattingPanel::handSystem, kOnceBuilt},
    {Asked(G::PartyRewardNotify), &WholeChattingPanel::handSystem, kOnceBuilt},
    {Asked(A::LevelUpNotify), &WholeChattingPanel::handSystem, kOnceBuilt},
    {Asked(G::GuildMemberListNotify), &WholeChattingPanel::handGuild, kOnceBuilt},
    {Asked(G::GuildAccountBookNotify), &WholeChattingPanel::handGuild, kOnceBuilt},
    {Asked(G::PremiumBuffNotify), &WholeChattingPanel::handWhole, kOnceBuilt},
    {Asked(G::ReportChattingViolationRes), &WholeChattingPanel::reportAnswered, kOnceBuilt},
    {Asked(C::ChatMessageActionEvent),
     [](WholeChattingPanel& w, const PacketBase& p) { w.whisperChosen(p, kWholeChosenNameAt); }, kOnceBuilt},
    {Asked(C::UserActionMenuEvent), &WholeChattingPanel::actionChosen, kOnceBuilt},
};

PanelHearsSpan WholeChattingPanel::Hearing() { return PanelHearsOf(kHears); }

// The tab is not checked here, so callers must pass a TabType value; the callers in this class use
// constants or a loop within that range.
void WholeChattingPanel::handList(int tab, const PacketBase& packet) {
    if (ChatMessagePanel* list = chatLists_[size_t(tab)]) list->ProcessPacket(&packet);
}

void WholeChattingPanel::messageHeard(const PacketBase& packet) {
    // Stops at the whisper tab, so the system list does not get chat messages. The badges are
    // recounted after the lists have handled the packet.
    for (int i = TAB_WHOLE; i <= TAB_WHISPER; ++i) handList(i, packet);
    updateNotification();
}

// The packet itself is not read. UpdateUi takes the channel number from the user, so the user must
// already hold the new channel when this runs.
void WholeChattingPanel::channelChanged(const PacketBase&) {
    if (channelListPanel_) channelListPanel_->HidePanel(false);
    addChannelMoveMsg();
    UpdateUi(0);
}

void WholeChattingPanel::reportAnswered(const PacketBase& packet) {
    // The answer may come before the report window was ever opened from here, so it is made first
    // if needed.
    initChattingViolationPanel();
    if (reportPanel_) reportPanel_->ProcessPacket(&packet);
}

void WholeChattingPanel::actionChosen(const PacketBase& packet) {
    // An event too short to hold the action byte is logged and dropped before that byte is read.
    if (!packet.has(kWholeMenuActionAt, 1)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,action menu event without its action", LOG_SRC);
        return;
    }
    const int8_t action = packet.i8(kWholeMenuActionAt);
    if (action == kWholeMenuWhisper) {
        // The tab changes before the name is read, so the whisper tab opens even when
        // whisperChosen then refuses the name.
        changeTab(TAB_WHISPER);
        whisperChosen(packet, kWholeMenuNameAt);
    } else if (action == kWholeMenuReport) {
        // The report window gets the whole event rather than a name taken out here, and is made
        // first if this is its first use.
        initChattingViolationPanel();
        if (reportPanel_) reportPanel_->ProcessPacket(&packet);
    }
}
