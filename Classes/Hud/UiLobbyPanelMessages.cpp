// The lobby display while it lives: shown, refreshed every frame, its
// messages, and the pop-ups and requests of each arrival in the lobby.
#include <cmath>
#include <ctime>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/PlatformServices.h"
#include "Classes/App/ScreenServices.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/Ranking.h"
#include "Classes/Battle/WorldMap.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/HudHears.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/Hud/UiLobbyPanel.h"
#include "Classes/Net/GameRequest.h"
#include "Classes/Net/Messages/ClientDataMessages.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/KingdomQuestMessages.h"
#include "Classes/Net/Messages/RandomStoreMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Panels/PanelSteps.h"
#include "Classes/Player/Inventory.h"
#include "Classes/Player/Item.h"
#include "Classes/Raid/BossChallenge.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Upgrade/UpgradeOpeners.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/ShopTables.h"
#include "framework/Base/Clock.h"
#include "framework/Base/WireRecord.h"
#include "platform/engine/Actions.h"
#include "platform/engine/FileUtilities.h"
#include "platform/engine/SpriteFrame.h"

namespace lobby_messages {

namespace G = GameMessage;
namespace C = ClientEvent;

constexpr int kTutorialLobby = 4;
constexpr int kTutorialRegionSelection = 10;
constexpr int kTutorialStatusUpgrade = 14;
constexpr int kGrowthSupportPackage = 500;
constexpr int8_t kGrowthSupportItemType = 2;
// Both ends count as inside the range: arrive offers the package at level 30 and at level 180, but
// not at 29 or 181.
constexpr int32_t kGrowthSupportLowest = 30;
constexpr int32_t kGrowthSupportHighest = 180;
constexpr NotificationType kReincarnated = 5;
constexpr NotificationType kEventBadge = 37;
constexpr NotificationType kSkinBadge = 41;
constexpr NotificationType kShopBadge = 25;
constexpr NotificationType kPackageShopBadge = 42;
constexpr int kAutoEntranceLastRegion = 1;

// GetDonationRankingRes's head: the billboard text, 37 bytes from 12, then
// the value that says whether there is one.
struct DonationSign : WireRecord<57> {
    // The text ends at byte 12 + 37 = 49, where the value begins, and the value's eight bytes end
    // at 49 + 8 = 57, the size of the record. A change to one offset or length has to be carried
    // through to the others.
    std::string_view Text() const { return text<12, 37>(); }
    int64_t Value() const { return get<49, int64_t>(); }
};

StoredData* stored() { return CurrentStoredData(); }
// Without stored data the answer is false, so callers treat the player as not yet through the
// step: requestAttendance then sends nothing, and arrive shows the lobby tutorial.
bool tutorialDone(int type) {
    StoredData* s = stored();
    return s && s->IsTutorialDone(type);
}

// Gives the raid's release record only when it exists and is marked released. Callers need just
// the null test, since the reason for a null has already been logged here.
const ContentsReleaseData* raidRelease() {
    const CommonData* t = CurrentTables();
    const ContentsReleaseData* r = t ? GetContentsReleaseData(*t, CONTENTS_RAID) : nullptr;
    // Missing tables and a missing record both end up here, because r stays null in either case.
    if (!r) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,data is null, data type, %d", LOG_SRC, int(CONTENTS_RAID));
    else if (!r->release) Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,raid, not released", LOG_SRC);
    return r && r->release ? r : nullptr;
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days,
// while 00:01 and 23:59 of one date are the same day. The year is compared too, since month and
// day come round again.
bool sameDay(int64_t a, int64_t b) {
    const std::tm x = Clock::GetTimeSt(a), y = Clock::GetTimeSt(b);
    return x.tm_year == y.tm_year && x.tm_mon == y.tm_mon && x.tm_mday == y.tm_mday;
}

}  // namespace lobby_messages

using namespace lobby_messages;

// The display's rows: its own steps, then the ids it hands on to the
// manager's panels as they come. The root hands it the battle enter
// itself, and the skill and item answers only in the lobby.
const HudHears<UiLobbyPanel> UiLobbyPanel::kHears[] = {
    {G::EquipmentListNotify, &UiLobbyPanel::equipmentListed},
    {G::SendEnergyRes, &UiLobbyPanel::toDropDownMenu},
    {G::SendAllEnergyRes, &UiLobbyPanel::toDropDownMenu},
    {G::ReceiveEquipmentGuideRewardRes, &UiLobbyPanel::toDropDownMenu},
    {G::OpenRaidNotify, &UiLobbyPanel::raidOpened},
    {G::CloseRaidNotify, &UiLobbyPanel::raidNotice},
    {G::RequestAttendanceRes, &UiLobbyPanel::attendanceTaken},
    {G::RequestAttendanceFail, &UiLobbyPanel::attendanceFailed},
    {G::InviteBattleGroupNotify, &UiLobbyPanel::partyInvited},
    {G::GetDonationRankingRes, &UiLobbyPanel::templeSign},
    {ArenaMessage::EnterRegionBattleNotify, &UiLobbyPanel::arrive},
    {C::WorldMapOpenEvent, &UiLobbyPanel::worldMapOpen},
    {C::ForgeOpenEvent, &UiLobbyPanel::forgeOpen},

    {G::RetrievePrivateStoreRes, &UiLobbyPanel::handOn},
    {G::RefreshPrivateStoreRes, &UiLobbyPanel::handOn},
    {G::BuyEquipmentRes, &UiLobbyPanel::handOn},
    {G::UpdateMissionNotify, &UiLobbyPanel::handOn},
    {G::MailNotify, &UiLobbyPanel::handOn},
    {G::ReceiveMailAttachmentRes, &UiLobbyPanel::handOn},
    {G::BuyShopItemRes, &UiLobbyPanel::handOn},
    {G::ItemListNotify, &UiLobbyPanel::handOn, HudWhen::InLobby},
    {G::ReceiveMissionRewardRes, &UiLobbyPanel::handOn},
    {G::ReceiveAdRewardRes, &UiLobbyPanel::handOn},
    {G::ExchangeCraftItemRes, &UiLobbyPanel::handOn},
    {G::BuyCostumeRes, &UiLobbyPanel::handOn},
    {G::ContentsResetTimeNotify, &UiLobbyPanel::handOn},
    {G::OpenRegionNotify, &UiLobbyPanel::handOn},
    {G::UpgradeSkillRes, &UiLobbyPanel::handOn, HudWhen::InLobby},
    {G::ChangeAppearanceRes, &UiLobbyPanel::handOn},
    {G::RetrieveRandomStoreRes, &UiLobbyPanel::handOn},
    {G::RefreshRandomStoreRes, &UiLobbyPanel::handOn},
    {G::BuyRandomStoreItemRes, &UiLobbyPanel::handOn},
    {G::CreateGuildRes, &UiLobbyPanel::handOn},
    {G::GuildInfoNotify, &UiLobbyPanel::handOn},
    {G::GuildMemberListNotify, &UiLobbyPanel::handOn},
    {G::ApplyGuildRes, &UiLobbyPanel::handOn},
    {G::RefuseGuildInvitationRes, &UiLobbyPanel::handOn},
    {G::LeaveGuildRes, &UiLobbyPanel::handOn},
    {G::DisbandGuildRes, &UiLobbyPanel::handOn},
    {G::BanishGuildMemberRes, &UiLobbyPanel::handOn},
    {G::BanishGuildMemberNotify, &UiLobbyPanel::handOn},
    {G::UpdateGuildInfoRes, &UiLobbyPanel::handOn},
    {G::ChangeGuildMemberGradeRes, &UiLobbyPanel::handOn},
    {G::GetGuildRecommendationRes, &UiLobbyPanel::handOn},
    {G::SearchGuildRes, &UiLobbyPanel::handOn},
    {G::GuildContributionNotify, &UiLobbyPanel::handOn},
    {G::BuyAllEquipmentRes, &UiLobbyPanel::handOn},
    {G::KingdomQuestListNotify, &UiLobbyPanel::handOn},
    {G::KingdomTaxNotify, &UiLobbyPanel::handOn},
    {G::MissionCompleteImmediatelyRes, &UiLobbyPanel::handOn},
    {C::PackageShopOpenEvent, &UiLobbyPanel::handOn},
    {C::IapShopOpenEvent, &UiLobbyPanel::handOn},
    {C::GoldShopOpenEvent, &UiLobbyPanel::handOn},
    {C::RubyShopOpenEvent, &UiLobbyPanel::handOn},
    {C::GuildEmblemSelectedEvent, &UiLobbyPanel::handOn},
    {C::RankingLoadedEvent, &UiLobbyPanel::handOn},
    {C::TodayWorkGoEvent, &UiLobbyPanel::handOn},
    {C::RandomQuestGoEvent, &UiLobbyPanel::handOn},
};

HudHearsSpan<UiLobbyPanel> UiLobbyPanel::Hearing() { return HudHearsOf(kHears); }

// The rows whose steps hand the message on to the panels (some only when
// their condition holds).
bool UiLobbyPanel::HandsOnToPanels(uint16_t id) {
    // These are the steps that call handOn, plus handOn itself. A new step that passes its message
    // to the panels must be added to this list, or this function will answer false for its ids.
    // OpenRaidNotify gives true through raidOpened, whereas SendEnergyRes gives false because its
    // row only feeds the drop-down menu.
    for (auto step : {&UiLobbyPanel::handOn, &UiLobbyPanel::equipmentListed, &UiLobbyPanel::raidOpened,
                      &UiLobbyPanel::raidNotice, &UiLobbyPanel::arrive})
        if (HudRowRuns(Hearing(), id, step)) return true;
    return false;
}

// An unset std::function throws when called, so it is tested first. Null therefore means either
// that no reach was set or that there is no map at the moment.
WorldMap* UiLobbyPanel::lobbyMap() const { return reach_.map ? reach_.map() : nullptr; }

eng::Node* UiLobbyPanel::lobbyMapNode() const {
    WorldMap* map = lobbyMap();
    return map ? map->GetMapNode() : nullptr;
}

// The one place where the road and the flags for handing on are chosen, so that the steps with
// extra work of their own pass messages on exactly as the plain rows do.
void UiLobbyPanel::handOn(const PacketBase& packet) {
    PanelManager::GetInstance()->HandOn(packet, panel_steps::Road::Hud, false, false);
}

void UiLobbyPanel::ShowPanel() {
    // A second call while visible does nothing, so it can't skip a banner ahead of its time.
    if (!rootNode || isVisible()) return;
    // Refreshed before it becomes visible. A step of zero moves no timer: a bannerTime_ of 0 stays
    // 0, which is not below zero, so the banner advances once, by the call that follows, and not
    // twice.
    UpdateUi(0);
    updatePackageBanner();
    setVisible(true);
    touchEnable(false);
}

void UiLobbyPanel::UpdateUi(float dt) {
    eng::Node* mapNode = lobbyMapNode();
    // Without a map or a building layer the whole update is skipped, including the badges, the
    // manager's panels and the banner's timer.
    if (!mapNode || !buildingLayer_) return;
    // Only x is taken from the map, so the touch areas stay over their buildings while it scrolls
    // sideways; the layer keeps its own y.
    buildingLayer_->setPosition(eng::Vec2(mapNode->position().x, buildingLayer_->position().y));
    menuMark_.Apply();
    // The badges, and the offline reward with its own.
    Refresh();
    PanelManager::GetInstance()->UpdateUi(dt);
    // Runs before the rotation check, so a banner chosen in this frame stays folded until the next
    // frame and doesn't begin with time that belonged to the one before it.
    unfoldBanner(dt);
    bannerTime_ -= dt;
    // The overrun is dropped, not carried over: with 0.01 s left and a step of 0.05 s the timer
    // reaches -0.04, and the next banner still gets its full 5.3 s.
    if (bannerTime_ < 0) {
        bannerTime_ = 0;
        updatePackageBanner();
    }
    toDoMark_.Apply();
}

void UiLobbyPanel::updatePackageBanner() {
    // Alternates between 1 and 2: from 1 the sum 2 is kept, from 2 the sum 3 wraps to 1. As the
    // index starts at 1, the first banner shown is number 2.
    bannerIndex_ = bannerIndex_ + 1 > 2 ? 1 : bannerIndex_ + 1;
    // English serves every language without a case below. Korean pictures carry no suffix at all,
    // so its case must set an empty one instead of falling to the default.
    const char* suffix = "_en";
    switch (TextManager::GetInstance()->GetLanguageType()) {
        case TEXT_LANGUAGE_JAPANESE: suffix = "_jp"; break;
        case TEXT_LANGUAGE_CHINESE_TRADITIONAL: suffix = "_tw"; break;
        case TEXT_LANGUAGE_CHINESE: suffix = "_cn"; break;
        case TEXT_LANGUAGE_KOREAN: suffix = ""; break;
        default: break;
    }
    // Index 2 in Japanese gives package_banner02_jp.png, and in Korean package_banner02.png.
    const std::string picture = "package_banner0" + std::to_string(bannerIndex_) + suffix + ".png";
    if (bannerSprite_) {
        bool shown = false;
        // Frames already loaded are tried first; the sprite cache is asked only when the name is
        // not among them and a cache is running.
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::get().findFrame(picture)) {
            shown = bannerSprite_->setFrame(f);
        } else if (SpriteCache* cache = SpriteCache::Running()) {
            // This sprite is wanted only for its frame, which the banner's own sprite then takes
            // over. One without a frame counts as not found.
            eng::Sprite* made = cache->GetSprite(picture);
            if (made && made->frame()) shown = bannerSprite_->setFrame(made->frame());
        }
        // A picture that is not there leaves the banner empty rather than stale.
        bannerSprite_->setVisible(shown);
        // Folded flat at once, so the new picture is not drawn at full height before unfoldBanner
        // starts to open it.
        bannerSprite_->setScaleY(0);
    }
    // Set even when there is no banner sprite, so the rotation keeps its pace. Zero here is what
    // makes unfoldBanner start again.
    bannerUnfolded_ = 0;
    bannerTime_ = kBannerSeconds;
}

// The new banner unfolds from its centre line over a second, easing out
// exponentially; kept by the frame so no action outlives a rotation.
void UiLobbyPanel::unfoldBanner(float dt) {
    if (!bannerSprite_ || bannerUnfolded_ >= kBannerUnfoldSeconds) return;
    // Capped at the full second, so that t reaches exactly 1 and the test above stops the work
    // from then on.
    bannerUnfolded_ = std::min(kBannerUnfoldSeconds, bannerUnfolded_ + dt);
    const float t = bannerUnfolded_ / kBannerUnfoldSeconds;
    // The curve opens quickly: at t = 0.1 it gives 1 - 2^-1 = 0.5, at t = 0.5 about 0.97. At t = 1
    // it would still be 1/1024 short of full height, so the end is set outright.
    bannerSprite_->setScaleY(t >= 1 ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t));
}

void UiLobbyPanel::ProcessPacket(const PacketBase* packet) {
    if (packet) HudHearOwn(*this, Hearing(), *packet);
}

void UiLobbyPanel::equipmentListed(const PacketBase& packet) {
    // The panels get the message before the refresh, so the refresh runs after they have dealt
    // with it.
    handOn(packet);
    UpdateUi(0);
}

void UiLobbyPanel::toDropDownMenu(const PacketBase& packet) {
    // While no menu has been made the answer is dropped; unlike dropDownMenuStep, this step
    // doesn't create one.
    if (dropDownMenuPanel_) dropDownMenuPanel_->ProcessPacket(&packet);
}

void UiLobbyPanel::raidOpened(const PacketBase& packet) {
    if (raidRelease()) handOn(packet);
}

void UiLobbyPanel::attendanceTaken(const PacketBase& packet) {
    ShowAttendance(false);
    ShowNewbieAttendance(false);
    // Makes the menu if it is missing, so the attendance answer reaches it even when the player
    // has never opened it.
    dropDownMenuStep(packet);
}

void UiLobbyPanel::attendanceFailed(const PacketBase& packet) {
    PanelManager::GetInstance()->HidePanel(PanelType::AttendancePanel);
    PanelManager::GetInstance()->HidePanel(PanelType::NewbieAttendancePanel);
    dropDownMenuStep(packet);
}

void UiLobbyPanel::partyInvited(const PacketBase&) { ShowReceivePartyInvitationPanel(); }

void UiLobbyPanel::worldMapOpen(const PacketBase&) { ShowWorldMap(); }

void UiLobbyPanel::forgeOpen(const PacketBase&) { ShowForgePanel(); }

void UiLobbyPanel::raidNotice(const PacketBase& packet) {
    if (!raidRelease()) return;
    World* w = HudWorld();
    // The toast depends on the world's raid state, not on the message. Without a world there is no
    // toast, yet the panels still get the notice.
    if (w && !w->IsRaidOpen()) ShowToast(TextFor("RAID_END"), 0, 0.85f);
    handOn(packet);
}

void UiLobbyPanel::dropDownMenuStep(const PacketBase& packet) {
    if (!dropDownMenuPanel_) {
        // The scene is needed only to make the menu. Each early return before the menu exists
        // drops this message but leaves the pointer null, so the next one tries again.
        eng::Node* scene = reach_.scene ? reach_.scene() : nullptr;
        if (!scene) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no scene for the drop-down menu", LOG_SRC);
            return;
        }
        dropDownMenuPanel_ = eng::create<DropDownMenuListPanel>();
        if (!dropDownMenuPanel_) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,drop-down menu not made", LOG_SRC);
            return;
        }
        dropDownMenuPanel_->Init(scene);
        addChildPanel(dropDownMenuPanel_);
    }
    dropDownMenuPanel_->ProcessPacket(&packet);
}

void UiLobbyPanel::templeSign(const PacketBase& packet) {
    World* w = HudWorld();
    // The sign stands on the lobby's map, so an answer that arrives after the player has left is
    // ignored.
    if (!w || !w->IsInLobby()) return;
    DonationSign sign;
    if (!sign.Load(packet)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short donation ranking, length:%d", LOG_SRC, int(packet.bodyLength()));
        return;
    }
    // Zero or less means there is no billboard text, and the sign is left as it was.
    if (sign.Value() <= 0) return;
    if (WorldMap* map = lobbyMap()) map->UpdateTempleSignText(std::string(sign.Text()));
}

void UiLobbyPanel::requestAttendance() {
    if (tutorialDone(kTutorialRegionSelection)) SendGameRequest(kRequestAttendanceReq);
}

void UiLobbyPanel::showNewbieGrowthSupportPanel() {
    const CommonData* t = CurrentTables();
    const PackageData* package = t ? GetPackageData(*t, kGrowthSupportPackage) : nullptr;
    // Without the package there is no offer to make.
    if (!package) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no package, iap data id, %d", LOG_SRC, kGrowthSupportPackage);
        return;
    }
    User* u = HudUser();
    Inventory* inventory = u ? u->GetInventory() : nullptr;
    // A missing user, inventory or item all lead to a count of 0, which reads as nothing bought
    // yet. With a purchase limit of 1, a single held item ends the offer.
    const Item* held = inventory ? inventory->GetItemByDataId(kGrowthSupportItemType, package->iapDataId) : nullptr;
    const int32_t count = held ? held->GetCount() : 0;
    if (count >= package->purchaseLimit) return;
    StoredData* s = stored();
    const int64_t now = CurrentServerTime();
    // At most one offer per calendar day, by server time. Without stored data there is no last
    // time to compare, so the day is not checked.
    if (s && sameDay(s->GetSettings().newbiePackageLastTime, now)) return;
    ShowNewbieGrowthSupportPackage();
    if (s) s->SaveNewbiePackageLastTime(int32_t(now));
}

void UiLobbyPanel::arrive(const PacketBase& packet) {
    PanelManager* pm = PanelManager::GetInstance();
    for (PanelType p : {PanelType::WorldMapPanel, PanelType::RegionPanel, PanelType::ChallengeTowerPanel,
                        PanelType::ShowAutoOptionPanel, PanelType::GuildOccupationPanel})
        pm->HidePanel(p);
    // Closing the panels and handing the message on happen for every region entered. What follows
    // the region check below is for the lobby alone, whose region id is 0.
    handOn(packet);
    World* w = HudWorld();
    if (!w || w->GetRegionId() != 0) return;
    StoredData* s = stored();
    User* u = HudUser();
    // This block runs on the first lobby arrival for this world object; the requests, badges and
    // pop-ups after it run on later arrivals too.
    if (!w->IsLobbyVisited()) {
        w->SetLobbyVisited(true);
        // A stored grade of 0 is taken as never set and is filled with the current league; any
        // other value is left alone.
        if (s && s->GetSettings().lastDuelGrade == 0 && u && u->GetRanking())
            s->SaveLastDuelGrade(u->GetRanking()->GetLeagueId());
        if (tutorialDone(kTutorialRegionSelection)) {
            // Held in a local because the call takes its address, which keeps the record alive
            // until the call returns.
            const PacketBase kept = OfflineHuntingResultRecord();
            ShowOfflineHuntingResult(&kept);
        }
    }
    requestAttendance();
    SendGameRequest(kGetDonationRankingListReq);
    if (w->GetNotificationCount(kReincarnated) > 0) {
        // Removed before the conditions are checked, so the notification is used up even when the
        // tutorial or the level rules the offer out. Without a user the level is 0, below the
        // range.
        w->DeleteNotification(kReincarnated);
        const int32_t level = u ? u->GetUserLevel() : 0;
        if (tutorialDone(kTutorialStatusUpgrade) && level >= kGrowthSupportLowest && level <= kGrowthSupportHighest)
            showNewbieGrowthSupportPanel();
    }
    const EventImage* event = w->GetEventImage();
    if (event && event->IsShow()) {
        const std::string file = eng::FileUtilities::get().writablePath() + "event_image_" +
                                 std::to_string(TextManager::GetInstance()->GetLanguageType()) + ".png";
        // The badge needs the picture for the current language to be on disk already; an event
        // marked to show without its file gets none.
        if (eng::FileUtilities::get().exists(file)) w->AddNotification(kEventBadge);
    }
    const CommonRuleData* r = CurrentCommonRules();
    if (r && r->shop_event_item_visible) {
        w->AddNotification(kSkinBadge);
        w->AddNotification(kShopBadge);
        w->AddNotification(kPackageShopBadge);
    }
    // The lobby tutorial comes first: until it is done, automatic entrance is not considered on
    // this arrival, even if the hero died in the field.
    if (!tutorialDone(kTutorialLobby)) {
        ShowTutorialOfType(kTutorialLobby);
        if (GameChannel* channel = CurrentGameChannel()) SendSaveClientDataReq(*channel);
    } else if (s && s->GetSettings().autoEntrance > 0 && w->IsHeroDiedInField()) {
        // Cleared before the boss check, so one death leads to at most one attempt, whether or not
        // the entrance is then shown.
        w->SetHeroDiedInField(false);
        BossChallenge* boss = u ? u->GetBossChallenge() : nullptr;
        // Without a defeat on record for the last region entered, the arrival ends here and the
        // advertisement step below is not reached.
        if (!boss || !boss->DepeatBoss(int16_t(w->GetLastEnteredRegionId()))) return;
        ShowAutoEntrance(kAutoEntranceLastRegion);
    }
    if (w->GetNotificationCount(NOTIFICATION_SHOW_ADS) >= 1) {
        // The request is cleared and the shown mark set before the ad opens, so however many
        // requests have gathered, they lead to one ad and the next arrival doesn't repeat it.
        w->ClearNotification(NOTIFICATION_SHOW_ADS);
        w->AddNotification(NOTIFICATION_FULL_ADS_SHOWN);
        ShowFullScreenAd();
    }
}
