/*
 * Turns the raid's messages into what the HUD shows during a raid battle. Init builds the node
 * rows once, and the gauge, images and changing labels read member values through lambdas; a
 * handler changes those members and then has Refresh bring them to the screen. ProcessPacket picks
 * the handler from kHears. entered has to run before status can show a real gauge, because it
 * stores the boss's maximum HP, and before skill can match a target, because it takes the player's
 * creature id. rewarded ends the battle and the next complete entered starts it again.
 */
#include "Classes/Hud/UiRaidPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/Util.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Hud/ActionSkillSlotWidget.h"
#include "Classes/Hud/BattleDisplaySteps.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/IngamePotionSlot.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Server/CommonData/FieldTables.h"
#include "platform/engine/Actions.h"

namespace raid_display {

constexpr TextureSet kRaidSheet = 18;
// EnterRaidBattleNotify: the boss's property first.
constexpr size_t kBossDataIdAt = 3;
// Eight bytes from 33, so an enter message needs at least 41 bytes; a check on this field also
// covers the data id at 3.
constexpr size_t kBossMaxHpAt = 33;
// RaidStatusNotify (205 bytes).
constexpr size_t kStatusSize = 205;
constexpr size_t kBossHpAt = 4;
constexpr size_t kContributorsAt = 26;
// The fields from the contributors on are packed without gaps: five records of 34 bytes from 26
// end at 26 + 170 = 196, the own contribution takes 8 bytes to 204, and the group byte completes
// the 205. A change to the record size or to kContributors moves both offsets and the total.
constexpr size_t kOwnContributionAt = 196;
constexpr size_t kGroupAt = 204;
constexpr float kHitShown = 0.5f;
constexpr float kHitFade = 0.2f;

struct League {
    const char* emblem;
    const char* alias;
};
// Indexed by group - 1, so the order of the rows matters, and their number is the highest group
// updateDuelGroup accepts.
const League kLeagues[] = {
    {"pvp_platinum.png", "LEAGUE_BRONZE"},     {"pvp_diamond.png", "LEAGUE_SILVER"},
    {"pvp_master.png", "LEAGUE_GOLD"},         {"pvp_challenger.png", "LEAGUE_PLATINUM"},
    {"pvp_legend.png", "LEAGUE_DIAMOND"},      {"pvp_immortal.png", "LEAGUE_IMMORTAL"},
    {"pvp_incarnation.png", "LEAGUE_INCARNATION"},
};

// Gives a position relative to the visible area's origin, because the root node this display is
// put under already stands at that origin. With an origin of (20, 0) and a screen point of (660,
// 360) the result is (640, 360); the unreduced point would shift the node twice.
eng::Vec2 raidAt(float fx, float fy) { return HudVisiblePos(fx, fy) - HudVisiblePos(0, 0); }
std::string bossTitle(const std::string& name) { return TextFor("RAID_BOSS_HP_TITLE") + " " + name; }

// English and the languages shown with its pictures, and Thai, get the wide box.
bool wideBox() {
    TextManager* t = TextManager::GetInstance();
    return t->GetDisplayLanguageType() == TEXT_LANGUAGE_ENGLISH || t->GetLanguageType() == TEXT_LANGUAGE_THAI;
}

}  // namespace raid_display

using namespace raid_display;

UiRaidPanel::UiRaidPanel() : HudDisplay(110) {}

UiRaidPanel::~UiRaidPanel() {
    SpriteCache::ClearRunning({kRaidSheet});
}

void UiRaidPanel::Init(eng::Node* parent) {
    // A set rootNode marks the display as built, so a second call adds no second set of nodes.
    if (!parent || rootNode) return;
    SpriteCache::InitRunning({kRaidSheet});
    backKeyBlocked = true;
    AttachAt(parent, 110);
    setContentSize(parent->contentSize());
    const bool wide = wideBox();
    const float c0 = wide ? 0.1f : 0.07f, c1 = wide ? 0.23f : 0.18f, c2 = wide ? 0.72f : 0.65f;
    // Row indexes for Under(): the plate is row 0 and the ranking box row 4, after the gauge, the
    // HP number and the name. Inserting a row before the box without changing kBox hangs the
    // ranking's labels under the wrong node.
    enum { kPlate, kBox = 4 };
    const eng::Vec2 plate = raidAt(0.5f, 0.95f), box = raidAt(0.86f, 0.846f);
    bossName_ = bossTitle(TextFor("BOSS_NAME"));
    league_ = TextFor("LEAGUE_BRONZE");
    std::vector<NodeRow> rows = {
        SpriteRow("raid_hpbarb.png", {0, 0}, 100).Offset(plate.x, plate.y).Name("hpPlate"),
        // Before the number and the name, which draw over it.
        GaugeRow("raid_hpbarb.png", "raid_hpbarf.png", 17, {0.5f, 0.5f}, 100).Under(kPlate).Name("bossHpBar")
            .Percent([this] { return bossHpPercent_; }),
        LabelRow("100000000", 25, {0.05f, 0.5f}, 100).Under(kPlate).Looks(Plain()).Anchor(0, 0.5f)
            .Name("bossHp").Text([this] { return bossHp_; }),
        LabelRow(bossName_, 25, {0.95f, 0.5f}, 100).Under(kPlate).Looks(Plain()).Anchor(1, 0.5f)
            .Align(eng::TextHAlignment::RIGHT).Name("bossName").Text([this] { return bossName_; }),
        NineSliceRow("chat_mainwindow.png", Points(wide ? 380 : 338, 206), {0, 0}, 100).Offset(box.x, box.y)
            .Name("rankingBox"),
        SpriteRow("pvp_bronze.png", {0.26f, 0.885f}, 100).Under(kBox).Anchor(0.5f, 0.5f).Scale(0.35f)
            .Name("leagueEmblem").Image([this] { return leagueEmblem_; }),
        LabelRow("LEAGUE_BRONZE", 22, {0.39f, 0.885f}, 100).Under(kBox).Alias().Anchor(0, 0.5f).Name("league")
            .Text([this] { return league_; }),
    };
    // Five lines going down the box in steps of 0.13: the first stands at 0.75, the second at 0.62
    // and the last at 0.23.
    for (int r = 0; r < kContributors; ++r) {
        const float y = 0.75f - 0.13f * float(r);
        const std::string n = std::to_string(r + 1);
        NodeRow rank = LabelRow(n + TextFor("TEXT_RANK"), 22, {c0, y}, 100).Under(kBox)
                           .Align(eng::TextHAlignment::RIGHT).Name("rank" + n);
        rank.Color(r == 0 ? eng::Color3B(255, 215, 0) : eng::Color3B(255, 255, 255));
        rows.push_back(rank);
        // The text lambdas keep this reference for as long as the labels live. That works because
        // contributors_ is a fixed array inside the panel and its elements are assigned in place;
        // a container that moves its elements would leave the lambdas dangling.
        const Contributor& c = contributors_[size_t(r)];
        // Evaluated again on refresh, so the first line stays plain while it shows the built-in
        // sample text and turns gold once ranked_ is set.
        const auto colour = [this, r] { return r == 0 && ranked_ ? Look().Color(255, 215, 0) : Look(); };
        rows.push_back(LabelRow(c.name, 21, {c1, y}, 100).Under(kBox).CharacterNameFont().Color(255, 255, 255)
                           .Anchor(0, 0.5f).Name("contributor" + n).Text([&c] { return c.name; }).LookOf(colour));
        rows.push_back(LabelRow(c.value, 22, {c2, y}, 100).Under(kBox).Color(255, 255, 255).Anchor(0, 0.5f)
                           .Name("contribution" + n).Text([&c] { return c.value; }).LookOf(colour));
    }
    rows.push_back(LabelRow("RAID_MY_CONTRIBUTION_NEW", 23, {wide ? 0.28f : 0.3f, wide ? 0.12f : 0.1f}, 100)
                       .Under(kBox).Alias().Color(255, 255, 255).Anchor(0.5f, 0.5f));
    rows.push_back(LabelRow("", 23, {wide ? 0.65f : 0.6f, 0.1f}, 100).Under(kBox).Looks(Plain())
                       .Anchor(0, 0.5f).Name("myContribution").Text([this] { return myContribution_; }));
    const eng::Vec2 finish = raidAt(0.5f, 0.77f), autoAt = raidAt(0.966f, 0.49f), centre = raidAt(0.5f, 0.5f),
                    hit = raidAt(0.5f, 0.3f);
    rows.push_back(SpriteRow("popup_subbox.png", {0, 0}, 100).Offset(finish.x, finish.y).Cascade().Opacity(0)
                       .Name("finishSkillBox").Keep(finishSkillBox_));
    rows.push_back(ButtonRow("ingame_autoon.png", {0, 0}, 100, [](eng::ui::Button*) { ShowAutoAttackOption(); })
                       .Offset(autoAt.x, autoAt.y).OnBegan().Name("auto"));
    // Depth 141 puts the cover over the hit notice at 140. AddRow returns the row's index, which
    // the animation below needs as its parent, so no fixed number has to be kept for rows this far
    // down.
    const int cover = AddRow(rows, NineSliceRow("black.png", Points(1280, 720), {0, 0}, 141)
                                       .Offset(centre.x, centre.y).Cascade().Name("loading")
                                       .Shown([this] { return loading_; }));
    rows.push_back(SkeletonRow("dragon_advertising", {0.5f, 0.4f}, 100).Under(cover).Name("loadingAnimation"));
    // Unlike the finish skill box, this one is not set to cascade, so the label below has its own
    // zero opacity and its own kept pointer, and showHitNotice fades the two separately.
    const int notice = AddRow(rows, SpriteRow("textbox.png", {0, 0}, 140).Offset(hit.x, hit.y).Opacity(0)
                                        .Name("hitNotice").Keep(hitNoticeBox_));
    rows.push_back(LabelRow("RAID_HIT_TARGET", 27, {0.5f, 0.5f}, 100).Under(notice).Alias().Color(255, 255, 255)
                       .Outline().Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER).Opacity(0)
                       .Name("hitNoticeText").Keep(hitNoticeLabel_));
    // The pointers named in Keep() are filled while the nodes are built, so the finish skill lines
    // can be added to their box only after this call.
    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[kPlate] ? n[kPlate] : this;
    BuildFinishSkillLines(finishSkillBox_);
    potionSlot_ = std::make_unique<IngamePotionSlot>();
    potionSlot_->Init(this, raidAt(0.465f, 0.498f), true);
    potionSlot_->UpdatePotionSlot();
    actionSkillSlot_ = std::make_unique<ActionSkillSlotWidget>();
    actionSkillSlot_->Init(this, raidAt(0.5f, 0.5f), true);
    // Starts hidden, which ShowPanel relies on: it returns early for a display that is already
    // visible.
    HidePanel(false);
}

void UiRaidPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    UpdateUi(0);
    setVisible(true);
    touchEnable(false);
}

void UiRaidPanel::UpdateUi(float dt) { CountDownButtons(potionSlot_.get(), actionSkillSlot_.get(), dt, true); }

// The root hands the display the raid's answers in any state, the
// buttons' answers in a raid and the skills outside the lobby; the enter
// comes by the root's own step.
const HudHears<UiRaidPanel> UiRaidPanel::kHears[] = {
    {ArenaMessage::EnterRaidBattleNotify, &UiRaidPanel::entered},
    {GameMessage::RaidStatusNotify, &UiRaidPanel::status},
    {GameMessage::RaidRewardNotify, &UiRaidPanel::rewarded},
    {ArenaMessage::SkillNotify, &UiRaidPanel::skill, HudWhen::OutsideLobby},
    {ArenaMessage::EffectNotify, &UiRaidPanel::effect, HudWhen::InRaid},
    {ArenaMessage::UsePotionRes, &UiRaidPanel::potionTaken, HudWhen::InRaid},
    {ArenaMessage::UsePetRes, &UiRaidPanel::petTaken, HudWhen::InRaid},
};

HudHearsSpan<UiRaidPanel> UiRaidPanel::Hearing() { return HudHearsOf(kHears); }

// True just for the message whose row runs rewarded, which calls HandOn itself. UiWorld reads this
// to leave out its own delivery; otherwise the panels would get the reward twice.
bool UiRaidPanel::HandsOnToPanels(uint16_t id) { return HudRowRuns(Hearing(), id, &UiRaidPanel::rewarded); }

void UiRaidPanel::ProcessPacket(const PacketBase* packet) {
    if (packet) HudHearOwn(*this, Hearing(), *packet);
}

// Hands the reward on to the panels itself.
void UiRaidPanel::rewarded(const PacketBase& packet) {
    // From here UiWorld::UpdateUi stops calling this display's UpdateUi, so the button countdowns
    // stand still until entered clears the flag.
    battleFinished = true;
    HideFinishSkillBox(finishSkillBox_);
    PanelManager::GetInstance()->HidePanel(PanelType::BuffItemInfoPanel);
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void UiRaidPanel::effect(const PacketBase& packet) {
    EffectToButtons(packet, potionSlot_.get(), actionSkillSlot_.get());
}

void UiRaidPanel::potionTaken(const PacketBase&) { PotionTakenToButtons(potionSlot_.get(), false); }

void UiRaidPanel::petTaken(const PacketBase&) { PotionTakenToButtons(potionSlot_.get(), true); }

void UiRaidPanel::entered(const PacketBase& packet) {
    // Comes before the length and boss checks, so the buttons' owner and the id used by skill are
    // taken even when the rest of the message is refused.
    creatureId_ = TakeButtonsOwner(potionSlot_.get(), actionSkillSlot_.get(), creatureId_);
    if (User* u = HudUser()) {
        const int8_t attack = int8_t(u->GetAttackMode()), potion = int8_t(u->GetAutoPotion()),
                     skills = int8_t(u->GetAutoSkill());
        // The modes are sent to the arena channel when at least one of them is on; with the three
        // off, nothing is sent.
        if (attack == 1 || potion == 1 || skills == 1)
            if (ArenaChannel* arena = CurrentArenaChannel())
                arena->Send(ArenaRequest::kChangeAttackModeReq, attack, potion, int8_t(0), skills);
    }
    if (!packet.has(kBossMaxHpAt, 8)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short raid enter, length:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    bossDataId_ = packet.i16(kBossDataIdAt);
    bossMaxHp_ = packet.i64(kBossMaxHpAt);
    const MonsterData* boss = GameData::Exists() ? GameData::GetInstance()->GetMonsterData(bossDataId_) : nullptr;
    if (!boss) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid monster data, data_id: %d", LOG_SRC, int(bossDataId_));
        return;
    }
    bossName_ = bossTitle(TextFor(boss->nameAlias));
    RefillButtons(potionSlot_.get(), actionSkillSlot_.get());
    if (actionSkillSlot_) actionSkillSlot_->RunAction();
    HideFinishSkillBox(finishSkillBox_);
    myContribution_ = "0";
    battleFinished = false;
    // The name and the contribution must be set before this call, since its Refresh is what puts
    // them on the labels.
    showLoading();  // refreshes the name and the contribution too
    ShowPanel();
}

void UiRaidPanel::status(const PacketBase& packet) {
    // One check of the whole size covers the fixed offsets read below, so a short message changes
    // nothing instead of half the display.
    if (!packet.has(0, kStatusSize)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short raid status, length:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // Shown by the HP's refresh.
    myContribution_ = Util::numberToCurrency(packet.i64(kOwnContributionAt));
    updateBossHp(packet.i64(kBossHpAt));
    RaidTopContributorInfo records[kContributors];
    for (int i = 0; i < kContributors; ++i)
        records[i].Load(packet, kContributorsAt + size_t(i) * RaidTopContributorInfo::kSize);
    updateTopContributorInfo(records);
    updateDuelGroup(packet.i8(kGroupAt));
}

// Divides as float before scaling: 250 of 1000 gives 0.25 and then 25 %, where an integer division
// would give 0 for any HP below the maximum. The maximum is the one entered stored.
void UiRaidPanel::updateBossHp(int64_t hp) {
    bossHp_ = std::to_string(static_cast<long long>(hp));
    // A boss without a maximum shows an empty gauge.
    bossHpPercent_ = bossMaxHp_ > 0 ? float(hp) / float(bossMaxHp_) * 100.0f : 0.0f;
    Refresh();
}

void UiRaidPanel::updateTopContributorInfo(const RaidTopContributorInfo* records) {
    if (!records) return;
    // Reads kContributors records, so the caller must pass at least that many. The names are
    // copied into strings because status keeps its records in a local array that is gone when it
    // returns.
    for (size_t i = 0; i < kContributors; ++i)
        contributors_[i] = {std::string(records[i].Name()), Util::numberToCurrency(records[i].Contribution())};
    ranked_ = true;
    Refresh();
}

void UiRaidPanel::updateDuelGroup(int8_t group) {
    // Checked before the table is indexed: group 1 reads row 0 and group 7 row 6, while 0 or 8
    // leaves the emblem and name as they were.
    if (group < 1 || group > int8_t(sizeof kLeagues / sizeof kLeagues[0])) return;
    const League& l = kLeagues[group - 1];
    leagueEmblem_ = l.emblem;
    league_ = TextFor(l.alias);
    Refresh();
}

void UiRaidPanel::showLoading() {
    // Lowers the cover: its row is shown while loading_ is true, which holds from construction
    // until the first call. Nothing here raises it again.
    loading_ = false;
    Refresh();
}

void UiRaidPanel::showFinishSkillDesc() {
    RunFinishSkillSequence(finishSkillBox_);
}

// Passes the cast to the skill buttons and flashes the notice when the player is among its
// targets. The test for 0 also matters before the first enter, when creatureId_ is itself 0 and
// would match an empty slot.
void UiRaidPanel::skill(const PacketBase& packet) {
    SkillNotice s;
    if (!s.Read(packet)) return;
    SkillToButtons(s, creatureId_, actionSkillSlot_.get());
    // Whoever casts it; an empty target slot (0) aims at nobody.
    if (s.state == kSkillStarts)
        for (int16_t target : s.targets)
            if (target != 0 && target == creatureId_) showHitNotice();
}

void UiRaidPanel::showHitNotice() {
    for (eng::Node* n : {hitNoticeBox_, static_cast<eng::Node*>(hitNoticeLabel_)}) {
        if (!n) continue;
        // Stops a fade still running from an earlier hit, so the notice starts over at full
        // opacity and is gone 0.5 + 0.2 = 0.7 seconds after the latest hit.
        n->stopAllActions();
        n->runAction(eng::Sequence::make(eng::FadeIn::create(0), eng::Delay::create(kHitShown),
                                         eng::FadeOut::create(kHitFade)));
    }
}
