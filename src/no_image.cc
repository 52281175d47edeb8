// no_image - for the programs whose build makes no image of the default database.
#include "image.h"

namespace file {

const magic_image* default_image() { return nullptr; }

}  // namespace file
