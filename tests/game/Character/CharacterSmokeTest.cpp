// The character screens' hosts that sit in no slot, and the panels of
// Classes/Character/CharacterPanels.cpp a row per slot and state, once
// through their life on the world scene of a logged-in player
// (tests/support/PanelSmoke.h).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Character/ChangeNicknamePanel.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Character/StampManager.h"
#include "Classes/Player/ContentQuotaManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Character/CharacterPanels.h"
#include "Classes/Player/User.h"
#include "Classes/Character/CharacterTabMenuPanel.h"
#include "Classes/Hud/UiWorld.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Scenes/WorldScene.h"
#include "framework/Base/PacketBuilder.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/EventDispatcher.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonDataType.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/SkillTables.h"
#include "tests/support/TableFixtures.h"
#include "tests/support/PanelFind.h"
#include "tests/support/PanelSmoke.h"
#include "tests/game/Character/StampWorld.h"
#include "tests/game/Dialogs/DialogTables.h"

namespace {

using eng::test::HostSmokeRow;
using eng::test::SlotSmokeRow;

// The walk's world, for the rows that let the screen's slides end: its
// frames pump the peer too, so the connection keeps its pings answered.
eng::test::WorldFixture* gWalked = nullptr;

void slidesEnd() {
    for (int i = 0; gWalked && i < 20; ++i) gWalked->frame();
}

// The character screen as the tutorial scripts open it, on one tab: the HUD
// root makes it on the first open and keeps it for the run.
CharacterTabMenuPanel* characterScreen(eng::Node* scene) {
    auto* world = dynamic_cast<WorldScene*>(scene);
    UiWorld* hud = world ? world->GetUiWorld() : nullptr;
    return hud ? hud->characterTabMenuPanel() : nullptr;
}

// The knight's first skill and its first two levels, with its name, as
// the server's tables carry them: the skill tab lists it and its detail
// shows what the next level costs.
void loadKnightSkill() {
    CommonData* data = GameData::GetInstance()->GetCommonData();
    auto load = [data](int type, const fixtures::XmlTable& t) {
        tinyxml2::XMLDocument doc;
        const std::string text = t.text();
        ASSERT_EQ(doc.Parse(text.c_str(), text.size()), tinyxml2::XML_SUCCESS);
        data->LoadRows(type, doc, false);
    };
    if (GetSkillData(*data, 501)) return;
    fixtures::XmlTable skills;
    skills.record({{"data_id", "501"}, {"group_id", "501"}, {"creature_type", "CREATURE_KNIGHT"},
                   {"skill_type", "SKILL_HIT"}, {"weapon_type", "WEAPON_SWORD"}, {"weapon_range", "WEAPON_RANGE_MELEE"},
                   {"icon_img", "skill_501.png"}, {"name_alias", "SKILL_NAME_501"}, {"desc_alias", "SKILL_DESC_501"}});
    skills.version(fixtures::kWorldTableVersion);
    load(COMMON_DATA_TYPE_SKILL, skills);
    fixtures::XmlTable ups;
    for (int level = 1; level <= 2; ++level) {
        ups.record({{"skill_group_id", "501"}, {"level", std::to_string(level)}, {"user_level_cond", "1"},
                    {"required_sp", std::to_string(level)}, {"required_gold", std::to_string(1000 * level)},
                    {"required_count", std::to_string(10 * (level - 1))}});
        if (level == 1) ups.version(fixtures::kWorldTableVersion);
    }
    load(COMMON_DATA_TYPE_SKILL_UPGRADE, ups);
    TextManager::GetInstance()->Add({"SKILL_NAME_501", "Slash"});
    TextManager::GetInstance()->Add({"SKILL_DESC_501", "A quick cut at the foe in front."});
}

// The stamp machine's quota and good, as the server's tables carry them,
// and the player's draws of that quota.
void stampGoodOnSale() {
    ContentQuotaManager* quotas = World::GetInstance()->GetUser()->GetContentQuotaManager();
    if (quotas->FindContentQuota(CONTENT_QUOTA_SHOP_PURCHASE, 5)) return;
    eng::test::AddTableRow(COMMON_DATA_TYPE_CONTENT_QUOTA,
                           {{"content_type", "CONTENT_QUOTA_SHOP_PURCHASE"}, {"sub_type", "5"}, {"quota", "3"}});
    eng::test::AddTableRows(&CommonData::LoadShop,
                            eng::test::OneRecord({{"shop_type", "SHOP_STAMP"}, {"data_id", "1"},
                                                  {"price_type", "PRICE_DIAMOND"}, {"price", "300"},
                                                  {"on_off_setting", "y"}, {"name_alias", "SHOP_STAMP_NAME"}}));
    quotas->Add(eng::test::WorldPlayer::Quota(CONTENT_QUOTA_SHOP_PURCHASE, 5, 2));
}

// The potion and action-skill decks as the login sends them: deck 0 of
// each in use, the others empty.
void decksFilled() {
    loadKnightSkill();
    const std::pair<int16_t, int16_t> potions[] = {{501, 10}, {610, 5}, {620, 3}};
    PacketBuilder deck(GameMessage::PotionDeckNotify);
    for (size_t i = 0; i < 25; ++i) deck.i16(i < 3 ? potions[i].first : int16_t(0)).i16(i < 3 ? potions[i].second : int16_t(0));
    PacketBuilder skills(GameMessage::ActionSkillSlotNotify);
    for (int i = 0; i < 20; ++i) skills.i16(i == 0 ? int16_t(501) : int16_t(0));
    skills.i8(0);
    for (const PacketBuilder* b : {&deck, &skills}) {
        PacketBase p = b->packet();
        World::GetInstance()->ProcessPacket(&p);
    }
}

// Six costumes on sale in the costume table, one of each grade and two
// more, and the player holding two of them, the first worn, as the login's
// costume list brings them.
void wardrobeStocked() {
    if (GetCostumeData(*GameData::GetInstance()->GetCommonData(), 601)) return;
    const char* const grades[] = {"EQUIPMENT_GRADE_NORMAL", "EQUIPMENT_GRADE_RARE", "EQUIPMENT_GRADE_UNIQUE",
                                  "EQUIPMENT_GRADE_LEGEND"};
    const char* const names[] = {"Traveller's Coat", "Knight's Mantle", "Dragon Plate",
                                 "Star Robe",        "Harvest Cloak",   "Moon Garb"};
    fixtures::XmlTable costumes;
    for (int i = 0; i < 6; ++i) {
        const std::string id = std::to_string(601 + i);
        costumes.record({{"data_id", id}, {"equipment_grade", grades[i % 4]}, {"on_off_setting", "y"},
                         {"hero_spine", "y"}, {"name_alias", "COSTUME_NAME_" + id}, {"icon_img", "costume_" + id + ".png"}});
        TextManager::GetInstance()->Add({"COSTUME_NAME_" + id, names[i]});
    }
    eng::test::AddTableRows(&CommonData::LoadCostume, costumes);
    PacketBuilder held(GameMessage::CostumeListNotify);
    held.i16(2).i16(601).i8(1).i16(603).i8(0);
    const PacketBase p = held.packet();
    World::GetInstance()->ProcessPacket(&p);
}

HostSmokeRow characterTabRow(int tab, const char* state) {
    return {"CharacterTabMenuPanel", state,
            [tab](eng::Node* scene) -> eng::Node* {
                if (tab == CharacterTabMenuPanel::TAB_SKIN) wardrobeStocked();
                const uint8_t body = uint8_t(tab);
                PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
                return characterScreen(scene);
            },
            [tab](eng::test::Headless& h, eng::Node* host) {
                auto* screen = static_cast<CharacterTabMenuPanel*>(host);
                slidesEnd();
                EXPECT_EQ(screen->GetCurrentTab(), tab);
                const std::string own = "tab" + std::to_string(tab);
                EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, screen, own))) << own;
                h.step(1);
                EXPECT_EQ(screen->GetCurrentTab(), tab) << "the open tab only shows again";
                // The walk's peer answers no settings save, whose overlay would
                // stay up: the close's save has its own test.
                GameManager::GetInstance()->GetStoredData()->SetChanged(false);
                EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, screen, "close")));
                h.step(1);
                EXPECT_FALSE(screen->isVisible());
            },
            [](eng::Node* host) {
                auto* screen = static_cast<CharacterTabMenuPanel*>(host);
                screen->HidePanel(false);
                // The slide of the tab it opened ends, hidden, as it would.
                slidesEnd();
            }};
}

// The stamp tab itself with three kinds owned, its first cell opening the
// detail; the screen keeps the tab for the run.
HostSmokeRow stampTabRow() {
    return {"CharacterStampPanel", "owned",
            [](eng::Node* scene) -> eng::Node* {
                if (!World::GetInstance()->GetUser()->GetStampManager()->FindStamp(101))
                    stamp_world::LoadStamps(stamp_world::StampKinds(3));
                stamp_world::GiveStamps({{101, 3}, {102, 1}, {103, 12}});
                // Seen before: the detail plays no fly-in.
                StampManager* stamps = World::GetInstance()->GetUser()->GetStampManager();
                for (int i = 0; i < stamps->GetCount(); ++i) stamps->FindStampByIndex(i)->IsNewItem();
                const uint8_t body = uint8_t(CharacterTabMenuPanel::TAB_STAMP);
                PostClientEvent(ClientEvent::CharacterTabOpenEvent, &body, 1);
                slidesEnd();
                CharacterTabMenuPanel* screen = characterScreen(scene);
                return screen ? screen->GetTabPanel(CharacterTabMenuPanel::TAB_STAMP) : nullptr;
            },
            [](eng::test::Headless& h, eng::Node* host) {
                EXPECT_TRUE(h.tap(eng::test::FindShownByName(h, host, "stampCell0")));
                h.step(1);
                PanelManager* pm = PanelManager::GetInstance();
                EXPECT_NE(pm->GetPanel(PanelType::StampDetailPanel), nullptr);
                pm->HidePanel(PanelType::StampDetailPanel);
            },
            [](eng::Node*) {
                if (CharacterTabMenuPanel* screen = characterScreen(gWalked ? gWalked->scene() : nullptr))
                    screen->HidePanel(false);
                slidesEnd();
            }};
}

const std::vector<HostSmokeRow> kCharacterSmokeHosts = {
    // Built on the world scene hidden, shown with its confirm button.
    {"ChangeNicknamePanel", "empty",
     [](eng::Node* scene) -> eng::Node* {
         ChangeNicknamePanel* panel = eng::create<ChangeNicknamePanel>();
         if (!panel) return nullptr;
         panel->Init(scene);
         EXPECT_FALSE(panel->isVisible()) << "built hidden";
         panel->ShowPanel();
         return panel;
     },
     [](eng::test::Headless& h, eng::Node* host) {
         auto* panel = static_cast<ChangeNicknamePanel*>(host);
         EXPECT_TRUE(panel->isVisible());
         EXPECT_TRUE(h.isShown(eng::test::FindNode(panel, "confirm")));
     },
     [](eng::Node* host) {
         static_cast<ChangeNicknamePanel*>(host)->HidePanel(false);
         eng::releaseAtFrameEnd(host);
     }},
    characterTabRow(CharacterTabMenuPanel::TAB_STATUS, "status"),
    characterTabRow(CharacterTabMenuPanel::TAB_EQUIPMENT, "equipment"),
    characterTabRow(CharacterTabMenuPanel::TAB_ENHANCEMENT, "enhancement"),
    characterTabRow(CharacterTabMenuPanel::TAB_ENCHANT, "enchant"),
    characterTabRow(CharacterTabMenuPanel::TAB_SKILL, "skill"),
    characterTabRow(CharacterTabMenuPanel::TAB_SKIN, "skin"),
    characterTabRow(CharacterTabMenuPanel::TAB_STAMP, "stamp"),
    stampTabRow(),
};

const std::vector<SlotSmokeRow> kCharacterSmokeRows = {
    // The default player wears the sword in deck 0; three potions and the
    // knight's first skill fill the potion and skill decks in use.
    {PanelType::DeckSettingPanel, "decks",
     [](PanelManager&) {
         decksFilled();
         ShowDeckSettingPanel();
     }},
    // A stamp of the login list (no fly-in), and one the player does not own.
    {PanelType::StampDetailPanel, "owned",
     [](PanelManager&) {
         // Loaded once: the player's stamps keep their rows.
         if (!World::GetInstance()->GetUser()->GetStampManager()->FindStamp(101))
             stamp_world::LoadStamps({{101, {{6, "0.5"}}}});
         stamp_world::GiveStamps({{101, 7}});
         if (Stamp* s = World::GetInstance()->GetUser()->GetStampManager()->FindStamp(101)) s->IsNewItem();
         ShowStampDetailPanel(101);
     }},
    {PanelType::StampDetailPanel, "not-owned", [](PanelManager&) { ShowStampDetailPanel(4321); }},
    // Two draws of three left and the good at 300 rubies (the machine's own
    // tests hold the other states).
    {PanelType::StampMachinePanel, "on-sale",
     [](PanelManager&) {
         stampGoodOnSale();
         ShowStampMachine();
     }},
};

struct CharacterSmoke : eng::test::SmokeInWorld {};

TEST_F(CharacterSmoke, EveryPanelOfThisFolderOpensShowsClosesAndLeavesNothing) { walk(kCharacterSmokeRows); }

TEST(CharacterSmokeTable, EveryPanelOfThisFolderHasItsRowAndEveryRowItsPanel) {
    eng::test::ExpectRowsCoverTable(kCharacterSmokeRows, CharacterPanelRows());
}

TEST_F(CharacterSmoke, EveryHostOfThisFolderShowsAndLeavesNothing) {
    eng::test::ExpectHostRowsDistinct(kCharacterSmokeHosts);
    gWalked = &w;
    loadKnightSkill();
    walk(kCharacterSmokeHosts);
    gWalked = nullptr;
}

}  // namespace
