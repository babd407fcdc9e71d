/*
 * Shows the player's random quest in a sliding box and opens the dialogue about it. UpdateUi turns
 * the held quest into the texts and mode kept in row_, and Refresh lets the nodes built by Init
 * read them through their bindings. The messages listed in kHears ask for the dialogue, close it
 * or announce a quest. A request that comes before there is a quest to talk about is remembered in
 * openWhenHeld_ and taken up by questArrived. The dialogue is created on first use and reused
 * afterwards.
 */
#include "Classes/Events/QuestNotificationPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Events/RandomQuestDialogPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Player/Listeners.h"
#include "Server/CommonData/MissionTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/ListView.h"

namespace quest_widget {

constexpr int kTutorialFirstQuestClosed = 8;  // TutorialType
constexpr int kTutorialQuestDialog = 24;

const eng::Color3B kGold(255, 214, 38);

}  // namespace quest_widget

QuestNotificationPanel::QuestNotificationPanel() = default;
QuestNotificationPanel::~QuestNotificationPanel() = default;

void QuestNotificationPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    eng::Node* root = eng::create<eng::Node>();
    if (!root) return;
    root->setContentSize(eng::Size(1280, 720));
    addChild(root, 110);
    // The fold slide moves this inner node, so the panel itself keeps its position.
    rootNode = root;

    // A claim shows gold; before any quest the built colours stay.
    auto colour = [this](eng::Color3B inProgress) {
        // The inner function reads row_.shows when the look is evaluated, not when it is built. It
        // holds its own copy of the colour because the outer call has ended by then.
        return [this, inProgress] {
            if (row_.shows == Shows::Nothing) return Look();
            return Look().Color(row_.shows == Shows::Claim ? quest_widget::kGold : inProgress);
        };
    };
    // These are the positions of the first three entries below, used by Under; they must follow
    // any change in the order of the list.
    enum { kGuard, kList, kRow };
    const BuiltNodes n = BuildNodes(root, {
        ButtonRow("transparent_10x10.png", {1.0f, 0.88f}, 100).Size(Points(395, 100)).Anchor(1, 1)
            .Sound(Click::None).Name("guard"),
        ListRow(Points(490, 110), {1.0f, 0.88f}, 100).Anchor(0.9f, 1).Margin(2)
            .Gravity(eng::ui::Gravity::CENTER_HORIZONTAL).Cascade().LetTouchesThrough().Name("list"),
        ButtonRow("tutorial_quest_ui.png", {0, 0}, 0, [this](eng::ui::Button*) { rowTapped(); }).Under(kList)
            .Size(Points(390, 97)).Anchor(1, 0.9f).Hidden().Name("row"),
        LabelRow("", 23, {0.97f, 0.65f}, 0).Under(kRow).Anchor(1, 0.5f).Box(OfParent(0.76f, 0.5f))
            .Align(eng::TextHAlignment::LEFT, eng::TextVAlignment::CENTER).Color(239, 200, 46).Outline()
            .Name("title").Text([this] { return row_.titleText; }).LookOf(colour(eng::Color3B(0, 255, 255))),
        LabelRow("", 22, {0.88f, 0.3f}, 0).Under(kRow).Anchor(1, 0.5f).Looks(Plain())
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(19)).Name("status").Text([this] { return row_.statusText; })
            .LookOf(colour(eng::Color3B::WHITE)),
        SpriteRow("icon_exclamation.png", {0.05f, 0.85f}, 0).Under(kRow).Hidden().Name("exclamation")
            .Shown([this] { return row_.exclaimed; }),
        ButtonRow("transparent_10x10.png", {0.18f, 0.5f}, 0, [this](eng::ui::Button*) { foldTapped(); })
            .Under(kRow).Size(Points(80, 97)).Anchor(1, 0.5f).OnBegan().Sound(Click::None).Name("fold"),
        SpriteRow("tutorial_quest_arrow.png", {0.1f, 0.5f}, 0).Under(kRow).Name("arrow").Keep(arrow_),
    }, this);
    if (auto* list = n.Get<eng::ui::ListView>("list")) {
        list->setScrollBarEnabled(false);
        list->setTouchEnabled(false);
    }
    if (auto* button = n.Get<eng::ui::Button>("row")) {
        row_.button = button;
        // UpdateUi uses the button without a null check and relies on this flag instead.
        hasRow_ = true;
    }
    HidePanel(false);
}

void QuestNotificationPanel::ShowPanel() {
    if (!rootNode) return;
    if (isVisible()) {
        hideDialog();
        return;
    }
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void QuestNotificationPanel::UpdateUi(float) {
    if (!hasRow_) return;
    row_.button->setVisible(true);
    // Three cases end the update early. Without a quest object, or with a quest whose table row is
    // missing, the texts stay as they were; a quest id of 0 hides the box.
    const RandomQuest* quest = HeldRandomQuest();
    if (!quest) return;
    if (quest->GetProp().questDataId() == 0) {
        HidePanel(false);
        return;
    }
    const RandomQuestData* data = quest->GetQuestData();
    if (!data) return;
    TextManager* texts = TextManager::GetInstance();
    row_.titleText = texts->GetTextData(data->nameAlias);
    row_.completed = quest->GetProp().completed() != 0;
    if (quest->GetProp().completed() < 1) {
        // A quest at 3 of 10 reads "(3/10)".
        row_.statusText = TextFormat::Format("(%lld/%lld)", quest->GetProp().progressCount(), data->repeatCount);
        row_.shows = Shows::Progress;
    } else {
        row_.statusText = TextFormat::Format("(%s)", texts->GetTextData("GET_REWARD"));
        row_.shows = Shows::Claim;
    }
    Refresh();
}

const Hears<QuestNotificationPanel> QuestNotificationPanel::kHears[] = {
    {ClientEvent::RandomQuestDialogOpenEvent, &QuestNotificationPanel::dialogAsked},
    {ClientEvent::RandomQuestDialogCloseEvent, &QuestNotificationPanel::dialogClosed},
    {GameMessage::RandomQuestNotify, &QuestNotificationPanel::questArrived},
};

HearsSpan<QuestNotificationPanel> QuestNotificationPanel::Hearing() { return HearsOf(kHears); }

// HearOwn matches the packet against the rows of kHears and calls the member named there.
void QuestNotificationPanel::ProcessPacket(const PacketBase* packet) {
    if (packet) HearOwn(*this, Hearing(), *packet);
}

void QuestNotificationPanel::dialogAsked(const PacketBase&) {
    // Asked before the quest came: the dialogue waits for it, so the
    // lobby's arrival tutorial still leads on to the dialogue's own.
    openWhenHeld_ = !talkableQuest();
    // With no quest to talk about this only logs, and the flag set above keeps the request alive.
    showRandomQuestDialog();
}

// Closing the dialogue also puts the box away. The follow-up tutorial belongs to the first quest
// alone, so the held quest's id is checked.
void QuestNotificationPanel::dialogClosed(const PacketBase&) {
    hideDialog();
    HidePanel(false);
    const RandomQuest* quest = HeldRandomQuest();
    if (quest && quest->GetProp().questDataId() == RandomQuestDialogPanel::kFirstQuest)
        StartTutorialOnce(quest_widget::kTutorialFirstQuestClosed);
}

void QuestNotificationPanel::questArrived(const PacketBase&) {
    UpdateUi(0);
    // A dialogue still open would be about the state before this message, so it is closed before
    // another may open.
    hideDialog();
    if (openWhenHeld_ && talkableQuest()) {
        // Cleared before the lobby check, so a request is used up by the first quest that answers
        // it, even when the dialogue cannot open there and then.
        openWhenHeld_ = false;
        // Elsewhere the dialogue waits for a tap in the lobby, which
        // starts the dialogue's tutorial just the same.
        if (World::Exists() && World::GetInstance()->IsInLobby()) showRandomQuestDialog();
    }
}

void QuestNotificationPanel::rowTapped() {
    if (World::Exists() && World::GetInstance()->IsInLobby())
        showRandomQuestDialog();
    else
        ShowToast(TextFor("ERRO_ONLY_USE_IN_LOBBY"), 0, 0.85f);
}

// The slide runs 0.3 s; a tap during it changes nothing.
void QuestNotificationPanel::foldTapped() {
    if (!rootNode || rootNode->runningActionCount() > 0) return;
    // folded_ must flip together with the move, since the move is relative: folding adds 320 to x
    // and unfolding takes the same 320 away, which brings the box back to where it began.
    folded_ = !folded_;
    if (arrow_) arrow_->setFlippedX(folded_);
    const float by = folded_ ? kSlideDistance : -kSlideDistance;
    rootNode->runAction(eng::MoveBy::create(kSlideSeconds, eng::Vec2(by, 0)));
    // While the box is folded its status text is out of view, so the mark stands in for it when
    // the quest is complete. Unfolding clears it.
    row_.exclaimed = folded_ && row_.completed;
    Refresh();
}

bool QuestNotificationPanel::talkableQuest() {
    const RandomQuest* quest = HeldRandomQuest();
    return quest && quest->GetQuestData();
}

// A dialogue about no quest would show only its placeholders and a claim
// for nothing (the lobby's arrival tutorial asks for it whether a quest is
// held or not).
void QuestNotificationPanel::showRandomQuestDialog() {
    if (!talkableQuest()) {
        const RandomQuest* quest = HeldRandomQuest();
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,no random quest to talk about, questDataId:%d", LOG_SRC,
                   quest ? int(quest->GetProp().questDataId()) : 0);
        return;
    }
    // The first opening creates the dialogue, hangs it in the current UI root and registers it as
    // a child panel. If the root or the panel is lacking, nothing is kept and the next request
    // tries again.
    if (!dialog_) {
        eng::Node* scene = CurrentUiRoot();
        if (!scene) return;
        RandomQuestDialogPanel* dialog = eng::create<RandomQuestDialogPanel>();
        if (!dialog) return;
        dialog->Init(scene);
        dialog_ = dialog;
        addChildPanel(dialog);
    }
    dialog_->ShowPanel();
    // Reached only once the dialogue has been shown; the early returns above start no tutorial.
    StartTutorialOnce(quest_widget::kTutorialQuestDialog);
}

void QuestNotificationPanel::hideDialog() {
    if (dialog_) dialog_->HidePanel(false);
}
