// is_tar - tells whether data begin with a tar archive header.
#include "file.h"
