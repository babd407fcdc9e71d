#include "Classes/Panels/RandomProbInfoPanel.h"

#include "Classes/App/SpriteCache.h"
#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Panels/PanelNodes.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CostumeTables.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "framework/Base/TextFormat.h"
#include "framework/Main/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSliceSprite.h"
#include "platform/engine/Sprite.h"

namespace {

// The sprite sheets of the window and the cards.
const int kProbSheets[] = {12, 13};

// The rows' height: the first row's, and the step between rows.
constexpr float kFirstRowY = 0.71f;
constexpr float kRowStep = 0.06f;
constexpr float kChineseRowStep = 0.08f;

struct CardPlace {
    float x, y;
};
const CardPlace kCardPlaces[RandomProbInfoPanel::kCardCount] = {
    {0.18f, 0.74f}, {0.5f, 0.74f}, {0.82f, 0.74f}, {0.18f, 0.26f}, {0.5f, 0.26f}, {0.82f, 0.26f},
};

bool isChinese(int32_t language) {
    return language == TEXT_LANGUAGE_CHINESE || language == TEXT_LANGUAGE_CHINESE_TRADITIONAL;
}

}  // namespace

void RandomProbInfoPanel::Init(eng::Node* parent) {
    if (SpriteCache* sprites = GameManager::GetInstance()->GetSpriteCache())
        for (int sheet : kProbSheets) sprites->InitCache(sheet);
    backKeyBlocked = true;
    AttachCounted(parent);
    const int32_t language = TextManager::GetInstance()->GetLanguageType();
    enum { kDimmer, kRoot, kWindow, kClose, kRule, kTitle, kBar, kItem, kProb, kFirstRow };
    std::vector<NodeRow> rows = {
        NineSliceRow("mask_bg.png", Points(1280, 720), {0.5f, 0.5f}, 110).Cascade(),
        GroupRow(Points(1050, 510), {0.5f, 0.5f}, 110).Anchor(0.5f, 0.5f).Keep(root_),
        NineSliceRow("talk_window.png", Points(540, 720), {0, 0.5f}, 111).Under(kRoot).Anchor(0, 0.5f).Cascade()
            .Keep(window_),
        ButtonRow("transparent_10x10.png", {0.5f, 0.5f}, 100).Under(kWindow).Scale(200, 100).Closes(),
        NineSliceRow("chat_line.png", Points(397, 5), {0.5f, 0.86f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ACQUIRE_PROB", 31, {0.5f, 0.92f}, 100).Under(kWindow).Alias().Anchor(0.5f, 0.5f)
            .Color(255, 255, 255).Keep(title_),
        NineSliceRow("character_window.png", Points(480, 40), {0.5f, 0.79f}, 100).Under(kWindow).Anchor(0.5f, 0.5f),
        LabelRow("TEXT_ITEM", 25, {0.34f, 0.5f}, 100).Under(kBar).Alias().Anchor(0.5f, 0.5f).Color(255, 177, 25)
            .Outline(),
        LabelRow("TEXT_PROB", 25, {0.83f, 0.5f}, 100).Under(kBar).Alias().Anchor(0.5f, 0.5f).Color(255, 177, 25)
            .Outline(),
    };
    // The language's columns, text size and row step.
    nameColumnX_ = 0.35f;
    chanceColumnX_ = 0.8f;
    float rowSize = 23, rowStep = kRowStep, itemX = 0.34f, probX = 0.83f;
    if (language == TEXT_LANGUAGE_JAPANESE) {
        nameColumnX_ = 0.37f;
        rowSize = 18;
        itemX = 0.35f;
    } else if (isChinese(language)) {
        nameColumnX_ = 0.3f;
        chanceColumnX_ = 0.78f;
        rowSize = 20;
        rowStep = kChineseRowStep;
        probX = 0.8f;
    }
    rows[kItem].at.x = itemX;
    rows[kProb].at.x = probX;
    for (size_t i = 0; i < kRowCount; ++i) {
        const float y = kFirstRowY - rowStep * float(i);
        rows.push_back(LabelRow("", rowSize, {nameColumnX_, y}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
                           .Color(255, 255, 255).Keep(names_[i]));
        rows.push_back(LabelRow("", rowSize, {chanceColumnX_, y}, 100).Under(kWindow).Anchor(0.5f, 0.5f)
                           .Color(255, 255, 255).Keep(chances_[i]));
    }
    const int costume = AddRow(rows, NineSliceRow("talk_window.png", Points(675, 510), {1.015f, 0.5f}, 111)
                                         .Under(kRoot).Anchor(1, 0.5f).Keep(costumeWindow_));
    AddRow(rows, SpriteRow("arrow_icon.png", {0.93f, 0.47f}, 100).Under(kWindow).Hidden()
                     .Tweak([](eng::Node* a) { a->setRotation(270); }).Keep(arrow_));
    const float cardNameSize = language == TEXT_LANGUAGE_JAPANESE ? 18 : 23;
    for (size_t j = 0; j < kCardCount; ++j) {
        Card& c = cards_[j];
        const int card = AddRow(rows, NineSliceRow("event_window2.png", Points(210, 240),
                                                   {kCardPlaces[j].x, kCardPlaces[j].y}, 100)
                                          .Under(costume).Anchor(0.5f, 0.5f).Keep(c.frame));
        const int plate = AddRow(rows, NineSliceRow("character_window.png", Points(200, 40), {0.5f, 0.905f}, 100)
                                           .Under(card).Anchor(0.5f, 0.5f).Keep(c.plate));
        AddRow(rows, LabelRow("", cardNameSize, {0.5f, 0.5f}, 100).Under(plate).Anchor(0.5f, 0.5f)
                         .Color(255, 255, 255).Outline().Keep(c.name));
        AddRow(rows, SpriteRow("transparent_10x10.png", {0.5f, 0.44f}, 100).Under(card).Anchor(0.5f, 0.5f)
                         .Scale(0.9f).Keep(c.icon));
    }
    BuildNodes(this, rows, this);
    rootNode = window_;
    if (costumeWindow_) costumeWindow_->setVisible(false);
    HidePanel(false);
}

void RandomProbInfoPanel::SetData(const std::string& category, int16_t dataId) {
    category_ = category;
    dataId_ = dataId;
    ShowPanel();
}

void RandomProbInfoPanel::ShowPanel() {
    if (!window_) return;
    ShowAsModal();
}

void RandomProbInfoPanel::UpdateUi(float) {
    if (!window_) return;
    TextManager* tm = TextManager::GetInstance();
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const float width = window_->contentSize().width;
    size_t used = 0;
    const int count = tables ? tables->GetRandomProbInfoDataSize() : 0;
    for (int i = 0; i < count && used < kRowCount; ++i) {
        const RandomProbInfoData* row = tables->GetRandomProbInfoDataByIndex(i);
        if (!row) break;
        if (row->scene != category_ || row->dataId != dataId_) continue;
        eng::Label* name = names_[used];
        eng::Label* chance = chances_[used];
        ++used;
        const std::string item = tm->GetTextData(row->itemAlias);
        if (name) {
            name->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            name->setTextColor(eng::Color4B::WHITE);
            name->setVisible(true);
        }
        if (chance) chance->setVisible(true);
        if (row->itemProb > 0) {
            if (name) {
                name->setPositionX(width * nameColumnX_);
                name->setText(item);
            }
            if (chance) {
                chance->setPositionX(width * chanceColumnX_);
                chance->setText(TextFormat::Format("%.2f%%", double(row->itemProb)));
            }
        } else {
            // A heading over the rows below it.
            if (name) {
                name->setPositionX(width * 0.5f);
                name->setText("<" + item + ">");
            }
            if (chance) chance->setText("");
        }
        if (category_ == kCostumeGroupSet && row->groupId > 0) updateCostumeRewardInfo(row->groupId);
    }
    for (size_t i = used; i < kRowCount; ++i) {
        if (names_[i]) names_[i]->setVisible(false);
        if (chances_[i]) chances_[i]->setVisible(false);
    }
    const bool costumes = category_ == kCostumeGroupSet;
    if (root_) {
        const eng::Size root = root_->contentSize();
        if (costumes) {
            if (arrow_ && tm->GetLanguageType() == TEXT_LANGUAGE_JAPANESE)
                arrow_->setPositionY(window_->contentSize().height * 0.53f);
            window_->setAnchorPoint(eng::Vec2(1, 0.5f));
            window_->setPosition(eng::Vec2(root.width * 0.375f, root.height * 0.5f));
        } else {
            window_->setAnchorPoint(eng::Vec2(0, 0.5f));
            window_->setPosition(eng::Vec2((root.width - width) * 0.5f, root.height * 0.5f));
        }
    }
    if (arrow_) arrow_->setVisible(costumes);
    if (costumeWindow_) costumeWindow_->setVisible(costumes);
}

void RandomProbInfoPanel::updateCostumeRewardInfo(int16_t groupId) {
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const RandomRewardGroupData* group = tables ? tables->GetRandomRewardGroupData(groupId) : nullptr;
    if (!group) return;
    TextManager* tm = TextManager::GetInstance();
    size_t card = 0;
    for (const RandomRewardData& reward : group->rows) {
        if (card == kCardCount) break;
        const CostumeData* costume = tables->GetCostumeData(reward.rewardDataId);
        if (!costume) continue;
        Card& c = cards_[card++];
        if (c.name) c.name->setText(tm->GetTextData(costume->nameAlias));
        if (c.icon) c.icon->setFrame(costume->iconImg);
    }
}
