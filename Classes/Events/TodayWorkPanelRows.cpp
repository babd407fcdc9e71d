/*
 * Supplies the item line that the to-do popup and its settings view have in common.
 * BuildTodayWorkRows creates the pooled rows once, with the caller's controls appended;
 * FillTodayWorkRow then puts an item on a row and writes its type into the row node's tag.
 * TodayWorkRowType reads that tag back from a tapped control, so a row must be filled before its
 * buttons mean anything.
 */
#include "Classes/Events/TodayWorkPanelRows.h"

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "framework/Base/Log.h"
#include "platform/engine/Label.h"
#include "platform/engine/ListView.h"
#include "platform/engine/Node.h"

void BuildTodayWorkRows(RowPool& pool, eng::ui::ListView* list, size_t count, float japaneseFontSize,
                        const std::vector<NodeRow>& controls) {
    if (!list) return;
    list->setScrollBarEnabled(false);
    const float w = list->contentSize().width, h = kTodayWorkRowHeight;
    // Exactly six rows, indices 0 to 5, which is what kTodayWorkRowControls promises to callers
    // that hang nodes under their own controls. Adding a row here means raising that constant.
    std::vector<NodeRow> rows = {
        LayoutRow("", Points(0.92f * w, h), {0, 0}, 0),
        GroupRow(Points(w, h), {0.5f, 0.5f}, 0).Under(0).Anchor(0.5f, 0.5f).Name("rowNode"),
        LabelRow("", 36, {0.085f, 0.5f}, 0).Under(kTodayWorkRowNode).Anchor(0, 0.5f).Color(255, 215, 198).Outline()
            .Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("text")
            .Lang(LongTextLanguages(), Look().FontSize(28))
            .Lang({TEXT_LANGUAGE_JAPANESE}, Look().FontSize(japaneseFontSize)),
        // Lines keep their picture's thickness.
        NineSliceRow("public_line02.png", {}, {0.025f, 0.5f}, 0).Under(kTodayWorkRowNode).Width(h).Rotation(90)
            .Name("timeline"),
        SpriteRow("todo_circle.png", {0.025f, 0.5f}, 0).Under(kTodayWorkRowNode).Scale(1.85f),
        NineSliceRow("public_line02.png", {}, {0.55f, 0}, 0).Under(kTodayWorkRowNode).Width(0.95f * w),
    };
    rows.insert(rows.end(), controls.begin(), controls.end());
    pool.Into(list);
    pool.Build(count, rows);
    // The first row has nothing above it, so its line is cut to the lower half. The picture is
    // rotated by 90 degrees, which makes its width the vertical length: with a height of 90 it
    // becomes 45 long, centred at 22.5.
    eng::Node* line = pool.Size() > 0 ? FindNamed(pool.At(0), "timeline") : nullptr;
    if (!line) return;
    line->setContentSize(eng::Size(h / 2, line->contentSize().height));
    line->setPosition(eng::Vec2(line->position().x, h / 4));
}

void FillTodayWorkRow(eng::Node* row, int type) {
    const TodayWorkData* data = GameData::GetInstance()->GetTodayWorkDataByIndex(type);
    // Without table data the row keeps its former text and tag.
    if (!data) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,today work data is null, type:%d", LOG_SRC, type);
        return;
    }
    if (auto* text = FindNamed<eng::Label>(row, "text"))
        text->setText(TextManager::GetInstance()->GetTextData(data->textAlias));
    if (eng::Node* node = FindNamed(row, "rowNode")) node->setTag(type);
}

int TodayWorkRowType(const eng::Node* control) {
    // Climbs from the control through its parents until the named row node, so controls may be
    // nested at any depth below it.
    for (const eng::Node* n = control; n; n = n->parent())
        if (n->name() == "rowNode") return n->tag();
    return -1;
}
