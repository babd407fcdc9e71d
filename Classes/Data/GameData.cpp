#include "Classes/Data/GameData.h"

#include <tinyxml2.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Server/CommonData/CommonDataCatalog.h"
#include "Server/CommonData/EnhancementTables.h"
#include "Server/CommonData/EquipmentTables.h"
#include "Server/CommonData/SkillTables.h"
#include "framework/Base/Log.h"
#include "platform/app/Platform.h"
#include "platform/engine/KeyValueStore.h"

namespace {

// The cache entries are scrambled with this key, cycled over 23 bytes: 22
// letters and digits, then the terminating zero. It is a setting, so a build
// can carry its own; a changed key only makes the old entries unreadable, and
// the tables are downloaded again.
constexpr const char* kCacheKeySetting = "table_cache_key";
constexpr const char* kDefaultCacheKey = "r4Tq9ZmW2xKp7LbN3cVh8J";
constexpr size_t kCacheKeyLetters = 22;
constexpr size_t kCacheKeyCycle = kCacheKeyLetters + 1;

std::string cacheKeyFromSettings() {
    std::string key = plat::setting(kCacheKeySetting, kDefaultCacheKey);
    bool ok = key.size() == kCacheKeyLetters;
    for (char c : key) ok = ok && std::isalnum(static_cast<unsigned char>(c));
    if (!ok) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid table cache key setting, length:%d", LOG_SRC,
                   static_cast<int>(key.size()));
        key = kDefaultCacheKey;
    }
    return key;  // its terminating zero is the 23rd byte of the cycle
}

// Byte i XOR key byte (i mod 23); the same call scrambles and unscrambles.
void gameDataScramble(const std::string& key, unsigned char* bytes, size_t size) {
    const unsigned char* k = reinterpret_cast<const unsigned char*>(key.c_str());
    size_t j = 0;
    for (size_t i = 0; i < size; ++i) {
        bytes[i] ^= k[j];
        if (++j == kCacheKeyCycle) j = 0;
    }
}

// Offered to inflate per step.
constexpr uInt kInflateStep = 65535;

// The most one table may inflate to. A stream from the server or a damaged
// cache entry that would grow past it is refused instead of exhausting memory.
size_t inflateLimit() {
    long mb = std::strtol(plat::setting("table_inflate_limit_mb", "256").c_str(), nullptr, 10);
    if (mb <= 0 || mb > 4096) mb = 256;
    return size_t(mb) << 20;
}

}  // namespace

// An inflated table, in a buffer that one load keeps for all its tables, so
// the pages of the largest table are faulted in once rather than per table.
struct GameData::InflatedTable {
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> bytes;
    size_t size = 0;
    size_t capacity = 0;

    void clear() { size = 0; }
    // Room for n more bytes after `size`, keeping what is there; null when
    // the memory cannot be had. The buffer grows by realloc, which moves a
    // large block's pages rather than copying them, and no further than
    // `most`, so a table near the limit never holds twice its size.
    char* room(size_t n, size_t most = SIZE_MAX) {
        if (capacity - size < n) {
            const size_t grown = std::max(std::min(capacity * 2, most), size + n);
            char* p = static_cast<char*>(std::realloc(bytes.get(), grown));
            if (!p) return nullptr;
            (void)bytes.release();
            bytes.reset(p);
            capacity = grown;
        }
        return bytes.get() + size;
    }
};

GameData::GameData() : cacheKey_(cacheKeyFromSettings()) {}

GameData::~GameData() { Release(); }

bool GameData::Load() {
    infos_ = std::make_unique<CommonDataInfo[]>(kCommonDataTypeCount);
    resetDownloadSeries();
    staleTableCount = 0;
    tables_ = std::make_unique<CommonData>();
    if (!tables_->Initialize()) return false;
    // Clears every table and learns the stored versions; the text tables and
    // the tables 74 to 81 are read in full here.
    // Then the client files, after the server text tables so that their
    // texts win; each step only when the ones before succeeded.
    if (!loadCommonData(COMMON_DATA_TYPE_ALL, true) || !loadClientFiles()) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to load game data", LOG_SRC);
        return false;
    }
    return true;
}

void GameData::Release() {
    textureCount_ = 0;
    spriteInfoCount_ = 0;
    infos_.reset();
    tables_.reset();
    staleTableCount = 0;
    downloadedTableCount = 0;
    resetDownloadSeries();
    updateRequired_ = false;
    releaseClientLists();
}

const CommonDataInfo* GameData::GetCommonDataInfo(int type) const {
    if (!infos_ || !IsCommonDataType(type)) return nullptr;
    return &infos_[type - 1];
}

void GameData::resetDownloadSeries() {
    for (auto& d : downloads_) d = 0;
    for (auto& c : counted_) c = false;
    pendingType_ = 0;
    seriesStopped_ = false;
    updateNoticeShown_ = false;
}

void GameData::SetCommonDataServerVersion(short count, const short* versions) {
    if (count != kCommonDataTypeCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data count not matched, server:%d, client:%d", LOG_SRC, count,
                   kCommonDataTypeCount);
        // Another table list means another client build: no table is asked
        // for against versions of a list this client does not have.
        updateRequired_ = true;
        updateNoticeShown_ = false;
        return;
    }
    if (!infos_ || !versions) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data not loaded", LOG_SRC);
        return;
    }
    updateRequired_ = false;
    resetDownloadSeries();
    staleTableCount = 0;
    for (int t = 1; t <= kCommonDataTypeCount; ++t) {
        infos_[t - 1].serverVersion = versions[t];
        if (infos_[t - 1].storedVersion != infos_[t - 1].serverVersion) ++staleTableCount;
    }
    downloadedTableCount = 0;
}

bool GameData::CheckCommonDataVersions() {
    if (!infos_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data not loaded", LOG_SRC);
        return false;
    }
    if (updateRequired_) {
        if (!updateNoticeShown_) {
            updateNoticeShown_ = true;
            ShowUpdateNotice();
        }
        return false;
    }
    if (seriesStopped_) return false;
    for (int t = 1; t <= kCommonDataTypeCount; ++t) {
        const CommonDataInfo& info = infos_[t - 1];
        if (info.storedVersion == info.serverVersion) continue;
        if (downloads_[t] >= kMaxDownloadsPerTable) {
            stopDownloads(t);
            return false;
        }
        ++downloads_[t];
        pendingType_ = static_cast<int16_t>(t);
        SendDownloadDataReq(static_cast<int16_t>(t));
        return false;
    }
    pendingType_ = 0;
    return true;
}

void GameData::stopDownloads(int type) {
    const CommonDataInfo& info = infos_[type - 1];
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data still not current after download, dataType:%d, version:%d, "
               "serverVersion:%d", LOG_SRC, type, info.storedVersion, info.serverVersion);
    stopSeries();
}

void GameData::stopSeries() {
    seriesStopped_ = true;
    pendingType_ = 0;
    HideResponseWaiting();
    ShowServerMaintenanceNotice();
}

bool GameData::UpdateCommonData(short type, int size, char* data) {
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,dataType:%d, fileSize:%d", LOG_SRC, type, size);
    const CommonDataTypeInfo* info = GetCommonDataTypeInfo(type);
    if (!info) {
        // Checked before anything is stored, cleared or loaded: such an answer
        // changes nothing and is not counted. It was the answer to the table
        // asked for, so that one is asked again, or the series stops.
        Log::Print(LOG_CRASH, "%s,%s,%d,CRASH,invalid common data type, type:%d, dataSize:%d", LOG_SRC, type, size);
        downloadFailed(pendingType_);
        return false;
    }
    if (!infos_ || !tables_) {
        // No versions to go on with: the series ends here with its notice.
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data not loaded", LOG_SRC);
        if (!seriesStopped_) stopSeries();
        return false;
    }
    if (size <= 0 || !data) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid common data size, dataType:%d, dataSize:%d", LOG_SRC, type,
                   size);
        downloadFailed(type);
        return false;
    }
    gameDataScramble(cacheKey_, reinterpret_cast<unsigned char*>(data), static_cast<size_t>(size));
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    store.setData(info->key, data, static_cast<size_t>(size));
    // On the disk before the next table is asked for: a series cut short
    // keeps every table it stored, and the next start asks for the rest.
    if (!store.flush())
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to flush common data, dataType:%d", LOG_SRC, type);
    if (!loadCommonData(type, true)) {
        downloadFailed(type);
        return false;
    }
    // A table counts once per series, also when it had to be fetched twice.
    if (!counted_[type]) {
        counted_[type] = true;
        ++downloadedTableCount;
    }
    return true;
}

void GameData::downloadFailed(short type) {
    if (type != 0 && type == pendingType_) CheckCommonDataVersions();
}

bool GameData::LoadAllCommonData() { return loadCommonData(COMMON_DATA_TYPE_ALL, false); }

bool GameData::loadCommonData(int type, bool versionOnly) {
    if (!infos_ || !tables_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,common data not loaded", LOG_SRC);
        return false;
    }
    tables_->ClearData(type);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    InflatedTable text;
    bool found = false;
    for (int t = 1; t <= kCommonDataTypeCount; ++t) {
        if (type != COMMON_DATA_TYPE_ALL && t != type) continue;
        const CommonDataTypeInfo* info = GetCommonDataTypeInfo(t);
        if (!readCommonData(info->key, text) || text.size == 0) continue;
        int version = 0;
        if (info->form == CommonDataForm::Binary) {
            version = (tables_.get()->*info->loadBinary)(text.bytes.get(), text.size, versionOnly);
            // The version pass reads only a binary table's header; its records
            // are read here too, so a table whose records do not load is stale
            // and fetched again, as an XML table that does not parse is. A
            // whole read answers the header's version, anything else is a
            // refusal the reader has logged.
            if (versionOnly && version != 0) {
                const bool loads = (tables_.get()->*info->loadBinary)(text.bytes.get(), text.size, false) == version;
                // The pass keeps versions only: the rows come with the full load.
                tables_->ClearData(t);
                if (!loads) {
                    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cached common data does not load, dataType:%d, version:%d",
                               LOG_SRC, t, version);
                    continue;
                }
            }
        } else {
            if (document.Parse(text.bytes.get(), text.size) != tinyxml2::XML_SUCCESS) {
                // Unreadable like a damaged entry: skipped, and downloaded again.
                Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to parse common data, dataType:%d, error:%s", LOG_SRC, t,
                           document.ErrorName());
                continue;
            }
            version = info->form == CommonDataForm::Text ? loadTextRef(document)
                                                         : (tables_.get()->*info->loadXml)(document, versionOnly);
        }
        infos_[t - 1].storedVersion = static_cast<int16_t>(version);
        found = true;
        if (!versionOnly && !info->fullyParsed)
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,read for its version only, dataType:%d, loader:%s", LOG_SRC, t,
                       info->loader);
    }
    document.Clear();
    if (!versionOnly && found && (type == COMMON_DATA_TYPE_ALL || type == COMMON_DATA_TYPE_SKILL))
        CheckSkill(*tables_);
    if (type == COMMON_DATA_TYPE_ALL || found) return true;
    Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,failed to load common data, dataType:%d", LOG_SRC, type);
    return false;
}

bool GameData::readCommonData(const char* key, InflatedTable& out) const {
    out.clear();
    std::vector<uint8_t> bytes = eng::KeyValueStore::get().getData(key);
    if (bytes.empty()) return false;
    gameDataScramble(cacheKey_, bytes.data(), bytes.size());
    if (bytes.size() > static_cast<size_t>(LONG_MAX)) return false;
    return inflateTable(bytes.data(), static_cast<long>(bytes.size()), out);
}

std::string GameData::getCommonData(const char* key) const {
    InflatedTable table;
    if (!readCommonData(key, table)) return std::string();
    return std::string(table.bytes.get(), table.size);
}

std::string GameData::decompressString(const unsigned char* data, long size) {
    InflatedTable table;
    if (!inflateTable(data, size, table)) return std::string();
    return std::string(table.bytes.get(), table.size);
}

// The whole input at once, then inflate without flushing, 65,535 bytes
// offered per step straight at the end of what came before, until inflate
// stops returning OK.
bool GameData::inflateTable(const unsigned char* data, long size, InflatedTable& out) {
    out.clear();
    if (!data || size <= 0) return false;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,inflateInit failed while decompressing", LOG_SRC);
        return false;
    }
    if (static_cast<unsigned long>(size) > UINT_MAX) {
        inflateEnd(&zs);
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Exception during zlib decompression, ret:%d, msg:%s", LOG_SRC,
                   Z_BUF_ERROR, "input too large");
        return false;
    }
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    const size_t limit = inflateLimit();
    // One byte past the limit is enough to tell a table too large: inflating
    // never goes further.
    const size_t most = limit + 1;
    // Tables inflate to several times their stream; starting there saves
    // most of the copies of a buffer that grows.
    out.room(std::min(static_cast<size_t>(size) * 4 + kInflateStep, most), most);
    int ret;
    do {
        const size_t step = std::min<size_t>(kInflateStep, most - out.size);
        char* at = out.room(step, most);
        if (!at) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Exception during zlib decompression, ret:%d, msg:%s", LOG_SRC,
                       Z_MEM_ERROR, "out of memory");
            inflateEnd(&zs);
            out.clear();
            return false;
        }
        zs.next_out = reinterpret_cast<Bytef*>(at);
        zs.avail_out = static_cast<uInt>(step);
        ret = inflate(&zs, Z_NO_FLUSH);
        out.size += step - zs.avail_out;
        if (out.size > limit) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,inflated table too large, limit:%zu", LOG_SRC, limit);
            inflateEnd(&zs);
            out.clear();
            return false;
        }
    } while (ret == Z_OK);
    if (ret != Z_STREAM_END) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,Exception during zlib decompression, ret:%d, msg:%s", LOG_SRC, ret,
                   zs.msg ? zs.msg : "");
        inflateEnd(&zs);
        out.clear();
        return false;
    }
    inflateEnd(&zs);
    return true;
}

void GameData::ClearCommonDataInfos() {
    if (!infos_) return;
    for (int t = 0; t < kCommonDataTypeCount; ++t) infos_[t] = CommonDataInfo{};
}

void GameData::ClearContentsRelease() {
    eng::KeyValueStore& store = eng::KeyValueStore::get();
    const int types[] = {COMMON_DATA_TYPE_CONTENTS_RELEASE, COMMON_DATA_TYPE_RAID_INFO,
                         COMMON_DATA_TYPE_RAID_SCHEDULE};
    for (int t : types) {
        store.setData(GetCommonDataTypeInfo(t)->key, nullptr, 0);
        if (infos_) infos_[t - 1].storedVersion = 0;
    }
}

void GameData::SendDownloadDataReq(int16_t type) {
    if (links_.sendDownloadDataReq) links_.sendDownloadDataReq(type);
}

void GameData::ShowUpdateNotice() {
    if (links_.showUpdateNotice) links_.showUpdateNotice();
}

void GameData::ShowServerMaintenanceNotice() {
    if (links_.showServerMaintenanceNotice) links_.showServerMaintenanceNotice();
}

void GameData::HideResponseWaiting() {
    if (links_.hideResponseWaiting) links_.hideResponseWaiting();
}

const WeaponData* GameData::GetWeaponData(int16_t dataId) const {
    return tables_ ? ::GetWeaponData(*tables_, dataId) : nullptr;
}

const ArmorData* GameData::GetArmorData(int16_t dataId) const {
    return tables_ ? ::GetArmorData(*tables_, dataId) : nullptr;
}

const AccessoryData* GameData::GetAccessoryData(int16_t dataId) const {
    return tables_ ? ::GetAccessoryData(*tables_, dataId) : nullptr;
}

const WeaponEnhanceValueData* GameData::GetWeaponEnhanceValueData(WeaponType type, bool oneHand) const {
    return tables_ ? ::GetWeaponEnhanceValueData(*tables_, type, oneHand) : nullptr;
}

const ArmorEnhanceValueData* GameData::GetArmorEnhanceValueData(EquipmentType slot, ArmorType type) const {
    return tables_ ? ::GetArmorEnhanceValueData(*tables_, slot, type) : nullptr;
}

const CommonRuleData* CurrentCommonRules() {
    const CommonData* tables = CurrentTables();
    return tables ? tables->GetCommonRuleData() : nullptr;
}
