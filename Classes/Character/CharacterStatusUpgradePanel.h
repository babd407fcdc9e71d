// The left half of the status tab: the player's portrait (the dressed
// figure, the name, the duel-league grade), the character and SP levels and
// exp, and the two soul-stone actions with their prices, the soul
// strengthening uses left, the free reincarnation badge and the countdown to
// the next free one. The actions run in two modal dialogs it makes on first
// use; the server's answers close them.
#pragma once

#include <memory>
#include <optional>

#include "Classes/Character/CharacterOpeners.h"
#include "Classes/Panels/PanelBase.h"
#include "framework/Base/Countdown.h"
#include "platform/engine/Ref.h"
class UiCreature;
class ReincarnationPanel;
class SoulStrengthPanel;
class SoulStoneDialogPanel;

class CharacterStatusUpgradePanel : public PanelBase {
public:
    CharacterStatusUpgradePanel();
    // Hides and lets go of the dialogs it made.
    ~CharacterStatusUpgradePanel() override;

    // The screen's frames; set before Init.
    void SetFrames(const CharacterFrames& frames) { frames_ = frames; }
    void Init(eng::Node* parent) override;
    void ShowPanel() override;
    // The four level values every call, the countdown once per whole second,
    // the reincarnation dialog ticked.
    void UpdateUi(float dt) override;
    PANEL_HEARS(CharacterStatusUpgradePanel)

    void updateNotification();
    void updateUiCreatureEquipment();
    void updateUiCreatureAppearance();
    void updateUserGrade();
    void updateSoulStrengthLeftCount();
    void updateSoulStrengthRequireStone();
    void updateReincarnationRequireStone();
    void updateReincarNationLeftTime(float dt);
    // The buttons: soul strengthening while uses remain, reincarnation always.
    void functionSoulStrenght();
    void functionReincarnation();
    void showSoulStrengthPanel();
    void showReincarnationPanel();

    // The grade number of a league row's data id: fifths rounded up.
    static int GradeOfLeague(int leagueDataId);
    // A price as shown: "-n", or the free text below 1.
    static std::string PriceText(int32_t stones);

    // Null until made (and after a failed making).
    SoulStrengthPanel* soulStrengthPanel() const { return soulStrength_.get(); }
    ReincarnationPanel* reincarnationPanel() const { return reincarnation_.get(); }
    UiCreature* figure() const { return figure_.get(); }

private:
    // What it hears.
    void onNamed(const PacketBase& packet);
    void onWornChanged(const PacketBase& packet);
    void onLevelUp(const PacketBase& packet);
    void onSoulStrengthened(const PacketBase& packet);
    void onReincarnated(const PacketBase& packet);
    void onReincarnationAsked(const PacketBase& packet);
    // After a use of soul stones: the dialog closed, the values and prices again.
    void closeAndRefresh(SoulStoneDialogPanel* dialog);
    // Made on the UI root and kept only when built whole; null otherwise.
    template <class D>
    D* makeDialog(eng::RefPtr<D>& slot);
    static void letGo(SoulStoneDialogPanel* dialog);
    void dressFigure();
    void setName();

    // What the page shows, filled by its updates and laid on its nodes by
    // their rows.
    struct View {
        std::string name, grade = "Grade Name", gradeIcon = "pvp_challenger.png";
        std::string level = "000", exp = "9999/9999", spLevel, spExp = "9999/9999";
        std::string soulPrice = "0", rebirthPrice, leftCount;
        bool countdownShown = true;
        std::string countdown;
        bool badge = true;
    };

    CharacterFrames frames_;
    std::unique_ptr<UiCreature> figure_;
    View view_;
    eng::RefPtr<ReincarnationPanel> reincarnation_;
    eng::RefPtr<SoulStrengthPanel> soulStrength_;
    SecondTicker countdownTicker_;
    // The level values the labels show.
    struct LevelValues {
        int32_t level;
        int64_t exp, nextExp;
        int16_t spLevel;
        int32_t spExp, spNextExp;
        bool operator==(const LevelValues& o) const {
            return level == o.level && exp == o.exp && nextExp == o.nextExp && spLevel == o.spLevel &&
                   spExp == o.spExp && spNextExp == o.spNextExp;
        }
    };
    std::optional<LevelValues> shownValues_;
};
