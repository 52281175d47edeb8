// startup.h - the start-up helpers of the `file` module that tests exercise on
// their own: the option parser, wildcard expansion and the search along a variable.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "file.h"

namespace file {

// Option parser state: next argument to read, argument of the current option,
// and whether diagnostics are printed.
extern tint optind;
extern const char* optarg;
extern tint opterr;

// The next option letter; '?' for an unknown letter or a missing argument (after a
// diagnostic in the build's words); -1 at the end of the options.
int getopt(int argc, char* const argv[], const char* optstring);
// Starts a new parse (for tests; the program parses once).
void getopt_reset();

// Whether `name` matches the wildcard `pattern` ('*' and '?'; other bytes literally).
bool wildcard_match(std::string_view pattern, std::string_view name);

// The arguments after expanding the unquoted ones that hold '*' or '?'. `quoted`
// tells, per argument, whether it was quoted on the command line (may be empty).
std::vector<std::string> expand_wildcards(const std::vector<std::string>& args,
                                          const std::vector<bool>& quoted);

// The path under which `name` is found: the current directory first, then the
// directories listed in the environment variable `var`. "" when none has it, or
// when the path would not fit in `max_path` characters.
std::string searchenv(const char* name, const char* var);

}  // namespace file
