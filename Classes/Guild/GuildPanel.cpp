/*
 * Runs the guild hall as a small state machine: actionState_ is either the action list or one open
 * action, and updateActionState turns it into what is on screen. Init builds the room, ShowPanel
 * picks the actions for the player's standing, and a tapped action changes the state. Messages
 * meant for a page reach it through handTo, and some of them then return the hall to its list. The
 * rows read their changing texts and visibility from the member fields through lambdas, so a field
 * has to be set before Refresh is called.
 */
#include "Classes/Guild/GuildPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/WorldFrames.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Guild/GuildAdmissionPanel.h"
#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildInfoPanel.h"
#include "Classes/Guild/GuildInvitationListPanel.h"
#include "Classes/Guild/GuildLeaderPanel.h"
#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/NpcDialoguePanel.h"
#include "Classes/Panels/PanelFrames.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Server/CommonData/CommonRuleData.h"

namespace guild_hall_room {

constexpr TextureSet kGuildSheet = 20, kGuildNpcSheet = 24;
constexpr int kButtonZ = 100;
constexpr int kLeaveKind = 21;
// Each standing offers three actions, while kButtons (six) buttons are built; the surplus ones
// stay hidden because their place is not below actionCount_. A longer list needs all three arrays
// extended together, as updateActionList copies this many entries from whichever it picks.
constexpr int kActionCount = 3;

// The keys of the action types 0..5.
const char* const kActionKeys[GuildPanel::kButtons] = {
    "ACTION_CREATE_GUILD", "ACTION_APPLY_GUILD", "ACTION_ADMISSION_WAITING",
    "ACTION_GUILD_LEADER", "ACTION_GUILD_NOTICE", "ACTION_GUILD_MEMBER",
};

using A = GuildPanel::ActionState;
// The action lists by standing, top button first.
const int32_t kNoGuildActions[kActionCount] = {A::ACTION_CREATE_GUILD, A::ACTION_APPLY_GUILD,
                                               A::ACTION_ADMISSION_WAITING};
const int32_t kLeaderActions[kActionCount] = {A::ACTION_GUILD_LEADER, A::ACTION_GUILD_NOTICE, A::ACTION_GUILD_MEMBER};
// The same place means different things by standing: place 0 opens the leader room for a leader
// but the notice for a member. Code that reacts to a button therefore has to go through
// actionTypes_, not the place.
const int32_t kMemberActions[kActionCount] = {A::ACTION_GUILD_NOTICE, A::ACTION_APPLY_GUILD, A::ACTION_GUILD_MEMBER};

// before runs ahead of Init, so a setting such as the management form's create mode is already in
// place when the page builds itself. A page that can't be made is logged and comes back as null,
// so the uses of page pointers below test them first.
template <class P>
P* makePage(eng::Node* under, const char* name, void (*before)(P&) = nullptr) {
    P* page = eng::create<P>();
    if (!page) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guild hall page not made, name:%s", LOG_SRC, name);
        return nullptr;
    }
    if (before) before(*page);
    page->Init(under);
    page->setName(name);
    return page;
}

void show(PanelBase* page) {
    if (page) page->ShowPanel();
}

}  // namespace guild_hall_room

namespace gr = guild_hall_room;

// Once a call has succeeded, later calls do nothing. rootNode is set only after the backdrop
// exists, so if that fails ShowPanel returns early and the hall stays hidden. Pages and rows are
// both built before updateActionState runs, since it hides and shows the one and refreshes the
// other.
void GuildPanel::Init(eng::Node* parent) {
    if (rootNode || !parent) return;
    SpriteCache::InitRunning({gr::kGuildSheet, gr::kGuildNpcSheet});
    AttachAt(parent, kZOrder);
    if (!(background_ = AddHallBackdrop(this, parent, "bg_guild.PNG", kZOrder, "guild hall"))) {
        HidePanel(false);
        return;
    }
    rootNode = background_;

    talkBox_ = NpcDialoguePanel::MakeShown(background_, kNpcId);
    buildChildren();

    TextManager* tm = TextManager::GetInstance();
    const float actionSize = tm->GetDisplayLanguageType() == 0 ? 25 : 35;
    // Under takes an index into this list, so the order counts: BACK hangs under row 0, the back
    // button, and the leave caption under row 2, the leave button. A row inserted between them
    // would put the captions on the wrong parents.
    std::vector<NodeRow> rows = {
        ButtonRow("potionshop_back.png", {0.945f, 0.934f}, kZOrder, [this](eng::ui::Button*) { TouchBack(); })
            .Name("back"),
        LabelRow("BACK", 32, {0.525f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER)
            .Color(255, 255, 255),
        ButtonRow("public_button11.png", {0.91f, 0.06f}, kZOrder, [this](eng::ui::Button*) { TouchLeave(); })
            .Name("leave").Shown([this] { return member_ && actionState_ != ACTION_APPLY_GUILD; }),
        LabelRow("ACTION_LEAVE_GUILD", 27, {0.5f, 0.5f}, 100).Under(2).Alias().Anchor(0.5f, 0.5f)
            .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline(),
    };
    // The buttons go down in steps of 0.14: place 0 at 0.7, place 1 at 0.56, place 2 at 0.42. The
    // index AddRow returns is kept because the caption and the mark hang under their own button.
    for (int i = 0; i < kButtons; ++i) {
        const std::string s = std::to_string(i);
        const int button = AddRow(rows, ButtonRow("Talk_Shop_box.png", {0.83f, 0.7f - 0.14f * float(i)}, gr::kButtonZ,
                                                  [this, i](eng::ui::Button*) { TouchAction(i); })
                                            .Tag(i).Name("action" + s)
                                            .Shown([this, i] { return actionState_ == ACTION_LIST && i < actionCount_; }));
        AddRow(rows, LabelRow("", actionSize, {0.5f, 0.5f}, gr::kButtonZ).Under(button).Anchor(0.5f, 0.5f)
                         .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Name("actionLabel" + s)
                         .Text([this, i] {
                             // This test has to precede the lookup: once the list is filled, the
                             // places from actionCount_ up hold -1, which would index kActionKeys
                             // out of bounds.
                             if (i >= actionCount_) return std::string();
                             return TextFor(gr::kActionKeys[actionTypes_[size_t(i)]]);
                         }));
        AddRow(rows, SpriteRow("icon_exclamation.png", {0.1f, 0.75f}, gr::kButtonZ).Under(button).Hidden()
                         .Name("mark" + s).Shown([this, i] {
                             // Only the invitations action carries the mark, and only the list for
                             // players without a guild contains it, at place 2.
                             return invited_ && actionTypes_[size_t(i)] == ACTION_ADMISSION_WAITING;
                         }));
    }
    BuildNodes(background_, rows, this);
    // actionCount_ is still 0 here, so no action button shows until ShowPanel has filled the list.
    updateActionState();
    HidePanel(false);
}

void GuildPanel::buildChildren() {
    using gr::makePage;
    management_ = makePage<GuildManagementPanel>(background_, "GuildManagementPanel", [](GuildManagementPanel& p) {
        p.SetMode(GuildManagementPanel::kCreate);
    });
    invitations_ = makePage<GuildInvitationListPanel>(background_, "GuildInvitationListPanel");
    admission_ = makePage<GuildAdmissionPanel>(background_, "GuildAdmissionPanel");
    leader_ = makePage<GuildLeaderPanel>(background_, "GuildLeaderPanel");
    info_ = makePage<GuildInfoPanel>(background_, "GuildInfoPanel");
    // Listed in this order: they hide, and take the back key, so.
    for (PanelBase* page : std::initializer_list<PanelBase*>{management_, leader_, invitations_, admission_, info_})
        if (page) addChildPanel(page);
}

// The list is worked out again at each opening, before the hall becomes visible, because the
// player's standing may have changed in between. actionState_ is not reset here.
void GuildPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    updateActionList();
    ShowAsModal();
    SetWorldCurrencyFrameGuild();
}

// Refreshes only when the flag flips: going from 0 to 1 invitations refreshes once, going from 1
// to 3 not at all.
void GuildPanel::UpdateUi(float) {
    const bool invited = World::GetInstance()->GetNotificationCount(NOTIFICATION_GUILD_INVITATION) > 0;
    if (invited == invited_) return;
    invited_ = invited;
    Refresh();
}

bool GuildPanel::onTouchBegan(eng::Touch*, eng::Event*) {
    if (talkBox_) talkBox_->SetRandomText();
    return true;
}

// Sets the state and redraws for it without reading the player's standing again; backToList does
// both. After a notice or member action, actionState_ is already ACTION_LIST again on return.
void GuildPanel::changeActionState(int32_t state) {
    actionState_ = state;
    updateActionState();
}

// Chooses the list from the player's own member record. The guild number is tested before the
// grade, so a player outside a guild gets the no-guild list whatever grade the record holds.
// Without a guild object the earlier list and state stay as they are.
void GuildPanel::updateActionList() {
    const Guild* guild = guild_hall::PlayerGuild();
    if (!guild) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,guild is null", LOG_SRC);
        return;
    }
    // Places past the third keep -1, which TouchAction ignores.
    actionTypes_.fill(-1);
    const GuildMemberProperty& me = guild->GetMyMemberProp();
    const int32_t* list = me.guildNo() < 1                       ? gr::kNoGuildActions
                          : me.grade() == GUILD_MEMBER_GRADE_LEADER ? gr::kLeaderActions
                                                                    : gr::kMemberActions;
    for (int i = 0; i < gr::kActionCount; ++i) actionTypes_[size_t(i)] = list[i];
    actionCount_ = gr::kActionCount;
    updateActionState();
}

// Makes the screen match actionState_: it hides the talk box and all five pages, then shows what
// the state calls for, so at most one page is open. member_ is worked out before Refresh because
// the leave button's Shown condition reads it.
void GuildPanel::updateActionState() {
    if (talkBox_) talkBox_->HidePanel(false);
    const Guild* guild = guild_hall::PlayerGuild();
    member_ = guild && guild->GetProp().guildNo() > 0 &&
              guild->GetMyMemberProp().grade() != GUILD_MEMBER_GRADE_LEADER;
    Refresh();
    for (PanelBase* page : std::initializer_list<PanelBase*>{info_, management_, leader_, invitations_, admission_})
        if (page) page->HidePanel(false);
    switch (actionState_) {
        case ACTION_LIST: {
            if (talkBox_) talkBox_->ShowPanel();
            const User* user = guild_hall::Player();
            if (user && user->GetGuildNo() >= 1) gr::show(info_);
            break;
        }
        case ACTION_CREATE_GUILD: gr::show(management_); break;
        case ACTION_APPLY_GUILD: gr::show(admission_); break;
        case ACTION_ADMISSION_WAITING: gr::show(invitations_); break;
        case ACTION_GUILD_LEADER: gr::show(leader_); break;
        // This case and the next open a window instead of a page, then re-enter this method
        // through changeActionState. The inner call lands in ACTION_LIST, which changes no state,
        // so the nesting ends after one level.
        case ACTION_GUILD_NOTICE:
            ShowGuildNotice();
            changeActionState(ACTION_LIST);
            break;
        case ACTION_GUILD_MEMBER:
            ShowGuildTabMenu();
            changeActionState(ACTION_LIST);
            break;
        default: break;
    }
}

// Creating a guild is held to a level limit: with a limit of 10, a level 9 player gets the toast
// and stays on the list, while level 10 goes on to the form. Without common rules the limit is 0.
void GuildPanel::TouchAction(int place) {
    const int32_t type = actionType(place);
    if (type < 0) return;
    if (type == ACTION_CREATE_GUILD) {
        const CommonRuleData* rules = CurrentCommonRules();
        const User* user = guild_hall::Player();
        const int32_t limit = rules ? rules->guild_creation_level_limit : 0;
        if (user && user->GetUserLevel() < limit) {
            ShowToast(TextFor("GUILD_CREATION_LIMIT_CONDITOIN", limit),
                      0, guild_hall::kToastSeconds);
            return;
        }
    }
    changeActionState(type);
    UpdateUi(0);
}

// Goes back one step at a time: from an open page to the list, and only from the list out of the
// hall. The lobby's currency frame then replaces the guild one that ShowPanel had set.
void GuildPanel::TouchBack() {
    if (actionState_ != ACTION_LIST) {
        changeActionState(ACTION_LIST);
        return;
    }
    PanelManager* pm = PanelManager::GetInstance();
    pm->HidePanel(PanelType::ShowGuildNoticePanel);
    SetWorldCurrencyFrame(CurrencyFrame::Lobby);
    // Released at the frame's end; nothing of the hall is touched after.
    CloseSlot();
}

// Only asks for confirmation; the hall stays open until LeaveGuildRes reaches onLeft.
void GuildPanel::TouchLeave() { ShowConfirmAction(gr::kLeaveKind, 0, 0, 0, ""); }

void GuildPanel::handTo(const PacketBase* packet, std::initializer_list<PanelBase*> pages) {
    for (PanelBase* page : pages)
        if (page) page->ProcessPacket(packet);
}

// Its pages' answers and the guild's notices, by the world scene's HUD; the
// member list and a banishment handed on by the guild window's row after
// the window heard them.
const PanelHear<GuildPanel> GuildPanel::kHears[] = {
    {ByHud(GameMessage::CreateGuildRes), &GuildPanel::onGuildCreated, kOnceBuilt},
    {ByHud(GameMessage::GuildInfoNotify), &GuildPanel::onGuildInfo, kOnceBuilt},
    {ByHud(GameMessage::ApplyGuildRes), &GuildPanel::onApplied, kOnceBuilt},
    {ByHud(GameMessage::RefuseGuildInvitationRes), &GuildPanel::onInvitationRefused, kOnceBuilt},
    {ByHud(GameMessage::LeaveGuildRes), &GuildPanel::onLeft, kOnceBuilt},
    {ByHud(GameMessage::DisbandGuildRes), &GuildPanel::onGuildChanged, kOnceBuilt},
    {ByHud(GameMessage::BanishGuildMemberRes), &GuildPanel::onMembers, kOnceBuilt},
    {ByHud(GameMessage::UpdateGuildInfoRes), &GuildPanel::onGuildChanged, kOnceBuilt},
    {ByHud(GameMessage::ChangeGuildMemberGradeRes), &GuildPanel::onGradeChanged, kOnceBuilt},
    {ByHud(GameMessage::GetGuildRecommendationRes), &GuildPanel::onGuildsFound, kOnceBuilt},
    {ByHud(GameMessage::SearchGuildRes), &GuildPanel::onGuildsFound, kOnceBuilt},
    {ByHud(GameMessage::GuildContributionNotify), &GuildPanel::onGuildInfo, kOnceBuilt},
    {ByHud(ClientEvent::GuildEmblemSelectedEvent), &GuildPanel::onEmblemSelected, kOnceBuilt},
    {Asked(GameMessage::GuildMemberListNotify), &GuildPanel::onMembers, kOnceBuilt},
    {Asked(GameMessage::BanishGuildMemberNotify), &GuildPanel::onLeft, kOnceBuilt},
};

PanelHearsSpan GuildPanel::Hearing() { return PanelHearsOf(kHears); }

// Refills the list as well, since the message that led here may have changed the player's
// standing. If the guild object is missing, the state still returns to the list but the old
// actions remain.
void GuildPanel::backToList() {
    changeActionState(ACTION_LIST);
    updateActionList();
}

void GuildPanel::onGuildCreated(const PacketBase& p) {
    handTo(&p, {management_});
    backToList();
}

void GuildPanel::onGuildInfo(const PacketBase& p) { handTo(&p, {info_}); }

// The answer to a banishment only updates the leader room; BanishGuildMemberNotify goes to onLeft
// instead and closes the hall.
void GuildPanel::onMembers(const PacketBase& p) { handTo(&p, {leader_}); }

// The hall leaves the open page only if the player now has a guild number. With number 0 the page
// stays, showing whatever it made of the answer.
void GuildPanel::onApplied(const PacketBase& p) {
    handTo(&p, {invitations_, admission_});
    const User* user = guild_hall::Player();
    if (user && user->GetGuildNo() > 0) backToList();
}

void GuildPanel::onInvitationRefused(const PacketBase& p) { handTo(&p, {invitations_}); }

void GuildPanel::onLeft(const PacketBase&) { CloseSlot(); }

void GuildPanel::onGuildChanged(const PacketBase& p) {
    handTo(&p, {leader_});
    backToList();
}

// The packet's first byte is the grade. Leadership handed over closes the hall, whose list was
// chosen for a leader; another grade brings just a toast and leaves the open page alone.
void GuildPanel::onGradeChanged(const PacketBase& p) {
    if (p.i8(0) == GUILD_MEMBER_GRADE_LEADER) {
        guild_hall::ToastAlias("DELEGATE_GUILD_COMPLETED");
        changeActionState(ACTION_LIST);
        // Last: the slot lets go of the hall here.
        CloseSlot();
        return;
    }
    guild_hall::ToastAlias("CHANGE_GUILD_MEMBER_GRADE_COMPLETED");
}

void GuildPanel::onGuildsFound(const PacketBase& p) { handTo(&p, {admission_}); }

void GuildPanel::onEmblemSelected(const PacketBase& p) { handTo(&p, {management_, leader_}); }
