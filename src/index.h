// index.h - the index over the top-level tests of the magic table, which `main` builds
// once the table is loaded and `softmagic` then walks through.
#pragma once
#include "file.h"

namespace file {

// Files the top-level tests of the table as it is now. Another table (one of another
// generation: loaded or set since) is not indexed: `first_indexed` then declines. A
// table changed in place must be indexed again.
void index_table();
// Forgets the index.
void drop_index();

// The first top-level entry of the table for which `holds(entry, walk)` is true, on
// the `size` bytes at `buf`; `nmagic` when none is; -1 when the index does not belong
// to the table.
tint first_indexed(const unsigned char* buf, long long size, bool (*holds)(tint, const void*),
                   const void* walk);

// False when the test of `entry`, at any level, cannot hold on the `size` bytes at
// `buf` because a byte it needs differs; true when it may, or when the index does not
// belong to the table.
bool may_hold_entry(tint entry, const unsigned char* buf, long long size);

}  // namespace file
