// The guild hall's finding page: up to 30 guilds the server recommends (371
// with the cursor of its last answer, 372), a search by name (374, 375; names
// outside 2..36 bytes refused), the selected guild's details and the
// application through the confirmation of kind 24; 334 tells how it went. The
// rows are the page's own table, never the guild model.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Classes/Guild/GuildHallPage.h"
#include "Classes/Guild/GuildSearchInfo.h"
#include "Classes/Panels/PanelNodes.h"
#include "Classes/Panels/TextEntry.h"
#include "platform/engine/Fwd.h"

class GuildAdmissionPanel : public GuildHallPage {
public:
    static constexpr size_t kRowCount = 30;
    static constexpr size_t kMinNameBytes = 2, kMaxNameBytes = 36;

    void Init(eng::Node* parent) override;
    // A fresh recommendation list each time: cursor 0, rows empty, asked for.
    void ShowPanel() override;
    // The list from the rows, then the details.
    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildAdmissionPanel);

    void requestRecommendationList();
    void updateGuildDetail();

    // What the rows and buttons do after their click.
    void SelectRow(int index);
    void Search();
    void Apply();

    int32_t Cursor() const { return cursor_; }
    int32_t SelectedIndex() const { return selected_; }
    const GuildSearchInfo& Row(size_t i) const { return rows_[i < kRowCount ? i : 0]; }
    const RowPool& ListRows() const { return pool_; }
    const TextEntry& SearchEntry() const { return search_; }

private:
    void onRecommended(const PacketBase& p);
    void onFound(const PacketBase& p);
    void onApplied(const PacketBase& p);
    void initLeftFrame(eng::Node* content);
    void initRightFrame(eng::Node* content);
    void clearRows() { rows_.fill(GuildSearchInfo()); }

    // What a row shows; a fill that gives up leaves the later rows as they were.
    struct Line {
        std::string name, contribution, joinType, members;
    };
    struct Detail {
        std::string name, intro, leader, memberCount, joinType;
    };

    int32_t cursor_ = 0;
    std::array<GuildSearchInfo, kRowCount> rows_{};
    int32_t selected_ = 0;
    TextEntry search_;
    eng::ui::ListView* list_ = nullptr;
    RowPool pool_;
    std::array<Line, kRowCount> lines_{};
    eng::Sprite* detailEmblem_ = nullptr;
    Detail detail_;
};
