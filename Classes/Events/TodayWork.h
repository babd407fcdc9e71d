// The daily to-do list. Start-up builds it and the restart frees it; its
// records arrive with the events-and-quests work.
#pragma once

#include "framework/Base/Singleton.h"

class TodayWork : public Singleton<TodayWork> {
public:
    void Init() {}
    void Release() {}
};
