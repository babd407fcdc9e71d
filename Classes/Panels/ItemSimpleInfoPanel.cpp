/*
 * Looks up one item's title and description and shows them in a small box at a given point. After
 * Init, SetData does the whole job: it stores the texts, has the rows reread them, moves the box
 * and shows it.
 */
#include "Classes/Panels/ItemSimpleInfoPanel.h"

#include "Classes/Panels/PanelKit.h"
#include "Server/CommonData/PotionTables.h"

void ItemSimpleInfoPanel::Init(eng::Node* parent) {
    AttachCounted(parent);
    enum { kBox };
    rootNode = BuildNodes(this, {
        SpriteRow("stage_box.png", {0.5f, 0.5f}, 100).Cascade().Name("box"),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Scale(150, 75).Closes(),
        LabelRow("", 18, {0.05f, 0.8f}, 100).Under(kBox).Anchor(0, 0.5f).Color(255, 183, 0).Name("name")
            .Text([this] { return name_; }),
        LabelRow("", 17, {0.05f, 0.61f}, 100).Under(kBox).Anchor(0, 1).Color(255, 255, 255).Box(OfParent(0.9f, 0.61f))
            .Lang(ChineseLanguages(), Look().At(0.05f, 0.64f).Box(OfParent(0.92f, 0.5f))).Name("description")
            .Text([this] { return description_; }),
    }, this)[kBox];
    HidePanel(false);
}

void ItemSimpleInfoPanel::SetData(int16_t dataId, const eng::Vec2& position) {
    const GroceryData* item = GameData::GetInstance()->GetGroceryData(dataId);
    if (!item) return;
    TextManager* tm = TextManager::GetInstance();
    name_ = tm->GetTextData(item->titleAlias);
    description_ = tm->GetTextData(item->descAlias);
    // The label rows read name_ and description_ through callbacks, so the refresh has to follow
    // both assignments.
    Refresh();
    if (rootNode) rootNode->setPosition(position);
    ShowPanel();
}
