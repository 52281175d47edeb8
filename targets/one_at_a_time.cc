// one_at_a_time - for the builds that classify every file in the one process: the
// platforms they stand for run one program at a time.
#include "workers.h"

namespace file {

void classify(const char* name, tint width) { process(name, width); }

void settle() {}

}  // namespace file
