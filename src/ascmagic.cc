// ascmagic - the built-in text rules, tried when the magic table says nothing.
#include "file.h"

namespace file {

int ascmagic(unsigned char*, tint) { return 0; }

}  // namespace file
