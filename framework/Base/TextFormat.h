// Fills the placeholders of a translated text (%d, %lld, %s, %.1f, %.0f, %%
// and the rest of printf's conversions) from typed arguments, as printf would
// for matching ones. The text itself never reaches printf: each placeholder is
// checked against its argument. One without a fitting argument (a missing
// argument, a number for %s, text for %d, %n, %*d, ...) stays in the text as
// it stands while the others are filled, and the text is logged once, so a
// translation with a wrong or extra placeholder still shows.
//   TextFormat::Format(text, hours, minutes)
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class TextFormat {
public:
    class Arg {
    public:
        enum Kind { Integer, Floating, Text };

        template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                                                !std::is_same_v<T, char>,
                                            int> = 0>
        Arg(T v) : kind_(Integer), int_(int64_t(v)), wide_(sizeof(T) > 4), unsigned_(std::is_unsigned_v<T>) {}
        template <class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
        Arg(T v) : kind_(Floating), double_(double(v)) {}
        Arg(const char* s) : kind_(Text), text_(s ? s : "") {}
        Arg(const std::string& s) : kind_(Text), text_(s) {}
        Arg(std::string_view s) : kind_(Text), text_(s) {}

        Kind kind() const { return kind_; }
        int64_t integer() const { return int_; }
        // Wider than 32 bits (int64, uint64).
        bool wide() const { return wide_; }
        bool isUnsigned() const { return unsigned_; }
        double floating() const { return double_; }
        std::string_view text() const { return text_; }

    private:
        Kind kind_;
        int64_t int_ = 0;
        bool wide_ = false;
        bool unsigned_ = false;
        double double_ = 0;
        std::string_view text_;
    };

    // The arguments must outlive the call (they do when passed directly).
    static std::string FormatArgs(const std::string& text, std::initializer_list<Arg> args);

    template <class... A>
    static std::string Format(const std::string& text, const A&... args) {
        return FormatArgs(text, {Arg(args)...});
    }

    // Placeholders whose width or precision is larger than this are refused.
    static constexpr int kMaxWidth = 1024;
};
