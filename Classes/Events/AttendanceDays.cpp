/*
 * Turns attendance data into what a board can show: the reward of a day, the player's current day
 * and the day's caption. The three functions keep no state and read the tables, the player and the
 * texts at each call. Gaps in the data come back as values the caller can test, such as a day of 0
 * or a reward of kind None.
 */
#include "Classes/Events/AttendanceDays.h"

#include "Classes/App/TextManager.h"
#include "Classes/Data/GameData.h"
#include "Classes/Player/User.h"
#include "Classes/Player/World.h"
#include "Server/CommonData/CommonDataEnums.h"
#include "Server/CommonData/MissionTables.h"
#include "Server/CommonData/PotionTables.h"
#include "Server/CommonData/RandomBoxTables.h"
#include "framework/Base/TextFormat.h"

// The order of the tests is the priority when a row names several rewards. With gold 500 and
// energy 3, withGold gives Gold 500, and without it the result is Energy 3. A row that matches no
// test keeps kind None and amount 0.
AttendanceReward PickAttendanceReward(const AttendanceData& row, bool withGold) {
    AttendanceReward r;
    if (row.diamond >= 1) {
        r = {AttendanceReward::Diamond, "ingame_ruby.png", "MONEY_DIAMOND", 1.0f, row.diamond};
    } else if (withGold && row.gold >= 1) {
        r = {AttendanceReward::Gold, "ingame_gold.png", "MONEY_GOLD", 1.0f, row.gold};
    } else if (row.energy > 0) {
        r = {AttendanceReward::Energy, "dimension_stone.png", "DIMENSION_STONE", 0.65f, row.energy};
        r.iconY = 0.55f;
    } else if (row.groceryId > 0) {
        r = {AttendanceReward::Grocery, "", "", 0.8f, row.groceryCount};
        const GroceryData* g = GameData::Exists() ? GameData::GetInstance()->GetGroceryData(row.groceryId) : nullptr;
        if (g) {
            r.icon = g->iconImg;
            r.nameAlias = g->titleAlias;
        } else {
            // Kind and amount stay set although the icon and name are empty, so the caller can
            // still tell what was meant.
            r.rowMissing = true;
        }
    } else if (row.randomBoxId >= 1) {
        // The row gives a box id but no count is read, so the amount is fixed at 1.
        r = {AttendanceReward::RandomBox, "", "", 0.55f, 1};
        const CommonData* tables = CurrentTables();
        const RandomBoxData* box = tables ? GetRandomBoxData(*tables, row.randomBoxId) : nullptr;
        if (box) {
            r.icon = box->iconImg;
            r.nameAlias = box->nameAlias;
        } else {
            r.rowMissing = true;
        }
    }
    return r;
}

int8_t PlayerAttendanceDay(bool newbie) {
    const User* user = World::CurrentUser();
    if (!user) return 0;
    return newbie ? user->GetRecord().newbieDay() : user->GetRecord().basicDay();
}

std::string AttendanceDayText(int day) {
    TextManager* text = TextManager::GetInstance();
    // The two ordinals are written out for English; day 3 and later use the translated pattern
    // there too.
    if (text->GetLanguageType() == TEXT_LANGUAGE_ENGLISH) {
        if (day == 1) return "1st Day";
        if (day == 2) return "2nd Day";
    }
    return TextFormat::Format(text->GetTextData("TEXT_MINI_ATTENDANCE_DAY"), day);
}
