// index - files the top-level tests of the magic table by a byte they need, so that a
// walk tries only the tests that can hold on a block and still finds what the whole
// walk finds.
//
// Without -d a walk only needs the first top-level test that holds. Most such tests
// can hold only when one byte at a fixed place of the data has one value: any byte of
// a string compared for equality, or a byte of a number compared for equality whose
// bits the mask keeps whole. Those tests are filed under that place and byte; the
// others (other relations, masked strings, indirect offsets, codes no parser makes,
// and an entry 0 that is a continuation) stay in one general list. The candidates for
// a block are the general list and, for each place inside the data, the tests filed
// under the byte found there. Every other top-level test needs a byte the block does
// not have there, so it fails; the first candidate in table order that holds is the
// first top-level test that holds, exactly as the plain walk finds.
#include "index.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace file {

namespace {
// The tests that need a byte at one place: those needing byte b are
// keyed[start[b] .. start[b + 1]), in table order.
struct place {
    long long offset;
    std::uint32_t start[257];
};

struct top_index {
    const magic_entry* table = nullptr;  // the table the index was built for, and its
    tint count = 0;                      // count; another table is walked plainly
    std::vector<place> places;           // ordered by offset
    std::vector<tint> keyed;
    std::vector<tint> general;           // in table order
};
}  // namespace

static top_index filed;

// Places beyond this many, the least used first, go to the general list: each place
// costs one look-up per block.
static constexpr std::size_t max_places = 64;

// The place and byte a top-level test needs in order to hold; false when there is no
// such byte. Of several, the one least likely to be common in data is taken: not 0x00,
// 0xff or a blank where another byte will do, and then the first.
static bool key_of(const magic_entry& m, long long& place_offset, unsigned char& byte) {
    if (m.relation != '=' || (m.offset_flags & OFF_INDIRECT)) return false;
    auto offset = static_cast<tint>(m.offset);  // as the walk resolves it
    if (offset < 0) return false;

    unsigned char bytes[32];
    bool needed[32] = {};
    int size = 0;
    if (m.type == STRING) {
        size = std::clamp<int>(m.value_length, 0, sizeof m.value.s);
        if (m.mask != 0 || size == 0) return false;
        for (int k = 0; k < size; ++k) {
            bytes[k] = static_cast<unsigned char>(m.value.s[k]);
            needed[k] = true;
        }
    } else {
        // The bit position of data byte k within the fetched value.
        int shift[4];
        switch (m.type) {
        case BYTE: size = 1; shift[0] = 0; break;
        case SHORT: case LESHORT: size = 2; shift[0] = 0; shift[1] = 8; break;
        case BESHORT: size = 2; shift[0] = 8; shift[1] = 0; break;
        case LONG: case DATE: case LELONG: case LEDATE:
            size = 4; shift[0] = 0; shift[1] = 8; shift[2] = 16; shift[3] = 24; break;
        case BELONG: case BEDATE:
            size = 4; shift[0] = 24; shift[1] = 16; shift[2] = 8; shift[3] = 0; break;
        default: return false;
        }
        auto mask = static_cast<std::uint32_t>(m.mask ? m.mask : -1);
        auto value = static_cast<std::uint32_t>(m.value.l);
        for (int k = 0; k < size; ++k) {
            needed[k] = (mask >> shift[k] & 0xff) == 0xff;
            bytes[k] = static_cast<unsigned char>(value >> shift[k]);
        }
    }

    auto common = [](unsigned char b) { return b == 0x00 || b == 0xff || b == ' '; };
    int best = -1;
    for (int k = 0; k < size; ++k) {
        if (!needed[k]) continue;
        if (best < 0 || (common(bytes[best]) && !common(bytes[k]))) best = k;
    }
    if (best < 0) return false;
    place_offset = static_cast<long long>(offset) + best;
    byte = bytes[best];
    return true;
}

void index_table() {
    drop_index();
    filed.table = magic;
    filed.count = nmagic;

    struct key {
        long long offset;
        unsigned char byte;
        tint entry;
    };
    std::vector<key> keys;
    keys.reserve(static_cast<std::size_t>(std::max<tint>(nmagic, 0)));
    for (tint i = 0; i < nmagic; ++i) {
        const magic_entry& m = magic[i];
        // Entry 0 is tried first whatever its level; other continuations never start a walk.
        if (m.level != 0 && i != 0) continue;
        key k{0, 0, i};
        if (m.level == 0 && key_of(m, k.offset, k.byte))
            keys.push_back(k);
        else
            filed.general.push_back(i);
    }
    // By place, then byte, then table order.
    std::sort(keys.begin(), keys.end(), [](const key& a, const key& b) {
        return std::tie(a.offset, a.byte, a.entry) < std::tie(b.offset, b.byte, b.entry);
    });

    // The places, each with its first key; beyond the limit only the most used ones
    // (of equal use, the nearer ones) are filed, and the keys of the others join the
    // general list.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (i == 0 || keys[i].offset != keys[i - 1].offset) starts.push_back(i);
    starts.push_back(keys.size());
    std::size_t nplaces = starts.size() - 1;
    std::vector<bool> kept(nplaces, true);
    if (nplaces > max_places) {
        std::vector<std::size_t> by_use(nplaces);
        for (std::size_t p = 0; p < nplaces; ++p) by_use[p] = p;
        auto used = [&](std::size_t p) { return starts[p + 1] - starts[p]; };
        std::stable_sort(by_use.begin(), by_use.end(), [&](std::size_t a, std::size_t b) { return used(a) > used(b); });
        for (std::size_t r = max_places; r < nplaces; ++r) kept[by_use[r]] = false;
    }

    filed.places.reserve(std::min(nplaces, max_places));
    filed.keyed.reserve(keys.size());
    for (std::size_t p = 0; p < nplaces; ++p) {
        std::size_t at = starts[p], end = starts[p + 1];
        if (!kept[p]) {
            for (; at < end; ++at) filed.general.push_back(keys[at].entry);
            continue;
        }
        place& pl = filed.places.emplace_back();
        pl.offset = keys[at].offset;
        for (int b = 0; b < 256; ++b) {
            pl.start[b] = static_cast<std::uint32_t>(filed.keyed.size());
            for (; at < end && keys[at].byte == b; ++at) filed.keyed.push_back(keys[at].entry);
        }
        pl.start[256] = static_cast<std::uint32_t>(filed.keyed.size());
    }
    std::sort(filed.general.begin(), filed.general.end());
}

void drop_index() { filed = top_index{}; }

// Testing a filed entry has no effect beyond its result (its type and relation are
// valid, and the trace is off), so the places are searched one after the other, each
// up to the first test found so far to hold. The general list comes last, up to that
// same bound: a bad code there ends the program exactly when the whole walk would have
// reached it.
tint first_indexed(const unsigned char* buf, long long size, bool (*holds)(tint, const void*),
                   const void* walk) {
    if (filed.table != magic || filed.count != nmagic) return -1;

    tint first = nmagic;  // none yet
    for (const place& p : filed.places) {
        if (p.offset >= size) break;  // the places come by offset
        unsigned char b = buf[p.offset];
        for (std::uint32_t k = p.start[b]; k < p.start[b + 1] && filed.keyed[k] < first; ++k) {
            if (holds(filed.keyed[k], walk)) {
                first = filed.keyed[k];
                break;
            }
        }
    }
    for (tint magindex : filed.general) {
        if (magindex >= first) break;
        if (holds(magindex, walk)) {
            first = magindex;
            break;
        }
    }
    return first;
}

}  // namespace file
