// The player's bingo board.
#pragma once

#include <cstdint>

class Bingo {
public:
    Bingo() = default;
    Bingo(const Bingo&) = delete;
    Bingo& operator=(const Bingo&) = delete;

    bool Init() { return true; }
    void Load(int64_t board) { board_ = board; }
    int64_t GetBoard() const { return board_; }

private:
    int64_t board_ = 0;
};
