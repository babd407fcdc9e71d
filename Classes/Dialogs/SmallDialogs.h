// The small dialogs that differ only in data: what they say, how their
// frame is laid and what their buttons do, each a row of one dialog kept
// under its own class name. Their texts are read from the data when they
// show; every way out closes (and so destroys) them, so the next opening
// reads the values again.
//
//   friend removal (confirm sends the removal and closes),
//   duel time saving (confirm switches the mode on and closes), automatic
//   duel entrance (explains, closes),
//   private store buy-all price check (confirm closes, then sends), buy-all
//   confirmation (both buttons close),
//   ads boost (confirm switches it; the answer closes), ads boost item
//   applied (closes).
#pragma once

#include "Classes/Dialogs/ConfirmPanel.h"

class SmallDialog;

struct SmallDialogRow {
    DialogRow (*frame)();
    // What the frame row cannot say, from the data of the moment (may be null).
    void (*build)(SmallDialog& dialog);
    // The buttons' acts (null: the button does nothing).
    void (*confirm)(SmallDialog& dialog);
    void (*close)(SmallDialog& dialog);
};

class SmallDialog : public ConfirmPanel {
public:
    // The value its opener hands over (a friend's user number, a price).
    void SetData(int64_t value) { value_ = value; }
    int64_t Value() const { return value_; }
    // Closes (and so destroys) this dialog through its slot.
    void Close() { CloseSlot(); }

protected:
    explicit SmallDialog(const SmallDialogRow& row) : row_(row) {}
    DialogRow Frame() override { return row_.frame(); }
    void initSubUi() override;

private:
    const SmallDialogRow& row_;
    int64_t value_ = 0;
};

// Each is its row (SmallDialogs.cpp).
class DeleteFriendCheckPanel : public SmallDialog { public: DeleteFriendCheckPanel(); };
class ShowDuelTimeSavingInfoPanel : public SmallDialog { public: ShowDuelTimeSavingInfoPanel(); };
class ShowDuelAutoEntrancePanel : public SmallDialog { public: ShowDuelAutoEntrancePanel(); };
class CheckingPriceBuyAllEquipment : public SmallDialog { public: CheckingPriceBuyAllEquipment(); };
class ConfirmPrivateStoreBuyAllPanel : public SmallDialog { public: ConfirmPrivateStoreBuyAllPanel(); };
class AdsBoostDescPanel : public SmallDialog { public: AdsBoostDescPanel(); };
class AppliedAdsBoostItemDescPanel : public SmallDialog { public: AppliedAdsBoostItemDescPanel(); };
