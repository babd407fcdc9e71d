#include "Classes/Events/TodayWork.h"

#include "Classes/App/StoredData.h"
#include "framework/Main/GameManager.h"

void TodayWork::DeleteTodayWork(int type, bool deleted) {
    if (type < 0 || type >= kTodayWorkTypeCount) return;
    if (StoredData* stored = GameManager::GetInstance()->GetStoredData())
        stored->SaveTodayWorkDeleted(type, deleted ? 1 : 0);
}

bool TodayWork::IsDeleted(int type) const {
    if (type < 0 || type >= kTodayWorkTypeCount) return false;
    StoredData* stored = GameManager::GetInstance()->GetStoredData();
    return stored && stored->GetSettings().todayWorkDeleted[type] > 0;
}
