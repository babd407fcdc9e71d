/*
 * Shows one chat list, either in the whole window with wrapped lines and magnifier buttons or in
 * the mini window with short cut lines. Init builds a fixed set of rows once, and lines_[i] holds
 * the data that row i draws. Server chat passes the channel's filter in messageNotify, while
 * notices come through addLines; both end in AddMessage. That takes the index at the front of
 * pool_, fills its line, calls Reapply to bring the data to the labels, and puts the index at the
 * back, so pool_ runs from the next line to reuse to the newest. Touching a magnifier leads back
 * from the row to its line and its sender.
 */
#include "Classes/Social/ChatMessagePanel.h"

#include <optional>
#include <utility>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Social/ChatLineRules.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/ListView.h"

namespace {

constexpr float kWholeFont = 24;
constexpr float kMiniFont = 21;
constexpr float kRowHeight = 30;
constexpr float kWholeWidth = 828;
constexpr float kMiniWidth = 300;
// The message label wraps within the row less the name and a margin.
constexpr float kWholeTextWidth = 813;
// A mini line whose text is this wide or wider is cut to kMiniCutChars characters and "..".
constexpr float kMiniCutWidth = 200;
constexpr size_t kMiniCutChars = 10;
// The view shows at most 51 lines; at 51 the oldest gives way.
constexpr size_t kViewKeeps = 50;
constexpr size_t kChatLinesAt = 1;
constexpr size_t kChatNameField = 25;
// One less than the name field, which leaves room for the closing zero byte.
constexpr int kChatMaxNameLength = 24;

// The first n characters of a UTF-8 text, whole characters only.
std::string firstChars(const std::string& text, size_t n) {
    size_t at = 0, chars = 0;
    while (at < text.size() && chars < n) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        // The lead byte gives the character's length: 0xEC >> 4 is 0xE, so three bytes. A byte
        // that can't lead a character counts as one, so the loop always moves on.
        const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A character whose bytes run past the end is left out whole, not split.
        if (at + len > text.size()) break;
        at += len;
        ++chars;
    }
    return text.substr(0, at);
}

}  // namespace

ChatMessagePanel::~ChatMessagePanel() {
    // Gives back the reference that Init took with retain.
    if (measure_) measure_->release();
}

void ChatMessagePanel::Init(eng::Node* parent) {
    // A second call would build the rows again, so a built panel returns at once.
    if (IsBuilt()) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    // screenType_ has to be settled before Init: sizes and anchors are fixed here, and AddMessage
    // chooses its layout by the same field later.
    const bool whole = screenType_ == SCREEN_WHOLE;
    const float font = whole ? kWholeFont : kMiniFont;
    const float width = whole ? kWholeWidth : kMiniWidth;

    BuiltNodes n = BuildNodes(this, {
        ListRow(whole ? Points(828, 277) : Points(300, 120), whole ? eng::Vec2(0.492f, 0.415f) : eng::Vec2(0.5f, 0.5f),
                100)
            .Anchor(0.5f, 0.5f).Margin(0).Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Cascade().Name("chatList")
            .ScrollBar(7, OfParent(-0.00002f, 0.01f)),
    }, this);
    rootNode = n[0];
    list_ = dynamic_cast<eng::ui::ListView*>(rootNode);
    if (list_) {
        // Placed by the parent's size (the window's message area), though it
        // hangs on this full-screen layer.
        const eng::Size ps = parent ? parent->contentSize() : contentSize();
        list_->setPosition(whole ? eng::Vec2(0.492f * ps.width, 0.415f * ps.height)
                                 : eng::Vec2(0.5f * ps.width, 0.5f * ps.height));
    }

    // Labels hang from their top-left corner in the whole window, from
    // their left middle in the mini window.
    const eng::Vec2 labelAnchor = whole ? eng::Vec2(0, 1) : eng::Vec2(0, 0.5f);
    const eng::Vec2 labelAt = whole ? eng::Vec2(0, 1) : eng::Vec2(0, 0.5f);
    NodeRow button = ButtonRow("magnifier.png", labelAt, 100, [this](eng::ui::Button* b) { touched(b->tag()); })
                         .Under(0).Pressed("magnifier.png").Disabled("magnifier.png").Size(Points(30, 30))
                         .Anchor(labelAnchor.x, labelAnchor.y).Sound(Click::Popup).TagByRow().Name("magnifier")
                         .Shown([this](size_t i) { return lines_[i].magnifier; });
    // The mini window has no room for magnifiers; AddMessage also leaves the flag false there.
    if (!whole) button.Hidden();
    rows_.Build(kLineCount, {
        LayoutRow("", Points(width, kRowHeight), {0, 0}, 0).Cascade().Name("chatRow"),
        button,
        LabelRow("", font, labelAt, 100).Under(0).Anchor(labelAnchor.x, labelAnchor.y).CharacterNameFont()
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP).Color(255, 255, 0).Name("chatName")
            .Text([this](size_t i) { return lines_[i].nameText; })
            .LookOf([this](size_t i) { return Look().Color(lines_[i].nameColour); }),
        LabelRow("", font, labelAt, 100).Under(0).Anchor(labelAnchor.x, labelAnchor.y).CharacterNameFont()
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP).Color(255, 255, 255).Name("chatText")
            .Text([this](size_t i) { return lines_[i].text; })
            .LookOf([this](size_t i) { return Look().Color(lines_[i].textColour); }),
    });
    lines_.clear();
    pool_.clear();
    // Line i must stay with row i, because the row lambdas read lines_[i] and the button's tag
    // comes back as that index. Only the indexes in pool_ change order; lines_ itself is not
    // resized after this loop, so pointers into it hold.
    for (size_t i = 0; i < rows_.Size(); ++i) {
        Line line;
        line.row = rows_.At(i);
        line.button = FindNamed<eng::ui::Button>(line.row, "magnifier");
        line.name = FindNamed<eng::Label>(line.row, "chatName");
        line.message = FindNamed<eng::Label>(line.row, "chatText");
        lines_.push_back(line);
        pool_.push_back(int(i));
    }
    // This label is never added to a parent. It measures a text's width on a single row, which the
    // wrapped message label could not tell, and it needs its own retain because no parent holds
    // it.
    measure_ = eng::Label::create("", TextManager::GetInstance()->GetChattingFont(), font);
    if (measure_) {
        measure_->retain();
        measure_->setAnchorPoint(eng::Vec2(0, 0.5f));
    }
    // The list starts hidden, so kept lines can raise its badge until ShowPanel runs.
    HidePanel(false);
}

void ChatMessagePanel::ShowPanel() {
    if (!IsBuilt() || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
    // Showing the list counts as reading it, so its badge goes. The general list has badge 0 and
    // takes nothing away.
    const NotificationType badge = ChatLineRules::BadgeOf(channelType_);
    if (badge && World::Exists()) World::GetInstance()->DeleteNotification(badge);
}

size_t ChatMessagePanel::ShownLines() const { return list_ ? list_->count() : 0; }

// Finds the line by its row, since a row's place in the view says nothing about its index in
// lines_. The result points into lines_; a row that isn't one of them gives null.
const ChatMessagePanel::Line* ChatMessagePanel::lineOfRow(const eng::ui::Widget* row) const {
    for (const Line& l : lines_)
        if (l.row == row) return &l;
    return nullptr;
}

std::vector<ChatMessagePanel::ShownLine> ChatMessagePanel::Shown() const {
    std::vector<ShownLine> out;
    if (!list_) return out;
    for (eng::ui::Widget* row : list_->items()) {
        const Line* l = lineOfRow(row);
        if (!l) continue;
        ShownLine s;
        s.type = l->type;
        // Name and text are read from the labels, so a mini line comes back cut, as the player
        // sees it, and the name with its " : ".
        s.name = l->name ? l->name->text() : std::string();
        s.text = l->message ? l->message->text() : std::string();
        s.sender = l->sender;
        s.magnifier = l->button && l->button->isVisible();
        out.push_back(s);
    }
    return out;
}

void ChatMessagePanel::emptyLabels(size_t index) {
    Line& line = lines_[index];
    line.nameText.clear();
    line.text.clear();
    // Clearing the strings alone would leave the old text on the labels; Reapply carries the
    // change over. Type and sender stay as they were.
    rows_.Reapply(index);
}

void ChatMessagePanel::AddMessage(int8_t type, const std::string& name, const std::string& text, int32_t /*value*/,
                                  int64_t score) {
    if (!list_ || pool_.empty()) return;
    std::string shown = text;
    // Done before any line is taken from the pool, so a broadcast that can't be rebuilt costs the
    // view nothing.
    if (ChatNoticeTexts::IsBroadcast(type)) {
        // A broadcast short of its fields makes no line (logged).
        std::optional<std::string> rebuilt = ChatNoticeTexts::BroadcastText(type, text);
        if (!rebuilt) return;
        shown = std::move(*rebuilt);
    }
    // With 51 lines in view, 51 > 50 takes the top one out, and the push below makes 51 again.
    while (list_->count() > kViewKeeps) {
        list_->removeAt(0);
        emptyLabels(size_t(pool_.front()));
    }
    const int index = pool_.front();
    pool_.pop_front();
    Line& line = lines_[size_t(index)];
    // A line still in the view (one the take-out left out) leaves it first,
    // so no row is ever in the view twice.
    const long shownAt = list_->indexOf(line.row);
    if (shownAt >= 0) list_->removeAt(size_t(shownAt));
    line.type = type;
    // A reused line must forget its last sender, or touching a notice could act on the player who
    // spoke there before.
    line.sender.clear();
    line.score = 0;

    const ChatLineRules::Look look = ChatLineRules::LookOf(type);
    line.textColour = look.message;
    line.nameColour = look.name;
    line.nameText = ChatLineRules::NamePrefix(type, name);
    // Only types that keep their sender store one; for the rest the empty sender makes touched do
    // nothing.
    if (look.keepsSender) {
        line.sender = name;
        line.score = score;
    }
    if (measure_) measure_->setText(shown);

    const bool whole = screenType_ == SCREEN_WHOLE;
    const bool button = whole && look.keepsSender;
    line.magnifier = button;
    line.text = shown;
    // The labels have to carry the new text before their widths are read below, else the layout
    // would follow the line's previous text.
    rows_.Reapply(size_t(index));
    const float buttonWidth = button && line.button ? line.button->contentSize().width : 0;
    const float nameWidth = line.name ? line.name->contentSize().width : 0;
    if (whole) {
        const float room = kWholeTextWidth - nameWidth;
        const float measured = measure_ ? measure_->contentSize().width : 0;
        // One row more than the full rows the text fills. With a name 113 wide, room is 700, and a
        // text 1500 wide gives int(2.14) + 1 = 3 rows, 90 high. A text of exactly 700 gets two
        // rows. When the name leaves no room, the line is one row high, which also avoids dividing
        // by zero.
        const float height = room > 0 ? (float(int(measured / room)) + 1) * kRowHeight : kRowHeight;
        line.row->setContentSize(eng::Size(kWholeWidth, height));
        if (line.message) line.message->setBox(eng::Size(std::max(room, 0.0f), height));
        if (line.button) line.button->setPosition(eng::Vec2(0, height - 3.5f));
        if (line.name) line.name->setPosition(eng::Vec2(buttonWidth, height));
        if (line.message) line.message->setPosition(eng::Vec2(buttonWidth + nameWidth, height));
    } else if (line.message) {
        if (line.message->contentSize().width >= kMiniCutWidth) {
            // The cut goes by characters, not bytes, so a Korean text isn't broken inside a
            // letter. A second Reapply is needed because the first one put up the full text.
            line.text = firstChars(shown, kMiniCutChars) + "..";
            rows_.Reapply(size_t(index));
        }
        if (line.name) line.name->setPositionX(0);
        line.message->setPositionX(nameWidth);
    }

    if (whole) {
        // The lines in view stay still while the new one comes in below.
        const eng::Vec2 before = list_->innerPosition();
        const float lowered = line.message ? line.message->contentSize().height : 0;
        list_->pushBack(line.row);
        if (keepPosition_) list_->setInnerPosition(eng::Vec2(before.x, before.y - lowered));
    } else {
        list_->pushBack(line.row);
        // The mini window follows the newest line even when keepPosition_ is set.
        list_->jumpToBottom();
    }
    // The newest line goes to the back and is reused last.
    pool_.push_back(index);
    if (!keepPosition_) list_->jumpToBottom();
}

void ChatMessagePanel::AddChannelMoveLine() {
    const User* user = World::CurrentUser();
    // This type shows no name and keeps no sender, so both are passed empty. Without a user the
    // text names channel 0.
    AddMessage(CHAT_MESSAGE_CHANNEL_MOVE, "",
               TextFor("CHAT_ENTER_CHANNEL", user ? user->GetChatChannel() : 0),
               0, 0);
}

// Notices skip FilterOf, so they appear in this list whatever its channel, and they raise no
// badge.
void ChatMessagePanel::addLines(const std::vector<ChatNoticeLine>& lines) {
    for (const ChatNoticeLine& l : lines) AddMessage(l.type, l.name, l.text, 0, 0);
}

void ChatMessagePanel::messageNotify(const PacketBase& p) {
    const int count = p.i8(0);
    // The whole message is checked before any line is added, so a bad count or a short body adds
    // nothing. Ten lines need 1 + 10 * 344 = 3441 bytes. The count is a signed byte, and a
    // negative one fails the first test.
    if (count < 1 || count > 10 || !p.has(kChatLinesAt, size_t(count) * ChatMessageInfo::kSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid chat lines, count:%d, bodySize:%d", LOG_SRC, count,
                   int(p.bodyLength()));
        return;
    }
    StoredData* stored = CurrentStoredData();
    for (int i = 0; i < count; ++i) {
        ChatMessageInfo info;
        if (!info.Load(p, kChatLinesAt + size_t(i) * ChatMessageInfo::kSize)) return;
        const ChatLineRules::Filter f = ChatLineRules::FilterOf(channelType_, info.kind());
        if (!f.kept) continue;
        const std::string name(info.senderName());
        // The field holds 25 bytes, so a name of 25 found no zero byte. It is logged, and the line
        // still goes on.
        if (name.size() > size_t(kChatMaxNameLength))
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,sender name without its terminator", LOG_SRC);
        // Tested before the badge, so a blocked player's whisper raises none. Without stored data
        // nobody counts as blocked.
        if (f.blockList && stored && stored->GetBlockUserExist(name.c_str())) continue;
        // A badge is added only while none is waiting, so ten whispers to a hidden list raise one.
        if (f.badge && !isVisible() && World::Exists() && World::GetInstance()->GetNotificationCount(f.badge) <= 0)
            World::GetInstance()->AddNotification(f.badge);
        // The sender's key travels as the line's score, and openActionMenu hands it on from there.
        AddMessage(info.kind(), name, std::string(info.message()), info.value(), info.senderKey());
    }
}

void ChatMessagePanel::takeOutRewards() {
    std::vector<int> moved;
    for (auto it = pool_.begin(); it != pool_.end();) {
        Line& line = lines_[size_t(*it)];
        if (line.type == CHAT_MESSAGE_REWARD) {
            emptyLabels(size_t(*it));
            // Type 0 marks the line as empty, which keeps its row out of the view when the list is
            // filled again below.
            line.type = 0;
            moved.push_back(*it);
            it = pool_.erase(it);
        } else {
            ++it;
        }
    }
    // With no reward line the view stays untouched and doesn't jump to the bottom.
    if (moved.empty() || !list_) return;
    list_->removeAll();
    pool_.insert(pool_.begin(), moved.begin(), moved.end());
    for (int index : pool_)
        if (lines_[size_t(index)].type != 0) list_->pushBack(lines_[size_t(index)].row);
    list_->jumpToBottom();
}

// Handed on by the chat windows that hold the list.
const PanelHear<ChatMessagePanel> ChatMessagePanel::kHears[] = {
    {Asked(GameMessage::MessageNotify), &ChatMessagePanel::messageNotify, kOnceBuilt},
    {Asked(GameMessage::RegionRewardNotify),
     [](ChatMessagePanel& c, const PacketBase& p) { c.addLines(ChatNoticeTexts::RegionRewardLines(p)); }, kOnceBuilt},
    {Asked(GameMessage::PartyRewardNotify),
     [](ChatMessagePanel& c, const PacketBase& p) { c.addLines(ChatNoticeTexts::PartyRewardLines(p)); }, kOnceBuilt},
    {Asked(GameMessage::GuildMemberListNotify),
     [](ChatMessagePanel& c, const PacketBase& p) { c.addLines(ChatNoticeTexts::GuildMemberLines(p)); }, kOnceBuilt},
    {Asked(GameMessage::GuildAccountBookNotify),
     [](ChatMessagePanel& c, const PacketBase& p) { c.addLines(ChatNoticeTexts::GuildAccountBookLines(p)); },
     kOnceBuilt},
    {Asked(GameMessage::PremiumBuffNotify),
     [](ChatMessagePanel& c, const PacketBase& p) { c.addLines(ChatNoticeTexts::PremiumBuffLines(p)); }, kOnceBuilt},
    {Asked(ArenaMessage::EnterRegionBattleNotify), [](ChatMessagePanel& c, const PacketBase&) { c.takeOutRewards(); },
     kOnceBuilt},
    {Asked(ArenaMessage::LevelUpNotify), &ChatMessagePanel::levelledUp, kOnceBuilt},
};

PanelHearsSpan ChatMessagePanel::Hearing() { return PanelHearsOf(kHears); }

void ChatMessagePanel::levelledUp(const PacketBase& p) {
    Creature* own = World::Exists() ? World::GetInstance()->GetControlledCreature() : nullptr;
    // The last argument tells a missing creature apart from one whose number is passed, as the
    // number alone would be 0.
    addLines(ChatNoticeTexts::LevelUpLines(p, own ? own->GetCreatureId() : 0, own != nullptr));
}

void ChatMessagePanel::TouchMagnifier(size_t i) {
    // Here i is a place in the view, counted from the oldest line shown, while touched wants an
    // index into lines_. The row links the two, and the distance from the start of lines_ is the
    // index.
    if (!list_ || i >= list_->count()) return;
    if (const Line* l = lineOfRow(list_->itemAt(i))) touched(int(l - lines_.data()));
}

void ChatMessagePanel::touched(int index) {
    if (index < 0 || size_t(index) >= lines_.size()) return;
    const Line& line = lines_[size_t(index)];
    // Notices and lines not yet used have no sender, so there is nobody to act on.
    if (line.sender.empty()) return;
    if (line.type == CHAT_MESSAGE_NORMAL || line.type == CHAT_MESSAGE_GUILD) {
        openActionMenu(line);
        return;
    }
    if (line.type != CHAT_MESSAGE_WHISPER) return;
    // The whisper target: the name's length, then its 25-byte field.
    char field[kChatNameField] = {};
    // At most 24 bytes are copied into the zeroed 25-byte field, so a zero always closes the name.
    // For a name of 5 bytes the body is the byte 5, the name, then 20 zeros: 26 bytes in all.
    const size_t n = std::min(line.sender.size(), size_t(kChatMaxNameLength));
    std::copy_n(line.sender.data(), n, field);
    uint8_t body[1 + kChatNameField] = {};
    body[0] = uint8_t(n);
    std::copy_n(field, sizeof field, body + 1);
    PostClientEvent(ClientEvent::ChatMessageActionEvent, body, sizeof body);
}

// Another player's normal or guild line opens the action menu on that
// player; one's own line opens nothing.
void ChatMessagePanel::openActionMenu(const Line& line) {
    // A copy of at most 24 bytes, so its size fits the int8_t passed to the menu.
    const std::string name = line.sender.substr(0, size_t(kChatMaxNameLength));
    User* user = World::CurrentUser();
    // Returns before the quest step as well, so touching one's own line doesn't count for the
    // magnifying glass quest.
    if (user && user->GetName() == name) return;
    ShowSelectWhisperOrReportViolationPanel(line.score, int8_t(name.size()), name);
    if (user && user->GetRandomQuest()) user->GetRandomQuest()->AchieveQuest(RANDOM_QUEST_CHECK_MAGNIFYING_GLASS, 0, 0);
}
