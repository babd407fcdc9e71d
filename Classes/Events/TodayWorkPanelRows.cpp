#include "Classes/Events/TodayWorkPanelRows.h"

#include "Classes/Data/GameData.h"
#include "framework/Base/Log.h"
#include "platform/engine/Node.h"

namespace today_work_rows {

const eng::Color3B kRowText(255, 215, 198);

}  // namespace today_work_rows

std::vector<NodeRow> TodayWorkRowLook(float listWidth, float fontSize) {
    const float h = kTodayWorkRowHeight;
    // Lines keep their picture's thickness.
    auto width = [](float w) {
        return [w](eng::Node* n) { n->setContentSize(eng::Size(w, n->contentSize().height)); };
    };
    return {
        LayoutRow("", Points(0.92f * listWidth, h), {0, 0}, 0),
        GroupRow(Points(listWidth, h), {0.5f, 0.5f}, 0).Under(0).Anchor(0.5f, 0.5f).Name("rowNode"),
        LabelRow("", fontSize, {0.085f, 0.5f}, 0).Under(kTodayWorkRowNode).Anchor(0, 0.5f).Color(today_work_rows::kRowText)
            .Outline().Align(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER).Name("text"),
        NineSliceRow("public_line02.png", {}, {0.025f, 0.5f}, 0).Under(kTodayWorkRowNode).Tweak([h](eng::Node* n) {
            n->setContentSize(eng::Size(h, n->contentSize().height));
            n->setRotation(90);
        }).Name("timeline"),
        SpriteRow("todo_circle.png", {0.025f, 0.5f}, 0).Under(kTodayWorkRowNode).Scale(1.85f),
        NineSliceRow("public_line02.png", {}, {0.55f, 0}, 0).Under(kTodayWorkRowNode)
            .Tweak(width(0.95f * listWidth)),
    };
}

void TodayWorkFirstRowLook(eng::Node* row) {
    eng::Node* line = FindNamed(row, "timeline");
    const eng::Node* node = line ? line->parent() : nullptr;
    if (!node) return;
    const float h = node->contentSize().height;
    line->setContentSize(eng::Size(h / 2, line->contentSize().height));
    line->setPosition(eng::Vec2(line->position().x, h / 4));
}

int TodayWorkRowType(const eng::Node* control) {
    for (const eng::Node* n = control; n; n = n->parent())
        if (n->name() == "rowNode") return n->tag();
    return -1;
}

std::string TodayWorkTextAlias(int type) {
    const TodayWorkData* data = GameData::GetInstance()->GetTodayWorkDataByIndex(type);
    if (!data) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,today work data is null, type:%d", LOG_SRC, type);
        return "";
    }
    return data->textAlias;
}
