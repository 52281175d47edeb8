// softmagic.h - the description formatter of the matcher, which tests exercise on
// its own; the walk itself is reached through `softmagic` (file.h).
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

// What `desc` prints with `arg`: printf's rules for the one conversion that fits the
// argument; everything else as written (details at the definition).
std::string format_desc(std::string_view desc, const desc_arg& arg);

// `seconds` since 1970 as local time in ctime's form, newline included; a fixed
// text when the platform cannot convert it.
std::string date_text(std::int64_t seconds);

}  // namespace file
