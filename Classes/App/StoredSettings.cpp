#include "Classes/App/StoredSettings.h"

#include "framework/Base/ByteReader.h"
#include "framework/Base/ByteWriter.h"

namespace {

// Every field with its offset in the record, in record order, so reading and
// writing share one table of offsets.
template <class Rec, class F>
void forEachField(Rec& r, F&& f) {
    for (size_t i = 0; i < 16; ++i) f(0x00 + i, r.oldUserId[i]);
    f(0x10, r.attackMode);
    f(0x11, r.fieldDifficulty);
    f(0x12, r.reserved12);
    f(0x13, r.reserved13);
    for (size_t i = 0; i < size_t(StoredSettings::kTutorialCount); ++i) f(0x14 + i, r.tutorial[i]);
    f(0x46, r.fieldRegion);
    f(0x47, r.requestReview);
    for (size_t i = 0; i < size_t(StoredSettings::kRewardAdSlots); ++i) f(0x48 + 4 * i, r.rewardAdCooltime[i]);
    f(0x70, r.regionEntranceLevel);
    f(0x74, r.autoEntrance);
    f(0x75, r.pushEnable);
    f(0x76, r.lowQualityEnable);
    f(0x77, r.autoPotionEnable);
    f(0x78, r.autoDuelEntrance);
    f(0x79, r.autoDashEnable);
    f(0x7a, r.reserved7a[0]);
    f(0x7b, r.reserved7a[1]);
    f(0x7c, r.minigameFlappyBirdBestScore);
    f(0x80, r.minigameDiceGameBestScore);
    f(0x84, r.newbiePackageLastTime);
    f(0x88, r.reserved88);
    f(0x89, r.languageType);
    f(0x8a, r.isSelectLanguage);
    f(0x8b, r.clientDataToGameServer);
    f(0x8c, r.selectedHeroNo);
    f(0x8d, r.playChallengeTowerPrologue);
    f(0x8e, r.clientUpdateNo);
    f(0x90, r.clientDataLoadingNeeded);
    f(0x91, r.updateNoticeVersionNo);
    f(0x92, r.updateEventVersionNo);
    f(0x93, r.isSetPotionAutoOn);
    f(0x94, r.isSetStatAutoOn);
    for (size_t i = 0; i < size_t(StoredSettings::kStatKinds); ++i) f(0x95 + i, r.autoStatPercent[i]);
    f(0x9a, r.isSimpleChatOn);
    f(0x9b, r.isSaveId);
    f(0x9c, r.selectedRegionType);
    f(0x9d, r.selectedFieldIndex);
    f(0x9e, r.reserved9e[0]);
    f(0x9f, r.reserved9e[1]);
    f(0xa0, r.minigameAvoidPooBestScore);
    f(0xa4, r.minigameMissileWarBestScore);
    f(0xa8, r.autoSkillEnable);
    f(0xa9, r.receivePartyInvitation);
    f(0xaa, r.isAdsBoostOn);
    f(0xab, r.lastDuelGrade);
    f(0xac, r.lastFreeReincarnationTime);
    f(0xb0, r.equipmentDisassembleGrade[0]);
    f(0xb1, r.equipmentDisassembleGrade[1]);
    f(0xb2, r.reservedB2[0]);
    f(0xb3, r.reservedB2[1]);
    f(0xb4, r.randomStoreLastOpened);
    for (size_t i = 0; i < size_t(StoredSettings::kTodayWorkCount); ++i) f(0xb8 + i, r.todayWorkNotify[i]);
    for (size_t i = 0; i < size_t(StoredSettings::kTodayWorkCount); ++i) f(0x11c + i, r.todayWorkDeleted[i]);
}

void readField(ByteReader& r, int8_t& v) { v = r.i8(); }
void readField(ByteReader& r, uint8_t& v) { v = r.u8(); }
void readField(ByteReader& r, int16_t& v) { v = r.i16(); }
void readField(ByteReader& r, int32_t& v) { v = r.i32(); }
void writeField(ByteWriter& w, int8_t v) { w.i8(v); }
void writeField(ByteWriter& w, uint8_t v) { w.u8(v); }
void writeField(ByteWriter& w, int16_t v) { w.i16(v); }
void writeField(ByteWriter& w, int32_t v) { w.i32(v); }

}  // namespace

bool StoredSettings::Decode(const uint8_t* data, size_t size) {
    if (!data || size < kSize) return false;
    ByteReader r(data, kSize);
    StoredSettings rec;
    forEachField(rec, [&](size_t off, auto& field) {
        r.seek(off);
        readField(r, field);
    });
    if (!r.ok()) return false;
    *this = rec;
    return true;
}

bool StoredSettings::Encode(uint8_t* out, size_t size) const {
    if (!out || size < kSize) return false;
    // Fields follow each other without gaps, so writing them in order puts
    // each at its offset; a field out of place fails the encoding.
    ByteWriter w(out, kSize);
    bool inPlace = true;
    forEachField(*this, [&](size_t off, const auto& field) {
        if (w.size() != off) inPlace = false;
        writeField(w, field);
    });
    return inPlace && w.ok() && w.size() == kSize;
}
