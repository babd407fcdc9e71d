/*
 * Pairs a quota record with its table row, looked up once in Init by kind and sub-type, so Init
 * has to run before consumed uses can be derived.
 */
#include "Classes/Player/ContentQuota.h"

#include "Classes/Data/GameData.h"
#include "Server/CommonData/ContentQuotaTables.h"
#include "framework/Base/Log.h"

void ContentQuota::Init(const ContentQuotaProperty& property) {
    prop_ = property;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    data_ = tables ? GetContentQuotaData(*tables, ContentQuotaType(prop_.quotaType()), prop_.subType()) : nullptr;
    if (!data_)
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,content quota data is null, type:%d, subType:%d", LOG_SRC,
                   int(prop_.quotaType()), int(prop_.subType()));
}

int32_t ContentQuota::GetConsumedQuotaCount() const {
    if (!data_) return 0;
    // A quota of 5 with 2 remaining gives 3; the difference is narrowed to 16 bits before it is
    // widened again.
    return int32_t(int16_t(data_->quota - prop_.remaining()));
}
