// The lobby display's build: the bottom row, the corner buttons, the building
// areas, the badges and the to-do picture, and every button's handler.
#include "Classes/Hud/UiLobbyPanel.h"

#include <string>
#include <vector>

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/App/TextManager.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Data/GameData.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/User.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "framework/Base/Log.h"
#include "framework/Base/TextFormat.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Button.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteFrame.h"

namespace lobby_build {

using Act = NodeRow::Act;

constexpr int32_t kFriendLevel = 30;
constexpr int32_t kCloudInvitationLevel = 99;
constexpr int16_t kLobbyRegion = 0;
constexpr float kDesignWidth = 1280;
constexpr float kLeftBound = -2;
constexpr int8_t kLastTab = -1;
const char* const kTransparent = "transparent_10x10.png";

// A visible-area point as an offset from the display's origin.
eng::Vec2 visible(float fx, float fy) { return HudVisiblePos(fx, fy) - HudVisiblePos(0, 0); }

int32_t contentLevel() {
    User* u = HudUser();
    return u ? u->GetUserLevel() : 0;
}

void toast(const char* alias) { ShowToast(TextManager::GetInstance()->GetTextData(alias), 0, 0.85f); }
void toastWith(const char* alias, int32_t value) {
    ShowToast(TextFormat::Format(TextManager::GetInstance()->GetTextData(alias), value), 0, 0.85f);
}

bool badgeCounted(NotificationType type) {
    World* w = HudWorld();
    return w && w->GetNotificationCount(type) > 0;
}

// --- the handlers ---

void eventTouched() {
    ShowEventTabPanel();
    World* w = HudWorld();
    if (w && w->GetEventImage() && w->GetEventImage()->IsShow()) ShowEventPopup();
}

void huntingTouched() {
    StoredData* stored = CurrentStoredData();
    if (stored && stored->GetSettings().isSaveId == 0 && contentLevel() > kCloudInvitationLevel) {
        ShowSaveDataToCloudPopupPanel();
        return;
    }
    ShowWorldMap();
}

void offlineRewardTouched() {
    OpenOfflineRewardEntry();
}

void friendTouched() {
    if (contentLevel() >= kFriendLevel) ShowFriend();
    else toastWith("FRIEND_LIMIT_CONDITION", kFriendLevel);
}

void knightsTouched() {
    User* u = HudUser();
    if (u && u->GetGuildNo() != 0) ShowGuildTabMenu();
    else toast("NOT_GUILD_MEMBER");
}

void characterTouched() {
    const uint8_t lastTab = uint8_t(kLastTab);
    PostClientEvent(ClientEvent::CharacterTabOpenEvent, &lastTab, 1);
}

void specialTouched() {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return;
    if (r->ui_lobby_event_btn_bingo_open) ShowEventBingoPanel();
    else if (r->ui_lobby_event_pkg_1plus1_resource) ShowPackageShopPanel(6);
    else if (r->ui_lobby_event_pkg_1plus1_enhance) ShowPackageShopPanel(5);
    else if (r->ui_lobby_event_pkg_1plus1_equipment) ShowPackageShopPanel(3);
    else if (r->ui_lobby_event_pkg_1plus1_levelup) ShowPackageShopPanel(4);
}

void limitedTouched() {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return;
    if (r->ui_lobby_event_btn_shop_4_open) ShowEventShopPanel();
    else if (r->ui_lobby_event_btn_shop_3_open) ShowEventShop3GoodsPanel();
}

// A level gate on a rule value: the panel at or above it, else the message
// with the value.
template <class V>
void levelGate(V CommonRuleData::*limit, const char* refusal, void (*open)()) {
    const CommonRuleData* r = CurrentCommonRules();
    const int32_t need = r ? int32_t(r->*limit) : 0;
    if (contentLevel() >= need) open();
    else toastWith(refusal, need);
}

void arenaTouched() {
    levelGate(&CommonRuleData::training_entrance_level_limit, "DUEL_LIMIT_CONDITION", ShowArenaPanel);
}
void templeTouched() {
    if (!HudUser()) return;
    levelGate(&CommonRuleData::paladin_level_limit, "TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL", ShowTemplePanel);
}
void petTouched() {
    const CommonData* t = CurrentTables();
    if (!t || !IsContentsAvailable(*t, CONTENTS_PET)) {
        toast("OPTION_PREPARING");
        return;
    }
    if (!HudUser()) return;
    levelGate(&CommonRuleData::pet_entrance_level_limit, "TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL", ShowMyPetPanel);
}
void guildTouched() {
    levelGate(&CommonRuleData::guild_admission_level_limit, "GUILD_ADMISSION_LIMIT_CONDITOIN", ShowGuildPanel);
}

// A menu icon of the bottom row: its picture (also its name), place and
// caption, and its touch area's act.
struct Icon {
    const char* picture;
    float x, y;
    const char* caption;
    void (*act)();
    bool scaled = true;
    bool hidden = false;
    float captionX = 0.5f;
};

// The badge of a type: the name of the node it hangs on, its z-order and place.
struct BadgeRow {
    NotificationType type;
    const char* on;
    int z;
    float fx, fy;
};
const char* const kCharacter = "icon_character.png";
const char* const kMail = "icon_mail.png";
const char* const kFriend = "icon_friend.png";
const char* const kShop = "icon_shop.png";
const char* const kCastle = "castleArea";
const BadgeRow kBadges[] = {
    {12, kCharacter, 70, 0.8f, 0.8f},          {13, kCharacter, 70, 0.8f, 0.8f},
    {14, kCharacter, 70, 0.8f, 0.8f},          {15, kMail, 70, 0.8f, 0.8f},
    {16, kMail, 70, 0.8f, 0.8f},               {17, kMail, 70, 0.8f, 0.8f},
    {18, kCastle, 100, 0.75f, 0.92f},          {19, "potionShopArea", 100, 0.86f, 0.92f},
    {20, "offlineRewardButton", 70, 0.8f, 0.8f}, {21, kFriend, 70, 0.8f, 0.8f},
    {22, kShop, 70, 0.8f, 0.8f},               {23, kShop, 70, 0.8f, 0.8f},
    {25, kShop, 70, 0.8f, 0.8f},               {26, "forgeArea", 100, 0.74f, 1.09f},
    {27, "groceryShopArea", 100, 0.9f, 1.08f}, {28, "guildArea", 100, 0.68f, 1.03f},
    {29, "icon_knights.png", 70, 0.8f, 0.7f},  {32, kFriend, 70, 0.8f, 0.8f},
    {33, "arenaArea", 100, 0.74f, 1.04f},      {34, "miniGameArea", 100, 0.89f, 1.0f},
    {36, kCastle, 100, 0.75f, 0.92f},          {37, "icon_event.png", 70, 0.8f, 0.8f},
    {38, "petArea", 100, 0.8f, 1.2f},          {41, "CHARACTER_TAB_SKIN_button", 100, 0.8f, 0.8f},
    {42, "packageShop", 70, 0.8f, 0.8f},       {43, "dungeonArea", 70, 0.84f, 1.0f},
};

const int kOfflineRewardFrames[] = {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12};
constexpr float kOfflineRewardFrameSeconds = 0.06f;

}  // namespace lobby_build

using namespace lobby_build;

void UiLobbyPanel::Init(eng::Node* parent) {
    if (!parent || rootNode) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    setContentSize(parent->contentSize());
    buildButtons();
    const CommonData* t = CurrentTables();
    const RegionMapData* map = t ? GetRegionMapData(*t, kLobbyRegion) : nullptr;
    if (!map) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Lobby mapData is NULL", LOG_SRC);
        return;
    }
    buildBuildingAreas(map->mapWidth, map->mapHeight);
    menuMark_ = BuildNodes(this, {
        ButtonRow("hide_button.png", {0, 0}, 100, [this](eng::ui::Button*) { showDropDownMenuListPanel(); })
            .Offset(visible(0.954f, 0.934f).x, visible(0.954f, 0.934f).y).Scale(0.9f).OnBegan().Name("menu"),
        SpriteRow("hide_arrow.png", {0.5f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f),
        SpriteRow("icon_exclamation.png", {0.84f, 0.84f}, 100).Under(0).Hidden().Name("menuBadge").Keep(menuBadge_)
            .Shown([this] { return menuMarked_; }),
    }).Bound();
    buildBadges();
    buildQuestBox();
    buildToDo();
    if (World* w = HudWorld()) w->SetLobbyHudReady();
    initDone_ = true;
    HidePanel(false);
}

void UiLobbyPanel::buildButtons() {
    const Icon icons[] = {
        {"icon_event.png", 0.18f, 0.002f, "RANKING_TAB_EVENT", eventTouched},
        {"icon_skin.png", 0.53f, 0.002f, "CHARACTER_TAB_SKIN", ShowCostumeShopPanel},
    };
    const Icon laterIcons[] = {
        {kFriend, 0.25f, 0.008f, "LOBBY_FRIEND_TEXT", friendTouched, false, true, 0.492f},
        {"icon_ranking.png", 0.3f, 0.002f, "LOBBY_RANKING_TEXT", ShowRanking},
        {kMail, 0.415f, 0.002f, "LOBBY_MAIL_TEXT", ShowMailbox},
        {kShop, 0.645f, 0.002f, "LOBBY_IAP_SHOP_TEXT", ShowIapShopPanel},
    };
    const Icon lastIcons[] = {
        {"icon_knights.png", 0.725f, 0.008f, "LOBBY_KNIGHTS_TEXT", knightsTouched, false, true},
        {kCharacter, 0.76f, 0.002f, "LOBBY_CHARACTER_TEXT", characterTouched},
    };
    const CommonRuleData* rule = CurrentCommonRules();
    const bool bingo = rule && rule->ui_lobby_event_btn_bingo_open;
    const bool limitedOpen = rule && (rule->ui_lobby_event_btn_shop_4_open || rule->ui_lobby_event_btn_shop_3_open);
    std::vector<NodeRow> rows;
    auto addIcon = [&rows](const Icon& c) {
        const eng::Vec2 p = visible(c.x, c.y);
        NodeRow icon = SpriteRow(c.picture, {0, 0}, 100).Anchor(0.5f, 0).Offset(p.x, p.y)
                           .Scale(c.scaled ? 0.9f : 1.0f).Name(c.picture);
        if (c.hidden) icon.Hidden();
        const int s = AddRow(rows, std::move(icon));
        void (*act)() = c.act;
        AddRow(rows, ButtonRow(kTransparent, {0.5f, 0.5f}, 100, [act](eng::ui::Button*) { act(); }).Under(s)
                         .Size(Points(100, 100)).Anchor(0.5f, 0.5f).OnBegan().Name(std::string(c.caption) + "_button"));
        AddRow(rows, LabelRow(c.caption, 23, {c.captionX, 0.194f}, 100).Under(s).Alias().Looks(Caption()));
    };
    auto at = [](float fx, float fy, NodeRow row) {
        const eng::Vec2 p = visible(fx, fy);
        return row.Offset(p.x, p.y);
    };
    for (const Icon& c : icons) addIcon(c);
    // 3 hunting ground
    int r = AddRow(rows, at(0.935f, 0.096f, ButtonRow("icon_hunting.png", {0, 0}, 100,
                                                     [](eng::ui::Button*) { huntingTouched(); }))
                             .Anchor(0.5f, 0.5f).OnBegan().Name("hunting"));
    AddRow(rows, LabelRow("LOBBY_HUNTING_GROUND_TEXT", 28, {0.485f, 0.43f}, 100).Under(r).Alias().Looks(Caption())
                     .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER));
    // 4 offline reward
    r = AddRow(rows, at(0.55f, 0.934f, SpriteRow("offline_reward1.png", {0, 0}, 100)).Anchor(0.5f, 0.5f).Hidden()
                         .Name("offlineReward").Keep(offlineRewardSprite_).Shown([this] { return offlineShown_; }));
    AddRow(rows, ButtonRow(kTransparent, {0.5f, 0.5f}, 100, [](eng::ui::Button*) { offlineRewardTouched(); })
                     .Under(r).Size(Points(60, 60)).Anchor(0.5f, 0.5f).OnBegan().Hidden().Name("offlineRewardButton")
                     .Keep(offlineRewardButton_).Shown([this] { return offlineShown_; }));
    for (const Icon& c : laterIcons) addIcon(c);
    // 9 package shop
    r = AddRow(rows, at(0.06f, 0.225f, ButtonRow("icon_packagestore.png", {0, 0}, 100,
                                                [](eng::ui::Button*) { ShowPackageShopPanel(0); }))
                         .Anchor(0.5f, 0).Scale(0.93f).OnBegan().Hidden().Name("packageShop"));
    AddRow(rows, LabelRow("LOBBY_PACKAGE_SHOP_TEXT", 23, {0.5f, 0.194f}, 100).Under(r).Alias().Looks(Caption())
                     .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18)));
    // 10 package banner
    r = AddRow(rows, at(0.391f, 0.934f, ButtonRow(kTransparent, {0, 0}, 100, [this](eng::ui::Button*) {
                                             ShowPackageShopPanel(bannerIndex_ == 2 ? 3 : 0);
                                         }))
                         .Size(Points(220, 90)).Anchor(0.5f, 0.5f).OnBegan().Name("banner"));
    AddRow(rows, SpriteRow("package_banner01.png", {0.5f, 0.5f}, 100).Under(r).Anchor(0.5f, 0.5f)
                     .Name("bannerPicture").Keep(bannerSprite_));
    // 11 special event (the bingo's while it is open), 12 limited event shop
    r = AddRow(rows, at(0.07f, 0.002f, ButtonRow("icon_special.png", {0, 0}, 100,
                                                [](eng::ui::Button*) { specialTouched(); }))
                         .Anchor(0.5f, 0).OnBegan().Name("special"));
    NodeRow special = LabelRow(bingo ? "LOBBY_EVENT_BINGO_TEXT" : "1+1", 23, {0.5f, 0.15f}, 100).Under(r)
                          .Looks(Caption()).Name("specialText").Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(18));
    if (bingo) special.Alias().Color(255, 146, 173);
    AddRow(rows, std::move(special));
    r = AddRow(rows, at(0.07f, 0.2f, ButtonRow("icon_packagestore.png", {0, 0}, 100,
                                              [](eng::ui::Button*) { limitedTouched(); }))
                         .Anchor(0.5f, 0).OnBegan().Name("limited").Keep(limitedButton_));
    if (!limitedOpen) rows.back().Hidden();
    AddRow(rows, LabelRow("TEXT_LIMITED", 20, {0.5f, 0.16f}, 100).Under(r).Alias().Looks(Caption())
                     .Color(255, 255, 100).Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(17)));
    for (const Icon& c : lastIcons) addIcon(c);

    const BuiltNodes n = BuildNodes(this, rows, this);
    rootNode = n[0] ? n[0] : this;
    initSpriteAnimation();
}

void UiLobbyPanel::buildBuildingAreas(float width, float height) {
    buildingLayer_ = eng::create<eng::Node>();
    eng::ParallaxNode* parallax = eng::ParallaxNode::create();
    if (!buildingLayer_ || !parallax) return;
    const eng::Size size(width, height);
    buildingLayer_->setContentSize(size);
    buildingLayer_->setAnchorPoint(eng::Vec2(0, 0));
    buildingLayer_->setPosition(eng::Vec2(kLeftBound, 0));
    addChild(buildingLayer_, 0);
    parallax->setContentSize(size);
    parallax->setAnchorPoint(eng::Vec2(0, 0));
    parallax->setPosition(eng::Vec2(0, 0));
    buildingLayer_->addChild(parallax, 100);

    struct Area {
        const char* name;
        float w, h;
        float ratio;
        float ox, oy;  // fractions of the map
        float addY;    // points
        bool onBegan;
        bool bottomAnchor;
        void (*act)();
    };
    const Area areas[] = {
        {"castle", 242, 170, 0.91f, 0.25f, 0.67f + 0.06f, 0, false, false, ShowCastlePanel},
        {"arena", 220, 220, 0.91f, 0.409f, 0.67f, 0, false, false, arenaTouched},
        {"temple", 215, 200, 0.91f, 0.566f, 0.67f + 0.052f, 0, false, false, templeTouched},
        {"pet", 200, 170, 0.91f, 0.705f, 0.675f + 0.05f, 0, false, false, petTouched},
        {"dungeon", 120, 165, 1.0f, 0.588f, 0.28f, 65, true, true, ShowDungeonEntrancePanel},
        {"stampMachine", 135, 187, 1.0f, 0.836f, 0.29f, 0, false, false, ShowStampMachine},
        {"potionShop", 170, 150, 0.94f, 0.308f, 0.494f, 0, false, false, ShowPotionShopPanel},
        {"groceryShop", 165, 190, 0.97f, 0.218f + 0.006f, 0.43f - 0.01f, 0, false, false, ShowGroceryShopPanel},
        {"guild", 360, 125, 0.97f, 0.855f, 0.48f, 0, false, false, guildTouched},
        {"forge", 265, 160, 1.0f, 0.123f - 0.005f, 0.264f, 0, false, false, ShowForgePanel},
        {"miniGame", 120, 160, 1.0f, 0.928f - 0.015f, 0.264f, 0, false, false, ShowMiniGame},
    };
    for (const Area& a : areas) {
        eng::ui::Button* b = eng::ui::Button::create(kTransparent, "", "", eng::ui::TextureType::FRAME);
        if (!b) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,building area not made:%s", LOG_SRC, a.name);
            continue;
        }
        b->setNineSlice(true);
        b->setContentSize(eng::Size(a.w, a.h));
        b->setAnchorPoint(a.bottomAnchor ? eng::Vec2(0.5f, 0) : eng::Vec2(0.5f, 0.5f));
        b->setSwallowTouches(false);
        b->setName(std::string(a.name) + "Area");
        const eng::ui::TouchEventType phase = a.onBegan ? eng::ui::TouchEventType::BEGAN : eng::ui::TouchEventType::ENDED;
        void (*act)() = a.act;
        b->onTouch([phase, act](eng::Ref*, eng::ui::TouchEventType type) {
            if (type != phase) return;
            PlayClick(Click::Button);
            act();
        });
        parallax->addChild(b, 0, eng::Vec2(a.ratio, 0), eng::Vec2(width * a.ox, height * a.oy + a.addY));
    }
}

void UiLobbyPanel::buildBadges() {
    for (const BadgeRow& b : kBadges) {
        eng::Node* parent = FindNamed(this, b.on);
        if (!parent) continue;
        eng::Sprite* s = nullptr;
        BuildNodes(parent, {SpriteRow("icon_exclamation.png", {b.fx, b.fy}, b.z).Hidden()
                                .Name("badge" + std::to_string(b.type)).Keep(s)});
        notificationBadges_[size_t(b.type)] = s;
    }
}

// Built hidden; shown only by updateQuestInProgressInfoPanel.
void UiLobbyPanel::buildQuestBox() {
    if (questInProgressPanel_) return;
    questInProgressPanel_ = eng::create<QuestInProgressInfoPanel>();
    if (!questInProgressPanel_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,quest box not made", LOG_SRC);
        return;
    }
    questInProgressPanel_->Init(this);
    addChildPanel(questInProgressPanel_);
}

void UiLobbyPanel::updateQuestInProgressInfoPanel() {
    buildQuestBox();
    if (questInProgressPanel_) questInProgressPanel_->ShowPanel();
}

void UiLobbyPanel::buildToDo() {
    eng::Sprite* toDo = nullptr;
    BuildNodes(this, {
        SpriteRow("ingame_todo.png", {0, 0}, 100).Offset(visible(0.5f, 0.934f).x, visible(0.5f, 0.934f).y)
            .Name("toDo").Keep(toDo),
        ButtonRow(kTransparent, {0.5f, 0.5f}, 100, [](eng::ui::Button*) { ShowTodayWorkPanel(); }).Under(0)
            .Size(Points(60, 60)).Anchor(0.5f, 0.5f).OnBegan().Name("toDoButton"),
    });
    if (!toDo) return;
    // The mark sits at 0.64 of the 60-point touch area, on the picture.
    const eng::Vec2 place(0.64f * 60, 0.64f * 60);
    toDoMark_ = BuildNodes(toDo, {SpriteRow("icon_exclamation.png", {0, 0}, 100).Offset(place.x, place.y)
                                             .Hidden().Name("toDoBadge").Keep(toDoBadge_)
                                             .Shown([this] { return toDoMarked_; })}).Bound();
}

void UiLobbyPanel::initSpriteAnimation() {
    if (!offlineRewardSprite_) return;
    eng::Animation* animation = eng::Animation::create(kOfflineRewardFrameSeconds, 1);
    if (!animation) return;
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::get();
    for (int i : kOfflineRewardFrames) {
        const std::string name = "offline_reward" + std::to_string(i) + ".png";
        if (eng::SpriteFrame* f = frames.findFrame(name)) animation->addFrame(f);
    }
    if (animation->frameCount() == 0) return;
    offlineRewardSprite_->runAction(eng::RepeatForever::create(eng::FrameAnimate::create(animation)));
}

void UiLobbyPanel::showDropDownMenuListPanel() {
    if (!dropDownMenuPanel_) {
        dropDownMenuPanel_ = eng::create<DropDownMenuListPanel>();
        if (!dropDownMenuPanel_) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,drop-down menu not made", LOG_SRC);
            return;
        }
        dropDownMenuPanel_->Init(this);
        addChildPanel(dropDownMenuPanel_);
    }
    if (dropDownMenuPanel_->isVisible()) dropDownMenuPanel_->HidePanel(false);
    else dropDownMenuPanel_->ShowPanel();
}

// --- scrolling ---

bool UiLobbyPanel::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    World* w = HudWorld();
    if (!w || !w->IsInLobby()) return false;
    PanelBase::onTouchBegan(touch, event);
    updateParallaxNode(0);
    return true;
}

void UiLobbyPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    World* w = HudWorld();
    if (!w || !w->IsInLobby() || !touch) return;
    updateParallaxNode(touch->location().x - touch->previousLocation().x);
}

void UiLobbyPanel::onTouchEnded(eng::Touch*, eng::Event*) {
    World* w = HudWorld();
    if (!w || !w->IsInLobby()) return;
    updateParallaxNode(0);
}

void UiLobbyPanel::updateParallaxNode(float dx) {
    eng::Node* node = lobbyMapNode();
    if (!node) return;
    const float x = node->position().x;
    const float w = node->contentSize().width;
    float next = x;
    if (dx >= 0 && x + dx > kLeftBound) {
        next = kLeftBound;
    } else if (dx > 0) {
        next = x + dx;
    } else if (x + w + dx < kDesignWidth) {
        next = kDesignWidth - w;
    } else {
        next = x + dx;
    }
    node->setPosition(eng::Vec2(next, node->position().y));
}
