/*
 * Lays out two grids of buttons from the game data and sends the touched choice to the arena
 * server. Each button carries its record's dataId as its tag, while its handler holds the kind,
 * picture or phrase; choose joins the two with the id of the player's creature. The picker draws
 * no emotion itself and stays open after a choice.
 */
#include "Classes/Social/EmoticonPanel.h"

#include "Classes/App/NetServices.h"
#include "Classes/Battle/Creature.h"
#include "Classes/Net/ArenaChannel.h"
#include "Classes/Net/Messages/ArenaMessages.h"
#include "Classes/Panels/PanelKit.h"

namespace {
// Places by a record's position in its table: the pictures of the frame,
// the phrases of the root node.
const eng::Vec2 kEmoticonPictureAt[EmoticonPanel::kPictureCells] = {
    {0.2f, 0.8f}, {0.5f, 0.8f}, {0.8f, 0.8f}, {0.2f, 0.5f}, {0.5f, 0.5f},
    {0.8f, 0.5f}, {0.2f, 0.2f}, {0.5f, 0.2f}, {0.8f, 0.2f},
};
const eng::Vec2 kEmoticonTalkAt[EmoticonPanel::kTalkCells] = {
    {0.54f, 0.755f}, {0.67f, 0.755f}, {0.8f, 0.755f}, {0.54f, 0.62f}, {0.67f, 0.62f}, {0.8f, 0.62f},
};
}  // namespace

void EmoticonPanel::Init(eng::Node* parent) {
    if (IsBuilt()) return;
    AttachCounted(parent);
    backKeyBlocked = true;
    enum { kRoot, kFrame };
    std::vector<NodeRow> rows{
        GroupRow(OfParent(1, 1), {0, 0}, 100).Anchor(0, 0).Name("emoticonRoot"),
        NineSliceRow("emoticon_frame.PNG", Points(196, 181), {0.39f, 0.68f}, 110).Under(kRoot).Name("emoticonFrame"),
    };
    // Makes the touch handler for one kind. The kind is captured by value, since the handler
    // outlives this call.
    auto choice = [this](Kind kind) { return [this, kind](eng::ui::Button* b) { choose(kind, b->tag()); }; };
    const GameData* data = GameData::GetInstance();
    // The record's index picks the cell, and its dataId is what gets sent. The first missing
    // record ends the grid: with six records, cells 0 to 5 are filled, index 6 is logged and the
    // rest stay empty.
    for (int i = 0; i < kPictureCells; ++i) {
        const EmoticonData* e = data->GetEmoticonDataByIndex(short(i));
        if (!e) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid emoticon data, index:%d", LOG_SRC, i);
            break;
        }
        rows.push_back(ButtonRow(e->picture, kEmoticonPictureAt[i], 110, choice(kPicture)).Under(kFrame).Tag(e->dataId)
                           .Sound(Click::Popup).Name("emoticon" + std::to_string(i)));
    }
    for (int i = 0; i < kTalkCells; ++i) {
        const EmoticonTalkData* e = data->GetEmoticonTalkDataByIndex(short(i));
        if (!e) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid emoticon talk data, index:%d", LOG_SRC, i);
            break;
        }
        // The caption needs its button's row number. That number depends on how many pictures were
        // added before, so it is taken from AddRow and not from a constant.
        const int button = AddRow(rows, ButtonRow("emoticon_talk_box.PNG", kEmoticonTalkAt[i], 110, choice(kTalk))
            .Under(kRoot).Scale(0.8f).Tag(e->dataId).Sound(Click::Popup).Name("emoticonTalk" + std::to_string(i)));
        rows.push_back(LabelRow(e->textAlias, 21, {0.5f, 0.57f}, 100).Under(button).Alias().Color(0, 0, 0)
                           .Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER));
    }
    rootNode = BuildNodes(this, rows, this)[kRoot];
    HidePanel(false);
}

// The result is true whether or not the picker was open.
bool EmoticonPanel::onTouchBegan(eng::Touch*, eng::Event*) {
    // Only a touch the buttons did not take reaches the picker.
    if (IsBuilt() && isVisible()) CloseSlot();
    return true;
}

// Without a controlled creature the touch is dropped silently; a missing arena connection is
// logged. The tag is sent as an int8_t, so a dataId must lie between -128 and 127 to arrive
// unchanged.
void EmoticonPanel::choose(Kind kind, int tag) {
    World* world = World::IfExists();
    const Creature* own = world ? world->GetControlledCreature() : nullptr;
    if (!own) return;
    ArenaChannel* arena = CurrentArenaChannel();
    if (!arena) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no arena connection for emotion %d", LOG_SRC, tag);
        return;
    }
    arena->Send(ArenaRequest::kEmotionReq, int8_t(kind), own->GetCreatureId(), int8_t(tag));
}
