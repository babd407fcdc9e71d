/*
 * Builds the raid window and keeps it in step with the chosen raid and the server's messages. The
 * nodes' bindings read view_, so methods write their texts, images and HP there and then call
 * Refresh. ShowPanel and chooseTab set selectedRaidType and selectedRaidId, draw what the tables
 * already tell and ask for the raid's info; onRaidInfo fills in the boss, HP and contribution when
 * the answer comes. raidIdByType remembers the raid of each type and is updated by ShowPanel and
 * by the raid messages. Entering relies on the match that weaponBox kept from its last Show.
 */
#include "Classes/Raid/RaidPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/RaidMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelsOpeners.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Server/CommonData/FieldTables.h"
#include "Server/CommonData/RaidTables.h"
#include "platform/engine/Layout.h"
#include "platform/engine/ListView.h"

namespace raid_panel {

constexpr TextureSet kRaidSheet = 18;
constexpr int kMaskZ = 110;
constexpr int kZ = 100;
constexpr float kToastSeconds = 0.85f;
// Closed looks name the level condition of these rows.
constexpr int16_t kClosedRaidOfType[3] = {0, 1, 11};
// RaidInfoRes: raid id, open flag, boss monster, boss HP, then the
// player's contribution at 19.
constexpr size_t kInfoOpenAt = 2, kInfoBossAt = 3, kInfoHpAt = 5, kInfoContributionAt = 19, kInfoSize = 34;

// One look per raid type, with the type as the index into kLooks. Entry 0 serves any type that
// isRaidType rejects.
struct TypeLook {
    const char* stage;
    const char* boss;
    const char* name;
};
const TypeLook kLooks[3] = {
    {"", "", ""},
    {"stagemap_castle.png", "stage_raidboss01.png", "CREATURE_NAME_RAIDBOSS_HYDRA"},
    {"stagemap_castle2.png", "stage_raidboss2.png", "CREATURE_NAME_RAIDBOSS_LEVIATHAN"},
};

// Guards the arrays indexed by type; a type from a tab or a table row passes through here before
// it is used as an index.
bool isRaidType(int t) { return t == RAID_TYPE_FAFNIR || t == RAID_TYPE_LEVIATHAN; }
std::string text(const std::string& alias) {
    return TextManager::Exists() ? TextFor(alias) : alias;
}
int32_t language() { return TextManager::Exists() ? TextManager::GetInstance()->GetLanguageType() : 0; }
void enable(eng::ui::Button* b, bool on) {
    if (b) b->setEnabled(on);
}

}  // namespace raid_panel

RaidPanel::RaidPanel() = default;

RaidPanel::~RaidPanel() {
    // Counterpart of InitRunning in Init; both have to name the same sheet.
    SpriteCache::ClearRunning({raid_panel::kRaidSheet});
}

// Gives null for an index without a tab, which happens when the table has fewer rows than kTabs.
const RaidPanel::RaidListItem* RaidPanel::Tab(int i) const {
    return i >= 0 && size_t(i) < raidListItems.size() ? raidListItems[size_t(i)].get() : nullptr;
}

void RaidPanel::Init(eng::Node* parent) {
    using namespace raid_panel;
    SpriteCache::InitRunning({kRaidSheet});
    AttachCounted(parent);
    // These are the positions of the rows in the list below, and Under refers to parents by them.
    // A row added in the middle needs its enumerator in the same place, or later rows land under
    // the wrong parent.
    enum { kMask, kWindow, kEdge, kHelp, kClose, kPlate, kPlateLabel, kListBox, kList, kStage };
    const bool japanese = language() == TEXT_LANGUAGE_JAPANESE;
    // The bound labels take their text from view_, so it needs opening values before the first
    // refresh.
    view_.bossName = text("CREATURE_NAME_RAID_2018TGD");
    view_.hpTitle = text("RAID_BOSS_CURRENT_HP");
    view_.enter = text("ENTER_RAID");
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0, 0}, kMaskZ).Anchor(0, 0),
        NineSliceRow("popup_window1.png", Points(847, 538), {0, 0}, kMaskZ).Cascade()
            .Tweak([](eng::Node* w) { w->setPosition(VisiblePos(0.5f, 0.5f)); }).Keep(window).Name("window"),
        NineSliceRow("window_edge.png", Points(847, 538), {0.5f, 0.5f}, kZ).Under(kWindow),
        ButtonRow("button_help.png", {0.93f, 0.965f}, kZ, [japanese](eng::ui::Button*) {
            ShowHelp("raid", japanese ? 1.0f : 0.85f, int16_t(japanese ? 19 : 0), int16_t(japanese ? 18 : 0));
        }).Under(kWindow).Sound(Click::Popup).Name("help"),
        ButtonRow("button_exit.png", {0.99f, 0.985f}, kZ).Under(kWindow).Sound(Click::Popup).Closes()
            .Keep(exitButton).Name("close"),
        NineSliceRow("pvp_window.png", Points(240, 60), {0.16f, 0.9f}, kZ).Under(kWindow),
        LabelRow("RAID_BOSS_LIST", 30, {0.5f, 0.5f}, kZ).Under(kPlate).Alias().Color(130, 64, 8),
        NineSliceRow("popup_window2.png", Points(240, 433), {0.16f, 0.43f}, kZ).Under(kWindow),
        ListRow(Points(228, 410), {0.5f, 0.5f}, kZ).Under(kListBox).Anchor(0.5f, 0.5f).Margin(15)
            .Keep(listView).Name("list"),
        SpriteRow("stagemap_castle.png", {0.6f, 0.7f}, kZ).Under(kWindow).Keep(stageSprite).Name("stage")
            .Image([this] { return view_.stage; }),
    }, this);
    // Stops here without a window or a list, because the code below uses both without checking.
    if (!KeepRoot(window, listView != nullptr, "raid window", LOG_SRC)) return;
    listView->setScrollBarWidth(8);
    // A tab per raid row, at most two.
    const CommonData* data = CurrentTables();
    // The type comes from the row's position, not from its raidType field: row 0 makes the tab of
    // type 1 and row 1 that of type 2. The order of the table therefore has to follow the raid
    // types.
    for (int i = 0; i < kTabs && data && GetRaidInfoDataByIndex(*data, i); ++i) {
        const int8_t type = int8_t(i + 1);
        BuiltNodes t = BuildNodes(listView, {
            LayoutRow("packagestore_categoryoff.png", Points(228, 72), {0, 0}, 0).Name("tabItem" + std::to_string(type)),
            ButtonRow("packagestore_categoryoff.png", {0.5f, 0.5f}, kZ, [this](eng::ui::Button* b) {
                // The tag set below holds the raid type, and markTab compares the same tag with
                // the selection.
                chooseTab(int8_t(b->tag()));
            }).Under(0).Pressed("packagestore_categoryoff.png").Disabled("packagestore_categoryon.png").Scale(1.2f)
                .Tag(type).Name("tab" + std::to_string(type)),
            LabelRow(kLooks[type].name, 28, {0.5f, 0.5f}, kZ).Under(0).Alias().Color(82, 25, 1)
                .Name("tabName" + std::to_string(type)),
        }, this);
        auto item = std::make_unique<RaidListItem>();
        item->layout = dynamic_cast<eng::ui::Widget*>(t[0]);
        item->button = dynamic_cast<eng::ui::Button*>(t[1]);
        item->name = dynamic_cast<eng::Label*>(t[2]);
        // markTab uses the button of each stored item unchecked, so an incomplete tab is never
        // stored.
        if (!item->layout || !item->button) break;
        raidListItems.push_back(std::move(item));
    }
    // Positions in the next list, under the same rule as the enum above; kBonusBox is also used
    // after the build to find the weapon box.
    enum { kName, kBonusBox, kHpPanel, kHpTitle, kHpBox, kContribution, kReward, kRewardLabel, kCondition,
           kConditionLabel, kQuotaTitle, kQuotaBox, kQuota, kDeck, kEnter, kEnterLabel, kRanking, kRankingLabel };
    BuiltNodes r = BuildNodes(window, {
        LabelRow("CREATURE_NAME_RAID_2018TGD", 30, {0.33f, 0.93f}, kZ).Alias().Anchor(0, 0.5f).Outline()
            .Name("bossName").Text([this] { return view_.bossName; }),
        NineSliceRow("public_window03.png", Points(280, 170), {0.48f, 0.3f}, kZ).Name("weaponBox"),
        NineSliceRow("public_window03.png", Points(280, 170), {0.82f, 0.3f}, kZ),
        LabelRow("RAID_BOSS_CURRENT_HP", 29, {0.5f, 0.85f}, kZ).Under(kHpPanel).Alias().Name("hpTitle")
            .Text([this] { return view_.hpTitle; }),
        NineSliceRow("character_soulbox.png", Points(262, 66), {0.5f, 0.5f}, kZ).Under(kHpPanel).Keep(bossHpBox)
            .Name("hpBox").Shown([this] { return view_.hpShown; }),
        LabelRow("", 22, {0.5f, 0.14f}, kZ).Under(kHpPanel).Color(237, 216, 193).Outline()
            .Align(eng::TextHAlignment::CENTER).Name("contribution").Text([this] { return view_.contribution; })
            .Shown([this] { return view_.hpShown; }),
        ButtonRow("public_button7.png", {0.9f, 0.75f}, kZ, [this](eng::ui::Button*) {
            // An invalid type sends raid id 0 instead of reading outside raidIdByType.
            const int8_t t = selectedRaidType;
            ShowRaidReward(raid_panel::isRaidType(t) ? raidIdByType[size_t(t)] : int16_t(0), t);
        }).Sound(Click::Button).Name("reward"),
        LabelRow("COMMON_TEXT_REWARD", 21, {0.5f, 0.5f}, kZ).Under(kReward).Alias().Color(255, 187, 0).Outline(),
        ButtonRow("public_button7.png", {0.9f, 0.62f}, kZ, [this](eng::ui::Button*) {
            ShowHelp(TextFormat::Format("raid_condition_%d", int(selectedRaidType)), 1.0f, 0, 0);
        }).Sound(Click::Button).Name("condition"),
        LabelRow("ENTER_RAID_CONDITION", 21, {0.5f, 0.5f}, kZ).Under(kCondition).Alias().Outline(),
        LabelRow("TOWER_REMAINED_QUOTA", 23, {0.4f, 0.14f}, kZ).Alias().Color(237, 216, 193).Outline(),
        NineSliceRow("chat_mainwindow.png", Points(127, 42), {0.4f, 0.07f}, kZ).Keep(quotaBox).Name("quotaBox"),
        LabelRow("", 23, {0.5f, 0.5f}, kZ).Under(kQuotaBox).Color(237, 216, 193).Outline().Name("quota")
            .Text([this] { return view_.quota; }),
        ButtonRow("icon_decksetting.png", {0.53f, 0.08f}, kZ, [](eng::ui::Button*) { ShowDeckSettingPanel(); })
            .Sound(Click::Popup).Keep(deckButton).Name("deck"),
        ButtonRow("public_button5.png", {0.7f, 0.08f}, kZ, [this](eng::ui::Button*) { onEnterRaid(); })
            .Scale(1.2f).Sound(Click::Popup).Keep(enterButton).Name("enter"),
        LabelRow("ENTER_RAID", 25, {0.5f, 0.5f}, kZ).Under(kEnter).Alias().Outline().Keep(enterLabel)
            .Name("enterLabel").Text([this] { return view_.enter; }),
        ButtonRow("challenge_ranking.png", {0.9f, 0.08f}, kZ, [this](eng::ui::Button*) {
            if (selectedRaidId == 0) return;
            // The raid id goes out as two bytes, low byte first: 300 becomes 44 and 1, since 300 =
            // 1 * 256 + 44.
            const uint8_t body[2] = {uint8_t(selectedRaidId), uint8_t(uint16_t(selectedRaidId) >> 8)};
            PostClientEvent(ClientEvent::RaidRankingOpenEvent, body, sizeof body);
        }).Scale(0.8f).Sound(Click::Popup).Name("ranking"),
        LabelRow("RANK_TITLE", 24, {0.5f, 0.2f}, kZ).Under(kRanking).Alias().Outline(),
    }, this);
    // The boss hangs on the stage picture's lower right corner, so it follows the stage wherever
    // that is placed.
    if (stageSprite) {
        BuildNodes(stageSprite, {
            SpriteRow("stage_raidboss01.png", {1, 0}, kZ).Anchor(1, 0).Name("boss").Image([this] { return view_.boss; }),
        }, this);
    }
    // Only the frame came from the list; the box fills it with its own lines, icons and labels.
    weaponBox.Build(r[kBonusBox]);
    if (bossHpBox) {
        // The number sits one z step above the gauge, which would otherwise compete with it for
        // the same spot.
        BuiltNodes hp = BuildNodes(bossHpBox, {
            GaugeRow("stage_hp2.png", "stage_hp1.png", 17, {0.5f, 0.5f}, kZ).Name("hpBar")
                .Percent([this] { return view_.hpPercent; }),
            LabelRow("", 27, {0.5f, 0.5f}, kZ + 1).Color(237, 216, 193).Name("hp").Text([this] { return view_.hp; }),
        }, this);
    }
    // The window is built hidden; ShowPanel makes it visible once an open raid is known.
    HidePanel(false);
}

void RaidPanel::ShowPanel() {
    // A window already on screen is left as it is, so a second call does not throw the player back
    // to the first tab.
    if (!window || isVisible()) return;
    const World* world = World::IfExists();
    // Read anew at each opening, because raids may have opened or closed while the window was
    // hidden.
    for (int t = RAID_TYPE_FAFNIR; t <= RAID_TYPE_LEVIATHAN; ++t)
        raidIdByType[size_t(t)] = world ? world->GetOpenRaidDataId(t) : int16_t(0);
    // With both types open the first one wins; the other is reached through its tab.
    if (raidIdByType[1] > 0) {
        selectedRaidType = RAID_TYPE_FAFNIR;
    } else if (raidIdByType[2] > 0) {
        selectedRaidType = RAID_TYPE_LEVIATHAN;
    } else {
        // With no raid open the player gets only a message, and the window stays hidden with its
        // old selection.
        ShowToast(raid_panel::text("OPEN_SOON"), 0, raid_panel::kToastSeconds);
        return;
    }
    selectedRaidId = raidIdByType[size_t(selectedRaidType)];
    // Only the quota and weapon bonuses are drawn here. The stage, boss picture and name follow
    // with the info answer, through updateUiByType.
    updateUi();
    markTab();
    setVisible(true);
    touchEnable(true);
    requestRaidInfo();
}

// The selected tab is the disabled one: its disabled image is the highlighted look, and it cannot
// be pressed again.
void RaidPanel::markTab() {
    for (const auto& item : raidListItems)
        raid_panel::enable(item->button, item->button->tag() != selectedRaidType);
}

void RaidPanel::chooseTab(int8_t type) {
    if (!raid_panel::isRaidType(type)) return;
    // The selection is stored before any drawing, since updateUi, updateFieldDetail and
    // requestRaidInfo all read it.
    selectedRaidType = type;
    selectedRaidId = raidIdByType[size_t(type)];
    markTab();
    // Id 0 means that no raid of this type is known to be open, so the closed look is drawn and no
    // request is sent.
    if (selectedRaidId != 0) {
        updateUiByType(type);
        requestRaidInfo();
    } else {
        updateCloseUiByType(type);
    }
}

void RaidPanel::updateUi() {
    const std::optional<RaidEntries> e = PlayerRaidEntries(selectedRaidType);
    // Without a quota the method ends here, and the last count and weapon bonuses stay on display.
    if (!e) return;
    // Shown as remaining over maximum, for example "2/3".
    view_.quota = TextFormat::Format("%d/%d", e->remaining, e->maximum);
    Refresh();
    updateFieldDetail(false);
}

void RaidPanel::updateUiByType(int8_t type) {
    using namespace raid_panel;
    const TypeLook& look = kLooks[isRaidType(type) ? type : 0];
    // A look without a picture keeps the one shown so far, whereas a look without a name clears
    // the name label.
    if (*look.stage) view_.stage = look.stage;
    if (*look.boss) view_.boss = look.boss;
    view_.bossName = *look.name ? text(look.name) : "";
    Refresh();
    updateUi();
}

void RaidPanel::updateCloseUiByType(int8_t type) {
    using namespace raid_panel;
    // The order matters: this call fills the weapon box through updateUi, so the closed bonuses
    // have to be written after it.
    updateUiByType(type);
    updateFieldDetail(true);
    const CommonData* data = CurrentTables();
    // No raid is open to take the level from, so a fixed row of the type stands for it: 1 for the
    // first type, 11 for the second.
    applyLevelGate(data ? GetRaidInfoData(*data, kClosedRaidOfType[isRaidType(type) ? type : 0]) : nullptr);
    // Comes last because it disables the enter button whatever the level gate allowed.
    showClosedState();
}

void RaidPanel::showClosedState() {
    using namespace raid_panel;
    view_.hp.clear();
    view_.hpTitle = text("OPEN_SOON");
    // Hides both the HP box and the contribution line, which are bound to this one flag.
    view_.hpShown = false;
    Refresh();
    enable(enterButton, false);
}

// The answer comes back as RaidInfoRes and is handled by onRaidInfo; until then the window shows
// what the tables gave.
void RaidPanel::requestRaidInfo() { SendGameRequest(kRaidInfoReq, selectedRaidId); }

// The closed look writes zeros without touching the match; the open look colours the worn weapon's
// kind and recomputes it.
void RaidPanel::updateFieldDetail(bool closed) {
    if (closed) {
        weaponBox.ShowClosed();
        return;
    }
    const CommonData* data = CurrentTables();
    weaponBox.Show(data ? GetRaidInfoData(*data, selectedRaidId) : nullptr);
}

void RaidPanel::applyLevelGate(const RaidInfoData* raid) {
    const CommonData* data = CurrentTables();
    // Without a row the enter text and enteringAllowed keep their earlier values.
    if (!raid || !data) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid info data is null, raid type: %d", LOG_SRC, int(selectedRaidType));
        return;
    }
    const User* user = World::CurrentUser();
    // Without a user the level counts as 0.
    const RaidLevelGate g = RaidEntryLevelGate(*data, *raid, user ? user->GetUserLevel() : 0, raid_panel::language());
    view_.enter = g.text;
    Refresh();
    // The font size is set on the label directly, since view_ carries only its text.
    if (enterLabel) enterLabel->setFontSize(g.fontSize);
    // Kept for onRaidInfo, which enables the button only after it knows that the raid is open.
    enteringAllowed = g.allowed;
}

// A row that comes back has a valid raid type, so callers may index raidIdByType with it. The
// caller passes its own line number so that the log points at the handler and not at this helper.
const RaidInfoData* RaidPanel::raidRow(int16_t raidId, int line) const {
    const CommonData* data = CurrentTables();
    const RaidInfoData* row = data ? GetRaidInfoData(*data, raidId) : nullptr;
    if (!row || !raid_panel::isRaidType(row->raidType)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid info data is null, raid id: %d", __FILE__, "ProcessPacket", line,
                   int(raidId));
        return nullptr;
    }
    return row;
}

const PanelHear<RaidPanel> RaidPanel::kHears[] = {
    {ByHud(GameMessage::OpenRaidNotify), &RaidPanel::onRaidOpened, kOnceBuilt},
    {ByHud(GameMessage::CloseRaidNotify), &RaidPanel::onRaidClosed, kOnceBuilt},
    {ByController(GameMessage::RaidInfoRes), &RaidPanel::onRaidInfo, kOnceBuilt},
    {ByHud(GameMessage::ChangeEquipmentDeckRes), &RaidPanel::onDeckChanged, kOnceBuilt},
};

PanelHearsSpan RaidPanel::Hearing() { return PanelHearsOf(kHears); }

void RaidPanel::onRaidInfo(const PacketBase& p) {
    using namespace raid_panel;
    // The size check covers every read below; the furthest is the eight-byte contribution at 19,
    // which ends at byte 27.
    if (!p.has(0, kInfoSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short raid info, size: %d", LOG_SRC, int(p.bodyLength()));
        return;
    }
    const int16_t raidId = p.i16(0);
    const RaidInfoData* raid = raidRow(raidId, __LINE__);
    if (!raid) return;
    raidIdByType[size_t(raid->raidType)] = raidId;
    // Runs before the monster lookup because it sets the name from the type's look, which the
    // boss's own name then replaces. If the monster is unknown, the look's name stays.
    updateUiByType(raid->raidType);
    const int16_t bossId = p.i16(kInfoBossAt);
    const MonsterData* boss = GameData::Exists() ? GameData::GetInstance()->GetMonsterData(bossId) : nullptr;
    if (boss)
        view_.bossName = TextFormat::Format("%s", text(boss->nameAlias));
    else
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,monster data is null, monster id: %d", LOG_SRC, int(bossId));
    // Done before the open flag is examined, so the enter label shows the level condition for a
    // closed raid as well.
    applyLevelGate(raid);
    if (p.i8(kInfoOpenAt) == 0) {
        showClosedState();
        // updateUiByType has just written the raid's real bonuses, so they are put back to zero
        // for the closed look.
        updateFieldDetail(true);
        return;
    }
    const int64_t hp = p.i64(kInfoHpAt);
    view_.hp = Util::numberToCurrency(hp);
    view_.hpShown = true;
    view_.contribution = TextFormat::Format("%s : %s", text("RAID_MY_CONTRIBUTION_NEW"),
                                            Util::numberToCurrency(p.i64(kInfoContributionAt)));
    view_.hpTitle = text("RAID_BOSS_CURRENT_HP");
    // Without the boss row or its HP the bar reads empty.
    const int64_t full = boss ? boss->hp : 0;
    // The division is guarded against a full HP of 0. With 2,500,000 left of 10,000,000 the bar
    // stands at 25.
    view_.hpPercent = full > 0 ? float(hp) / float(full) * 100.0f : 0.0f;
    Refresh();
    // Being open is not enough: the button follows the level gate computed above.
    enable(enterButton, enteringAllowed);
}

// Shared first step of the open and close notices. On false the caller should ignore raidId, which
// may already hold an id without a valid row.
bool RaidPanel::noteRaid(const PacketBase& p, int line, int16_t* raidId) {
    if (!p.has(0, 2)) return false;
    *raidId = p.i16(0);
    const RaidInfoData* raid = raidRow(*raidId, line);
    if (!raid) return false;
    raidIdByType[size_t(raid->raidType)] = *raidId;
    return true;
}

void RaidPanel::onRaidOpened(const PacketBase& p) {
    int16_t raidId = 0;
    // A notice for another raid only updates raidIdByType, which is enough for its tab to find the
    // raid when it is chosen.
    if (!noteRaid(p, __LINE__, &raidId) || raidId != selectedRaidId) return;
    raid_panel::enable(enterButton, true);
    // A visible window asks again to replace the closed look with current HP; a hidden one asks
    // when it is next shown.
    if (isVisible()) requestRaidInfo();
}

void RaidPanel::onRaidClosed(const PacketBase& p) {
    int16_t raidId = 0;
    // A notice that is too short or names an unknown raid leaves the window open.
    if (!noteRaid(p, __LINE__, &raidId)) return;
    // Whichever raid closed; the manager frees the panel after this call.
    if (PanelManager* pm = PanelManager::GetInstance()) pm->HidePanel(PanelType::RaidPanel);
}

void RaidPanel::onEnterRaid() {
    // The match is the one from the box's last Show, so it reflects the weapon worn at that
    // moment.
    CarryOutRaidEnter(DecideRaidEnter(selectedRaidId, weaponBox.Matched()), selectedRaidId);
}

void RaidPanel::checkWeaponBonusAndSkillSet() {
    // The potion and skill checks have passed: the weapon and the skill set decide.
    if (selectedRaidId == 0) return;
    // The decision has no message, which is enough because this last step never results in a
    // refusal.
    RaidEnterDecision d;
    d.step = RaidWeaponAndSkillStep(weaponBox.Matched());
    CarryOutRaidEnter(d, selectedRaidId);
}
