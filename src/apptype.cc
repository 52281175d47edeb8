// apptype - the OS/2 application-type report. Builds without the query decline.
#include "file.h"

namespace file {

int apptype(const char*, unsigned char*, tint) { return 0; }

}  // namespace file
