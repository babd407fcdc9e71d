// The dialogs of Classes/Dialogs/DialogsPanels.cpp once through their life on
// the world scene of a logged-in player (tests/support/PanelSmoke.h), a row per slot and state.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/App/StoredData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Dialogs/OwnedDialog.h"
#include "Classes/Dialogs/SaleAndEnergyPanels.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Dialogs/DialogsPanels.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Label.h"
#include "tests/game/Dialogs/AskingPanel.h"
#include "tests/game/Dialogs/DialogTables.h"
#include "tests/game/Dialogs/DialogTexts.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"
#include "tests/support/WorldTables.h"
// Party, guild, auto-play, feature confirmations, reading, rename and mini-game results.
#include "Classes/Dialogs/ConfirmChangeNickNamePanel.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/Dialogs/ReadingPanels.h"
#include "tests/game/Dialogs/DialogWorld.h"

namespace {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// The action confirmation in each of its layouts, the counter dialogs and the
// sale's check, over the texts and shop goods the server's tables would give.
void confirmAction(int8_t kind, int64_t a, int64_t b, int64_t c) {
    // Each row fills the texts, shop goods and rules for itself just before it opens its dialog,
    // so no confirmation row depends on another having run first.
    dialog_fixtures::AddTexts();
    dialog_fixtures::LoadShops();
    dialog_fixtures::LoadRulesWithEventItem(fixtures::world_rows::kSoulStone);
    // The same item name goes along with every kind, so a row chooses only the kind and its three
    // numbers.
    ShowConfirmAction(kind, a, b, c, "Sword +4");
}
// Numbers a row leaves out are 0: "save" ends as kind 18 with 0, 0, 0, and "enhance" as kind 8
// with 9001, 5, 0.
SlotSmokeRow confirmRow(const char* state, int8_t kind, int64_t a = 0, int64_t b = 0, int64_t c = 0) {
    // The arguments are captured by value because the row is kept in a table and runs long after
    // this call has returned.
    return {PanelType::ConfirmActionPanel, state, [=](PanelManager&) { confirmAction(kind, a, b, c); }};
}

// The duel costs the two duel explanations quote, as the server's rules give them.
void duelRules() {
    // Both duel rows call this right before they open, so either one works alone and in any order.
    eng::test::SetRules({{"energy_cost_by_training_boost", "3"}, {"training_boost_reward_scale", "2"},
                         {"duel_auto_entrance_cost", "12"}});
}

using dialog_fixtures::SaleOwner;
// Has to stay at or above 51000, the count the soul-stones step expects after one tap of
// plusLarge; 61500 leaves the tap room to add its full 50000.
constexpr int64_t kHeldStones = 61500;

// The grade dialog for one member of a guild of each kind of grade.
SlotSmokeRow gradeRow(const std::string& state, int64_t member) {
    // Captures the member's number by value, since the row outlives this call.
    return {PanelType::ChangeGuildMemberGradePanel, state, [member](PanelManager&) {
                // The guild has to be there before the dialog is asked about one of its members.
                // Members 6001, 6003 and 6006 hold the grades 2, 3 and 6 and get a row each;
                // 880011 with grade 1 is in the list but is never the one asked about.
                dialog_world::JoinGuild(77, "Guild", "", {{880011, 1}, {6001, 2}, {6003, 3}, {6006, 6}});
                ShowChangeGuildMemberGrade(member);
            }};
}

// Built during static initialization, before any world exists. That is why a row holds just its
// slot, a state name and a lambda: whatever needs the player, the tables or a panel belongs inside
// the lambda, which runs when the walk reaches the row. The state name tells apart rows that share
// a slot. A dialog that depends on data must have it filled in the same lambda, ahead of its Show
// call.
const std::vector<SlotSmokeRow> kDialogsSmokeRows = {
    {PanelType::UpdateNoticePanel, "notice", [](PanelManager& pm) { ShowUpdateNotice(); }},
    {PanelType::ServerMaintenaceNoticePanel, "notice", [](PanelManager& pm) { ShowServerMaintenanceNotice(); }},
    {PanelType::SelectLanguagePanel, "options", [](PanelManager& pm) { ShowSelectLanguage(false); }},
    {PanelType::SelectLanguagePanel, "first-run", [](PanelManager& pm) { ShowSelectLanguage(true); }},
    {PanelType::RequestReviewPanel, "asked",
     [](PanelManager& pm) {
         // Asked once a phone, under the flag the star request shares.
         eng::test::ClearReviewAsked();
         ShowRequestReview();
     }},
    // equipment, skill, friend, duel, package, private store, online mode, ads boost
    {PanelType::ShowEquipmentPanel, "owned", [](PanelManager&) { ShowEquipmentInfo(70001LL); }},
    {PanelType::ShowEquipmentPanel, "record",
     [](PanelManager&) { ShowEquipmentInfo(eng::test::WorldPlayer::Piece(1, 5, fixtures::world_rows::kRing, 12)); }},
    {PanelType::NextSkillInfoPanel, "learned",
     [](PanelManager&) {
         // The three skill rows use ids of their own (14001, 14002, 14003), so a level set by one
         // cannot turn up in another.
         eng::test::AddSkill(14001, "SKILL_DOUBLE_ATTACK", true, "Double Attack");
         eng::test::SetSkillLevel(14001, 7);
         ShowNextSkillInfoPanel(14001);
     }},
    {PanelType::NextSkillInfoPanel, "not-learned",
     [](PanelManager&) {
         // No SetSkillLevel follows here, unlike in the rows around it: a skill that was added but
         // never given a level is the state this row is about.
         eng::test::AddSkill(14002, "SKILL_DOUBLE_ATTACK", true, "Double Strike");
         ShowNextSkillInfoPanel(14002);
     }},
    {PanelType::NextSkillInfoPanel, "top",
     [](PanelManager&) {
         eng::test::AddSkill(14003, "SKILL_WAR_STOMP", true, "War Stomp");
         // The row stands for a skill with no next level to show, so the 25 has to remain the
         // highest level of the skill that AddSkill sets up.
         eng::test::SetSkillLevel(14003, 25);
         ShowNextSkillInfoPanel(14003);
     }},
    {PanelType::DeleteFriendCheckPanel, "asked", [](PanelManager&) { ShowDeleteFriendCheckPanel(880099); }},
    {PanelType::ShowDuelTimeSavingInfoPanel, "explained",
     [](PanelManager&) {
         duelRules();
         ShowTimeSavingInfo();
     }},
    {PanelType::ShowDuelAutoEntrancePanel, "explained",
     [](PanelManager&) {
         duelRules();
         ShowDuelAuto();
     }},
    {PanelType::CheckingPriceBuyAllEquipment, "asked",
     [](PanelManager&) { ShowCheckingPriceBuyAllEquipmentPanel(5000); }},
    {PanelType::ConfirmPrivateStoreBuyAllPanel, "asked", [](PanelManager&) { ShowConfirmPrivateStoreBuyAll(5000); }},
    {PanelType::AdsBoostDescPanel, "off",
     [](PanelManager&) {
         // The flag is written here instead of relying on its default, because it is stored data
         // and the "on" row writes 1 to the same place.
         GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(0);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AdsBoostDescPanel, "on",
     [](PanelManager&) {
         GameManager::GetInstance()->GetStoredData()->SaveIsAdsBoostOn(1);
         ShowAdsBoostDescPanel();
     }},
    {PanelType::AppliedAdsBoostItemDescPanel, "applied", [](PanelManager&) { ShowAppliedAdsBoostItemDescPanel(); }},
    {PanelType::NewbieGrowthSupportPackagePanel, "offered",
     [](PanelManager&) {
         // The package is added first so that there is one to offer when the dialog opens.
         eng::test::AddNewbiePackage();
         ShowNewbieGrowthSupportPackage();
     }},
    {PanelType::OnlineOfflineModePanel, "online-tab", [](PanelManager&) { ShowOnlineOfflineModePanel(); }},
    confirmRow("plain", 1, 300, 7001),
    confirmRow("accessory", 2, 40, 7002),
    confirmRow("paladin", 7, 11, 1, 500),
    confirmRow("enhance", 8, 9001, 5),
    confirmRow("gold-reward", 12, 700, 30),
    confirmRow("ruby-reward", 12, 0, 30),
    confirmRow("gold-price", 14, 5000, 1, 4),
    confirmRow("grocery-price", 15, 5, dialog_fixtures::kGuildShopType, dialog_fixtures::kGuildGood),
    confirmRow("save", 18),
    confirmRow("load", 19),
    confirmRow("no-party", 28, 1201, 0),
    confirmRow("graphics", 29),
    confirmRow("bingo", 30, 3),
    confirmRow("deck-mismatch", 32, 6, 3, 1),
    {PanelType::BuyEnergyPanel, "start",
     [](PanelManager&) {
         dialog_fixtures::AddTexts();
         dialog_fixtures::LoadShops();
         ShowBuyEnergyConfirmAction();
     }},
    {PanelType::SellGroceryCheckPanel, "asked",
     [](PanelManager&) {
         dialog_fixtures::AddTexts();
         ShowSellGroceryCheck(9100, 1000);
     }},
    // Party, guild, auto-play, feature confirmations and reading.
    {PanelType::InvitePartyMemberPanel, "empty", [](PanelManager&) { ShowInvitePartyMemberPanel(); }},
    {PanelType::InvitePartyMemberPanel, "named", [](PanelManager&) { ShowInvitePartyMemberWithName("Friend"); }},
    {PanelType::ReceivePartyInvitationPanel, "invited",
     [](PanelManager&) {
         // The invitation takes the way of a server notification: a packet with inviter 5150, the
         // length 7 and the name in its 25-byte field, handed to the party's ProcessPacket. It
         // must be queued before the dialog opens, and with no user in the world QueueInvitation
         // queues nothing.
         dialog_world::QueueInvitation(5150, "Inviter");
         ShowReceivePartyInvitationPanel();
     }},
    gradeRow("co-leader", 6001),
    gradeRow("elite", 6003),
    gradeRow("member", 6006),
    {PanelType::ShowGuildNoticePanel, "notice",
     [](PanelManager&) {
         // The notice reaches the guild inside GuildInfoNotify, in a field of 241 bytes, so a
         // longer text in this row would not fit the record. One member is enough here, as the
         // dialog is about the notice and not the list.
         dialog_world::JoinGuild(77, "Guild", "Raid at nine, bring potions.", {{880011, 1}});
         ShowGuildNotice();
     }},
    {PanelType::ShowAutoOptionPanel, "options", [](PanelManager&) { ShowAutoAttackOption(); }},
    {PanelType::CheckKingdomQuestAcceptPanel, "quest", [](PanelManager&) { ShowCheckKingdomQuestAcceptPanel(3); }},
    {PanelType::ConfirmPetLevelUpPanel, "summon", [](PanelManager&) { ShowConfirmPetLevelUpPanel(501, false); }},
    {PanelType::ConfirmPetLevelUpPanel, "level-up", [](PanelManager&) { ShowConfirmPetLevelUpPanel(501, true); }},
    {PanelType::ConfirmTempleDonationPanel, "amount", [](PanelManager&) { ShowConfirmTempleDonationPanel(50000); }},
    {PanelType::ShowMacroWarningPanel, "warning", [](PanelManager&) { ShowMacroWarning(); }},
    {PanelType::ConfirmSaveAutoStatPercentPanel, "asked", [](PanelManager&) { ShowConfirmSaveAutoStatPercent(); }},
    {PanelType::DeleteCharacterPanel, "asked", [](PanelManager& pm) { pm.ShowSlot(PanelType::DeleteCharacterPanel); }},
    {PanelType::ShowDescriptionPanel, "recipe",
     [](PanelManager&) { ShowDescription("TEXT_AUTO_OPTION", "MACRO_WARNING_DESC"); }},
    // Account dialogs.
    {PanelType::UesrInfoErrorMessagePanel, "refused",
     [](PanelManager&) { ShowUserInfoErrorMessagePanel("The server could not find this account."); }},
    {PanelType::SvaeDataToCloudPopupPanel, "invited", [](PanelManager&) { ShowSaveDataToCloudPopupPanel(); }},
    {PanelType::WithdrawalPanel, "asked", [](PanelManager&) { ShowOptionWithdrawalPanel(880011); }},
};

// A dialog in no slot, built on the scene as its owner builds it and shown.
// Each takes its own buttons' mode; built runs between its Init and its
// show, as its owner fills it.
template <class D>
eng::test::HostSmokeRow dialogHost(const std::string& name, const std::string& state,
                                   std::function<void(D*)> before = {}, std::function<void(D*)> built = {}) {
    // The row takes the place of an owning panel and keeps its order: create, before, Init, built,
    // ShowPanel. Data the dialog needs while it builds its widgets goes into before; values
    // written into finished widgets, such as a score, go into built. Both functions are captured
    // by value, since the parameters are gone when the row runs.
    return {name, state,
            [before, built](eng::Node* scene) -> eng::Node* {
                D* d = eng::create<D>();
                if (!d) return nullptr;
                // Both hooks are optional, and calling an empty std::function would throw, hence
                // the tests here and before built.
                if (before) before(d);
                d->Init(scene);
                if (built) built(d);
                d->ShowPanel();
                return d;
            },
            {},
            [](eng::Node* host) {
                // The closing step gets a plain node, so the cast finds out whether it can be
                // hidden as a panel. The host is released either way; here the dialog is itself
                // the host, so no owner is left to take it along.
                if (auto* d = dynamic_cast<ConfirmPanel*>(host)) d->HidePanel();
                eng::releaseAtFrameEnd(host);
            }};
}

// The dialogs that sit in no slot, each asked for by a panel that owns it;
// the owner's end takes the dialog with it.
template <class D>
HostSmokeRow askedDialog(const char* name, int64_t piece) {
    // The host handed to the walk is the owner and not the dialog. Closing therefore only removes
    // the owner, and a dialog that outlived it would count as something left behind.
    return {name, "asked",
            [piece](eng::Node* scene) -> eng::Node* {
                auto* owner = eng::create<eng::test::AskingPanel<D>>();
                owner->Init(scene);
                owner->ShowPanel();
                // A null from Ask means the dialog did not come up, and it is passed on as a null
                // host so that the row cannot pass for shown.
                return owner->Ask(piece) ? owner : nullptr;
            },
            {}, [](eng::Node* owner) { owner->removeFromParent(); }};
}

// Built before any world exists, like the slot table, so the same rule holds: world access only
// inside the lambdas. The entries of a row are name, state, show, an optional step while shown,
// and an optional close.
const std::vector<HostSmokeRow> kDialogsSmokeHosts = {
    askedDialog<DecomposeEquipmentPanel>("DecomposeEquipmentPanel", 70001),
    askedDialog<SellEquipmentPanel>("SellEquipmentPanel", 70003),
    // The consumable sale of soul stones, raised by a step; closing its owner
    // takes it away.
    {"SellGroceryPanel", "soul-stones",
     [](eng::Node* scene) -> eng::Node* {
         dialog_fixtures::AddTexts();
         Inventory* inventory = World::GetInstance()->GetUser()->GetInventory();
         // A stack is added only if the player has none of these stones yet, so running the row
         // again in the same world does not pile up a second one under number 9100.
         if (!inventory->GetItemByDataId(3, fixtures::world_rows::kSoulStone))
             inventory->Add(eng::test::WorldPlayer::Item(9100, 3, fixtures::world_rows::kSoulStone, kHeldStones));
         SaleOwner* owner = eng::create<SaleOwner>();
         if (!owner) return nullptr;
         owner->Init(scene);
         owner->ShowPanel();
         // The owner's holder supplies the dialog. SetData comes before ShowPanel so that the
         // first show already has the stones to count.
         SellGroceryPanel* sale = owner->sale.Get(owner, scene);
         if (!sale) return nullptr;
         sale->SetData(fixtures::world_rows::kSoulStone);
         sale->ShowPanel();
         return owner;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         // The cast holds because the show lambda above returns its SaleOwner as the host; the two
         // must be changed together.
         SellGroceryPanel* sale = static_cast<SaleOwner*>(host)->sale.Peek();
         ASSERT_NE(sale, nullptr);
         EXPECT_TRUE(h.isShown(sale));
         // The sale starts at 1000 and one tap of plusLarge adds 50000, which gives 51000 and is
         // still below the 61500 held. A smaller stack would no longer test the plain step.
         EXPECT_EQ(sale->Count(), 1000);
         ASSERT_TRUE(h.tap(eng::test::FindNode(sale, "plusLarge")));
         EXPECT_EQ(sale->Count(), 51000);
     },
     {}},
    // Party, guild, auto-play, feature confirmations, reading, rename and mini-game results.
    // Each with the score of the game just played, as the game's finish answer gives it.
    dialogHost<RankMiniGameOverPanel>(
        "RankMiniGameOverPanel", "flappy", [](RankMiniGameOverPanel* d) { d->SetData(1); },
        [](RankMiniGameOverPanel* d) { d->UpdateScore(1250); }),
    dialogHost<RankMiniGameOverPanel>(
        "RankMiniGameOverPanel", "missile-war", [](RankMiniGameOverPanel* d) { d->SetData(4); },
        [](RankMiniGameOverPanel* d) { d->UpdateScore(87); }),
    dialogHost<DiceGameOverPanel>("DiceGameOverPanel", "trap"),
    dialogHost<DiceCongratulationPanel>("DiceCongratulationPanel", "reward"),
    dialogHost<DiceCheckPanel>("DiceCheckPanel", "stop"),
    dialogHost<ConfirmChangeNickNamePanel>("ConfirmChangeNickNamePanel", "nickname",
                                           [](ConfirmChangeNickNamePanel* d) { d->SetData(4000); }),
    dialogHost<ConfirmChangeNickNamePanel>("ConfirmChangeNickNamePanel", "guild-name",
                                           [](ConfirmChangeNickNamePanel* d) {
                                               // Runs ahead of Init, so the guild and its old name
                                               // are already in the world when the dialog is built.
                                               dialog_world::JoinGuild(77, "Old Guild", "", {{880011, 1}});
                                               d->SetData(4010);
                                           }),
    dialogHost<ShowNoticeDetailPanel>("ShowNoticeDetailPanel", "newest",
                                      [](ShowNoticeDetailPanel* d) { d->SetData(0); }),
};

// Adds nothing to its base; it gives the two walks a suite name of their own and brings in the
// walk method and the logged-in world.
struct DialogsSmoke : eng::test::SmokeInWorld {};

TEST_F(DialogsSmoke, EveryDialogOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kDialogsSmokeRows); }

TEST_F(DialogsSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) { walk(kDialogsSmokeHosts); }

// Needs no world, as it only compares tables, so it is a plain TEST. GoogleTest does not allow
// TEST and TEST_F under one suite name, hence the separate one.
TEST(DialogsSmokeTable, EveryDialogOfThisFolderHasItsRowAndEveryRowItsDialog) {
    // Guards the slot table against drifting: a dialog added to DialogsPanelRows needs a row
    // above, and a row needs its dialog there.
    eng::test::ExpectRowsCoverTable(kDialogsSmokeRows, DialogsPanelRows());
    // The hosts sit in no slot, so there is no table to hold them against and only repeated rows
    // can be found. A name may come twice with different states, as RankMiniGameOverPanel does
    // with "flappy" and "missile-war".
    eng::test::ExpectHostRowsDistinct(kDialogsSmokeHosts);
}

}  // namespace
