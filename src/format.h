// format.h - the description formatter: what a description from the database prints
// with the one value that its test looked at.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "file.h"

namespace file {

// The one argument a description receives: a number, or a text (a date arrives as
// its text).
struct desc_arg {
    bool is_text;
    std::int32_t number;
    std::string_view text;
};

// Appends what `desc` prints with `arg` to `out`: printf's rules for the one conversion
// that fits the argument; everything else as written (details at the definition).
void format_into(std::string& out, std::string_view desc, const desc_arg& arg);
// The same, as a string of its own.
std::string format_desc(std::string_view desc, const desc_arg& arg);

// `seconds` since 1970 as local time in ctime's form, newline included; a fixed
// text when the platform cannot convert it.
std::string date_text(std::int64_t seconds);

}  // namespace file
