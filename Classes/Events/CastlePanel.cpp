/*
 * Runs the castle screen: a backdrop with a speaking character, a menu of one or two entries, an
 * income box, and quest views built under the same background. actionState_ decides which of these
 * is on screen; changeActionState sets it and updateActionState hides everything before showing
 * the parts of that state. The quest views are made when first opened, so their pointers stay null
 * until then and are tested before use. Updates and server messages are passed on to the children
 * that exist. Back returns from a view to the menu, and from the menu to the lobby.
 */
#include "Classes/Events/CastlePanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Events/CastleReads.h"
#include "Classes/Events/KingdomIncomeInfoPanel.h"
#include "Classes/Events/KingdomQuestPanel.h"
#include "Classes/Events/QuestPanel.h"
#include "Classes/Events/RandomQuest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelShapes.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Player/NotificationType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/MissionTables.h"

namespace castle_panel {

constexpr TextureSet kCastleSheet = 20;
constexpr int kMenuZ = 100;
constexpr int kStoreReviewLevel = 60;
constexpr float kMessageSeconds = 0.85f;
// The badge of each menu entry.
constexpr NotificationType kEntryBadges[2] = {NOTIFICATION_MISSION, NOTIFICATION_KINGDOM_MISSION};

// The castle's child panels, built under its background and listed among
// its children: the income box with the castle, the views on first use.
enum ChildView { kQuestView, kKingdomView, kIncomeBox };

// The income box leaves the switch by break and shares the final return, so any view value yields
// a row.
ChildPanelRow childRow(ChildView view) {
    switch (view) {
        case kQuestView: return ChildPanel<QuestPanel>("QuestPanel", "background");
        case kKingdomView: return ChildPanel<KingdomQuestPanel>("KingdomQuestPanel", "background");
        case kIncomeBox: break;
    }
    return ChildPanel<KingdomIncomeInfoPanel>("KingdomIncomeInfoPanel", "background");
}

// Gives null when nothing was built or when the child is not a P; callers keep that null and test
// it.
template <class P>
P* makeChild(PanelBase* castle, ChildView view) {
    const std::vector<PanelBase*> made = BuildChildPanels(castle, {childRow(view)});
    return made.empty() ? nullptr : dynamic_cast<P*>(made.front());
}

// Without tables the kingdom quest counts as not released, and Init then builds a single menu
// entry.
bool kingdomQuestReleased() {
    const CommonData* t = CurrentTables();
    return t && IsContentsAvailable(*t, CONTENTS_KINGDOM_QUEST);
}

// The second entry's label runs long in these languages.
bool longEntryLabel() {
    const TextManager* tm = TextManager::GetInstance();
    // English is looked up in the display language but Thai in the text language, two separate
    // settings of the text manager.
    return tm->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH || tm->GetLanguageType() == TEXT_LANGUAGE_THAI;
}

}  // namespace castle_panel

namespace cp = castle_panel;

CastlePanel::CastlePanel() = default;

CastlePanel::~CastlePanel() = default;

// A second call does nothing once rootNode is set. The order matters: the background comes first
// as parent of all the rest, then the rows that fill menu_, then the talk box and income box, and
// last updateActionState, which works on all of them.
void CastlePanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    SpriteCache::InitRunning({cp::kCastleSheet});
    AttachAt(parent, kZOrder);
    // Decided once, while building: the number of buttons does not follow a later change of the
    // quota.
    entryCount_ = cp::kingdomQuestReleased() ? 2 : 1;
    // Without a backdrop rootNode stays null, which makes ShowPanel return at once, so the castle
    // cannot be opened half built.
    if (!(background_ = AddHallBackdrop(this, parent, "bg_castle.png", kZOrder, "castle"))) {
        HidePanel(false);
        return;
    }
    rootNode = background_;

    std::vector<NodeRow> rows = {
        ButtonRow("talk_back.png", {0.945f, 0.934f}, kZOrder, [this](eng::ui::Button*) { TouchBack(); }).Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Color(255, 255, 255),
    };
    // With i = 0 the button sits at height 0.7, with i = 1 at 0.55. Keep ties the built button and
    // badge to menu_[i], where updateActionState and updateNotification find them.
    for (int i = 0; i < entryCount_; ++i) {
        const std::string s = std::to_string(i);
        const int button = AddRow(rows, ButtonRow(i == 0 ? "talk_box1.png" : "talk_box2.png", {0.83f, 0.7f - 0.15f * float(i)},
                                                  cp::kMenuZ, [this, i](eng::ui::Button*) { TouchMenu(i); })
                                            .Size(Points(346, 86)).Tag(i).Keep(menu_[size_t(i)].button).Name("menu" + s));
        if (i == 0) {
            AddRow(rows, SpriteRow("talk_pattern2.png", {1, 0}, 0).Under(button).Anchor(1, 0));
            // The same corner pattern, turned to the opposite corner by the negative scale on both
            // axes.
            AddRow(rows, SpriteRow("talk_pattern2.png", {0, 1}, 0).Under(button).Anchor(1, 0).Scale(-1, -1));
        } else {
            AddRow(rows, SpriteRow("icon_sword2.png", {0.12f, 0.5f}, 0).Under(button));
            AddRow(rows, SpriteRow("icon_sword2.png", {0.88f, 0.5f}, 0).Under(button));
        }
        AddRow(rows, LabelRow(i == 0 ? "CASTLE_QUEST" : "CASTLE_KINGDOM_QUEST", 35, {0.5f, 0.5f}, cp::kMenuZ)
                         .Under(button).Alias().Anchor(0.5f, 0.5f).Color(255, 255, 255).Name("menuLabel" + s)
                         .Tweak([i](eng::Node* n) {
                             // Concerns the second entry alone: its label shrinks from 35 to 28 in
                             // the languages where it runs long.
                             auto* l = dynamic_cast<eng::Label*>(n);
                             if (!l || i != 1 || !cp::longEntryLabel()) return;
                             l->setFontSize(28);
                             l->setOutline(eng::Color4B::BLACK, 1);
                         }));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.1f, 0.71f}, cp::kMenuZ).Under(button).Hidden()
                         .Keep(menu_[size_t(i)].badge).Name("badge" + s));
    }
    BuildNodes(background_, rows, this);

    talkBox_ = NpcDialoguePanel::MakeShown(background_, kNpcId);
    income_ = cp::makeChild<KingdomIncomeInfoPanel>(this, cp::kIncomeBox);
    updateActionState(false);
    HidePanel(false);
}

// Returns early when already visible, so the steps below run once per opening. The children are
// updated before the panel becomes visible.
void CastlePanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    if (income_) income_->ShowPanel();
    setVisible(true);
    touchEnable(true);
    // Opening the castle is itself what fulfils this kind of random quest; it is reported on each
    // opening if the player has a quest object.
    if (User* u = castle_reads::player())
        if (RandomQuest* quest = u->GetRandomQuest()) quest->AchieveQuest(RANDOM_QUEST_CHECK_KINGDOM_TAX, 0, 0);
    SetWorldCurrencyFrame(CurrencyFrame::Castle);
}

void CastlePanel::ShowKingdomQuestPanel(bool ongoing) {
    // Showing comes first because ShowPanel brings up the income box; the state change then hides
    // it again for the quest view. If the castle is already open, ShowPanel returns and just the
    // state changes.
    ShowPanel();
    changeActionState(ACTION_KINGDOM_QUEST, ongoing);
}

void CastlePanel::changeActionState(ActionState state, bool ongoing) {
    actionState_ = state;
    updateActionState(ongoing);
}

// Hiding all parts first means a state has to name only what it shows, and any state can follow
// any other. The ongoing flag matters to the kingdom quest view alone.
void CastlePanel::updateActionState(bool ongoing) {
    if (talkBox_) talkBox_->HidePanel(false);
    for (MenuEntry& e : menu_)
        if (e.button) e.button->setVisible(false);
    if (quest_) quest_->HidePanel(false);
    if (kingdom_) kingdom_->HidePanel(false);
    switch (actionState_) {
        case ACTION_MENU:
            if (talkBox_) talkBox_->ShowPanel();
            for (MenuEntry& e : menu_)
                if (e.button) e.button->setVisible(true);
            if (income_) income_->ShowPanel();
            break;
        case ACTION_QUEST:
            if (QuestPanel* q = questView()) q->ShowPanel();
            if (income_) income_->HidePanel(false);
            break;
        case ACTION_KINGDOM_QUEST:
            if (KingdomQuestPanel* k = kingdomView()) k->ShowKingomQuestPanel(ongoing);
            if (income_) income_->HidePanel(false);
            break;
    }
}

// Makes the view at the first request and returns the same one afterwards; without a background,
// or if building fails, the result is null and callers skip it.
QuestPanel* CastlePanel::questView() {
    if (!quest_ && background_) quest_ = cp::makeChild<QuestPanel>(this, cp::kQuestView);
    return quest_;
}

KingdomQuestPanel* CastlePanel::kingdomView() {
    if (!kingdom_ && background_) kingdom_ = cp::makeChild<KingdomQuestPanel>(this, cp::kKingdomView);
    return kingdom_;
}

void CastlePanel::UpdateUi(float dt) {
    if (quest_) quest_->UpdateUi(dt);
    if (kingdom_) kingdom_->UpdateUi(dt);
    if (income_) income_->UpdateUi(dt);
    updateNotification();
}

// Walks the whole of menu_ and uses the same index in kEntryBadges, so the two must stay equally
// long. An entry that was not built has no badge and is passed over.
void CastlePanel::updateNotification() {
    for (size_t i = 0; i < menu_.size(); ++i)
        if (menu_[i].badge) menu_[i].badge->setVisible(castle_reads::badgeRaised(cp::kEntryBadges[i]));
}

// Handed on to whatever view is made, shown or not.
const PanelHear<CastlePanel> CastlePanel::kHears[] = {
    {ByController(GameMessage::ContentQuotaNotify), &CastlePanel::handQuestViews},
    {ByHud(GameMessage::UpdateMissionNotify), &CastlePanel::handQuestViews},
    {ByHud(GameMessage::ReceiveMissionRewardRes), &CastlePanel::handQuestViews},
    {ByHud(GameMessage::KingdomQuestListNotify), &CastlePanel::handQuestViews},
    {ByHud(GameMessage::KingdomTaxNotify),
     [](CastlePanel& p, const PacketBase& packet) {
         if (p.income_) p.income_->ProcessPacket(&packet);
     }},
    {ByHud(GameMessage::MissionCompleteImmediatelyRes), &CastlePanel::handQuestViews},
    {ByHud(ClientEvent::RankingLoadedEvent), &CastlePanel::handQuestViews},
};

PanelHearsSpan CastlePanel::Hearing() { return PanelHearsOf(kHears); }

// A message that arrives before a view is made is not kept for it here. Such a view takes its
// content from its own showing and from the UpdateUi call in TouchMenu.
void CastlePanel::handQuestViews(const PacketBase& packet) {
    if (quest_) quest_->ProcessPacket(&packet);
    if (kingdom_) kingdom_->ProcessPacket(&packet);
}

// A touch gives the character another random line; the result is true even when there is no talk
// box.
bool CastlePanel::onTouchBegan(eng::Touch*, eng::Event*) {
    if (talkBox_) talkBox_->SetRandomText();
    return true;
}

// The button index is compared directly with the action values, so the order of the entries and
// those values must agree.
void CastlePanel::TouchMenu(int entry) {
    if (entry == ACTION_QUEST) {
        changeActionState(ACTION_QUEST, false);
        // The view may have just been made, so it is updated at once instead of waiting for the
        // next regular update.
        UpdateUi(0);
        return;
    }
    if (entry != ACTION_KINGDOM_QUEST || entry >= entryCount_) return;
    const User* u = castle_reads::player();
    const int64_t limit = castle_reads::kingdomQuestLevelLimit();
    // With a limit of 20, level 19 gets the message and stays in the menu, while level 20 goes on.
    // Without a player the check is skipped.
    if (u && u->GetUserLevel() < limit) {
        // The limit is 64 bits wide and the text takes 32, so a larger value is capped instead of
        // wrapping round.
        const int32_t shown = int32_t(std::min<int64_t>(limit, INT32_MAX));
        ShowToast(TextFormat::Format(castle_reads::text("ERROR_KINGDOM_QUEST_LEVEL_LIMIT"), shown), 0,
                  cp::kMessageSeconds);
        return;
    }
    changeActionState(ACTION_KINGDOM_QUEST, false);
    UpdateUi(0);
}

void CastlePanel::TouchBack() {
    // From a view, back leads only to the menu and the castle stays open; the steps further down
    // belong to leaving it.
    if (actionState_ == ACTION_QUEST || actionState_ == ACTION_KINGDOM_QUEST) {
        changeActionState(ACTION_MENU, false);
        return;
    }
    if (quest_) quest_->HidePanel(false);
    if (kingdom_) kingdom_->HidePanel(false);
    // Undoes the castle currency frame that ShowPanel set.
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    const User* u = castle_reads::player();
    // Worked out before the panel is hidden and kept in a local, so the last line needs no member.
    // Level 60 already qualifies.
    const bool askReview = u && u->GetUserLevel() >= cp::kStoreReviewLevel;
    // Released at the frame's end: this handler is still on the stack, and
    // nothing of the castle is touched after it.
    PanelManager::GetInstance()->HidePanel(PanelType::CastlePanel);
    if (askReview) ShowRequestStar();
}
