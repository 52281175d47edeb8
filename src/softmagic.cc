// softmagic - tests the magic table against a data buffer and prints the
// descriptions of the first group that holds.
#include "file.h"

namespace file {

int softmagic(unsigned char*, tint) { return 0; }

}  // namespace file
