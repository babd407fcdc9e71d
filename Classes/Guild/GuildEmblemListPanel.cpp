/*
 * Lets the player pick a guild emblem from a scrollable grid. Init builds the frame and one cell
 * per emblem in the data tables, each button tagged with the emblem's id. Touching a cell moves
 * highlighted_, and UpdateUi shows the marker on the cell whose tag equals it. Apply copies
 * highlighted_ to chosen_ and posts an event, so touching alone commits nothing.
 */
#include "Classes/Guild/GuildEmblemListPanel.h"

#include "Classes/App/ClientEventPost.h"
#include "Classes/Guild/Guild.h"
#include "Classes/Net/Messages/ClientEvents.h"
#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/StampPetGuildTables.h"
#include "platform/engine/ScrollView.h"

namespace guild_emblem_list {

constexpr int kZ = 100;
constexpr int kButtonZ = 30;
// Size of the scrolled area. Cell positions are fractions of it, so changing it moves the whole
// grid.
const eng::Size kInner(738, 1400);

NodeRow captionRow(const char* alias) {
    return LabelRow(alias, 27, {0.5f, 0.5f}, kZ).Alias().Anchor(0.5f, 0.5f).Align(eng::TextHAlignment::CENTER)
        .Color(255, 255, 255).Outline();
}

}  // namespace guild_emblem_list

void GuildEmblemListPanel::Init(eng::Node* parent) {
    eng::Node* content = AttachContent(parent, false);
    if (!content) return;
    initEmblemList(content);
    HidePanel(false);
}

void GuildEmblemListPanel::initEmblemList(eng::Node* content) {
    using namespace guild_emblem_list;
    // Positions of the rows below, used as parents by Under(); keep both in the same order.
    enum { kFrame, kBack, kApply, kApplyCaption, kCancel, kCancelCaption };
    BuiltNodes n = BuildNodes(content, {
        NineSliceRow("guild_window1.png", Points(780, 580), {0.326f, 0.44f}, kZ).Name("frame"),
        NineSliceRow("equipment_enchantoff.png", Points(753, 476), {0.5f, 0.56f}, kZ).Under(kFrame),
        ButtonRow("public_button5.png", {0.35f, 0.085f}, kButtonZ, [this](eng::ui::Button*) { Apply(); })
            .Under(kFrame).OnBegan().Name("apply"),
        captionRow("COMMON_TEXT_APPLY").Under(kApply),
        ButtonRow("public_button11.png", {0.65f, 0.085f}, kButtonZ, [this](eng::ui::Button*) { Cancel(); })
            .Under(kFrame).OnBegan().Name("cancel"),
        captionRow("COMMON_TEXT_CANCLE").Under(kCancel),
    }, this);
    eng::Node* frame = n[kFrame];
    // Without a frame or a scroll view the method ends here and cells_ stays empty, which UpdateUi
    // handles as an empty loop.
    if (!frame || !(scroll_ = eng::ui::ScrollView::create())) return;
    scroll_->setName("scroll");
    scroll_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    scroll_->setContentSize(eng::Size(738, 450));
    scroll_->setInnerSize(kInner);
    frame->addChild(scroll_, kZ);
    PlaceInParent(scroll_, 0.5f, 0.56f);

    const CommonData* tables = CurrentTables();
    const int count = tables ? GetGuildEmblemDataSize(*tables) : 0;
    float column = 0, row = 0;
    for (int i = 0; i < count; ++i) {
        const GuildEmblemData* data = GetGuildEmblemDataByIndex(*tables, i);
        if (!data) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid guild emblem data, index:%d", LOG_SRC, i);
            // A gap in the table ends the grid; the cells built before it stay usable.
            break;
        }
        // Moves to the next place before the cell is built; the first cell stays at column 0, row
        // 0. Every kColumns cells the column restarts and the row goes one step down.
        if (i > 0) {
            if (i % kColumns == 0) {
                column = 0;
                row += 0.1f;
            } else {
                column += 0.2f;
            }
        }
        EmblemCell cell;
        // The tag is the emblem's dataId, not its index i, because TouchCell looks it up as an id
        // and UpdateUi compares it with highlighted_.
        BuiltNodes c = BuildNodes(scroll_, {
            ButtonRow("guild_emblembox.png", {0, 0}, kZ, [this](eng::ui::Button* b) { TouchCell(b ? b->tag() : 0); })
                .Tag(data->dataId).Keep(cell.button).Name("cell" + std::to_string(i)),
            SpriteRow(data->iconImg, {0.5f, 0.5f}, kZ).Under(0).Keep(cell.emblem).Name("emblem"),
            SpriteRow("guild_emblemselect.png", {0.5f, 0.5f}, kZ).Under(0).Hidden().Keep(cell.marker).Name("marker"),
        }, this);
        // A cell without its button is left out of cells_. Its place stays blank, since the steps
        // above follow i.
        if (!cell.button) continue;
        // Placed in the inner area, which is taller than the view.
        cell.button->setPosition(eng::Vec2(kInner.width * (column + 0.1f), kInner.height * (0.951f - row)));
        cells_.push_back(cell);
    }
}

void GuildEmblemListPanel::ShowPanel() {
    if (!rootNode || isVisible()) return;
    // Opens with the guild's present emblem marked. Without a joined guild the last highlight
    // stays.
    if (const GuildProperty* joined = guild_hall::JoinedGuild()) highlighted_ = joined->emblemId();
    ShowAsModal();
}

void GuildEmblemListPanel::UpdateUi(float) {
    for (EmblemCell& cell : cells_)
        if (cell.marker && cell.button) cell.marker->setVisible(cell.button->tag() == highlighted_);
}

void GuildEmblemListPanel::TouchCell(int tag) {
    const CommonData* tables = CurrentTables();
    // An id that is not in the tables is logged and leaves the highlight where it was.
    const GuildEmblemData* data = tables ? GetGuildEmblemData(*tables, int16_t(tag)) : nullptr;
    if (!data) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid emblem data, dataId:%d", LOG_SRC, tag);
        return;
    }
    highlighted_ = data->dataId;
    UpdateUi(0);
}

void GuildEmblemListPanel::Apply() {
    // chosen_ is set before the event is posted, so whoever handles the event can already read the
    // new choice.
    chosen_ = highlighted_;
    PostClientEvent(ClientEvent::GuildEmblemSelectedEvent);
    HidePanel(false);
}
