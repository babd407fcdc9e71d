/*
 * Keeps the player's settings, account ids and chat block list in memory and in the key-value
 * store, each as a block of fixed size under its own key. Init reads all three; after that a
 * change goes to memory first and is written out at once. Settings pass through load, which picks
 * first-run values or migration by the version in front of them, and restored backups take the
 * same path. The backup methods pack these blocks into buffers and unpack them again, so their
 * offsets must agree with the layouts written by earlier versions.
 */
#include "Classes/App/StoredData.h"

#include <cstring>

#include "Classes/App/GameController.h"
#include "Classes/Data/GameData.h"
#include "Server/CommonData/CommonData.h"
#include "Server/CommonData/CommonRuleData.h"
#include "framework/Main/GameManager.h"
#include "framework/Main/NetworkConnector.h"
#include "Classes/App/TextManager.h"
#include "framework/Base/ByteReader.h"
#include "framework/Base/ByteWriter.h"
#include "framework/Base/Log.h"
#include "framework/External/ExternalManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyValueStore.h"

namespace {

// Stored data is found by these names. Under a changed name it would count as absent, and the
// player would start from first-run values.
const char* const kSettingsKey = "option_setting";
const char* const kAccountKey = "client_data";
const char* const kBlockListKey = "chatting_block_list";
const char* const kBlockListSource = "key:chatting_block_list";

// The longest blocked name: the 25-byte field keeps a terminating zero.
const int32_t kBlockNameMax = int32_t(StoredData::kBlockNameField) - 1;

// Offsets of the backups.
const size_t kServerBlockListAt = StoredData::kSettingsBlobSize;                          // 512
// 512 bytes of settings and 1300 of block list, the least a server backup must hold.
const size_t kServerBackupUsed = kServerBlockListAt + StoredData::kBlockListSize;         // 1812
// A cloud backup opens with its own 4-byte version, and the account record follows it.
const size_t kCloudAccountAt = 4;
const size_t kCloud12AccountAt = StoredData::kSettingsBlobSize;                           // 512
// The account record takes 164 bytes: 512 + 164 = 676.
const size_t kCloud12BlockListAt = kCloud12AccountAt + StoredData::kAccountRecordSize;    // 676
const size_t kCloud12Size = kCloud12BlockListAt + StoredData::kBlockListSize;             // 1976

// Settings, account record and backups all begin with their version, so this reads any of them;
// the caller makes sure there are at least 4 bytes.
int32_t versionOf(const uint8_t* data, size_t size) { return ByteReader(data, size).i32(); }

eng::KeyValueStore& store() { return eng::KeyValueStore::get(); }

// A record of a newer client keeps this client's layout (it only adds
// migration steps), so it is read as it is; only a negative version has no
// meaning.
bool readableVersion(int32_t v) { return v >= 0; }

// Comes from the client rule, so GameData must be ready before stored data is loaded.
int8_t initialLanguage() { return GameData::GetInstance()->GetClientRule().initial_language; }

// The stored value of key, its bytes in out. A value of another size than
// the format's is logged and reported as damaged.
enum class Stored { Absent, Damaged, Ok };
// Only Ok lets the caller copy: out then has exactly the expected size, which the fixed-size
// copies rely on. On Damaged it holds the bytes of the wrong size.
Stored readStored(const char* key, size_t expect, std::vector<uint8_t>& out) {
    eng::KeyValueStore& kv = store();
    if (!kv.has(key)) return Stored::Absent;
    out = kv.getData(key);
    if (out.size() != expect) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid stored data size:%d, key:%s, first-run values used", LOG_SRC,
                   int(out.size()), key);
        return Stored::Damaged;
    }
    return Stored::Ok;
}

}  // namespace

StoredData::StoredData() = default;

// Settings come first. Migrating an old record can store an account id, which loadServerUserId
// then reads back from the store.
bool StoredData::Init() {
    load(true);
    loadChattingBlockUserList(true);
    loadServerUserId();
    return true;
}

// With read false the caller has already put the record into settingsBlob_, from a backup or as
// zeros; the rest of the path is the same as for stored settings.
void StoredData::load(bool read) {
    if (read) {
        std::vector<uint8_t> bytes;
        switch (readStored(kSettingsKey, kSettingsBlobSize, bytes)) {
            case Stored::Ok: std::memcpy(settingsBlob_.data(), bytes.data(), kSettingsBlobSize); break;
            case Stored::Damaged: settingsBlob_.fill(0); break;
            case Stored::Absent: break;
        }
    }
    // A zeroed blob has version 0 and so leads to the first-run values.
    int32_t v = versionOf(settingsBlob_.data(), settingsBlob_.size());
    if (!readableVersion(v)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,unknown stored data version:%d, key:%s, first-run values used", LOG_SRC,
                   v, kSettingsKey);
        v = 0;
    }
    // A first run starts from a cleared record, whatever the blob held.
    if (v == 0) settingsBlob_.fill(0);
    // The fields start behind the 4-byte version.
    settings_.Decode(settingsBlob_.data() + 4, settingsBlob_.size() - 4);
    // These two are 1 after every load, whatever the record held.
    settings_.isSaveId = 1;
    settings_.autoEntrance = 1;
    if (v == 0)
        applyFirstRun();
    else
        migrate(v);
    // A language outside the eight would start a game with no texts at all.
    if (settings_.languageType < TEXT_LANGUAGE_ENGLISH || settings_.languageType > TEXT_LANGUAGE_THAI) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid stored language:%d, first-run language used", LOG_SRC,
                   settings_.languageType);
        firstRunLanguage();
    }
    // Switches hold 0 or 1. Through the unsigned cast a negative byte counts as large too: -1
    // reads as 255 and becomes 1.
    if (uint8_t(settings_.attackMode) > 1) settings_.attackMode = 1;
    if (uint8_t(settings_.autoPotionEnable) > 1) settings_.autoPotionEnable = 1;
    if (uint8_t(settings_.autoSkillEnable) > 1) settings_.autoSkillEnable = 1;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d, pushEnable:%d", LOG_SRC, v, settings_.pushEnable);
    // Writes the current version with the migrated values, so the steps for an older record do not
    // run again at the next start and overwrite what the player has chosen since.
    save();
}

// The record was cleared before, so only fields that start at something other than 0 are set here.
// A new field that should start at 0 needs no line.
void StoredData::applyFirstRun() {
    settings_.fieldDifficulty = 1;
    settings_.autoPotionEnable = 1;
    settings_.reserved12 = 1;
    settings_.pushEnable = 1;
    settings_.clientUpdateNo = 1;
    settings_.isSimpleChatOn = 1;
    settings_.receivePartyInvitation = 1;
    settings_.isAdsBoostOn = 1;
    settings_.lowQualityEnable = ExternalManager::GetInstance()->IsLowQualityMode() ? 1 : 0;
    for (int8_t& f : settings_.todayWorkNotify) f = 1;
    firstRunLanguage();
}

void StoredData::firstRunLanguage() {
    settings_.languageType = initialLanguage();
    setDefaultLanguage();
}

// Steps for the records of older clients; an older record runs more of them,
// and a record of this version or a newer one runs none.
void StoredData::migrate(int32_t v) {
    // Each test names the last version that still needs its step, and the steps run from old to
    // new. A record of version 16 runs only the last two, while one of version 2 meets every test.
    // A new step belongs at the end, with kVersion raised above the number it tests.
    if (v <= 2) settings_.pushEnable = 1;
    if (v <= 3) settings_.autoPotionEnable = 1;
    if (v <= 7) settings_.languageType = TEXT_LANGUAGE_KOREAN;
    if (v <= 9)
        for (int32_t t = 11; t <= StoredSettings::kTutorialCount; ++t) setTutorialDone(t);
    // The id moves from the settings into slot 1 of the account record and is stored at once,
    // ahead of the settings themselves.
    if (v <= 10) SaveUserId(1, settings_.oldUserId);
    // Applies only where the client rule's initial language is 1; elsewhere these fields keep what
    // the record held.
    if (v <= 14 && initialLanguage() == 1) {
        settings_.languageType = TEXT_LANGUAGE_KOREAN;
        settings_.clientUpdateNo = 1;
        settings_.isSimpleChatOn = 1;
        settings_.newbiePackageLastTime = 0;
        settings_.isSelectLanguage = 0;
        settings_.clientDataToGameServer = 0;
        settings_.selectedHeroNo = 0;
        settings_.playChallengeTowerPrologue = 1;
        settings_.clientDataLoadingNeeded = 0;
        settings_.updateNoticeVersionNo = 0;
        settings_.updateEventVersionNo = 0;
        settings_.isSetPotionAutoOn = 0;
        settings_.isSetStatAutoOn = 0;
        for (int8_t& p : settings_.autoStatPercent) p = 0;
        settings_.selectedRegionType = 0;
        settings_.selectedFieldIndex = 0;
        settings_.minigameAvoidPooBestScore = 0;
    }
    if (v <= 15) setTutorialDone(16);
    // An upgraded record starts with the boost off, unlike a first run, which turns it on.
    if (v <= 16) {
        settings_.isAdsBoostOn = 0;
        settings_.receivePartyInvitation = 1;
    }
    if (v <= 19) {
        setTutorialDone(6);
        setTutorialDone(12);
    }
}

// Settings are encoded behind the version and the blob is stored at its full size, because
// readStored takes no other size. Every call writes and flushes, so a change survives the app
// being closed right after it.
void StoredData::save() {
    ByteWriter(settingsBlob_.data(), settingsBlob_.size()).i32(kVersion);
    settings_.Encode(settingsBlob_.data() + 4, settingsBlob_.size() - 4);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,storedDataSize:%d", LOG_SRC, int(4 + StoredSettings::kSize));
    eng::KeyValueStore& kv = store();
    kv.setData(kSettingsKey, settingsBlob_.data(), settingsBlob_.size());
    kv.flush();
    changed_ = true;
}

// Reads the stored copy rather than settings_; the two agree after a save.
std::vector<uint8_t> StoredData::GetData() const { return store().getData(kSettingsKey); }

// Every path sets a language. A phone language not listed here, or a missing application object,
// gives English.
void StoredData::setDefaultLanguage() {
    eng::Application* app = eng::Application::instance();
    eng::LanguageType phone = app ? app->currentLanguage() : eng::LanguageType::OTHER;
    switch (phone) {
        case eng::LanguageType::KOREAN: settings_.languageType = TEXT_LANGUAGE_KOREAN; break;
        case eng::LanguageType::JAPANESE: settings_.languageType = TEXT_LANGUAGE_JAPANESE; break;
        // The game's one Chinese text is the traditional one, for every Chinese phone.
        case eng::LanguageType::CHINESE:
        case eng::LanguageType::CHINESE_TRADITIONAL:
            settings_.languageType = TEXT_LANGUAGE_CHINESE_TRADITIONAL;
            break;
        default: settings_.languageType = TEXT_LANGUAGE_ENGLISH; break;
    }
}

// --- account ids ---

void StoredData::loadServerUserId() {
    // Absent or damaged data ends as an empty record. Decoding runs in every case, so that
    // userIds_ always follows the blob.
    std::vector<uint8_t> bytes;
    switch (readStored(kAccountKey, kAccountBlobSize, bytes)) {
        case Stored::Ok: std::memcpy(accountBlob_.data(), bytes.data(), kAccountBlobSize); break;
        case Stored::Damaged: accountBlob_.fill(0); break;
        case Stored::Absent: break;
    }
    decodeAccountRecord();
}

// The version has to be set before encoding, which copies it into the blob.
void StoredData::saveServerUserId() {
    accountVersion_ = kVersion;
    encodeAccountRecord();
    eng::KeyValueStore& kv = store();
    kv.setData(kAccountKey, accountBlob_.data(), accountBlob_.size());
    kv.flush();
}

// The account record is the front of the account blob.
void StoredData::decodeAccountRecord() {
    // The reader is limited to the record, which may be shorter than the blob around it.
    ByteReader r(accountBlob_.data(), kAccountRecordSize);
    accountVersion_ = r.i32();
    // Checked as the settings' version is: ids behind a version that means
    // nothing are not ids, and are never sent to a server.
    if (!readableVersion(accountVersion_)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,unknown stored data version:%d, key:%s, first-run values used", LOG_SRC,
                   accountVersion_, kAccountKey);
        // Clearing the blob makes the ids read below null, so HasUserId answers false. The store
        // keeps its old bytes until the next saveServerUserId.
        accountBlob_.fill(0);
        accountVersion_ = 0;
    }
    for (auto& id : userIds_) r.bytes(id, sizeof(uuid_t));
}

// Brings only the blob up to date and stores nothing. Both the save and the cloud backup need this
// first, since SaveUserId changes userIds_ alone.
void StoredData::encodeAccountRecord() {
    ByteWriter w(accountBlob_.data(), kAccountRecordSize);
    w.i32(accountVersion_);
    for (const auto& id : userIds_) w.bytes(id, sizeof(uuid_t));
}

// Slots count from 0. A bad slot or a null pointer changes nothing and leaves the store unwritten.
void StoredData::SaveUserId(int32_t slot, const uuid_t id) {
    if (slot < 0 || slot >= kUserIdSlots || !id) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid user id slot:%d", LOG_SRC, slot);
        return;
    }
    std::memcpy(userIds_[slot], id, sizeof(uuid_t));
    saveServerUserId();
}

bool StoredData::HasUserId() const {
    for (const auto& id : userIds_)
        if (!uuid_is_null(id)) return true;
    return false;
}

// True means that the slot exists, not that it holds an account: an unused slot gives the null id
// and still returns true. A bad slot clears out, so the caller is not left with old bytes.
bool StoredData::GetUserId(int32_t slot, uuid_t out) const {
    if (!out) return false;
    if (slot < 0 || slot >= kUserIdSlots) {
        uuid_clear(out);
        return false;
    }
    uuid_copy(out, userIds_[slot]);
    return true;
}

// --- chat block list ---

// The used entries are the leading ones whose length is above 0. Whatever
// else breaks the layout is logged; entries behind a gap stay in the record,
// uncounted.
void StoredData::countBlockList(const char* from) {
    // Lengths of 5, 3, 0 and 4 in the first four entries give a count of 2. The check below then
    // logs entry 3, which is not empty although it lies behind the end. A length byte above 127 is
    // negative as int8_t and ends the count too.
    int32_t count = 0;
    while (count < kBlockUserMax && int8_t(blockList_[size_t(count) * kBlockEntrySize]) > 0) ++count;
    for (int32_t i = 0; i < kBlockUserMax; ++i) {
        const uint8_t* e = blockList_.data() + size_t(i) * kBlockEntrySize;
        bool ok = true;
        if (i < count) {
            // The length byte names exactly the bytes before the zero padding.
            int32_t len = int8_t(e[0]);
            ok = len <= kBlockNameMax;
            // With a length of 3, bytes 0 to 2 of the name must be non-zero and all later ones
            // zero.
            for (int32_t j = 0; ok && j < int32_t(kBlockNameField); ++j) ok = (j < len) == (e[1 + j] != 0);
        } else {
            for (size_t j = 0; ok && j < kBlockEntrySize; ++j) ok = e[j] == 0;
        }
        if (!ok) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid block user entry:%d, %s, count:%d", LOG_SRC, i, from, count);
            // One log line is enough for a broken list. The check repairs nothing, and the count
            // stands either way.
            break;
        }
    }
    blockCount_ = count;
}

// A name is read up to its zero byte, never past its field.
size_t StoredData::blockNameLength(const uint8_t* entry) {
    return strnlen(reinterpret_cast<const char*>(entry + 1), kBlockNameField);
}

// With read false the list already in memory is only counted again.
void StoredData::loadChattingBlockUserList(bool read) {
    if (read) {
        std::vector<uint8_t> bytes;
        switch (readStored(kBlockListKey, kBlockListSize, bytes)) {
            case Stored::Ok: std::memcpy(blockList_.data(), bytes.data(), kBlockListSize); break;
            case Stored::Damaged: blockList_.fill(0); break;
            case Stored::Absent: break;
        }
    }
    countBlockList(kBlockListSource);
}

// The whole array is written, unused entries included, since a list of any other size is taken as
// damaged when read.
void StoredData::saveChattinbBlockUserList() {
    eng::KeyValueStore& kv = store();
    kv.setData(kBlockListKey, blockList_.data(), blockList_.size());
    kv.flush();
}

// The name comes with its length and needs no terminating zero; no byte past the length is read.
// False covers a full list, an invalid name and one already present, and in each case nothing is
// stored.
bool StoredData::AddChattingBlockUserList(int8_t length, const char* name) {
    if (blockCount_ >= kBlockUserMax) {
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,block user List is FULL", LOG_SRC);
        return false;
    }
    // The name must fill its length and leave the field its terminating zero.
    if (!name || length < 1 || length > kBlockNameMax || strnlen(name, size_t(length)) < size_t(length)) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid block user name length:%d", LOG_SRC, length);
        return false;
    }
    for (int32_t i = 0; i < kBlockUserMax; ++i) {
        const uint8_t* e = blockList_.data() + size_t(i) * kBlockEntrySize;
        if (blockNameLength(e) == size_t(length) && std::memcmp(e + 1, name, size_t(length)) == 0) {
            Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,Already reported", LOG_SRC);
            return false;
        }
    }
    // The count is also the index of the first free entry, so the used entries stay together at
    // the front.
    uint8_t* e = blockList_.data() + size_t(blockCount_) * kBlockEntrySize;
    // Zeroes the padding as well: countBlockList expects zeros behind the name, and
    // blockNameLength finds the end by them.
    std::memset(e, 0, kBlockEntrySize);
    e[0] = uint8_t(length);
    std::memcpy(e + 1, name, size_t(length));
    ++blockCount_;
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,block count : %d", LOG_SRC, blockCount_);
    saveChattinbBlockUserList();
    return true;
}

void StoredData::DeleteChattingBlockUserList(int32_t index) {
    if (index < 0 || index >= blockCount_) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid block user index:%d, count:%d", LOG_SRC, index, blockCount_);
        return;
    }
    // Logged before the move, while the index still leads to the deleted name.
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,delete block userName: %s", LOG_SRC,
               GetChattingBlockUserName(index).c_str());
    // Closes the gap by moving later entries forward. Deleting index 1 of A, B, C puts C into
    // entry 1, clears entry 2 and leaves a count of 2.
    for (int32_t i = index; i + 1 < blockCount_; ++i) {
        uint8_t* to = blockList_.data() + size_t(i) * kBlockEntrySize;
        const uint8_t* from = to + kBlockEntrySize;
        // Only the used bytes of the name are copied, so without this the tail of a longer old
        // name would remain behind a shorter one.
        std::memset(to, 0, kBlockEntrySize);
        to[0] = from[0];
        std::memcpy(to + 1, from + 1, blockNameLength(from));
    }
    // The last entry now has its copy one place earlier. Left in place, it would be counted again
    // at the next load.
    std::memset(blockList_.data() + size_t(blockCount_ - 1) * kBlockEntrySize, 0, kBlockEntrySize);
    --blockCount_;
    saveChattinbBlockUserList();
}

// Compares bytes, so upper and lower case differ. An empty name matches nothing, even though
// unused entries have length 0.
bool StoredData::GetBlockUserExist(const char* name) const {
    if (!name) return false;
    // One byte past the field: a longer name matches no entry.
    size_t n = strnlen(name, kBlockNameField + 1);
    for (int32_t i = 0; i < blockCount_; ++i) {
        const uint8_t* e = blockList_.data() + size_t(i) * kBlockEntrySize;
        if (n > 0 && blockNameLength(e) == n && std::memcmp(e + 1, name, n) == 0) return true;
    }
    return false;
}

// An index outside the used entries gives an empty string.
std::string StoredData::GetChattingBlockUserName(int32_t index) const {
    if (index < 0 || index >= blockCount_) return "";
    const uint8_t* e = blockList_.data() + size_t(index) * kBlockEntrySize;
    return std::string(reinterpret_cast<const char*>(e + 1), blockNameLength(e));
}

// --- backups ---

const std::array<uint8_t, StoredData::kBackupSize>& StoredData::GetCloudDataBuffer() {
    // Holds the backup version at 0 and the account record at 4; the rest is zero. The settings
    // are not part of it. The result refers to a member that the next call fills again, so a
    // caller that needs it longer must copy it.
    cloudBuffer_.fill(0);
    ByteWriter(cloudBuffer_.data(), cloudBuffer_.size()).i32(kVersion);
    encodeAccountRecord();
    std::memcpy(cloudBuffer_.data() + kCloudAccountAt, accountBlob_.data(), kAccountRecordSize);
    return cloudBuffer_;
}

const std::array<uint8_t, StoredData::kBackupSize>& StoredData::GetServerDataBuffer() {
    // Encodes the current settings into the blob copied below. The block list needs no such step,
    // because its array is changed directly.
    save();
    serverBuffer_.fill(0);
    std::memcpy(serverBuffer_.data(), settingsBlob_.data(), kSettingsBlobSize);
    std::memcpy(serverBuffer_.data() + kServerBlockListAt, blockList_.data(), kBlockListSize);
    return serverBuffer_;
}

void StoredData::LoadAllDataFromServer(int32_t version, const uint8_t* data, size_t size) {
    // A cleared blob turns each load(false) below into a first run, unless valid data replaces it.
    // The account ids are not touched on any path.
    settingsBlob_.fill(0);
    // The argument only tells whether there is data to take. The layout version is read from the
    // data itself, whose first bytes are those of the settings blob.
    if (version > 0) {
        // Settings and block list are taken together or not at all; the
        // block list counts its leading entries like a stored one.
        bool ok = data && size >= kServerBackupUsed;
        if (!ok) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,client data too short, version:%d, size:%d", LOG_SRC, version,
                       int(size));
        } else if (int32_t v = versionOf(data, size); !readableVersion(v)) {
            Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,unknown client data version:%d", LOG_SRC, v);
            ok = false;
        }
        if (ok) {
            std::memcpy(settingsBlob_.data(), data, kSettingsBlobSize);
            std::memcpy(blockList_.data(), data + kServerBlockListAt, kBlockListSize);
            load(false);
            countBlockList("in client data");
            // Stored too, so the restored list outlives this run.
            saveChattinbBlockUserList();
        } else {
            load(false);
        }
    } else {
        load(false);
    }
    // Has to follow the load, which would replace the flag with the restored record's value. It
    // also runs when the data was refused, so the flag is lowered in every case.
    SaveClientDataLoadingNeeded(0);
}

// All checks come before the first change, so a false result leaves settings, ids and block list
// as they were.
bool StoredData::LoadDataFromCloud(const uint8_t* data, size_t size) {
    if (!data || size < 4) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cloud data too short, size:%d", LOG_SRC, int(size));
        return false;
    }
    int32_t v = versionOf(data, size);
    Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,version:%d", LOG_SRC, v);
    // Every backup was written with a version of 1 or more; 0 is a
    // zero-filled buffer, and restoring it would wipe the accounts. From 14 on
    // (newer clients included) the account record follows the version.
    if (v < 1) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,unknown cloud data version:%d", LOG_SRC, v);
        return false;
    }
    // The bytes each version needs: 512 up to version 10, 164 for 11 and 13, 1976 for 12, and 4 +
    // 164 = 168 from 14 on.
    size_t need = v <= 10 ? kSettingsBlobSize
                  : v == 12 ? kCloud12Size
                  : (v == 11 || v == 13) ? kAccountRecordSize
                                          : kCloudAccountAt + kAccountRecordSize;
    if (size < need) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,cloud data too short, version:%d, size:%d", LOG_SRC, v, int(size));
        return false;
    }
    // Versions that carry no settings go through load with this empty blob and get first-run
    // values.
    settingsBlob_.fill(0);
    // Decoding must come before the save, which encodes userIds_ back into the blob: without it
    // the old ids would overwrite the restored ones.
    auto takeAccounts = [&](size_t at) {
        std::memcpy(accountBlob_.data(), data + at, kAccountRecordSize);
        decodeAccountRecord();
        saveServerUserId();
    };
    // These backups are a settings blob alone. Their account id reaches slot 1 through the
    // migration inside load.
    if (v <= 10) {
        std::memcpy(settingsBlob_.data(), data, kSettingsBlobSize);
        load(false);
    } else if (v == 11) {
        load(false);
        takeAccounts(0);
        // First-run settings have no tutorial marked as done, so a restored account gets them all
        // marked here, after the load that cleared them.
        SkipTutorial();
    } else if (v == 12) {
        // Version 12 carries all three blocks: settings at 0, accounts at 512 and the block list
        // at 676. The settings still go through migration, as their version is 12 too.
        std::memcpy(settingsBlob_.data(), data, kSettingsBlobSize);
        std::memcpy(accountBlob_.data(), data + kCloud12AccountAt, kAccountRecordSize);
        decodeAccountRecord();
        std::memcpy(blockList_.data(), data + kCloud12BlockListAt, kBlockListSize);
        load(false);
        countBlockList("in cloud data");
        saveChattinbBlockUserList();
        saveServerUserId();
    } else {
        load(false);
        takeAccounts(v == 13 ? 0 : kCloudAccountAt);  // 14 and later: after the version
        // These backups hold ids but no settings. The flag stays up until LoadAllDataFromServer
        // has run and lowers it.
        SaveClientDataLoadingNeeded(1);
    }
    // The restart waits for the controller's next step, so this call still returns its result
    // first.
    if (GameController* gc = GameController::GetInstance()) gc->Restart();
    return true;
}

// --- resets ---

void StoredData::ResetStoredData() {
    // Memory and store are both cleared, with the stored values kept at their full sizes so that
    // readStored accepts them.
    settings_ = StoredSettings();
    blockList_.fill(0);
    blockCount_ = 0;
    accountVersion_ = 0;
    for (auto& id : userIds_) uuid_clear(id);
    settingsBlob_.fill(0);
    accountBlob_.fill(0);
    eng::KeyValueStore& kv = store();
    kv.setData(kSettingsKey, settingsBlob_.data(), settingsBlob_.size());
    kv.setData(kAccountKey, accountBlob_.data(), accountBlob_.size());
    kv.flush();
    saveChattinbBlockUserList();
    // Reads the zeros back as version 0, which applies the first-run values and saves them.
    Init();
}

void StoredData::ResetTutorial() {
    // Language, language choice and hero are kept. All other settings return to their first-run
    // values and the block list is emptied, while the account ids stay.
    int8_t language = settings_.languageType;
    int8_t selected = settings_.isSelectLanguage;
    int8_t hero = settings_.selectedHeroNo;
    settingsBlob_.fill(0);
    load(false);
    // Put back after the load, which decodes an empty record over them and saves it; the second
    // save stores the kept values.
    settings_.languageType = language;
    settings_.isSelectLanguage = selected;
    settings_.selectedHeroNo = hero;
    save();
    blockList_.fill(0);
    blockCount_ = 0;
    saveChattinbBlockUserList();
}

void StoredData::setTutorialDone(int32_t type) {
    // Types count from 1 and the array from 0, so type 16 is element 15. Other types are ignored
    // without a log line, and storing is left to the caller.
    if (type >= 1 && type <= StoredSettings::kTutorialCount) settings_.tutorial[type - 1] = 1;
}

void StoredData::SkipTutorial() {
    // Marks all of them in memory first, so the store is written once.
    for (int32_t t = 1; t <= StoredSettings::kTutorialCount; ++t) setTutorialDone(t);
    save();
}

void StoredData::SaveTutorial(int32_t type) {
    if (type < 1 || type > StoredSettings::kTutorialCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid tutorial type:%d", LOG_SRC, type);
        return;
    }
    setTutorialDone(type);
    save();
}

bool StoredData::IsTutorialDone(int32_t type) const {
    return type >= 1 && type <= StoredSettings::kTutorialCount && settings_.tutorial[type - 1] > 0;
}

// True from the stored moment on. A field still at 0 gives true for any time that is not negative.
bool StoredData::IsRandomStoreRefresh(int32_t time) const { return time >= settings_.randomStoreLastOpened; }

// --- setters: the field, then save ---

void StoredData::SaveAttackMode(int8_t v) { settings_.attackMode = v; save(); }
void StoredData::SaveFieldDifficulty(int8_t v) { settings_.fieldDifficulty = v; save(); }
void StoredData::SaveFieldRegion(int8_t v) { settings_.fieldRegion = v; save(); }
void StoredData::SaveRequestReview(int8_t v) { settings_.requestReview = v; save(); }

void StoredData::SaveRewardAdCooltime(int8_t type, int32_t endTime) {
    // The type itself is the index here, without the step down by one that tutorials need.
    if (type < 1 || type > 3) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid reward ad type, %d", LOG_SRC, type);
        return;
    }
    settings_.rewardAdCooltime[type] = endTime;
    save();
}

// Shortens cooldowns that end later than the rule allows counting from the server's time now. Ends
// that are already past or within the limit stay as they are.
void StoredData::ResetWrongRewardTime() {
    // What a cooldown end may lie beyond the longest it can be.
    constexpr int64_t kRewardAdSlackSeconds = 10;
    const CommonData* tables = GameData::GetInstance()->GetCommonData();
    const CommonRuleData* rule = tables ? tables->GetCommonRuleData() : nullptr;
    const NetworkConnector* connector = GameManager::GetInstance()->GetNetworkConnector();
    // Without both the rule and the server's time there is no limit to compare with, so every
    // cooldown is left alone.
    if (!rule || !connector) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,no common rule or server time for the reward ad cooldowns", LOG_SRC);
        return;
    }
    const int64_t now = connector->GetServerTime();
    for (const RewardAdType type : {REWARD_AD_DIAMOND, REWARD_AD_EQUIPMENT_RANDOMBOX}) {
        // With a time of 1000 and a cooldown of 600 the limit is 1600. A stored end of 1610 is
        // within the slack and stays; 1611 is set back to 1600. The sum is made in 64 bits and
        // narrowed only when stored.
        const int64_t limit = now + rule->reward_ad_cooltime[type];
        if (limit + kRewardAdSlackSeconds < settings_.rewardAdCooltime[type])
            SaveRewardAdCooltime(type, static_cast<int32_t>(limit));
    }
}

void StoredData::SaveRegionEntranceLevel(int32_t v) { settings_.regionEntranceLevel = v; save(); }
void StoredData::SaveAutoEntrance(int8_t v) { settings_.autoEntrance = v; save(); }
void StoredData::SavePushEnable(int8_t v) { settings_.pushEnable = v; save(); }
void StoredData::SaveLowQualityEnable(int8_t v) { settings_.lowQualityEnable = v; save(); }
// The value is stored as given; anything other than 0 or 1 becomes 1 at the next load.
void StoredData::SaveAutoPotionEnable(int8_t v) { settings_.autoPotionEnable = v; save(); }
void StoredData::SaveAutoDuelEntrance(int8_t v) { settings_.autoDuelEntrance = v; save(); }
void StoredData::SaveAutoDashEnable(int8_t v) { settings_.autoDashEnable = v; save(); }
void StoredData::SaveMinigameFlappyBirdBestScore(int32_t v) { settings_.minigameFlappyBirdBestScore = v; save(); }
void StoredData::SaveMinigameDiceGameBestScore(int32_t v) { settings_.minigameDiceGameBestScore = v; save(); }
void StoredData::SaveNewbiePackageLastTime(int32_t v) { settings_.newbiePackageLastTime = v; save(); }
// Not checked here. A language outside the known range lasts until the next load, which replaces
// it with the phone's.
void StoredData::SaveLanguageType(int8_t v) { settings_.languageType = v; save(); }
void StoredData::SaveIsSelectLanguage() { settings_.isSelectLanguage = 1; save(); }
void StoredData::SaveClientDataToGameServer() { settings_.clientDataToGameServer = 1; save(); }
void StoredData::SaveSelectedHeroNo(int8_t v) { settings_.selectedHeroNo = v; save(); }
void StoredData::SavePlayChallengeTowerPrologue(int8_t v) { settings_.playChallengeTowerPrologue = v; save(); }
void StoredData::SaveClientUpdateNo(int16_t v) { settings_.clientUpdateNo = v; save(); }
// Raised by a cloud restore that brought ids alone, lowered once LoadAllDataFromServer has run.
void StoredData::SaveClientDataLoadingNeeded(int8_t v) { settings_.clientDataLoadingNeeded = v; save(); }
void StoredData::SaveUpdateNoticeVersionNo(int8_t v) { settings_.updateNoticeVersionNo = v; save(); }
void StoredData::SaveUpdateEventVersionNo(int8_t v) { settings_.updateEventVersionNo = v; save(); }
void StoredData::SaveIsSetPotionAutoOn(int8_t v) { settings_.isSetPotionAutoOn = v; save(); }
void StoredData::SaveIsSetStatAutoOn(int8_t v) { settings_.isSetStatAutoOn = v; save(); }

void StoredData::SaveAutoStatPercentByType(int8_t kind, int8_t percent) {
    // Kinds count from 0, so the kind is the index.
    if (kind < 0 || kind >= StoredSettings::kStatKinds) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid stat kind:%d", LOG_SRC, kind);
        return;
    }
    settings_.autoStatPercent[kind] = percent;
    save();
}

void StoredData::SaveIsSimpleChatOn(int8_t v) { settings_.isSimpleChatOn = v; save(); }
void StoredData::SaveisSaveId(int8_t v) { settings_.isSaveId = v; save(); }
void StoredData::SaveSelectedRegionType(int8_t v) { settings_.selectedRegionType = v; save(); }
void StoredData::SaveSelectedFieldIndex(int8_t v) { settings_.selectedFieldIndex = v; save(); }
void StoredData::SaveMinigameAvoidPooBestScore(int32_t v) { settings_.minigameAvoidPooBestScore = v; save(); }
void StoredData::SaveMinigameMissileWarBestScore(int32_t v) { settings_.minigameMissileWarBestScore = v; save(); }
void StoredData::SaveAutoSkillEnable(int8_t v) { settings_.autoSkillEnable = v; save(); }
void StoredData::SaveReceivePartyInvitation(int8_t v) { settings_.receivePartyInvitation = v; save(); }
void StoredData::SaveIsAdsBoostOn(int8_t v) { settings_.isAdsBoostOn = v; save(); }
void StoredData::SaveLastDuelGrade(int8_t v) { settings_.lastDuelGrade = v; save(); }
void StoredData::SaveLastFreeReincarnationTime(int32_t v) { settings_.lastFreeReincarnationTime = v; save(); }

void StoredData::SaveEquipmentDisassembleGrade(int8_t kind, int8_t grade) {
    // An unknown kind is ignored without a log line.
    if (kind < 0 || kind >= StoredSettings::kDisassembleKinds) return;
    settings_.equipmentDisassembleGrade[kind] = grade;
    save();
}

// The moment IsRandomStoreRefresh compares with.
void StoredData::SaveRandomStoreLastOpened(int32_t v) { settings_.randomStoreLastOpened = v; save(); }

void StoredData::SaveTodayWorkNotify(int32_t index, int8_t flag) {
    if (index < 0 || index >= StoredSettings::kTodayWorkCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid today work index:%d", LOG_SRC, index);
        return;
    }
    // These flags start at 1 on a first run, while the deleted flags below start at 0.
    settings_.todayWorkNotify[index] = flag;
    save();
}

void StoredData::SaveTodayWorkDeleted(int32_t index, int8_t flag) {
    if (index < 0 || index >= StoredSettings::kTodayWorkCount) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid today work index:%d", LOG_SRC, index);
        return;
    }
    settings_.todayWorkDeleted[index] = flag;
    save();
}

void StoredData::ResetTodayWorkDeleted() {
    // Clears the deleted flags with one save at the end; the notify flags keep their values.
    for (int8_t& f : settings_.todayWorkDeleted) f = 0;
    save();
}
