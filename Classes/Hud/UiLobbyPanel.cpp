// The lobby display's build: the bottom row, the corner buttons, the building
// areas, the badges and the to-do picture, and every button's handler.
#include "Classes/Hud/UiLobbyPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/App/StoreServices.h"
#include "Classes/App/StoredData.h"
#include "Classes/Arena/ArenaOpeners.h"
#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Costume/CostumeOpeners.h"
#include "Classes/Dialogs/DialogsOpeners.h"
#include "Classes/Events/EventImage.h"
#include "Classes/Events/EventsOpeners.h"
#include "Classes/Events/QuestInProgressInfoPanel.h"
#include "Classes/Events/TodayWork.h"
#include "Classes/Field/FieldOpeners.h"
#include "Classes/Guild/GuildOpeners.h"
#include "Classes/Hud/DropDownMenuListPanel.h"
#include "Classes/Hud/HudReads.h"
#include "Classes/MiniGame/MiniGameOpeners.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/PackageCatalogue/PackageCatalogueOpeners.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelLooks.h"
#include "Classes/Pet/PetOpeners.h"
#include "Classes/Player/NotificationType.h"
#include "Classes/Raid/RaidOpeners.h"
#include "Classes/ShopCatalogue/ShopCatalogueOpeners.h"
#include "Classes/Shops/ShopsOpeners.h"
#include "Classes/Social/SocialOpeners.h"
#include "Server/CommonData/CommonRuleData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "Server/CommonData/FieldTables.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ParallaxNode.h"
#include "platform/engine/SpriteFrame.h"

namespace lobby_build {

using Act = NodeRow::Act;

// Builds the lobby display from rows that describe nodes, ties the touch areas to functions that
// open panels, and scrolls the lobby map under the finger. Init runs the build in a fixed order:
// the buttons and building areas come first because the badges then look up their parent nodes by
// name. The marks carry conditions that decide whether they show, read from notification counts or
// from the panel concerned. The touch methods pass the horizontal movement to updateParallaxNode,
// which keeps the map within its two ends.
constexpr int32_t kFriendLevel = 30;
constexpr int32_t kCloudInvitationLevel = 99;
constexpr int16_t kLobbyRegion = 0;
constexpr float kDesignWidth = 1280;
// The largest x the map may take when scrolled, and the x at which the building layer starts.
constexpr float kLeftBound = -2;
constexpr int8_t kLastTab = -1;
const char* const kTransparent = "transparent_10x10.png";

// A visible-area point as an offset from the display's origin.
eng::Vec2 visible(float fx, float fy) { return HudVisiblePos(fx, fy) - HudVisiblePos(0, 0); }

int32_t contentLevel() {
    User* u = HudUser();
    // Without a user the level is 0, which fails any positive level limit.
    return u ? u->GetUserLevel() : 0;
}

void toast(const char* alias) { ShowToast(TextFor(alias), 0, 0.85f); }
void toastWith(const char* alias, int32_t value) {
    ShowToast(TextFor(alias, value), 0, 0.85f);
}

bool badgeCounted(NotificationType type) {
    World* w = HudWorld();
    // Without a world there are no counts, so the badge stays hidden.
    return w && w->GetNotificationCount(type) > 0;
}

// --- the handlers ---

void eventTouched() {
    ShowEventTabPanel();
    World* w = HudWorld();
    // The popup is opened after the tab panel, and only while the event image says it is to be
    // shown.
    if (w && w->GetEventImage() && w->GetEventImage()->IsShow()) ShowEventPopup();
}

void huntingTouched() {
    StoredData* stored = CurrentStoredData();
    // From level 100 on, a player whose settings hold 0 in isSaveId gets the cloud save popup in
    // place of the world map. Level 99 still goes to the map.
    if (stored && stored->GetSettings().isSaveId == 0 && contentLevel() > kCloudInvitationLevel) {
        ShowSaveDataToCloudPopupPanel();
        return;
    }
    ShowWorldMap();
}

void friendTouched() {
    // Level 30 itself is enough; at 29 the toast names 30 as the level needed.
    if (contentLevel() >= kFriendLevel) ShowFriend();
    else toastWith("FRIEND_LIMIT_CONDITION", kFriendLevel);
}

void knightsTouched() {
    User* u = HudUser();
    // A guild number of 0 counts as having no guild.
    if (u && u->GetGuildNo() != 0) ShowGuildTabMenu();
    else toast("NOT_GUILD_MEMBER");
}

void characterTouched() {
    // The event's body is a single byte, so -1 travels as 255.
    const uint8_t lastTab = uint8_t(kLastTab);
    PostClientEvent(ClientEvent::CharacterTabOpenEvent, &lastTab, 1);
}

void specialTouched() {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return;
    // The first open flag wins, so the order of the tests is the order of precedence: with both
    // the resource and the enhance package open, the shop opens with 6. When no flag is set, the
    // touch does nothing.
    if (r->ui_lobby_event_btn_bingo_open) ShowEventBingoPanel();
    else if (r->ui_lobby_event_pkg_1plus1_resource) ShowPackageShopPanel(6);
    else if (r->ui_lobby_event_pkg_1plus1_enhance) ShowPackageShopPanel(5);
    else if (r->ui_lobby_event_pkg_1plus1_equipment) ShowPackageShopPanel(3);
    else if (r->ui_lobby_event_pkg_1plus1_levelup) ShowPackageShopPanel(4);
}

void limitedTouched() {
    const CommonRuleData* r = CurrentCommonRules();
    if (!r) return;
    // Shop 4 goes before shop 3 when both are open. With neither open, buildButtons hides the
    // button that leads here.
    if (r->ui_lobby_event_btn_shop_4_open) ShowEventShopPanel();
    else if (r->ui_lobby_event_btn_shop_3_open) ShowEventShop3GoodsPanel();
}

// A level gate on a rule value: the panel at or above it, else the message
// with the value.
template <class V>
void levelGate(V CommonRuleData::*limit, const char* refusal, void (*open)()) {
    // The limit comes as a pointer to a rule field, so fields of different number types share one
    // gate. With a limit of 20, level 19 gets the refusal naming 20 and level 20 opens the panel.
    // Without rules the limit is 0.
    const CommonRuleData* r = CurrentCommonRules();
    const int32_t need = r ? int32_t(r->*limit) : 0;
    if (contentLevel() >= need) open();
    else toastWith(refusal, need);
}

void arenaTouched() {
    levelGate(&CommonRuleData::training_entrance_level_limit, "DUEL_LIMIT_CONDITION", ShowArenaPanel);
}
void templeTouched() {
    // Without a user the touch is dropped silently; the gate would otherwise read level 0 and show
    // a refusal.
    if (!HudUser()) return;
    levelGate(&CommonRuleData::paladin_level_limit, "TEXT_CONTENT_AVALIABLE_OVER_HERO_LEVEL", ShowTemplePanel);
}
void petTouched() {
    const CommonData* t = CurrentTables();
    // The content switch is tested before the level, so while pets are switched off everyone gets
    // the same message, whatever their level.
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

// The badge of a type: the name of the node it hangs on, its z-order and place.
struct BadgeRow {
    // Also makes the badge's own name: type 12 gives \"badge12\".
    NotificationType type;
    const char* on;
    int z;
    // Fractions of the parent node. A value above 1 puts the mark past its edge, as 1.2 does above
    // the pet area.
    float fx, fy;
};
// These pictures double as node names, because icon() names its sprite after the picture. A
// renamed picture has to change in both places or its badge finds no parent.
const char* const kCharacter = "icon_character.png";
const char* const kMail = "icon_mail.png";
const char* const kFriend = "icon_friend.png";
const char* const kShop = "icon_shop.png";
const char* const kCastle = "castleArea";
// Several types may share a node and a place: 12, 13 and 14 sit on the same spot of the character
// icon and look like one mark. The names ending in Area come from buildBuildingAreas, and the one
// ending in _button from icon().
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

// Repeated numbers hold a picture for longer: the first stays for 5 x 0.06 = 0.3 seconds. The 23
// entries make one round of 1.38 seconds.
const int kOfflineRewardFrames[] = {1, 1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 7, 8, 9, 10, 11, 12};
constexpr float kOfflineRewardFrameSeconds = 0.06f;

// --- the rows of the buttons ---

Act calls(void (*opens)()) {
    // Lets a plain function serve as a button's action by dropping the button argument.
    return [opens](eng::ui::Button*) { opens(); };
}

// At a visible-area point of the display.
NodeRow placed(float x, float y, NodeRow row) { return row.Offset(visible(x, y)); }

// A button of its own picture at a visible-area point, acting on touch-down.
NodeRow button(const char* picture, float x, float y, Act act) {
    // The row's own position stays at zero, so the offset added by placed() alone decides where
    // the button goes.
    return placed(x, y, ButtonRow(picture, {0, 0}, 100, std::move(act)).OnBegan());
}

// An invisible touch area of w x h points centred at at, acting on touch-down.
NodeRow touchArea(float w, float h, Act act, const eng::Vec2& at = {0.5f, 0.5f}) {
    // The size is given in points because the transparent picture has no useful size of its own.
    return ButtonRow(kTransparent, at, 100, std::move(act)).Size(Points(w, h)).Anchor(0.5f, 0.5f).OnBegan();
}

// The caption of the row's first node, its text by alias.
NodeRow caption(const char* alias, float size, float fx, float fy) {
    // Under(0) hangs the caption on the first row of its list, so the picture has to come first
    // wherever a caption is used.
    return LabelRow(alias, size, {fx, fy}, 100).Under(0).Alias().Looks(Caption());
}

NodeRow inJapanese(float fontSize, NodeRow row) {
    // Changes the font size in Japanese and leaves other languages as they are: the package shop
    // caption is 23, but 18 in Japanese.
    return row.Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(fontSize));
}

// An icon of the bottom row: the picture (its name too) at a visible-area
// point, anchored at its foot, a 100-point touch area over it and the caption.
std::vector<NodeRow> icon(const char* picture, float x, float y, const char* alias, void (*opens)(),
                          float scale = 0.9f, float captionX = 0.5f) {
    // The picture must stay first, since the touch area and the caption both hang on row 0. The
    // touch area's name comes from the alias, and the skin badge looks for
    // \"CHARACTER_TAB_SKIN_button\".
    return {
        placed(x, y, SpriteRow(picture, {0, 0}, 100)).Anchor(0.5f, 0).Scale(scale).Name(picture),
        touchArea(100, 100, calls(opens)).Under(0).Name(std::string(alias) + "_button"),
        caption(alias, 23, captionX, 0.194f),
    };
}

// The friend and knights icons: unscaled and built hidden; nothing in the
// lobby shows them.
std::vector<NodeRow> hiddenIcon(const char* picture, float x, float y, const char* alias, void (*opens)(),
                                float captionX = 0.5f) {
    std::vector<NodeRow> rows = icon(picture, x, y, alias, opens, 1.0f, captionX);
    // Hiding the picture is enough, because the touch area and caption are its children and go
    // with it.
    rows.front().Hidden();
    return rows;
}

// "1+1", or while the bingo is open its text in its own colour.
NodeRow specialCaption(bool bingo) {
    NodeRow row = inJapanese(18, LabelRow(bingo ? "LOBBY_EVENT_BINGO_TEXT" : "1+1", 23, {0.5f, 0.15f}, 100)
                                     .Under(0).Looks(Caption()).Name("specialText"));
    // \"1+1\" is literal text, so the row is marked as an alias only for the bingo text, which has
    // to be looked up.
    if (bingo) row.Alias().Color(255, 146, 173);
    return row;
}

}  // namespace lobby_build

using namespace lobby_build;

void UiLobbyPanel::Init(eng::Node* parent) {
    // buildButtons sets rootNode, so a second call ends here and nothing is built twice.
    if (!parent || rootNode) return;
    backKeyBlocked = true;
    AttachAt(parent, 110);
    setContentSize(parent->contentSize());
    buildButtons();
    const CommonData* t = CurrentTables();
    const RegionMapData* map = t ? GetRegionMapData(*t, kLobbyRegion) : nullptr;
    // The building areas need the map's size. Without the lobby's row the build stops with the
    // buttons made, but with no badges or to-do picture, and initDone_ is not set.
    if (!map) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Lobby mapData is NULL", LOG_SRC);
        return;
    }
    buildBuildingAreas(map->mapWidth, map->mapHeight);
    // The menu's badge asks the drop-down panel, which is created on the first touch of this
    // button, so the condition checks for the panel first.
    menuMark_ = BuildNodes(this, {
        button("hide_button.png", 0.954f, 0.934f, [this](eng::ui::Button*) { showDropDownMenuListPanel(); })
            .Scale(0.9f).Name("menu"),
        SpriteRow("hide_arrow.png", {0.5f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f),
        SpriteRow("icon_exclamation.png", {0.84f, 0.84f}, 100).Under(0).Hidden().Name("menuBadge")
            .Shown([this] { return dropDownMenuPanel_ && dropDownMenuPanel_->CheckDropMenuNotification(); }),
    }).Bound();
    // Has to follow the buttons and the building areas: a badge whose parent does not exist yet is
    // left out.
    buildBadges();
    buildQuestBox();
    buildToDo();
    // The world is told once the parts above are built. The display then starts hidden.
    if (World* w = HudWorld()) w->SetLobbyHudReady();
    initDone_ = true;
    HidePanel(false);
}

void UiLobbyPanel::buildButtons() {
    const CommonRuleData* rule = CurrentCommonRules();
    // Read once during the build, so the special button's caption keeps this state, whereas
    // specialTouched reads the rules again at the touch.
    const bool bingo = rule && rule->ui_lobby_event_btn_bingo_open;
    const bool limitedOpen = rule && (rule->ui_lobby_event_btn_shop_4_open || rule->ui_lobby_event_btn_shop_3_open);
    // Shared by the offline reward's picture and its touch area, so that both appear and vanish
    // together.
    const auto offline = [] { return badgeCounted(NOTIFICATION_OFFLINE_REWARD); };
    // The index is read at the touch, not when the button is built, so the shop opened fits the
    // banner showing then: index 2 opens 3, another index opens 0.
    const Act banner = [this](eng::ui::Button*) { ShowPackageShopPanel(bannerIndex_ == 2 ? 3 : 0); };
    // In the order they are made, which the touches follow.
    const std::vector<NodeRow> buttons[] = {
        icon("icon_event.png", 0.18f, 0.002f, "RANKING_TAB_EVENT", eventTouched),
        icon("icon_skin.png", 0.53f, 0.002f, "CHARACTER_TAB_SKIN", ShowCostumeShopPanel),
        {button("icon_hunting.png", 0.935f, 0.096f, calls(huntingTouched)).Anchor(0.5f, 0.5f).Name("hunting"),
         caption("LOBBY_HUNTING_GROUND_TEXT", 28, 0.485f, 0.43f)
             .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER)},
        {placed(0.55f, 0.934f, SpriteRow("offline_reward1.png", {0, 0}, 100)).Anchor(0.5f, 0.5f).Hidden()
             .Name("offlineReward").Keep(offlineRewardSprite_).Shown(offline),
         touchArea(60, 60, calls(OpenOfflineRewardEntry)).Under(0).Hidden().Name("offlineRewardButton").Shown(offline)},
        hiddenIcon(kFriend, 0.25f, 0.008f, "LOBBY_FRIEND_TEXT", friendTouched, 0.492f),
        icon("icon_ranking.png", 0.3f, 0.002f, "LOBBY_RANKING_TEXT", ShowRanking),
        icon(kMail, 0.415f, 0.002f, "LOBBY_MAIL_TEXT", ShowMailbox),
        icon(kShop, 0.645f, 0.002f, "LOBBY_IAP_SHOP_TEXT", ShowIapShopPanel),
        {button("icon_packagestore.png", 0.06f, 0.225f, [](eng::ui::Button*) { ShowPackageShopPanel(0); })
             .Anchor(0.5f, 0).Scale(0.93f).Hidden().Name("packageShop"),
         inJapanese(18, caption("LOBBY_PACKAGE_SHOP_TEXT", 23, 0.5f, 0.194f))},
        {placed(0.391f, 0.934f, touchArea(220, 90, banner, {0, 0})).Name("banner"),
         SpriteRow("package_banner01.png", {0.5f, 0.5f}, 100).Under(0).Anchor(0.5f, 0.5f).Name("bannerPicture")
             .Keep(bannerSprite_)},
        {button("icon_special.png", 0.07f, 0.002f, calls(specialTouched)).Anchor(0.5f, 0).Name("special"),
         specialCaption(bingo)},
        {button("icon_packagestore.png", 0.07f, 0.2f, calls(limitedTouched)).Hidden(!limitedOpen)
             .Anchor(0.5f, 0).Name("limited"),
         inJapanese(17, caption("TEXT_LIMITED", 20, 0.5f, 0.16f).Color(255, 255, 100))},
        hiddenIcon("icon_knights.png", 0.725f, 0.008f, "LOBBY_KNIGHTS_TEXT", knightsTouched),
        icon(kCharacter, 0.76f, 0.002f, "LOBBY_CHARACTER_TEXT", characterTouched),
    };
    std::vector<NodeRow> rows;
    // The lists are joined into one build while the rows in each list go on counting from their
    // own first node, as Under(0) requires.
    for (const std::vector<NodeRow>& b : buttons) AddRows(rows, b);
    const BuiltNodes n = BuildNodes(this, rows, this);
    // Falls back to the display itself, so that rootNode is set and Init's guard works even if the
    // first node was not made.
    rootNode = n[0] ? n[0] : this;
    // Comes after BuildNodes, which fills offlineRewardSprite_ through the row's Keep.
    initSpriteAnimation();
}

void UiLobbyPanel::buildBuildingAreas(float width, float height) {
    buildingLayer_ = eng::create<eng::Node>();
    eng::ParallaxNode* parallax = eng::ParallaxNode::create();
    // Checked before anything is attached, so a failure leaves the lobby without building areas
    // but not half built.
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
        // How far the area moves sideways as the layer moves: 1.0 follows it fully, 0.91 lags
        // behind a little. The vertical ratio passed below is 0.
        float ratio;
        // On a map 2000 wide and 1000 high, the castle is centred at 500, 730, and the dungeon's
        // foot is at 1176, 280 + 65 = 345.
        float ox, oy;  // fractions of the map
        float addY;    // points
        // True acts on touch-down, false on release over the area. Only the dungeon area uses
        // touch-down.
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
            // An area that cannot be made is logged and skipped; the others are still built.
            continue;
        }
        // Lets the small transparent picture stretch to the size of the area.
        b->setNineSlice(true);
        b->setContentSize(eng::Size(a.w, a.h));
        b->setAnchorPoint(a.bottomAnchor ? eng::Vec2(0.5f, 0) : eng::Vec2(0.5f, 0.5f));
        // The touch is passed on, so a drag that starts on a building can still scroll the map.
        b->setSwallowTouches(false);
        // kBadges looks these names up, \"castle\" becoming \"castleArea\".
        b->setName(std::string(a.name) + "Area");
        const eng::ui::TouchEventType phase = a.onBegan ? eng::ui::TouchEventType::BEGAN : eng::ui::TouchEventType::ENDED;
        // The pointer is copied for the callback, because the array it comes from is gone when
        // this method returns.
        void (*act)() = a.act;
        b->onTouch([phase, act](eng::Ref*, eng::ui::TouchEventType type) {
            if (type != phase) return;
            PlayClick(Click::Button);
            act();
        });
        parallax->addChild(b, 0, eng::Vec2(a.ratio, 0), eng::Vec2(width * a.ox, height * a.oy + a.addY));
    }
}

// Each shows while its type counts; refreshed with the display.
void UiLobbyPanel::buildBadges() {
    for (const BadgeRow& b : kBadges) {
        eng::Node* parent = FindNamed(this, b.on);
        // A badge without its node is passed over silently, and the rest are still built.
        if (!parent) continue;
        // Copied so that the condition, which outlives the loop, holds its own value.
        const NotificationType t = b.type;
        BuildNodes(parent, {SpriteRow("icon_exclamation.png", {b.fx, b.fy}, b.z).Hidden()
                                .Name("badge" + std::to_string(t)).Shown([t] { return badgeCounted(t); })}, this);
    }
}

// Built hidden; shown only by updateQuestInProgressInfoPanel.
void UiLobbyPanel::buildQuestBox() {
    // Makes the method free to call again: updateQuestInProgressInfoPanel relies on it to build
    // the box if it is not there yet.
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
        placed(0.5f, 0.934f, SpriteRow("ingame_todo.png", {0, 0}, 100)).Name("toDo").Keep(toDo),
        touchArea(60, 60, calls(ShowTodayWorkPanel)).Under(0).Name("toDoButton"),
    });
    // Keep fills the local pointer during the build. Without the picture there is nothing to hang
    // the mark on, which otherwise goes 38.4 points in and up from the picture's corner.
    if (!toDo) return;
    // The mark sits at 0.64 of the 60-point touch area, on the picture.
    toDoMark_ = BuildNodes(toDo, {SpriteRow("icon_exclamation.png", {0, 0}, 100).Offset(0.64f * 60, 0.64f * 60)
                                      .Hidden().Name("toDoBadge").Shown([] {
                                          // The instance is asked for only when it already exists,
                                          // so refreshing the mark does not depend on it.
                                          return TodayWork::Exists() && TodayWork::GetInstance()->FindTodayWorkNotify();
                                      })}).Bound();
}

void UiLobbyPanel::initSpriteAnimation() {
    if (!offlineRewardSprite_) return;
    eng::Animation* animation = eng::Animation::create(kOfflineRewardFrameSeconds, 1);
    if (!animation) return;
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::get();
    for (int i : kOfflineRewardFrames) {
        const std::string name = "offline_reward" + std::to_string(i) + ".png";
        // A picture missing from the cache shortens the animation and does not stop it.
        if (eng::SpriteFrame* f = frames.findFrame(name)) animation->addFrame(f);
    }
    // With no frame found there is nothing to repeat, so the sprite keeps its still picture.
    if (animation->frameCount() == 0) return;
    offlineRewardSprite_->runAction(eng::RepeatForever::create(eng::FrameAnimate::create(animation)));
}

void UiLobbyPanel::showDropDownMenuListPanel() {
    // The panel is made on the first touch and kept. Later touches switch it between shown and
    // hidden.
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
    // A movement of 0 does not scroll; it puts the map back within its bounds if it lies outside
    // them.
    updateParallaxNode(0);
    return true;
}

void UiLobbyPanel::onTouchMoved(eng::Touch* touch, eng::Event*) {
    World* w = HudWorld();
    if (!w || !w->IsInLobby() || !touch) return;
    // Only the horizontal step since the last touch event counts, so the map follows the finger
    // without adding up rounding from the start of the drag.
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
    // On a map 2000 wide, x runs from 1280 - 2000 = -720 to -2. From -10, a step of 20 would give
    // 10 and is held at -2; from -700, a step of -50 would leave the right edge at 1250, short of
    // 1280, so x becomes -720. From -100, a step of 30 gives -70.
    if (dx >= 0 && x + dx > kLeftBound) {
        next = kLeftBound;
    } else if (dx > 0) {
        next = x + dx;
    } else if (x + w + dx < kDesignWidth) {
        next = kDesignWidth - w;
    } else {
        next = x + dx;
    }
    // The height is kept, since the lobby scrolls sideways only.
    node->setPosition(eng::Vec2(next, node->position().y));
}
