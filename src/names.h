// names.h - the keywords that tell program sources, makefiles, assembler, mail,
// news and English text apart, and the descriptions their classes print.
#pragma once
#include <cstdint>

namespace file {

// Descriptions by keyword class. No keyword has class 1 (the FORTRAN rule prints that
// text) or 9 (never selected).
inline constexpr const char* types[] = {
    "c program text",
    "fortran program text",
    "make commands text",
    "pl/1 program text",
    "assembler program text",
    "English text",
    "pascal program text",
    "mail text",
    "news text",
    "can't happen error on names/types",
    nullptr,
};

struct keyword {
    const char* name;
    std::int16_t type;  // index into `types`
};

// Searched in this order for each token; the entry with a null name ends the table.
inline constexpr keyword names[] = {
    {"/*", 0},          {"#include", 0}, {"char", 0},   {"The", 5},     {"the", 5},
    {"double", 0},      {"extern", 0},   {"float", 0},  {"real", 0},    {"struct", 0},
    {"union", 0},       {"CFLAGS", 2},   {"LDFLAGS", 2}, {"all:", 2},   {".PRECIOUS", 2},
    {".ascii", 4},      {".asciiz", 4},  {".byte", 4},  {".even", 4},   {".globl", 4},
    {"clr", 4},         {"(input,", 6},  {"dcl", 3},    {"Received:", 7}, {">From", 7},
    {"Return-Path:", 7}, {"Cc:", 7},     {"Newsgroups:", 8}, {"Path:", 8}, {"Organization:", 8},
    {nullptr, 0},
};

}  // namespace file
