// Slot 92: the guild funds' ledger, its 50 rows newest first, each with the
// date, the member, the amount spent and the balance; an empty row shows
// nothing. Refreshed when shown and by every ledger notice (471) while open.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/PanelNodes.h"

struct GuildAccountBookRowTexts {
    std::string date, member, expenditure, balance;
};

class GuildAccountBook;

// The texts of ledger row index ("" each for an empty row or none).
GuildAccountBookRowTexts GuildAccountBookTexts(const GuildAccountBook& book, int index);

class GuildAccountBookPanel : public PanelBase {
public:
    void Init(eng::Node* parent) override;
    void ShowPanel() override { ShowAsModal(); }
    void UpdateUi(float dt) override;
    PANEL_HEARS(GuildAccountBookPanel);

    const RowPool& Rows() const { return rows_; }

private:
    RowPool rows_;
    // What each row shows; placeholders until the book is read.
    std::vector<GuildAccountBookRowTexts> texts_;
};
