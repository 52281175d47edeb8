// format - the description formatter: what a description of the database prints with
// the one value a test looked at, by our own rules rather than through printf, since
// the format comes from the database and the value from the data.
//
// A description is printf's format with one argument, and prints as printf would for
// the conversions that fit that argument: d, i, o, u, x, X and c with no length
// modifier or with hh, h or l for a number; s with no modifier for a text. Flags
// "-+ #0", widths and precisions as printf has them. In the 16-bit class a conversion
// without modifier shows the low 16 bits of the number, as the platform's int; l
// shows all 32 bits (long is 32 bits on every target).
//
// The argument comes from the data, so what it shows is in the visible form: a byte
// of a text or of %c outside printable ASCII prints as a backslash and three octal
// digits, and a width or precision counts the characters shown.
//
// The first conversion that fits consumes the argument. Everything else is printed
// as written, from its '%' to its conversion character: a second conversion, one that
// does not fit the argument (%s for a number, %d for a text, %f, %p, %lld, %ls, ...),
// %n (so nothing is ever stored), a width or precision given as '*' (nothing is read
// for it), and unknown conversions. A conversion cut off by the end of the
// description is printed as written too. "%%", and any conversion ending in '%',
// prints one '%'.
//
// Widths and precisions above 5120 (the largest data block, so no text is longer)
// count as 5120: "%999999999d" prints a bounded field.

#include "format.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace file {

static constexpr int max_field = max_data;

namespace {
struct conversion {
    bool minus = false, plus = false, space = false, alt = false, zero = false;
    bool star = false;       // a width or precision taken from an argument
    int width = 0;
    int precision = -1;      // -1: none
    std::string_view length; // the length modifier, "" for none
    char conv = 0;
};
}  // namespace

static std::size_t read_field(std::string_view d, std::size_t i, int& value) {
    value = 0;
    for (; i < d.size() && is_digit(static_cast<unsigned char>(d[i])); ++i)
        value = std::min(value * 10 + (d[i] - '0'), max_field);
    return i;
}

// Reads the conversion whose '%' is at d[i - 1]; the position after it, or npos when
// the description ends first.
static std::size_t read_conversion(std::string_view d, std::size_t i, conversion& c) {
    for (; i < d.size(); ++i) {
        char f = d[i];
        if (f == '-') c.minus = true;
        else if (f == '+') c.plus = true;
        else if (f == ' ') c.space = true;
        else if (f == '#') c.alt = true;
        else if (f == '0') c.zero = true;
        else break;
    }
    if (i < d.size() && d[i] == '*') {
        c.star = true;
        ++i;
    } else {
        i = read_field(d, i, c.width);
    }
    if (i < d.size() && d[i] == '.') {
        if (++i < d.size() && d[i] == '*') {
            c.star = true;
            ++i;
        } else {
            i = read_field(d, i, c.precision);
        }
    }
    static constexpr std::string_view modifiers[] = {"hh", "ll", "h", "l", "j", "z", "t", "L", "q"};
    for (std::string_view mod : modifiers) {
        if (d.substr(i, mod.size()) == mod) {
            c.length = mod;
            i += mod.size();
            break;
        }
    }
    if (i >= d.size()) return std::string_view::npos;
    c.conv = d[i];
    return i + 1;
}

static bool fits(const conversion& c, const desc_arg& arg) {
    if (c.star) return false;
    if (arg.is_text) return c.conv == 's' && c.length.empty();
    if (c.conv == 'c') return c.length.empty();
    if (std::string_view("diouxX").find(c.conv) == std::string_view::npos) return false;
    return c.length.empty() || c.length == "hh" || c.length == "h" || c.length == "l";
}

static void pad_into(std::string& out, const conversion& c, std::string_view text) {
    std::size_t fill = static_cast<std::size_t>(c.width) > text.size() ? c.width - text.size() : 0;
    if (!c.minus) out.append(fill, ' ');
    out.append(text);
    if (c.minus) out.append(fill, ' ');
}

static void put_number(std::string& out, const conversion& c, std::int32_t number) {
    if (c.conv == 'c') {
        char ch = static_cast<char>(static_cast<unsigned char>(number));
        pad_into(out, c, visible(std::string_view(&ch, 1)));
        return;
    }

    // The bits the conversion shows, as the type printf would convert the argument to.
    int bits = 32;
    if (c.length == "hh") bits = 8;
    else if (c.length == "h") bits = 16;
    else if (c.length.empty()) bits = tint_bits;
    std::uint32_t field = static_cast<std::uint32_t>(number);
    if (bits < 32) field &= (std::uint32_t{1} << bits) - 1;

    bool is_signed = c.conv == 'd' || c.conv == 'i';
    bool negative = is_signed && (field >> (bits - 1) & 1);
    std::uint64_t magnitude = negative ? (std::uint64_t{1} << bits) - field : field;

    unsigned base = c.conv == 'o' ? 8 : c.conv == 'x' || c.conv == 'X' ? 16 : 10;
    const char* digit = c.conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    for (std::uint64_t rest = magnitude; rest; rest /= base) digits.insert(digits.begin(), digit[rest % base]);
    // No precision means one digit at least; precision 0 prints no digit for 0.
    std::size_t min_digits = c.precision < 0 ? 1 : static_cast<std::size_t>(c.precision);
    if (digits.size() < min_digits) digits.insert(0, min_digits - digits.size(), '0');
    if (c.alt && c.conv == 'o' && (digits.empty() || digits[0] != '0')) digits.insert(0, 1, '0');

    std::string prefix;
    if (negative) prefix = "-";
    else if (is_signed && c.plus) prefix = "+";
    else if (is_signed && c.space) prefix = " ";
    if (c.alt && magnitude != 0 && base == 16) prefix += c.conv == 'X' ? "0X" : "0x";

    std::size_t length = prefix.size() + digits.size();
    if (c.zero && !c.minus && c.precision < 0 && static_cast<std::size_t>(c.width) > length)
        digits.insert(0, c.width - length, '0');
    pad_into(out, c, prefix + digits);
}

// A precision counts the characters shown, and never cuts an escape in two.
static void put_text(std::string& out, const conversion& c, std::string_view text) {
    std::string shown;
    for (std::size_t k = 0; k < text.size(); ++k) {
        std::size_t width = is_visible(static_cast<unsigned char>(text[k])) ? 1 : 4;
        if (c.precision >= 0 && shown.size() + width > static_cast<std::size_t>(c.precision)) break;
        append_visible(shown, text.substr(k, 1));
    }
    pad_into(out, c, shown);
}

void format_into(std::string& out, std::string_view desc, const desc_arg& arg) {
    bool consumed = false;
    std::size_t i = 0;
    while (i < desc.size()) {
        if (desc[i] != '%') {
            std::size_t next = std::min(desc.find('%', i), desc.size());
            out.append(desc.substr(i, next - i));
            i = next;
            continue;
        }
        conversion c;
        std::size_t end = read_conversion(desc, i + 1, c);
        if (end == std::string_view::npos) {
            out.append(desc.substr(i));
            break;
        }
        if (c.conv == '%') {
            out += '%';
        } else if (!consumed && fits(c, arg)) {
            consumed = true;
            if (arg.is_text)
                put_text(out, c, arg.text);
            else
                put_number(out, c, arg.number);
        } else {
            out.append(desc.substr(i, end - i));
        }
        i = end;
    }
}

std::string format_desc(std::string_view desc, const desc_arg& arg) {
    std::string out;
    format_into(out, desc, arg);
    return out;
}

// ---- Dates ------------------------------------------------------------------------------

// The local time through the platform, written in ctime's fixed English form here,
// so that every target prints the same words.
std::string date_text(std::int64_t seconds) {
    static const char invalid[] = "*invalid date*";
    static const char days[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (seconds < std::numeric_limits<std::time_t>::min() ||
        seconds > std::numeric_limits<std::time_t>::max())
        return invalid;
    auto t = static_cast<std::time_t>(seconds);
    const std::tm* tm = std::localtime(&t);
    if (!tm || tm->tm_wday < 0 || tm->tm_wday > 6 || tm->tm_mon < 0 || tm->tm_mon > 11)
        return invalid;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s%3d %.2d:%.2d:%.2d ", days[tm->tm_wday],
                  months[tm->tm_mon], tm->tm_mday, tm->tm_hour, tm->tm_min, tm->tm_sec);
    return text + std::to_string(1900LL + tm->tm_year) + "\n";
}

}  // namespace file
