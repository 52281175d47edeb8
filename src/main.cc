// The program's entry; everything else is in the library the tests link too.
#include "file.h"

int main(int argc, char** argv) { return file::main(argc, argv); }
