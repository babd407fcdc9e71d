// The rows of the game and arena connections, one file per message group.
// A row that holds only its id, name and direction has no handler yet: its
// message is received as an unknown id until the group's handlers fill it.
#pragma once

#include "Classes/Net/Messages/MessageIds.h"
#include "framework/Network/MessageRow.h"

class MessageTable;

// The row run when the connection's session cannot be created.
constexpr uint16_t kGameAcceptFailId = GameMessage::AcceptFail;
constexpr uint16_t kArenaAcceptFailId = ArenaMessage::AcceptFail;

MessageRowSpan LoginMessageRows();
MessageRowSpan ArenaConnectionMessageRows();
MessageRowSpan ArenaBattleMessageRows();
MessageRowSpan MoneyPotionMessageRows();
MessageRowSpan DuelQueueMessageRows();
MessageRowSpan NameDataMessageRows();
MessageRowSpan PrivateStoreMessageRows();
MessageRowSpan ProgressRankingMessageRows();
MessageRowSpan FriendChatMessageRows();
MessageRowSpan OwnedListMailMessageRows();
MessageRowSpan ShopCouponMessageRows();
MessageRowSpan CraftingMessageRows();
MessageRowSpan RegionMessageRows();
MessageRowSpan RaidMessageRows();
MessageRowSpan PetCostumeMessageRows();
MessageRowSpan EquipmentGrowthMessageRows();
MessageRowSpan RandomStoreMessageRows();
MessageRowSpan GuildMembershipMessageRows();
MessageRowSpan GuildManagementMessageRows();
MessageRowSpan EquipmentTransformMessageRows();
MessageRowSpan StampHuntingMessageRows();
MessageRowSpan RaidAuctionMessageRows();
MessageRowSpan ClientDataMessageRows();
MessageRowSpan PartyMessageRows();
MessageRowSpan KingdomQuestMessageRows();

// Fill empty tables with every row of their connection.
bool AddGameMessages(MessageTable& table);
bool AddArenaMessages(MessageTable& table);
