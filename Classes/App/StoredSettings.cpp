/*
 * Converts the settings record between its struct and its packed stored form. One table of offsets
 * drives both directions: decoding seeks to each offset before it reads, while encoding writes in
 * sequence and uses the same offsets as a check. The declared type of each member picks the read
 * or write overload, so changing a member's type changes the stored layout too.
 */
#include "Classes/App/StoredSettings.h"

#include <type_traits>

#include "framework/Base/ByteReader.h"
#include "framework/Base/ByteWriter.h"

namespace {

// Every field with its offset in the record, in record order, so reading and
// writing share one table of offsets. An array's elements stand one after
// another from its offset.
template <class Rec, class F>
void forEachField(Rec& r, F&& f) {
    auto at = [&](size_t off, auto& field) {
        using M = std::remove_reference_t<decltype(field)>;
        // Arrays are split into elements, so the callback sees only single integers. Element 3 of
        // rewardAdCooltime, for example, is visited at 0x48 + 3 * 4 = 0x54.
        if constexpr (std::is_array_v<M>) {
            for (size_t i = 0; i < std::extent_v<M>; ++i) f(off + i * sizeof(field[0]), field[i]);
        } else {
            f(off, field);
        }
    };
    at(0x00, r.oldUserId);
    at(0x10, r.attackMode);
    at(0x11, r.fieldDifficulty);
    at(0x12, r.reserved12);
    at(0x13, r.reserved13);
    at(0x14, r.tutorial);
    at(0x46, r.fieldRegion);
    at(0x47, r.requestReview);
    at(0x48, r.rewardAdCooltime);
    at(0x70, r.regionEntranceLevel);
    at(0x74, r.autoEntrance);
    at(0x75, r.pushEnable);
    at(0x76, r.lowQualityEnable);
    at(0x77, r.autoPotionEnable);
    at(0x78, r.autoDuelEntrance);
    at(0x79, r.autoDashEnable);
    at(0x7a, r.reserved7a);
    at(0x7c, r.minigameFlappyBirdBestScore);
    at(0x80, r.minigameDiceGameBestScore);
    at(0x84, r.newbiePackageLastTime);
    at(0x88, r.reserved88);
    at(0x89, r.languageType);
    at(0x8a, r.isSelectLanguage);
    at(0x8b, r.clientDataToGameServer);
    at(0x8c, r.selectedHeroNo);
    at(0x8d, r.playChallengeTowerPrologue);
    at(0x8e, r.clientUpdateNo);
    at(0x90, r.clientDataLoadingNeeded);
    at(0x91, r.updateNoticeVersionNo);
    at(0x92, r.updateEventVersionNo);
    at(0x93, r.isSetPotionAutoOn);
    at(0x94, r.isSetStatAutoOn);
    at(0x95, r.autoStatPercent);
    at(0x9a, r.isSimpleChatOn);
    at(0x9b, r.isSaveId);
    at(0x9c, r.selectedRegionType);
    at(0x9d, r.selectedFieldIndex);
    at(0x9e, r.reserved9e);
    at(0xa0, r.minigameAvoidPooBestScore);
    at(0xa4, r.minigameMissileWarBestScore);
    at(0xa8, r.autoSkillEnable);
    at(0xa9, r.receivePartyInvitation);
    at(0xaa, r.isAdsBoostOn);
    at(0xab, r.lastDuelGrade);
    at(0xac, r.lastFreeReincarnationTime);
    at(0xb0, r.equipmentDisassembleGrade);
    at(0xb2, r.reservedB2);
    at(0xb4, r.randomStoreLastOpened);
    at(0xb8, r.todayWorkNotify);
    // The last 100 bytes end at 0x11c + 100 = 0x180, which is 384 or kSize. The table is full, so
    // a new field has to take over reserved bytes.
    at(0x11c, r.todayWorkDeleted);
}

// The non-const references bind only to the exact type, so a member of another integer type does
// not compile until it gets its own overload.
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
    // Fields go into a local record first, so a read that fails partway leaves the current
    // settings as they were.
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
        // If tutorial had 49 elements, fieldRegion would come up after 0x45 bytes, not 0x46, and
        // be caught here.
        if (w.size() != off) inPlace = false;
        writeField(w, field);
    });
    // The offset check sees only where a field starts, so a wrong length of the last array shows
    // up only in the total.
    return inPlace && w.ok() && w.size() == kSize;
}
