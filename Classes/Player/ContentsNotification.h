// The badges that follow from the player's state: one entry re-evaluates a
// badge's condition and turns it into the world's counter for it (1 when
// the condition holds and the badge was not counted yet, a counted badge
// keeps its count; 0 when it does not hold). A badge without a condition,
// and every number outside 12 to 63, is cleared by evaluating it.
#pragma once

#include <cstdint>

#include "Classes/Player/NotificationType.h"
#include "framework/Base/Singleton.h"

class World;
class User;
class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class ContentsNotification : public Singleton<ContentsNotification> {
public:
    ContentsNotification() = default;

    void UpdateNotification(NotificationType type);

    // Whether the badge's condition holds now; false for a badge without one.
    // The new-potion badge is decided by UpdateNotification alone, as its
    // condition compares with the level of the last evaluation.
    bool Evaluate(NotificationType type);

    // The potion level found by the last evaluation of the new-potion badge.
    int32_t GetLastPotionLevel() const { return lastPotionLevel; }

    // The badges the login answer re-evaluates once the models took it, and
    // the voucher badge of a voucher arriving in the lobby.
    static HearsSpan<ContentsNotification> Hearing();

private:
    static const Hears<ContentsNotification> kHears[];
    void loggedIn(const PacketBase& packet);
    void itemsArrived(const PacketBase& packet);

    // Keep: the evaluation could not finish, the badge stays as it is.
    enum class Verdict { Clear, Set, Keep };
    Verdict evaluate(NotificationType type);
    bool potionLevel(const User& user, int32_t* level) const;

    int32_t lastPotionLevel = 0;
};
