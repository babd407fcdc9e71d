// A request as a typed descriptor: its id and the C++ types of its body
// fields, from which its field list ("i8 i16 c25") is derived at compile
// time. Channel::Send takes the descriptor and one value per field, so a
// sender's signature cannot drift from the bytes it writes.
//
//   inline constexpr Request<int8_t, int16_t, int16_t> kBuyPotionReq{GameMessage::BuyPotionReq};
//   channel.Send(kBuyPotionReq, slot, potionId, count);
//
// Integers leave as their low bits in the field's width; Text<N> is a
// zero-padded char[N] that keeps its terminator; Bytes<N> is N raw bytes,
// zero-filled after what is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/Base/ByteWriter.h"
#include "framework/Network/MessageRow.h"

template <size_t N>
struct Text {
    static_assert(N > 0, "a text field holds at least its terminator");
};

template <size_t N>
struct Bytes {
    static_assert(N > 0, "a byte field holds at least one byte");
};

namespace request_detail {

// One field's name in a field list.
struct FieldName {
    char s[8] = {};
    size_t n = 0;
};

constexpr FieldName Named(const char* s) {
    FieldName f;
    while (s[f.n]) {
        f.s[f.n] = s[f.n];
        ++f.n;
    }
    return f;
}

constexpr FieldName Numbered(char kind, size_t count) {
    FieldName f;
    f.s[f.n++] = kind;
    char digits[7] = {};
    size_t d = 0;
    do {
        digits[d++] = char('0' + count % 10);
        count /= 10;
    } while (count && d < sizeof digits);
    while (d) f.s[f.n++] = digits[--d];
    return f;
}

// What each C++ type of a field is on the wire: its name, the value a caller
// passes, and how it is written.
template <class T>
struct Field;

#define REQUEST_NUMBER_FIELD(type, text, write)                              \
    template <>                                                               \
    struct Field<type> {                                                      \
        using Arg = type;                                                     \
        static constexpr FieldName Name() { return Named(text); }             \
        static void Write(ByteWriter& w, type v) { w.write(v); }              \
    }
REQUEST_NUMBER_FIELD(int8_t, "i8", i8);
REQUEST_NUMBER_FIELD(uint8_t, "u8", u8);
REQUEST_NUMBER_FIELD(int16_t, "i16", i16);
REQUEST_NUMBER_FIELD(uint16_t, "u16", u16);
REQUEST_NUMBER_FIELD(int32_t, "i32", i32);
REQUEST_NUMBER_FIELD(uint32_t, "u32", u32);
REQUEST_NUMBER_FIELD(int64_t, "i64", i64);
REQUEST_NUMBER_FIELD(uint64_t, "u64", u64);
REQUEST_NUMBER_FIELD(float, "f32", f32);
REQUEST_NUMBER_FIELD(double, "f64", f64);
#undef REQUEST_NUMBER_FIELD

template <size_t N>
struct Field<Text<N>> {
    using Arg = std::string_view;
    static constexpr FieldName Name() { return Numbered('c', N); }
    static void Write(ByteWriter& w, std::string_view v) { w.text(v, N); }
};

template <size_t N>
struct Field<Bytes<N>> {
    using Arg = std::string_view;
    static constexpr FieldName Name() { return Numbered('b', N); }
    static void Write(ByteWriter& w, std::string_view v) {
        const size_t take = v.size() < N ? v.size() : N;
        w.bytes(v.data(), take).zeros(N - take);
    }
};

// The whole field list, blank-separated and terminated.
template <size_t Cap>
struct FieldList {
    char s[Cap] = {};
    size_t n = 0;
    constexpr void Add(const FieldName& f) {
        if (n) s[n++] = ' ';
        for (size_t i = 0; i < f.n; ++i) s[n++] = f.s[i];
    }
};

template <class... F>
constexpr auto MakeFieldList() {
    FieldList<sizeof...(F) * sizeof(FieldName::s) + 1> list;
    (list.Add(Field<F>::Name()), ...);
    return list;
}

constexpr bool SameText(const char* a, const char* b) {
    if (!a || !b) return false;
    size_t i = 0;
    for (; a[i] && a[i] == b[i]; ++i) {
    }
    return a[i] == b[i];
}

}  // namespace request_detail

template <class... F>
struct Request {
    uint16_t id;

    static constexpr auto kFieldList = request_detail::MakeFieldList<F...>();
    static constexpr const char* Fields() { return kFieldList.s; }
};

// True when the rows hold a request row of the descriptor's id whose field
// list is the descriptor's: a group checks its descriptors against its rows
// at compile time.
template <size_t N, class... F>
constexpr bool RowHasFieldsOf(const MessageRow (&rows)[N], const Request<F...>& request) {
    for (size_t i = 0; i < N; ++i)
        if (rows[i].id == request.id && rows[i].dir == MessageDir::ToServer)
            return request_detail::SameText(rows[i].fields, Request<F...>::Fields());
    return false;
}

template <size_t N, class... R>
constexpr bool RowsHaveFieldsOf(const MessageRow (&rows)[N], const R&... requests) {
    return (RowHasFieldsOf(rows, requests) && ...);
}
