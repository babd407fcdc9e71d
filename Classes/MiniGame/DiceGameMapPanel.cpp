/*
 * Runs one dice game as a chain of messages. A press sends a request, thrown() takes the answer
 * and moveDoll() starts the walk; the doll's closing event then leads to a new turn or to the
 * finish request, whose answer finished() turns into a dialog or a close. current_, steps_, side_
 * and the two button flags hold the state. The rows built in Init read them through lambdas, so a
 * change to them has to be followed by Refresh() to be seen.
 */
#include "Classes/MiniGame/DiceGameMapPanel.h"

#include "Classes/App/CSoundManager.h"
#include "Classes/App/FigureServices.h"
#include "Classes/App/NetServices.h"
#include "Classes/App/SoundManager.h"
#include "Classes/App/SpriteCache.h"
#include "Classes/App/VisibleRect.h"
#include "Classes/Dialogs/DialogParts.h"
#include "Classes/Dialogs/MiniGameResultPanels.h"
#include "Classes/MiniGame/FallingObject.h"
#include "Classes/Net/GameChannel.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Net/Messages/StampHuntingMessages.h"
#include "Classes/Panels/PanelKit.h"
#include "Classes/Panels/PanelManager.h"
#include "Classes/Player/GameLogic.h"
#include "Server/CommonData/EventTables.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TileMap.h"
#include "platform/skeleton/SkeletonNode.h"

namespace {

const char kBoardFile[] = "dice_tile_map_6.tmx";
const char kTileLayer[] = "Tile Layer 1";
const char kDiceWindow[] = "notice_window.png";
const char kDiceLobbyMusic[] = "SOUND_BGM_LOBBY";
constexpr int kBoardRows = 5;
constexpr int kBridgeCount = 4;
constexpr int8_t kDiceGameType = 2;

// D has to offer SetOneButton, SetWindowPicture and Init; the options are set before Init runs.
// Gives null when the dialog can't be created, so the three dialog members are tested before use.
template <class D>
D* makeDialog(DiceGameMapPanel* owner, bool oneButton) {
    auto* d = eng::create<D>();
    if (!d) return nullptr;
    d->SetOneButton(oneButton);
    d->SetWindowPicture(kDiceWindow);
    d->Init(owner);
    return d;
}

}  // namespace

// Both objects are owned by plain pointers. Either may still be null when Init stopped early, and
// delete does nothing then.
DiceGameMapPanel::~DiceGameMapPanel() {
    delete doll_;
    delete dice_;
}

void DiceGameMapPanel::Init(eng::Node* parent) {
    attachMap(parent);
    const eng::Color3B black = eng::Color3B::BLACK;
    BuiltNodes n = BuildNodes(this, {
        NineSliceRow("mask_bg.png", VisibleSize(), {0.5f, 0.5f}, 100).Anchor(0.5f, 0.5f).Cascade().Name("mask"),
        SpriteRow("Dicegame_background.png", {0.5f, 0.5f}, 0).Under(0).Anchor(0.5f, 0.5f).Name("background"),
    }, this);
    // The results keep the order of the rows: 0 is the mask, 1 the background, which hangs under
    // the mask by Under(0). A row put in front of them shifts these numbers.
    background_ = n[1];
    rootNode = n[0];
    // Init ends here before the dice, the doll and the dialogs exist, and so later methods test
    // those pointers for null.
    if (!background_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,dice board without its background", LOG_SRC);
        HidePanel(false);
        return;
    }
    // The order matters: initTileMap fills tiles_ and map_, from which initReward places the icons
    // and initDoll, further down, the doll.
    initTileMap();
    initReward();
    dice_ = new Dice();
    dice_->Init(background_);
    const eng::Size bs = background_->contentSize();
    // Under() takes the index of a row in this list: the throw label hangs under row 0, the throw
    // button, and the stop label under row 2, the stop button. Inserting a row before them means
    // renumbering.
    BuiltNodes w = BuildNodes(background_, {
        ButtonRow("public_button6.png", {0.732f, 0.092f}, 0, [this](eng::ui::Button*) { throwDice(); })
            .Disabled("public_button10.png").Sound(Click::Button).Name("throw").Enabled([this] { return throwOn_; }),
        LabelRow("MINIGAME_DICE_START_BUTTON_TEXT", 28, {0.5f, 0.5f}, 0).Under(0).Alias().Anchor(0.5f, 0.5f)
            .Color(black).Name("throwLabel"),
        ButtonRow("public_button7.png", {0.9f, 0.092f}, 0, [this](eng::ui::Button*) { askStop(); })
            .Disabled("public_button10.png").Sound(Click::None).Name("stop").Enabled([this] { return stopOn_; }),
        LabelRow("MINIGAME_DICE_STOP_BUTTON_TEXT", 28, {0.5f, 0.5f}, 0).Under(2).Alias().Anchor(0.5f, 0.5f)
            .Color(black).Name("stopLabel"),
        LabelRow("", 32, {0.82f, 0.445f}, 0).Anchor(0.5f, 0.5f).Name("goForward")
            .Text([this] { return TextFor("MINIGAME_DICE_GO_FORWARD", int(steps_)); }),
        LabelRow("MINIGAME_DICE_THROW_DICE_TEXT", 22, {0.81f, 0.28f}, 0).Alias().Anchor(0.5f, 0.5f)
            .Box(Points(0.212f * bs.width, 0.15f * bs.height)).Align(eng::TextHAlignment::CENTER)
            .Name("throwText").Shown([this] { return side_ == Side::Throw; }),
        LabelRow("MINIGAME_DICE_CURRENT_REWARD_TEXT", 22, {0.81f, 0.28f}, 0).Alias().Anchor(0.5f, 0.5f)
            .Box(Points(0.2f * bs.width, 0.15f * bs.height)).Align(eng::TextHAlignment::CENTER).Hidden()
            .Name("rewardText").Shown([this] { return side_ != Side::Throw; }),
        SpriteRow("transparent_10x10.png", {0.75f, 0.25f}, 0).Hidden().Name("rewardIcon")
            .Shown([this] { return side_ == Side::Rewarded; }),
        LabelRow("X 0", 28, {0.825f, 0.28f}, 0).Anchor(0.5f, 1).Hidden().Name("rewardCount")
            .Shown([this] { return side_ == Side::Rewarded; }).Text([this] { return rewardCount_; }),
    }, this);
    if (eng::Node* go = w.Get("goForward"))
        if (TextManager::GetInstance()->GetLanguageType() != TEXT_LANGUAGE_KOREAN) go->setPositionY(0.45f * bs.height);
    overDialog_ = makeDialog<DiceGameOverPanel>(this, true);
    checkDialog_ = makeDialog<DiceCheckPanel>(this, false);
    winDialog_ = makeDialog<DiceCongratulationPanel>(this, true);
    for (PanelBase* d : {static_cast<PanelBase*>(overDialog_), static_cast<PanelBase*>(checkDialog_),
                         static_cast<PanelBase*>(winDialog_)})
        if (d) addChildPanel(d);
    initDoll();
    HidePanel(false);
}

// Finds the place, GID and layer coordinate of the 35 tiles, in walking order. When the map can't
// be loaded, tiles_ keeps its zeros and map_ stays null, for which the other methods use a zero
// origin.
void DiceGameMapPanel::initTileMap() {
    const eng::Size bs = background_->contentSize();
    map_ = eng::TileMap::load(kBoardFile);
    if (!map_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no dice board %s", LOG_SRC, kBoardFile);
        return;
    }
    map_->setAnchorPoint(eng::Vec2(0, 0));
    map_->setPosition(0.03f * bs.width, 0.07f * bs.height);
    background_->addChild(map_, 1);
    if (eng::TileObjectGroup* bridges = map_->objectGroup("Cloud Bridge")) {
        SpriteCache* cache = SpriteCache::Running();
        for (int k = 1; k <= kBridgeCount; ++k) {
            // The bridges are looked up by name, CB1 to CB4; one that the map lacks is skipped.
            const eng::TileObject* o = bridges->object(TextFormat::Format("CB%d", k));
            if (!o) continue;
            // Half the map's height comes off y, and the map's own position is added below,
            // because the bridge becomes a child of the background and not of the map. Its z of 2
            // puts it over the map's 1.
            const eng::Vec2 at(float(o->integer("x")), float(o->integer("y")) - map_->contentSize().height / 2);
            eng::Sprite* sp = cache ? cache->GetSprite("Cloud_bridge.png") : nullptr;
            if (!sp) continue;
            sp->setAnchorPoint(eng::Vec2(0, 0));
            sp->setPosition(map_->position() + at);
            background_->addChild(sp, 2);
        }
    }
    eng::TileLayer* layer = map_->layer(kTileLayer);
    // a and b hold the column and row of the last tile laid. The start values stand for a tile
    // before the first: 5 - 1 and -2 + 2 put tile 0 on column 4, row 0.
    int a = 5, b = -2, i = 0;
    for (int r = 0; r < kBoardRows; ++r) {
        for (int j = 0; j < Doll::kRowLength; ++j, ++i) {
            TileInfo& t = tiles_[size_t(i)];
            // Even board rows run up the layer's rows and odd ones run back down, with the column
            // changing at every second tile. Board row 0 goes from (4, 0) to (7, 6); board row 1
            // starts at (7 - 1, 6 + 2) = (6, 8) and ends at (3, 2).
            t.column = r % 2 == 0 ? (a - 1) + j / 2 : (a - 1) - (j + 1) / 2;
            t.row = r % 2 == 0 ? (b + 2) + j : (b + 2) - j;
            const eng::Vec2 coord(float(t.column), float(t.row));
            t.gid = layer ? int32_t(layer->gidAt(coord)) : 0;
            eng::Sprite* sp = layer ? layer->tileAt(coord) : nullptr;
            const eng::Vec2 p = sp ? sp->position() : eng::Vec2();
            const eng::Size ts = layer ? layer->tileSize() : eng::Size();
            // The standing point is the middle of the tile's width and 0.7 of its height, measured
            // from the tile sprite's position. It stays in map coordinates, so users that draw on
            // the background add the map's position.
            t.x = p.x + ts.width / 2;
            t.y = p.y + 0.7f * ts.height;
        }
        // i already points past the row here, so i - 1 is its last tile, from which the next row
        // is laid.
        a = tiles_[size_t(i - 1)].column;
        b = tiles_[size_t(i - 1)].row;
    }
}

// Puts an icon and a count on the tiles that carry a reward. Needs tiles_ filled; without the
// common data the board stays bare.
void DiceGameMapPanel::initReward() {
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    if (!tables) return;
    int count = 0;
    while (GetMinigameDiceRewardDataByIndex(*tables, count)) ++count;
    const eng::Vec2 origin = map_ ? map_->position() : eng::Vec2();
    // Rows past the board have no tile to stand on.
    for (int i = 0; i < count && i < kDiceTileCount; ++i) {
        // Rows are counted by index from 0 but fetched by dataId from 1, so tile 0 takes row 1 and
        // tile 34 takes row 35. A gap in the ids costs that tile its icon, not the rest.
        const MinigameDiceRewardData* row = GetMinigameDiceRewardData(*tables, i + 1);
        if (!row) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid minigame dice reward data, dataId:%d", LOG_SRC, i + 1);
            continue;
        }
        // Type 0 means a tile without a reward; printMyReward uses the same test.
        if (row->reward.type == 0) continue;
        float scale = 1.0f;
        const std::string icon = GameLogic::GetRewardAttachmentIconInfo(
            RewardAttachmentType(row->reward.type), EquipmentType(0), row->reward.dataId, &scale);
        const eng::Vec2 stand = origin + eng::Vec2(tiles_[size_t(i)].x, tiles_[size_t(i)].y);
        BuildNodes(background_, {
            SpriteRow(icon, {0, 0}, 3).Anchor(0.5f, 0.5f).Scale(0.55f * scale).Offset(stand.x, stand.y + 2)
                .Name("tileReward" + std::to_string(i)),
            LabelRow(TextFormat::Format("X %lld", static_cast<long long>(row->reward.value)), 13, {0, 0}, 3)
                .Anchor(0.5f, 0).Outline(eng::Color4B::BLACK, 1).Offset(stand.x, stand.y + 12)
                .Name("tileCount" + std::to_string(i)),
        }, this);
    }
    if (count > kDiceTileCount)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,minigame dice reward rows past the board, rows:%d", LOG_SRC, count);
}

void DiceGameMapPanel::initDoll() {
    doll_ = new Doll();
    doll_->Init(background_);
    doll_->SetPosition(eng::Vec2(tiles_[size_t(current_)].x, tiles_[size_t(current_)].y));
}

// A tile outside 0 to 34 gives the zero point.
eng::Vec2 DiceGameMapPanel::StandingPoint(int tile) const {
    if (tile < 0 || tile >= kDiceTileCount) return eng::Vec2();
    const eng::Vec2 origin = map_ ? map_->position() : eng::Vec2();
    return origin + eng::Vec2(tiles_[size_t(tile)].x, tiles_[size_t(tile)].y);
}

// Null for a tile off the board, without a map or without the layer, so callers test the result
// before they show or hide it.
eng::Sprite* DiceGameMapPanel::tileSprite(int tile) const {
    eng::TileLayer* layer = map_ ? map_->layer(kTileLayer) : nullptr;
    if (!layer || tile < 0 || tile >= kDiceTileCount) return nullptr;
    return layer->madeTileAt(eng::Vec2(float(tiles_[size_t(tile)].column), float(tiles_[size_t(tile)].row)));
}

// The game is reset and the nodes brought up to date before the panel becomes visible, so the last
// game's state doesn't show.
void DiceGameMapPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    resetGame();
    UpdateUi(0);
    setVisible(true);
    touchEnable(true);
}

// The dice goes back to 1 only when the panel was showing, which has to be asked before the base
// class hides it. Init can also come here before dice_ is made.
void DiceGameMapPanel::HidePanel(bool fromManager) {
    if (isVisible() && dice_) dice_->ResetDice();
    MiniGameMapPanel::HidePanel(fromManager);
}

// Brings back the tile that fallenTile hid, which must happen while current_ still names it,
// before the index returns to 0. Stop begins disabled and is enabled by setButtonEnable once the
// doll has rested.
void DiceGameMapPanel::resetGame() {
    if (eng::Sprite* sp = tileSprite(current_)) sp->setVisible(true);
    if (doll_) doll_->ResetDoll();
    current_ = 0;
    steps_ = 0;
    if (doll_) doll_->SetPosition(eng::Vec2(tiles_[0].x, tiles_[0].y));
    side_ = Side::Throw;
    throwOn_ = true;
    stopOn_ = false;
    Refresh();
}

// The value comes from the server: nothing moves here, and the walk starts in thrown() when the
// answer arrives. Without a connection the side text keeps its state.
void DiceGameMapPanel::throwDice() {
    GameChannel* channel = CurrentGameChannel();
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the dice", LOG_SRC);
        return;
    }
    channel->Send(kGetMiniGameRandomValueReq, kDiceGameType);
    side_ = Side::Thrown;
    Refresh();
}

void DiceGameMapPanel::askStop() {
    if (checkDialog_) checkDialog_->ShowPanel();
}

// Locks both buttons for the walk; dollIdle opens them again.
void DiceGameMapPanel::moveDoll() {
    throwOn_ = stopOn_ = false;
    Refresh();
    int destination = int(current_) + int(steps_);
    // The target is held between the current tile and 34: from tile 30 a throw of 6 gives 36 and
    // becomes 34, while a negative step count leaves the doll where it is and is logged.
    if (destination < current_ || destination > kDiceLastTile) {
        const int clamped = destination < current_ ? int(current_) : kDiceLastTile;
        if (destination < current_)
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,dice steps below 0, steps:%d, tile:%d", LOG_SRC, int(steps_),
                       int(current_));
        destination = clamped;
    }
    if (doll_) doll_->SetMoveAnimation(current_, destination, tiles_);
    // current_ takes the target as the walk starts, not as it ends, so the doll's closing events
    // find the tile it rests on. The walk needs the old value and is started first.
    current_ = int8_t(destination);
}

void DiceGameMapPanel::setButtonEnable() {
    throwOn_ = stopOn_ = true;
    Refresh();
}

// Shows the reward of the tile the doll stands on, row current_ + 1. On a tile without one it
// returns early, and the side keeps the caption set by throwDice.
void DiceGameMapPanel::printMyReward() {
    const CommonData* tables = GameData::GetInstance() ? GameData::GetInstance()->GetCommonData() : nullptr;
    const MinigameDiceRewardData* row = tables ? GetMinigameDiceRewardData(*tables, current_ + 1) : nullptr;
    if (!row || row->reward.type == 0) return;
    float scale = 1.0f;
    auto* icon = Named<eng::Sprite>("rewardIcon");
    if (icon) {
        // The call also writes scale, so the icon is scaled after it.
        TakeIconFrame(icon, GameLogic::GetRewardAttachmentIconInfo(RewardAttachmentType(row->reward.type),
                                                                   EquipmentType(0), row->reward.dataId, &scale));
        icon->setScale(scale);
    }
    // The count is stored before Refresh(), since the label's lambda reads it there.
    rewardCount_ = TextFormat::Format("X %lld", static_cast<long long>(row->reward.value));
    side_ = Side::Rewarded;
    Refresh();
}

// The doll has dropped into a trap: hides the tile, plays the crack in its place and ends the game
// after kFallFinishDelay.
void DiceGameMapPanel::fallenTile() {
    if (eng::Sprite* sp = tileSprite(current_)) sp->setVisible(false);
    if (map_) {
        if (skel::SkeletonNode* crack = CreateFigureSkeleton("stone_cracked.skel", "stone_cracked.atlas.txt", 1.0f,
                                                             true)) {
            crack->setAnchorPoint(eng::Vec2(0, 1));
            // The crack is a child of the map, so the tile's map coordinates are used without
            // adding the map's position.
            crack->setPosition(eng::Vec2(tiles_[size_t(current_)].x, tiles_[size_t(current_)].y - 50));
            crack->play(0, "crack", false);
            map_->addChild(crack, 10);
        }
    }
    if (background_)
        background_->runAction(eng::Sequence::make(eng::Delay::create(kFallFinishDelay),
                                                   eng::Call::create([this] { gameOver(); })));
}

// Asks the server to finish the game and changes nothing on the board; the outcome is decided in
// finished() from the answer.
void DiceGameMapPanel::gameOver() {
    GameChannel* channel = CurrentGameChannel();
    if (!channel) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no game connection for the finish of mini-game 2", LOG_SRC);
        return;
    }
    SendFinishMiniGameReq(*channel, kDiceGameType, 0, nullptr);
}

void DiceGameMapPanel::closeGame() {
    saveBestScore();
    // The message first: the panel is released by the close.
    ShowDialogMessage("MINIGAME_DICE_SYSTEM_MSG_REWARD");
    PanelManager::GetInstance()->HidePanel(PanelType::DiceGameMapPanel);
}

// Ties each message to its handler. The lambdas drop the packet, as fallenTile and gameOver take
// no arguments.
const PanelHear<DiceGameMapPanel> DiceGameMapPanel::kHears[] = {
    {ByController(GameMessage::GetMiniGameRandomValueRes), &DiceGameMapPanel::thrown},
    // From the hall's list of the games (its catalogue row).
    {Asked(GameMessage::FinishMiniGameRes), &DiceGameMapPanel::finished},
    {ByController(ClientEvent::DollIdleEvent), &DiceGameMapPanel::dollIdle},
    {ByController(ClientEvent::DollDeadEvent), [](DiceGameMapPanel& p, const PacketBase&) { p.fallenTile(); }},
    {ByController(ClientEvent::DollWinEvent), [](DiceGameMapPanel& p, const PacketBase&) { p.gameOver(); }},
};

PanelHearsSpan DiceGameMapPanel::Hearing() { return PanelHearsOf(kHears); }

void DiceGameMapPanel::thrown(const PacketBase& packet) {
    // One byte of game type and four bytes of value are required before any of them is read.
    if (!packet.has(0, 5)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short dice answer, bodySize:%zu", LOG_SRC, packet.bodyLength());
        return;
    }
    // The answer carries its game type, and those for another mini-game are passed over.
    if (packet.i8(0) != kDiceGameType) return;
    // One byte of the value is kept, as a signed number: 200 would become -56. A negative result
    // is logged here with all four bytes and then held at the current tile by moveDoll.
    steps_ = int8_t(packet.u8(1));
    if (steps_ < 0)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,dice value below 0, value:%d", LOG_SRC, int(packet.i32(1)));
    if (dice_) dice_->SetAnimation(steps_);
    moveDoll();
}

// Picks the ending from the server's reward flag and the tile reached.
void DiceGameMapPanel::finished(const PacketBase& packet) {
    if (!packet.has(0, 2)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,short finish answer, bodySize:%zu", LOG_SRC,
                   packet.bodyLength());
        return;
    }
    if (packet.i8(0) != kDiceGameType) return;
    const bool rewarded = packet.u8(1) != 0;
    // Tile 34 with a reward gets the congratulation, and the best is saved here because closeGame
    // isn't called on this path.
    if (rewarded && current_ == kDiceLastTile) {
        if (winDialog_) winDialog_->ShowPanel();
        saveBestScore();
    } else if (rewarded || current_ == 0) {
        // A reward on an earlier tile, say 12, closes the board with a message, and so does a game
        // that ended on tile 0 even without a reward. What remains is an unrewarded end further
        // on, which shows the game-over dialog.
        closeGame();
    } else if (overDialog_) {
        overDialog_->ShowPanel();
    }
}

// The turn is over: opens the buttons, clears the doll's idle flag and shows the tile's reward.
void DiceGameMapPanel::dollIdle(const PacketBase&) {
    setButtonEnable();
    if (doll_) doll_->SetIdle(false);
    printMyReward();
}
