/*
 * Keeps the latest guild account entries in a fixed array, newest first. While pending_ is set, a
 * message writes its rows from the top and clears the flag; after that, each message pushes the
 * held rows down and writes its own above them. Both ways go through usableCount, which bounds the
 * count by the body and by the array.
 */
#include "Classes/Guild/GuildAccountBook.h"

#include <algorithm>
#include <cstring>

#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"

namespace {

// GuildAccountBookProperty fields.
constexpr size_t kBookExpenditureAt = 0;
constexpr size_t kBookBalanceAt = 8;
constexpr size_t kBookTimeAt = 16;
constexpr size_t kBookNameLengthAt = 20;
constexpr size_t kBookNameAt = 21;

}  // namespace

// Ends at the first zero byte, or takes the whole area when there is none. The view points into
// the row and is valid only until the row is rewritten.
std::string_view GuildAccountBook::Row::name() const {
    const void* z = std::memchr(nameArea, 0, sizeof nameArea);
    return std::string_view(nameArea, z ? size_t(static_cast<const char*>(z) - nameArea) : sizeof nameArea);
}

bool GuildAccountBook::Init() {
    rows_.fill(Row());
    return true;
}

int GuildAccountBook::usableCount(int16_t count, const PacketBase& records) {
    if (count <= 0) return 0;
    const int held = int(records.bodyLength() / GuildAccountBookProperty::kSize);
    if (count > held) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid account book rows, count:%d, rows:%d", LOG_SRC, int(count), held);
        // The cast cannot overflow, since held is below count here. A count of 5 with three
        // records in the body becomes 3.
        count = int16_t(held);
    }
    return std::min<int>(count, kRows);
}

void GuildAccountBook::copyRecord(Row& row, const PacketBase& record) {
    row.expenditure = record.i64(kBookExpenditureAt);
    row.balance = record.i64(kBookBalanceAt);
    row.time = record.i32(kBookTimeAt);
    int8_t length = record.i8(kBookNameLengthAt);
    // A name longer than the area would leave no room for its zero byte.
    if (length > GuildAccountBookProperty::kMaxNameLength) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid account book name length:%d", LOG_SRC, int(length));
        length = GuildAccountBookProperty::kMaxNameLength;
    }
    row.nameLength = length;
    // Clears the former name first; otherwise "xy" written over "abcd" would read "xycd".
    std::memset(row.nameArea, 0, sizeof row.nameArea);
    // A zero or negative length copies nothing and leaves the name empty.
    if (length > 0) record.copy(kBookNameAt, row.nameArea, size_t(length));
}

// Rows past the loaded ones keep what they held.
void GuildAccountBook::Load(int16_t count, const PacketBase& records) {
    const int n = usableCount(count, records);
    for (int i = 0; i < n; ++i)
        copyRecord(rows_[size_t(i)], records.sub(size_t(i) * GuildAccountBookProperty::kSize, GuildAccountBookProperty::kSize));
}

void GuildAccountBook::UpdateGuildAccountBookProp(int16_t count, const PacketBase& records) {
    const int n = usableCount(count, records);
    // From here n is between 1 and kRows, so end() - n stays inside the array. With n = 2, row 0
    // moves to row 2 and Load then fills rows 0 and 1.
    if (n <= 0) return;
    // The rows move down by n; the n oldest drop off the end.
    std::move_backward(rows_.begin(), rows_.end() - n, rows_.end());
    Load(int16_t(n), records);
}

void GuildAccountBook::listed(const PacketBase& p) {
    constexpr size_t kCountAt = 1;
    PacketList list = p.list(kCountAt, GuildAccountBookProperty::kSize);
    // Returns before pending_ is touched, so the next valid list still counts as the first.
    if (!list.valid()) return;
    // The count takes two bytes from byte 1, so the records start at byte 3.
    const size_t at = kCountAt + 2;
    const int16_t count = int16_t(list.count());
    PacketBase rows = p.sub(at, size_t(count) * GuildAccountBookProperty::kSize);
    if (pending_) {
        Load(count, rows);
        pending_ = false;
    } else {
        UpdateGuildAccountBookProp(count, rows);
    }
}

const Hears<GuildAccountBook> GuildAccountBook::kHears[] = {
    {GameMessage::GuildAccountBookNotify, &GuildAccountBook::listed},
};

HearsSpan<GuildAccountBook> GuildAccountBook::Hearing() { return HearsOf(kHears); }
