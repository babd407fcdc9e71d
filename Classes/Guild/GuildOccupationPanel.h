// The guild territory window (slot 57): a row per territory region of the
// region table, the chosen region's weapon bonuses, wave, score, players and
// entries left, its ranking, drops, deck setting, help and the enter button.
// It asks the server for the chosen region (387) and its ranking (391) and
// follows 388, 390, 392 and 447.
#pragma once

#include <memory>
#include <optional>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Raid/RaidEntryPanelParts.h"

class CommonData;
// One territory region as the window lists it.
struct OccupationStage {
    int16_t regionId = 0;
    int16_t firstStage = 0;  // 1, 4, 7...: three stages a group of four rows
    std::string nameAlias;
    std::string mapIcon;
};
// The territory regions of the region table in table order.
std::vector<OccupationStage> OccupationStagesOf(const CommonData& tables);
// The row of a territory region id (2001 is row 0); none, logged, when the
// id falls outside rows rows.
std::optional<size_t> OccupationStageIndex(int16_t regionId, size_t rows);

class GuildOccupationPanel : public PanelBase {
public:
    static constexpr int16_t kFirstRegionId = 2001;

    struct OccupationStageItem {
        eng::ui::Widget* layout = nullptr;
        eng::ui::Button* select = nullptr;
        eng::Label* name = nullptr;
        eng::Sprite* mapIcon = nullptr;
        eng::ui::Button* ranking = nullptr;
        int16_t regionId = 0;
        int16_t firstStage = 0;
    };

    GuildOccupationPanel();
    ~GuildOccupationPanel() override;

    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    PANEL_HEARS(GuildOccupationPanel);

    int16_t getSelectedRegionId() const;
    void requestInfo();
    void updateUi();
    void updateFieldDetail();
    void updateGuildScore();
    void placeScore();
    void updateUserCount();
    void updateWave();
    void checkWeaponBonusAndSkillSet();
    // A row's select button: the region of that id chosen; an id off the
    // rows changes nothing.
    void selectStage(int16_t regionId);
    // A row's ranking button: its region's ranking asked for.
    void requestRanking(int row);

    size_t selectedStageIndex() const { return selectedStageIndex_; }
    bool IsWeaponBonusMatched() const { return weaponBox_.Matched(); }
    size_t StageCount() const { return stageItems_.size(); }
    const OccupationStageItem* Stage(size_t i) const {
        return i < stageItems_.size() ? stageItems_[i].get() : nullptr;
    }
    eng::Label* WeaponBonusLabel(int kind) const { return weaponBox_.label(kind); }

private:
    void initStage(eng::Node* window);
    void onInfo(const PacketBase& p);
    void onInfoNotice(const PacketBase& p);
    void onRanking(const PacketBase& p);
    void onDeckChanged(const PacketBase&) { updateFieldDetail(); }

    eng::Node* window_ = nullptr;
    eng::ui::ListView* stageList_ = nullptr;
    std::vector<std::unique_ptr<OccupationStageItem>> stageItems_;
    // What the title and the stage's detail show, filled from the region's
    // rows and records; until then what the rows were built with.
    struct View {
        std::string title, stageName, wave = "10", score = "-", users = "5/5", quota;
    };
    View view_;
    WeaponBonusBox weaponBox_;
    eng::Label* scoreTitleLabel_ = nullptr;
    eng::Label* scoreLabel_ = nullptr;
    eng::ui::Button* enterButton_ = nullptr;
    eng::Label* enterLabel_ = nullptr;
    size_t selectedStageIndex_ = 0;
    int16_t rankingRegionId_ = 0;
    int16_t rankingFirstStage_ = 0;
};
