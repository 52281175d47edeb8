// apprentice.h - the parts of the database reader that tests and benchmarks use on
// their own: the line parser and its helpers, the number readers, and a reset.
#pragma once
#include <cstdint>
#include <cstdio>

#include "file.h"

namespace file {

// What `apprentice` does once the magic file is open: reads `f` to its end into a new
// table. The stream is left open; `filename` names it in messages, and is the
// `magicfile` that warnings name.
int apprentice_stream(std::FILE* f, const char* filename, tint check);

// One test line (its newline removed) into the slot numbered *count. 0 when it became
// a record (then *count is one more), -1 when it was refused. The record's description
// stays in the line, cut there to its longest: the line must last as long as the table.
int parse(char* line, tint* count, tint check);
// Reads the test value of `m` at *p into the record and moves *p past it. Always 0.
int getvalue(magic_entry* m, const char** p);
// Copies a string value with its escapes from `s` into `p` (room for `plen` bytes, the
// last for the NUL); the bytes stored go to *slen. Returns where parsing goes on.
const char* getstr(const char* s, char* p, int plen, tint* slen);
// The value 0-15 of a hexadecimal digit, else -1.
int hextoint(int c);

// The numbers of the magic file: strtol's forms with automatic base, but 32-bit
// results that saturate. *end is set past the number, or to `s` when there is none
// (the value is then 0).
std::int32_t strtol32(const char* s, const char** end);
std::uint32_t strtoul32(const char* s, const char** end);

// Frees the table and its descriptions and leaves an empty table of a new generation,
// so that `apprentice` can load again (the program itself loads once and frees nothing).
void apprentice_reset();

}  // namespace file
