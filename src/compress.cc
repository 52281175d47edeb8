// compress - compress-format data and their outside decompressor.
#include "file.h"
