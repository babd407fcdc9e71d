// The guild funds' ledger: the last 50 expenditures, newest first, as the
// server's ledger notices report them. The table is never cleared; it stays
// when the player leaves the guild.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/Base/PacketBase.h"

template <class M>
struct Hears;
template <class M>
struct HearsSpan;

// One ledger row as the notice carries it, 46 bytes.
struct GuildAccountBookProperty {
    static constexpr size_t kSize = 46;
    static constexpr size_t kNameField = 25;
    // The name area keeps a zero byte after the name.
    static constexpr int kMaxNameLength = int(kNameField) - 1;
};

class GuildAccountBook {
public:
    static constexpr int kRows = 50;

    struct Row {
        int64_t expenditure = 0;
        int64_t balance = 0;
        int32_t time = 0;
        // 0 or less: an empty row.
        int8_t nameLength = 0;
        char nameArea[GuildAccountBookProperty::kNameField] = {};

        bool IsEmpty() const { return nameLength <= 0; }
        std::string_view name() const;
    };

    GuildAccountBook() = default;
    ~GuildAccountBook() = default;
    GuildAccountBook(const GuildAccountBook&) = delete;
    GuildAccountBook& operator=(const GuildAccountBook&) = delete;

    // Empties the 50 rows.
    bool Init();
    // The first notice: its records fill the rows from the top; the rows
    // after them keep what they hold. records holds them from its offset 0.
    void Load(int16_t count, const PacketBase& records);
    // A later notice: its records go on top, the oldest rows drop off.
    void UpdateGuildAccountBookProp(int16_t count, const PacketBase& records);

    // Until the first notice came; the first fills the ledger from the top,
    // every later one goes on top of it.
    bool IsPending() const { return pending_; }
    // The ledger's notice; its kind byte plays no part.
    static HearsSpan<GuildAccountBook> Hearing();

    // Row 0 is the newest; null outside 0..49.
    const Row* GetRow(int index) const {
        return index >= 0 && index < kRows ? &rows_[size_t(index)] : nullptr;
    }

private:
    static const Hears<GuildAccountBook> kHears[];
    void listed(const PacketBase& p);

    // The records the notice holds and the table takes: a count past the
    // table keeps its first 50, which is what putting them all on top leaves.
    static int usableCount(int16_t count, const PacketBase& records);
    static void copyRecord(Row& row, const PacketBase& record);

    std::array<Row, kRows> rows_{};
    bool pending_ = true;
};
