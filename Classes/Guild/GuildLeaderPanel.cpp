/*
 * Joins two pages under one content node and shows one of them at a time. Init builds the tabs and
 * the pages, and from then on the tab buttons and ShowPanel both go through changeTab, which keeps
 * the tab pictures, the visible page and tab_ in step. Packets handed to the room are passed on to
 * the page they concern, and a change of the guild itself also closes the room.
 */
#include "Classes/Guild/GuildLeaderPanel.h"

#include "Classes/Guild/GuildManagementPanel.h"
#include "Classes/Guild/GuildMemberManagementPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelShapes.h"

namespace guild_leader {

constexpr int kZ = 100;
// Indexed by TabType, so the order here has to follow that enum.
const char* const kTabKeys[GuildLeaderPanel::kTabCount] = {"GUILD_LEADER_ROOM", "GUILD_MANAGEMENT_MEMBER"};

// The form starts in its creation mode; without the switch made here it would show the create
// button in place of disband and save.
PanelBase* makeSettings() {
    auto* form = eng::create<GuildManagementPanel>();
    if (form) form->SetMode(GuildManagementPanel::kModify);
    return form;
}

}  // namespace guild_leader

void GuildLeaderPanel::Init(eng::Node* parent) {
    eng::Node* content = AttachContent(parent, false);
    if (!content) return;
    content->setName("leaderContent");
    initTabMenu(content);
    const std::vector<PanelBase*> made = BuildChildPanels(this, {
        ChildPanelRow{"settings", &guild_leader::makeSettings, "leaderContent"},
        ChildPanel<GuildMemberManagementPanel>("members", "leaderContent"),
    });
    // The indexes follow the order of the rows above. A null or differently typed entry leaves a
    // null pointer, which the later uses test for.
    settings_ = dynamic_cast<GuildManagementPanel*>(made[0]);
    members_ = dynamic_cast<GuildMemberManagementPanel*>(made[1]);
    changeTab(tab_);
    HidePanel(false);
}

void GuildLeaderPanel::initTabMenu(eng::Node* content) {
    using namespace guild_leader;
    const bool wide = TextManager::GetInstance()->GetDisplayLanguageType() == 0;
    const Extent size = wide ? Points(205, 61) : Points(164, 61);
    const float fontSize = wide ? 24 : 27;
    std::vector<NodeRow> rows;
    for (int i = 0; i < kTabCount; ++i) {
        const std::string s = std::to_string(i);
        const float x = wide ? 0.12f + 0.165f * float(i) : 0.1f + 0.135f * float(i);
        // The button's row index becomes the parent of its caption and of the selected picture,
        // which carries a second caption one size larger. changeTab therefore has to show or hide
        // the picture alone.
        const int button = AddRow(rows, ButtonRow("guild_windowtapoff.png", {x, 0.88f}, kZ,
                                                  [this, i](eng::ui::Button*) { changeTab(i); })
                                            .Size(size).Tag(i).Keep(tabs_[i]).Name("tab" + s));
        AddRow(rows, LabelRow(kTabKeys[i], fontSize, {0.5f, 0.5f}, kZ).Under(button).Alias().Anchor(0.5f, 0.5f)
                         .Align(eng::TextHAlignment::CENTER).Color(158, 158, 158).Outline());
        const int on = AddRow(rows, NineSliceRow("guild_windowtapon.png", size, {0.5f, 0}, kZ).Under(button)
                                        .Anchor(0.5f, 0).Hidden().Keep(selected_[i]).Name("tabOn" + s));
        AddRow(rows, LabelRow(kTabKeys[i], fontSize + 1, {0.5f, 0.5f}, kZ).Under(on).Alias().Anchor(0.5f, 0.5f)
                         .Align(eng::TextHAlignment::CENTER).Color(255, 255, 255).Outline());
    }
    BuildNodes(content, rows, this);
}

void GuildLeaderPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    changeTab(tab_);
    ShowEmbedded();
}

void GuildLeaderPanel::changeTab(int tab) {
    for (int i = 0; i < kTabCount; ++i) {
        // The current tab's button is disabled, so a second press on it does nothing.
        if (tabs_[i]) tabs_[i]->setEnabled(i != tab);
        if (selected_[i]) selected_[i]->setVisible(i == tab);
    }
    // Both pages are hidden before one is shown, so a switch does not leave two of them up.
    if (settings_) settings_->HidePanel(false);
    if (members_) members_->HidePanel(false);
    tab_ = tab;
    if (tab == kLeaderRoom && settings_) settings_->ShowPanel();
    if (tab == kManagementMember && members_) members_->ShowPanel();
}

// Handed by the guild hall.
const PanelHear<GuildLeaderPanel> GuildLeaderPanel::kHears[] = {
    {Asked(GameMessage::GuildMemberListNotify), &GuildLeaderPanel::toMembers, kOnceBuilt},
    {Asked(GameMessage::BanishGuildMemberRes), &GuildLeaderPanel::toMembers, kOnceBuilt},
    {Asked(GameMessage::DisbandGuildRes), &GuildLeaderPanel::onGuildChanged, kOnceBuilt},
    {Asked(GameMessage::UpdateGuildInfoRes), &GuildLeaderPanel::onGuildChanged, kOnceBuilt},
    {Asked(ClientEvent::GuildEmblemSelectedEvent), &GuildLeaderPanel::toSettings, kOnceBuilt},
};

void GuildLeaderPanel::toMembers(const PacketBase& p) {
    if (members_) members_->ProcessPacket(&p);
}

void GuildLeaderPanel::toSettings(const PacketBase& p) {
    if (settings_) settings_->ProcessPacket(&p);
}

// The settings page gets the packet before the room hides, because the toast for either answer is
// raised there.
void GuildLeaderPanel::onGuildChanged(const PacketBase& p) {
    toSettings(p);
    HidePanel(false);
}

PanelHearsSpan GuildLeaderPanel::Hearing() { return PanelHearsOf(kHears); }
