// The coupon entry (slot 46): one line for a code, sent to the game server by
// the confirm button; the answer is the connection's to tell, and the panel
// stays open with an empty line for another code. The keyboard lifts it.
#pragma once

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class CouponPanel : public PanelBase {
public:
    void Init(eng::Node* host) override;
    void ShowPanel() override { ShowAsModal(); }
    const TextEntry& Entry() const { return entry_; }

private:
    void confirm();

    TextEntry entry_;
};
