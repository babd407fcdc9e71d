// The coupon entry (slot 46): one line for a code, sent to the game server by
// the confirm button; the answer is the connection's to tell, and the panel
// stays open with an empty line for another code. The keyboard lifts it.
#pragma once

#include <cstddef>
#include <string>

#include "Classes/Panels/PanelBase.h"
#include "Classes/Panels/TextEntry.h"

class CouponPanel : public PanelBase {
public:
    // The request's field: a code of more bytes is no code.
    static constexpr size_t kMaxCodeBytes = 21;

    void Init(eng::Node* host) override;
    void ShowPanel() override;

    const std::string& Code() const { return entry_.Text(); }
    const TextEntry& Entry() const { return entry_; }

private:
    void confirm();

    TextEntry entry_;
    eng::Node* confirm_ = nullptr;
};
