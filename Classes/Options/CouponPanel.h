// The coupon entry (slot 46): one line for a code, sent to the game server by
// the confirm button; the answer is the connection's to tell, and the panel
// stays open with an empty line for another code. The keyboard lifts it.
#pragma once

#include <cstddef>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class CouponPanel : public PanelBase {
public:
    // The request's field: a code of more bytes is no code.
    static constexpr size_t kMaxCodeBytes = 21;

    void Init(eng::Node* host) override;
    void ShowPanel() override;

    const TextEntry& Entry() const { return entry_; }

private:
    void confirm();

    TextEntry entry_;
};
