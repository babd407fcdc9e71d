/*
 * Lists one kind of mail in a pool of rows and keeps their remaining times current. The pool row
 * i, its mail number rowMail_[i] and its texts rowTexts_[i] belong together. updateList fills them
 * from index 0 without gaps, while removeMail leaves a 0 behind, so a pool index and a list
 * position can differ until the next refill. Init has to build the rows before the rest can work.
 * A tapped receive button sets receivePending_, which by default pauses the once-a-second pass
 * until a mail list or a receive answer has been handled.
 */
#include "Classes/Social/MailListPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/OwnedListMailMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/ContentsNotification.h"
#include "Classes/Player/GameLogic.h"
#include "Classes/Social/MailBox.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/CommonRuleData.h"
#include "platform/engine/ListView.h"
#include "platform/engine/SpriteFrame.h"

namespace mail_list_panel {

constexpr float kPassSeconds = 1.0f;

// ReceiveMailAttachmentRes: the mail, the attachment type, the amount, the
// object and whether the mail still holds attachments.
constexpr size_t kReceivedMailAt = 0;
constexpr size_t kReceivedTypeAt = 8;
constexpr size_t kReceivedAmountAt = 9;
constexpr size_t kReceivedObjectAt = 17;
constexpr size_t kReceivedKeptAt = 25;
// The fields take 8 + 1 + 8 + 8 + 1 = 26 bytes. MailBox reads the kept byte of the same answer
// through its own constant, also 25, so the two must change together.
constexpr size_t kReceivedSize = 26;

}  // namespace mail_list_panel

void StyleMailboxList(eng::ui::ListView* list, const eng::Node* root) {
    if (!list || !root) return;
    list->setScrollBarEnabled(true);
    list->setScrollBarAutoHide(false);
    list->setScrollBarWidth(5);
    list->setScrollBarColor(eng::Color3B(245, 239, 223));
    list->setScrollBarPositionFromCorner(FractionOf(root, 0.005f, 0.01f));
}

std::string MailListPanel::text(const char* alias) { return TextFor(alias); }

// Null when there is no current user; callers have to check.
MailBox* MailListPanel::mailBox() {
    User* user = World::CurrentUser();
    return user ? user->GetMailBox() : nullptr;
}

void MailListPanel::sendReceive(long long mailId) {
    SendGameRequest(kReceiveMailAttachmentReq, int64_t(mailId));
}

void MailListPanel::Init(eng::Node* parent) {
    using namespace mail_list_panel;
    // The sheets come first because the rows below and fillRow name their pictures by frame.
    loadSheets();
    backKeyBlocked = true;
    AttachAt(parent, kZOrder);
    std::vector<NodeRow> rows = {
        GroupRow(SizeOf(parent), {0, 0}, kWidgetZ).Anchor(0, 0).Name("content"),
        ListRow(Points(635, 500), {0.5f, 0.5f}, kWidgetZ).Under(0).Anchor(0.5f, 0.5f).Margin(5)
            .Gravity(eng::ui::Gravity::CENTER_VERTICAL).Color(255, 255, 255).Keep(list_).Name("mailList"),
        LabelRow(TextFormat::Format(text("MAIL_EXPIRED_DATE"), expiryDays()), 22, {0.05f, 0.055f}, kWidgetZ)
            .Under(0).Anchor(0, 0.5f).Color(240, 215, 183).Outline()
            .Lang(narrowLanguages(), Look().At(0.02f, 0.055f).FontSize(18)).Name("expiryNote"),
    };
    // Added after the three rows above, so the content node keeps index 0 and a tab's own rows can
    // be placed under it.
    for (NodeRow& r : extraRows()) rows.push_back(std::move(r));
    BuiltNodes n = BuildNodes(this, rows, this);
    if (!KeepRoot(n[0], list_ != nullptr, "mail list", LOG_SRC)) return;
    StyleMailboxList(list_, rootNode);
    // Korean, Japanese and Chinese show the left time smaller.
    const float leftTimeSize = TextManager::GetInstance()->GetDisplayLanguageType() != 0 ? 15 : 18;
    // Under() counts the entries of this list from 0: the icon hangs under entry 1, its frame, and
    // the receive label under entry 6, the button. An entry inserted before these shifts the
    // numbers.
    rows_.Build(kRowCount, {
        LayoutRow("mailbox_box.png", Points(625, 109), {0.5f, 0.5f}, 0).Anchor(0.5f, 0.5f).SlicedBackground(),
        SpriteRow("public_equipbox1.png", {0.12f, 0.5f}, kWidgetZ).Under(0).Name("iconFrame"),
        SpriteRow("public_equipbox1.png", {0.5f, 0.5f}, kWidgetZ).Under(1).Name("icon"),
        LabelRow("", 23, {0.25f, 0.78f}, kWidgetZ).Under(0).GlobalFont().Anchor(0, 0.5f).Outline().Name("title")
            .Text(OfRow(rowTexts_, &RowTexts::title)),
        LabelRow("", 21, {0.25f, 0.5f}, kWidgetZ).Under(0).GlobalFont().Anchor(0, 0.5f).Color(240, 215, 183)
            .Outline().Name("message").Text(OfRow(rowTexts_, &RowTexts::message)),
        LabelRow("", 21, {0.25f, 0.22f}, kWidgetZ).Under(0).GlobalFont().Anchor(0, 0.5f).Color(240, 215, 183)
            .Outline().Name("count").Text(OfRow(rowTexts_, &RowTexts::count)),
        // The click is the receive's own: a touch the tab ignores plays none.
        ButtonRow("public_button2.png", {0.85f, 0.63f}, kWidgetZ, [this](eng::ui::Button* b) {
            // The tag is the pool index that updateList gave the button. A row whose mail was
            // taken out holds 0, so a late tap on it sends nothing.
            const int row = b->tag();
            if (row >= 0 && size_t(row) < rowMail_.size() && rowMail_[size_t(row)] != 0) onReceive(rowMail_[size_t(row)]);
        }).Under(0).Sound(Click::None).Name("receive"),
        LabelRow("RECEIVE_REWARD", 23, {0.5f, 0.5f}, kWidgetZ).Under(6).Alias().Anchor(0.5f, 0.5f).Outline()
            .Name("receiveLabel"),
        LabelRow("3000-01-01", leftTimeSize, {0.85f, 0.22f}, kWidgetZ).Under(0).Anchor(0.5f, 0.5f).Outline()
            .Name("leftTime").Text(OfRow(rowTexts_, &RowTexts::leftTime)),
    });
    // The rows are made as mails fill them (a row's receive button learns its
    // row then): a mailbox of a few mails costs a few rows.
    rowMail_.assign(rows_.Size(), 0);
    // A row's texts are applied only once a mail has filled them.
    rowTexts_.assign(rows_.Size(), RowTexts{});
    HidePanel(false);
}

void MailListPanel::ShowPanel() {
    // A tab that is already visible is not refilled here; a hidden one is refilled before it
    // appears, so it does not show its old rows.
    if (!rootNode || isVisible()) return;
    updateList();
    ShowEmbedded();
}

void MailListPanel::UpdateUi(float dt) {
    accumulator_ += dt;
    // The excess is not carried over: with frames of 0.4 seconds the sum passes the limit at 1.2,
    // and the pass runs on every third frame. One long frame gives one pass, not several.
    if (!(accumulator_ > mail_list_panel::kPassSeconds)) return;
    accumulator_ = 0;
    if (!passPaused()) updateLeftTime();
}

void MailListPanel::fillRow(size_t i, const Mail& mail, int64_t secondsLeft) {
    eng::ui::Widget* row = rows_.At(i);
    // Pool rows are used again for other mails, so the button's state is set anew for this one.
    if (auto* receive = FindNamed<eng::ui::Button>(row, "receive")) receive->setEnabled(true);
    RowTexts& texts = rowTexts_[i];
    texts.leftTime = TextFormat::Format("%s", GameLogic::GetTimeInfo2(secondsLeft));
    texts.title = std::string(mail.title());
    texts.message = std::string(mail.message());
    texts.count = TextFormat::Format("%s x%lld", text("TEXT_TICKET_COUNT"),
                                     (long long)mail.attachmentCount());
    // Puts the stored texts on the row's labels, so it has to follow the four assignments above.
    rows_.Reapply(i);
    float scale = 1.0f;
    const std::string icon = GameLogic::GetRewardAttachmentIconInfo(
        RewardAttachmentType(mail.attachmentType()), EquipmentType(mail.attachmentEquipmentType()),
        mail.attachmentDataId(), &scale);
    // A picture no sheet holds leaves the row's icon as it was.
    if (eng::SpriteFrame* frame = eng::SpriteFrameCache::get().findFrame(icon))
        if (auto* sprite = FindNamed<eng::Sprite>(row, "icon")) {
            sprite->setFrame(frame);
            sprite->setScale(scale);
        }
}

void MailListPanel::updateList() {
    if (!rootNode) return;
    // Every row starts without a mail, so no number stays on a row that is
    // not in the list.
    std::fill(rowMail_.begin(), rowMail_.end(), 0);
    list_->removeAll();
    const MailBox* box = mailBox();
    // The limit counts mails of both kinds. With 60 mails held the first 50 are looked at, and if
    // 20 of those are of the other kind, this tab lists at most 30.
    const int count = box ? std::min(box->GetMailCount(), kListedMails) : 0;
    const int64_t now = CurrentServerTime();
    size_t next = 0;
    for (int i = 0; i < count && next < rowMail_.size(); ++i) {
        const Mail* mail = box->GetMail(i);
        if (!mail) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid mail index, index:%d", LOG_SRC, i);
            break;
        }
        // A skipped mail does not advance next, so the filled rows stay dense: gift, stone, gift
        // gives the gift tab rows 0 and 1.
        if (!lists(*mail)) continue;
        const int64_t left = mail->GetRemainSeconds(now);
        // An expired mail is left out of the list but stays in the mailbox; this method deletes
        // nothing.
        if (left <= 0) continue;
        eng::ui::Widget* row = rows_.At(next);
        if (!row) break;
        rowMail_[next] = mail->mailId();
        // Ties the button to its pool index, which the click handler uses to look up rowMail_.
        if (auto* receive = FindNamed<eng::ui::Button>(row, "receive")) receive->setTag(int(next));
        fillRow(next, *mail, left);
        list_->pushBack(row);
        ++next;
    }
    list_->jumpToTop();
}

void MailListPanel::removeMail(long long mailId) {
    // 0 marks an empty row, so searching for it would match a row that is not in the list.
    if (!rootNode || mailId == 0) return;
    // The list position is the number of rows before this one that still hold a mail. With
    // rowMail_ at 11, 0, 12, 13, removing 13 finds pool index 3 but list position 2, because the
    // emptied row is no longer in the list.
    size_t position = 0;
    for (size_t i = 0; i < rowMail_.size(); ++i) {
        if (rowMail_[i] != mailId) {
            if (rowMail_[i] != 0) ++position;
            continue;
        }
        // Cleared whether or not the list item is found, so the row's button goes dead and later
        // counts pass over it.
        rowMail_[i] = 0;
        if (position < list_->count()) {
            list_->removeAt(position);
        } else {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mail row past the list, instance id: %lld, position: %zu, items: %zu",
                       LOG_SRC, mailId, position, list_->count());
        }
        return;
    }
}

void MailListPanel::updateLeftTime() {
    MailBox* box = mailBox();
    if (!box) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mail box is null", LOG_SRC);
        return;
    }
    const int64_t now = CurrentServerTime();
    // No more rows with a mail than the mailbox holds mails; the rows a
    // removal emptied do not count, or they would hide the listed rows
    // behind them from every later pass.
    const int limit = box->GetMailCount();
    int looked = 0;
    for (size_t i = 0; i < rowMail_.size() && looked < limit; ++i) {
        const long long id = rowMail_[i];
        if (id == 0) continue;
        ++looked;
        const Mail* mail = box->FindMail(id);
        if (!mail) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,mail is null, instance id: %lld, listIndex: %d", LOG_SRC, id, int(i));
            return;
        }
        if (!lists(*mail)) return;
        const int64_t left = mail->GetRemainSeconds(now);
        if (left <= 0) {
            // The row goes first, then the mail, then the badge, which is refreshed once the mail
            // is gone. The pointer mail must not be used after DeleteMail, and limit no longer
            // fits the mailbox, so the pass ends here; rows further down get their new times on
            // the next one.
            removeMail(id);
            box->DeleteMail(id);
            ContentsNotification::GetInstance()->UpdateNotification(badge());
            return;
        }
        // Only the time is rewritten; title, message and count stay as fillRow left them.
        rowTexts_[i].leftTime = TextFormat::Format("%s", GameLogic::GetTimeInfo2(left));
        rows_.Reapply(i);
    }
}

const PanelHear<MailListPanel> MailListPanel::kHears[] = {
    {panel_steps::Asked(GameMessage::MailNotify), &MailListPanel::mailListed, panel_steps::kOnceBuilt},
    {panel_steps::Asked(GameMessage::ReceiveMailAttachmentRes), &MailListPanel::attachmentReceived,
     panel_steps::kOnceBuilt},
};

PanelHearsSpan MailListPanel::Hearing() { return PanelHearsOf(kHears); }

void MailListPanel::mailListed(const PacketBase&) {
    // The packet itself is not read. The list comes from the mailbox, so new mails show up if
    // MailBox has taken in the same packet before this runs.
    updateList();
    receivePending_ = false;
}

void MailListPanel::attachmentReceived(const PacketBase& packet) {
    using namespace mail_list_panel;
    // The last field is the single byte at 25, so all 26 bytes must be present before the reads
    // below.
    if (!BodyHolds(packet, 0, kReceivedSize, "short receive answer", LOG_SRC)) return;
    Receipt r;
    r.mailId = packet.i64(kReceivedMailAt);
    r.type = packet.i8(kReceivedTypeAt);
    r.amount = packet.i64(kReceivedAmountAt);
    r.objectId = packet.i64(kReceivedObjectAt);
    r.kept = packet.i8(kReceivedKeptAt) != 0;
    onReceived(r);
    receivePending_ = false;
}

void MailListPanel::onReceive(long long mailId) {
    // Set before the request goes out, so that the left-time pass does not take this mail away as
    // expired while its answer is awaited.
    receivePending_ = true;
    PlayClick(Click::Button);
    sendReceive(mailId);
}

// Matches the list's widgets to pool rows by pointer, which gives the order on screen rather than
// pool order. The test for 0 comes before rows_.At(i), because At can make a row that does not
// exist yet and this method should not add any.
std::vector<long long> MailListPanel::listedMails() const {
    std::vector<long long> out;
    if (!list_) return out;
    for (eng::ui::Widget* item : list_->items())
        for (size_t i = 0; i < rowMail_.size(); ++i)
            if (rowMail_[i] != 0 && rows_.At(i) == item) out.push_back(rowMail_[i]);
    return out;
}
