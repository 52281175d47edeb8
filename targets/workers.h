// workers.h - how the files of a run are classified: one after the other here, or,
// in the host build, on every CPU the process may use, with the same output.
#pragma once
#include "file.h"

namespace file {

// Classifies `name` ("-": standard input) padded to `width`, as `process` does. Where
// the build has workers and the run has a second file for them and more than one CPU,
// worker processes classify the files and this process writes their lines in the
// order the names came, byte for byte as `process` would have written them; standard
// input is always read here, in its turn.
void classify(const char* name, tint width);

// Writes every line still owed. The workers stay for later names, and end with the
// program.
void settle();

}  // namespace file
