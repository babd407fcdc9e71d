/*
 * Unpacks the server's board value into open cells and works out which lines they complete. The
 * login record and the draw answer both go through Load, which replaces the whole board and then
 * recounts, so cells, line flags and count agree after it. The queries read those stored results
 * and compute no lines themselves.
 */
#include "Classes/Events/Bingo.h"

#include "Classes/Net/Messages/LoginRecords.h"
#include "Classes/Net/Messages/MessageIds.h"
#include "Classes/Player/Listeners.h"
#include "framework/Base/Log.h"
#include "framework/Base/PacketBase.h"

namespace {

// The cell at step k of a line: rows run right, columns down; diagonal 0
// from the top left, diagonal 1 from the top right.
int bingoRowCell(int row, int k) { return row * Bingo::kSide + k; }
// Cell numbers run row by row, so step 3 of column 2 is 3 * 5 + 2 = 17, while step 3 of row 2 is
// 13.
int bingoColumnCell(int column, int k) { return k * Bingo::kSide + column; }
int bingoDiagonalCell(int diagonal, int k) {
    // Diagonal 0 steps by 6: 0, 6, 12, 18, 24. Diagonal 1 steps by 4 from 4: 4, 8, 12, 16, 20.
    return diagonal == 0 ? k * (Bingo::kSide + 1) : (k + 1) * (Bingo::kSide - 1);
}

}  // namespace

bool Bingo::Load(int64_t eventValue) {
    eventValue_ = eventValue;
    // The cast makes the shift unsigned, so a negative value is read bit by bit as well. The value
    // 31 sets bits 0 to 4 and opens the top row.
    for (int i = 0; i < kCells; ++i) cells_[i] = ((uint64_t(eventValue) >> i) & 1u) != 0;
    calculateBingoCount();
    if (Log::DebugEnabled())
        Log::Print(LOG_DEBUG, "%s,%s,%d,DEBUG,eventValue: %lld, bingo count: %d", LOG_SRC, (long long)eventValue_,
                   int(bingoCount_));
    return true;
}

// Every flag is written anew from cells_, so nothing of an earlier board stays. A top row alone
// sets lines_[5] and gives a count of 1; a full board gives 12.
void Bingo::calculateBingoCount() {
    auto complete = [&](int (*cell)(int, int), int line) {
        for (int k = 0; k < kSide; ++k)
            if (!cells_[cell(line, k)]) return false;
        return true;
    };
    for (int r = 0; r < kSide; ++r) lines_[kRowsAt + r] = complete(bingoRowCell, r);
    for (int c = 0; c < kSide; ++c) lines_[kColumnsAt + c] = complete(bingoColumnCell, c);
    for (int d = 0; d < 2; ++d) lines_[kDiagonalsAt + d] = complete(bingoDiagonalCell, d);
    int16_t count = 0;
    for (bool line : lines_) count = int16_t(count + (line ? 1 : 0));
    bingoCount_ = count;
}

bool Bingo::IsBingoLine(int kind, int index) const {
    if (index < 0) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid index: %d", LOG_SRC, index);
        return false;
    }
    int at = 0, count = 0;
    switch (kind) {
    case kRow:
        at = kRowsAt, count = kSide;
        break;
    case kColumn:
        at = kColumnsAt, count = kSide;
        break;
    case kDiagonal:
        at = kDiagonalsAt, count = 2;
        break;
    default:
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid type: %d", LOG_SRC, kind);
        return false;
    }
    // The bound depends on the kind: without it column 5 would read the flag of row 0. Valid calls
    // map as column 3 to lines_[3], row 3 to lines_[8] and diagonal 1 to lines_[11].
    if (index >= count) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid index: %d", LOG_SRC, index);
        return false;
    }
    return lines_[at + index];
}

bool Bingo::IsOpenIndex(int index) const {
    if (index < 0 || index >= kCells) {
        Log::Print(LOG_ERROR, "%s,%s,%d,ERROR,invalid index: %d", LOG_SRC, index);
        return false;
    }
    return cells_[index];
}

bool Bingo::IsBingoFinished() const {
    for (bool open : cells_)
        if (!open) return false;
    return true;
}

void Bingo::drawn(const PacketBase& p) {
    // A packet without the eight bytes of the board value leaves the present board unchanged.
    if (p.has(0, 8)) Load(p.i64(0));
}

void Bingo::loggedIn(const PacketBase& p) { Load(LoginRecord(p).base().bingoBoard()); }

const Hears<Bingo> Bingo::kHears[] = {
    {GameMessage::ConnectServerRes, &Bingo::loggedIn},
    {GameMessage::DrawRandomBingoRes, &Bingo::drawn},
};

HearsSpan<Bingo> Bingo::Hearing() { return HearsOf(kHears); }
