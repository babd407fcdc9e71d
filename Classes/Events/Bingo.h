// The player's bingo board: the server's board value unpacked into the 25
// open cells of the 5 x 5 board and the 12 lines (5 rows, 5 columns, 2
// diagonals) they complete. Which cell opens and what lines earn are the
// server's and the tables' business.
#pragma once

#include <cstdint>

class PacketBase;
template <class M>
struct Hears;
template <class M>
struct HearsSpan;

class Bingo {
public:
    static constexpr int kSide = 5;
    static constexpr int kCells = kSide * kSide;
    static constexpr int kLines = 2 * kSide + 2;
    // The kinds IsBingoLine takes.
    enum LineKind : int { kRow = 0, kColumn = 1, kDiagonal = 2 };

    Bingo() = default;
    Bingo(const Bingo&) = delete;
    Bingo& operator=(const Bingo&) = delete;

    bool Init() { return true; }
    // Bit i of the value set: cell i open (cells row by row from the top
    // left). The bits past the board are kept and otherwise ignored.
    bool Load(int64_t eventValue);
    void calculateBingoCount();

    // False, with a line, for an unknown kind or an index off the board.
    bool IsBingoLine(int kind, int index) const;
    // False for an index off the board.
    bool IsOpenIndex(int index) const;
    bool IsBingoFinished() const;

    // The login record's board and the draw answer, each the whole board.
    static HearsSpan<Bingo> Hearing();

    int64_t GetEventValue() const { return eventValue_; }
    int16_t GetBingoCount() const { return bingoCount_; }

private:
    static const Hears<Bingo> kHears[];
    void drawn(const PacketBase& p);
    void loggedIn(const PacketBase& p);

    // Where each kind's lines begin among the line flags.
    static constexpr int kColumnsAt = 0;
    static constexpr int kRowsAt = kSide;
    static constexpr int kDiagonalsAt = 2 * kSide;

    bool cells_[kCells] = {};
    int64_t eventValue_ = 0;
    int16_t bingoCount_ = 0;
    // Columns 0-4, rows 0-4, diagonal 0, diagonal 1.
    bool lines_[kLines] = {};
};
