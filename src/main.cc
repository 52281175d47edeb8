// The program's entry; everything else is in the library the tests link too, but for
// the image of the default database that the build made for this program, if any.
#include "file.h"
#include "image.h"

int main(int argc, char** argv) {
    file::builtin_image = file::default_image();
    return file::main(argc, argv);
}
