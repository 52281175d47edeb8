// apptype.h - the two halves of the application-type report that tests call alone:
// the name handed to the query, and the description of its answer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "file.h"

namespace file {

// `parts` joined again with "./" for an empty directory and "." for an empty
// extension, so that the query neither searches a path nor adds an extension of its
// own. Empty when the name, or one of its parts, does not fit its room.
std::string apptype_rebuild(const path_parts& parts);

// Prints what the flags word of the query says. 1 when the description is complete;
// 0 after the lead-in of a DOS program (the later classifiers finish the line), and
// 0 without a word for a `.com` program (`ext`, as split) whose data are not "MZ".
int apptype_print(std::uint32_t flags, const std::string& ext, const unsigned char* buf,
                  tint nbytes);

}  // namespace file
