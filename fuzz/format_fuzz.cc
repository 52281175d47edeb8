// The description formatter on arbitrary formats and values. The input is a flag
// byte (bit 0: the argument is a text), a 32-bit number (little-endian), the format up
// to a NUL, and the text after it up to the next NUL.
//
// Checks beyond "no crash": the output is bounded by the format and one field; no
// byte of the argument outside printable ASCII reaches it raw; and a format with a
// single '%' prints what the C library prints for the same argument where printf's
// behaviour is defined and the argument is printable, and the format as written where
// the conversion does not fit the argument.
#include <string>
#include <string_view>

#include "fuzz.h"
#include "format.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    return 0;
}

namespace {

struct spec {
    std::string flags;
    bool star = false;
    int width = 0, precision = -1;
    std::string_view length;
    char conv = 0;
    bool complete = false;
};

// Reads the conversion after the one '%', as printf's grammar has it.
spec read(std::string_view f) {
    spec s;
    std::size_t i = 0;
    while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) s.flags += f[i++];
    auto number = [&](int& v) {
        v = 0;
        for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) v = v > 100000 ? v : v * 10 + (f[i] - '0');
    };
    if (i < f.size() && f[i] == '*') s.star = true, ++i;
    else number(s.width);
    if (i < f.size() && f[i] == '.') {
        ++i;
        if (i < f.size() && f[i] == '*') s.star = true, ++i;
        else number(s.precision);
    }
    for (std::string_view m : {"hh", "ll", "h", "l", "j", "z", "t", "L", "q"})
        if (f.substr(i, m.size()) == m) {
            s.length = m;
            i += m.size();
            break;
        }
    if (i < f.size()) s.conv = f[i], s.complete = true;
    return s;
}

bool has(const spec& s, char flag) { return s.flags.find(flag) != std::string::npos; }

// Whether the formatter takes the argument for this conversion (its documented set).
bool fits(const spec& s, bool is_text) {
    if (s.star || !s.complete) return false;
    if (is_text) return s.conv == 's' && s.length.empty();
    if (s.conv == 'c') return s.length.empty();
    if (std::string_view("diouxX").find(s.conv) == std::string_view::npos) return false;
    return s.length.empty() || s.length == "hh" || s.length == "h" || s.length == "l";
}

// Where C leaves the result undefined, or where our bound on fields applies, there
// is nothing to compare with.
bool defined(const spec& s) {
    if (s.width > file::max_data || s.precision > file::max_data) return false;
    switch (s.conv) {
    case 'c': return !has(s, '#') && !has(s, '0') && s.precision < 0;
    case 's': return !has(s, '#') && !has(s, '0');
    case 'd': case 'i': case 'u': return !has(s, '#');
    default: return true;
    }
}

std::string printed(const std::string& format, auto value) {
    char out[3 * file::max_data];
    int n = std::snprintf(out, sizeof out, format.c_str(), value);
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof out) fuzz::fail("snprintf");
    return std::string(out, static_cast<std::size_t>(n));
}

// What the C library prints for the one conversion, with the argument as the
// platform we stand for passes it.
std::string reference(const std::string& format, const spec& s, const file::desc_arg& arg) {
    if (arg.is_text) return printed(format, std::string(arg.text).c_str());
    std::int32_t v = arg.number;
    bool is_signed = s.conv == 'd' || s.conv == 'i' || s.conv == 'c';
    if (s.length == "l")
        return is_signed ? printed(format, static_cast<long>(v))
                         : printed(format, static_cast<unsigned long>(static_cast<std::uint32_t>(v)));
    if (s.length.empty() && file::tint_bits == 16)  // the platform's int has 16 bits
        return is_signed ? printed(format, static_cast<int>(static_cast<std::int16_t>(v)))
                         : printed(format, static_cast<unsigned>(static_cast<std::uint16_t>(v)));
    return is_signed ? printed(format, static_cast<int>(v)) : printed(format, static_cast<unsigned>(v));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    std::string_view format = rest.substr(0, rest.find('\0'));
    std::string_view text;
    if (format.size() < rest.size()) {
        text = rest.substr(format.size() + 1);
        text = text.substr(0, text.find('\0'));
    }
    file::desc_arg arg{(data[0] & 1) != 0,
                       static_cast<std::int32_t>(data[1] | data[2] << 8 | data[3] << 16 |
                                                 static_cast<std::uint32_t>(data[4]) << 24),
                       text};

    std::string out = file::format_desc(format, arg);

    // One field at most, the rest as written; an escape takes four characters.
    std::size_t field = arg.is_text && 4 * text.size() > file::max_data ? 4 * text.size() : file::max_data + 3;
    if (out.size() > format.size() + field) fuzz::fail("output beyond the format and one field");

    auto raw = [](std::string_view s) {
        std::size_t n = 0;
        for (char c : s) n += !file::is_visible(static_cast<unsigned char>(c));
        return n;
    };
    if (raw(out) > raw(format)) fuzz::fail("a byte of the argument reached the output raw");
    char ch = static_cast<char>(arg.number);
    bool printable = arg.is_text ? raw(text) == 0 : file::is_visible(static_cast<unsigned char>(ch));

    std::size_t percent = format.find('%');
    if (percent != std::string_view::npos && format.find('%', percent + 1) == std::string_view::npos) {
        spec s = read(format.substr(percent + 1));
        if (!fits(s, arg.is_text)) {
            if (out != format) fuzz::fail("a conversion that does not fit is not printed as written");
        } else if (defined(s) && (printable || (!arg.is_text && s.conv != 'c'))) {
            if (out != reference(std::string(format), s, arg)) fuzz::fail("differs from the C library");
        }
    }

    // Dates: every four-byte value has a text of ctime's form, or the stated one.
    std::string date = file::date_text(static_cast<std::uint32_t>(arg.number));
    if (date != "*invalid date*" && (date.size() != 25 || date.back() != '\n'))
        fuzz::fail("date text of the wrong form");
    return 0;
}
