#include "Classes/Hud/HudBoxes.h"

#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Social/CommunityTabPanel.h"
#include "Classes/Social/WholeChattingPanel.h"
#include "framework/Base/PacketBase.h"

namespace {

namespace G = GameMessage;
namespace A = ArenaMessage;
namespace C = ClientEvent;

template <class Box>
void boxHears(Box& box, const PacketBase& packet) {
    box.ProcessPacket(&packet);
}

constexpr auto kScreen = &boxHears<CharacterTabMenuPanel>;
constexpr auto kChat = &boxHears<WholeChattingPanel>;
constexpr auto kBox = &boxHears<CommunityTabPanel>;

// The character screen: what changes the player's character, its lists and
// its tabs' answers, in every state.
const HudHears<CharacterTabMenuPanel> kScreenHears[] = {
    {G::CreateUserNameRes, kScreen},
    {G::ChangeEquipmentRes, kScreen},
    {G::SellEquipmentListRes, kScreen},
    {G::EnhanceEquipmentRes, kScreen},
    {G::LevelUpNotify, kScreen},
    {G::BattleParameterSyncNotify, kScreen},
    {G::EquipmentListNotify, kScreen},
    {G::ItemListNotify, kScreen},
    {G::SellGroceryRes, kScreen},
    {G::ChangeLockStateRes, kScreen},
    {G::ChangeCostumeRes, kScreen},
    {G::ChangeEquipmentOptionRes, kScreen},
    {G::SkillListNotify, kScreen},
    {G::UpgradeSkillRes, kScreen},
    {G::ReincarnationRes, kScreen},
    {G::DisassembleEquipmentListRes, kScreen},
    {G::TransformEquipmentRes, kScreen},
    {G::EquipmentGuideListNotify, kScreen},
    {G::StrengthenSoulRes, kScreen},
    {G::EnhancementBonusNotify, kScreen},
    {G::ChangeActionSkillRes, kScreen},
    {G::ChangeEquipmentDeckRes, kScreen},
    {G::ChangeActionSkillDeckRes, kScreen},
    {G::UpgradeTranscendRes, kScreen},
    {G::WarehouseEquipmentRes, kScreen},
    {G::EquipmentComposeRes, kScreen},
    {C::AutoEnhancementEvent, kScreen},
    {C::EnhancementEffectDoneEvent, kScreen},
    {C::TranscendEnhancementEvent, kScreen},
    {C::TranscendPanelUpdatedEvent, kScreen},
    {C::ComposeEnhancementEvent, kScreen},
    {C::WarehouseEquipmentEvent, kScreen},
    {C::AutoStatSavedEvent, kScreen},
    {C::ReincarnationOpenEvent, kScreen},
};

// The whole chat: the chat's messages and actions, the guild's lists, the
// premium buff's line; a region's reward only outside the lobby.
const HudHears<WholeChattingPanel> kChatHears[] = {
    {G::MessageNotify, kChat},
    {G::ChangeChannelRes, kChat},
    {G::RegionRewardNotify, kChat, HudWhen::OutsideLobby},
    {G::PartyRewardNotify, kChat},
    {G::ReportChattingViolationRes, kChat},
    {G::GuildMemberListNotify, kChat},
    {G::GuildAccountBookNotify, kChat},
    {G::PremiumBuffNotify, kChat},
    {A::LevelUpNotify, kChat},
    {C::ChatMessageActionEvent, kChat},
    {C::UserActionMenuEvent, kChat},
};

// The community box: the duel's end, the chat's lines, the party's
// messages and the chat window's events; a region's reward only outside
// the lobby. The battle enters come by the root's own steps.
const HudHears<CommunityTabPanel> kBoxHears[] = {
    {G::FinishTrainingNotify, kBox},
    {A::StartDuelFail, kBox},
    {G::MessageNotify, kBox},
    {G::ChangeChannelRes, kBox},
    {G::RegionRewardNotify, kBox, HudWhen::OutsideLobby},
    {G::PartyRewardNotify, kBox},
    {A::LevelUpNotify, kBox},
    {G::JoinBattleGroupNotify, kBox},
    {G::DisbandBattleGroupNotify, kBox},
    {G::DelegateBattleGroupNotify, kBox},
    {G::BanishBattleGroupMemberNotify, kBox},
    {G::LeaveBattleGroupNotify, kBox},
    {G::SendBattleGroupMemberInfoNotify, kBox},
    {A::EnterRegionBattleNotify, kBox},
    {A::EnterRaidBattleNotify, kBox},
    {A::EnterDuelBattleNotify, kBox},
    {C::ChattingPanelHiddenEvent, kBox},
    {C::ChattingNotificationEvent, kBox},
};

}  // namespace

HudHearsSpan<CharacterTabMenuPanel> CharacterScreenHearing() { return HudHearsOf(kScreenHears); }
HudHearsSpan<WholeChattingPanel> WholeChatHearing() { return HudHearsOf(kChatHears); }
HudHearsSpan<CommunityTabPanel> CommunityBoxHearing() { return HudHearsOf(kBoxHears); }
