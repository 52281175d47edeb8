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
//
// Before a candidate is tried, up to eight of the bytes it needs are compared in one
// load (its probe): most candidates fail there, for the price of a few instructions.
#include "index.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

namespace file {

namespace {
// A test (top-level, or a continuation of a group that holds) with the bytes it needs
// among the eight at `offset`: it cannot hold unless those eight bytes, masked, equal
// `value`. A test needing none has mask 0.
struct probe {
    tint entry;
    std::uint32_t offset;
    std::uint64_t mask;
    std::uint64_t value;
};

// The tests that need a byte at one place: those needing byte b are
// keyed[start[b] .. start[b + 1]), in table order.
struct place {
    long long offset;
    std::uint32_t start[257];
};

struct top_index {
    std::uint64_t generation = 0;  // of the table it was built for; 0 is no table's
    std::vector<place> places;     // ordered by offset
    std::vector<probe> keyed;
    std::vector<probe> general;    // in table order
    std::vector<probe> every;      // of each entry, for the continuations of a group
};

// A top-level test filed under the byte it needs at a place.
struct key {
    long long offset;
    unsigned char byte;
    probe test;
};
}  // namespace

static top_index filed;

// Places beyond this many, the least used first, go to the general list: each place
// costs one look-up per block.
static constexpr std::size_t max_places = 64;

// The bytes that a test compares at its offset, and which of them it needs as they
// are: every byte of a string without a mask; the bytes of a number, in its type's
// order, whose bits the mask keeps whole. Their count; 0 for a test of neither kind.
static int compared_bytes(const magic_entry& m, unsigned char bytes[32], bool needed[32]) {
    type_layout layout = layout_of(m.type);
    int size = value_size(m);
    if (layout.kind == value_kind::string) {
        if (m.mask != 0) return 0;
        for (int k = 0; k < size; ++k) {
            bytes[k] = static_cast<unsigned char>(m.value.s[k]);
            needed[k] = true;
        }
        return size;
    }
    if (layout.kind == value_kind::none) return 0;
    auto mask = static_cast<std::uint32_t>(m.mask ? m.mask : -1);
    auto value = static_cast<std::uint32_t>(m.value.l);
    for (int k = 0; k < size; ++k) {
        // The bit position of data byte k within the fetched value.
        int shift = 8 * (layout.big_endian ? size - 1 - k : k);
        needed[k] = (mask >> shift & 0xff) == 0xff;
        bytes[k] = static_cast<unsigned char>(value >> shift);
    }
    return size;
}

// The place and byte a top-level test needs in order to hold; false when there is no
// such byte. Of several, the one least likely to be common in data is taken: not 0x00,
// 0xff or a blank where another byte will do, and then the first.
static bool key_of(const magic_entry& m, long long& place_offset, unsigned char& byte) {
    if (m.relation != '=' || (m.offset_flags & OFF_INDIRECT)) return false;
    auto offset = static_cast<tint>(m.offset);  // as the walk resolves it
    if (offset < 0) return false;
    unsigned char bytes[32];
    bool needed[32] = {};
    int size = compared_bytes(m, bytes, needed);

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

// The probe of a test: the bytes it needs among the first eight it compares.
static probe probe_of(tint entry) {
    const magic_entry& m = magic[entry];
    probe p{entry, 0, 0, 0};
    if (m.relation != '=' || (m.offset_flags & OFF_INDIRECT)) return p;
    auto offset = static_cast<tint>(m.offset);
    if (offset < 0) return p;
    unsigned char bytes[32];
    bool needed[32] = {};
    int size = std::min(compared_bytes(m, bytes, needed), 8);
    unsigned char mask[8] = {}, value[8] = {};
    for (int k = 0; k < size; ++k) {
        mask[k] = needed[k] ? 0xff : 0;
        value[k] = needed[k] ? bytes[k] : 0;
    }
    // Kept in the order of the bytes in memory, as the eight are loaded.
    p.offset = static_cast<std::uint32_t>(offset);
    std::memcpy(&p.mask, mask, 8);
    std::memcpy(&p.value, value, 8);
    return p;
}

// Whether the test of `p` may hold on the block: false only when a byte it needs
// differs. Within eight bytes of the end the test alone decides.
static bool may_hold(const probe& p, const unsigned char* buf, long long size) {
    if (static_cast<long long>(p.offset) + 8 > size) return true;
    std::uint64_t bytes;
    std::memcpy(&bytes, buf + p.offset, 8);
    return (bytes & p.mask) == p.value;
}

// The keys of the top-level tests, by place, then byte, then table order; the tests
// without one go to the general list.
static std::vector<key> keys_of_table() {
    std::vector<key> keys;
    keys.reserve(static_cast<std::size_t>(std::max<tint>(nmagic, 0)));
    for (tint i = 0; i < nmagic; ++i) {
        const magic_entry& m = magic[i];
        // Entry 0 is tried first whatever its level; other continuations never start a walk.
        if (m.level != 0 && i != 0) continue;
        key k{0, 0, filed.every[static_cast<std::size_t>(i)]};
        if (m.level == 0 && key_of(m, k.offset, k.byte))
            keys.push_back(k);
        else
            filed.general.push_back(k.test);
    }
    std::sort(keys.begin(), keys.end(), [](const key& a, const key& b) {
        return std::tie(a.offset, a.byte, a.test.entry) < std::tie(b.offset, b.byte, b.test.entry);
    });
    return keys;
}

// Where each place's keys start, and the end of the last; of more places than the
// limit only the most used ones (of equal use, the nearer ones) are kept.
static std::vector<std::size_t> place_starts(const std::vector<key>& keys, std::vector<bool>& kept) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (i == 0 || keys[i].offset != keys[i - 1].offset) starts.push_back(i);
    starts.push_back(keys.size());
    std::size_t nplaces = starts.size() - 1;
    kept.assign(nplaces, true);
    if (nplaces > max_places) {
        std::vector<std::size_t> by_use(nplaces);
        for (std::size_t p = 0; p < nplaces; ++p) by_use[p] = p;
        auto used = [&](std::size_t p) { return starts[p + 1] - starts[p]; };
        std::stable_sort(by_use.begin(), by_use.end(), [&](std::size_t a, std::size_t b) { return used(a) > used(b); });
        for (std::size_t r = max_places; r < nplaces; ++r) kept[by_use[r]] = false;
    }
    return starts;
}

// Files the keys of the kept places by byte; those of the others join the general list.
static void fill_places(const std::vector<key>& keys, const std::vector<std::size_t>& starts,
                        const std::vector<bool>& kept) {
    filed.places.reserve(std::min(kept.size(), max_places));
    filed.keyed.reserve(keys.size());
    for (std::size_t p = 0; p < kept.size(); ++p) {
        std::size_t at = starts[p], end = starts[p + 1];
        if (!kept[p]) {
            for (; at < end; ++at) filed.general.push_back(keys[at].test);
            continue;
        }
        place& pl = filed.places.emplace_back();
        pl.offset = keys[at].offset;
        for (int b = 0; b < 256; ++b) {
            pl.start[b] = static_cast<std::uint32_t>(filed.keyed.size());
            for (; at < end && keys[at].byte == b; ++at) filed.keyed.push_back(keys[at].test);
        }
        pl.start[256] = static_cast<std::uint32_t>(filed.keyed.size());
    }
}

void index_table() {
    filed = top_index{};
    filed.generation = table_generation;
    filed.every.reserve(static_cast<std::size_t>(std::max<tint>(nmagic, 0)));
    for (tint i = 0; i < nmagic; ++i) filed.every.push_back(probe_of(i));
    std::vector<key> keys = keys_of_table();
    std::vector<bool> kept;
    std::vector<std::size_t> starts = place_starts(keys, kept);
    fill_places(keys, starts, kept);
    std::sort(filed.general.begin(), filed.general.end(),
              [](const probe& a, const probe& b) { return a.entry < b.entry; });
}

void drop_index() { filed = top_index{}; }

// Testing a filed entry has no effect beyond its result (its type and relation are
// valid, and the trace is off), so the places are searched one after the other, each
// up to the first test found so far to hold. The general list comes last, up to that
// same bound: a bad code there ends the program exactly when the whole walk would have
// reached it.
tint first_indexed(const unsigned char* buf, long long size, bool (*holds)(tint, const void*),
                   const void* walk) {
    if (filed.generation != table_generation) return -1;

    tint first = nmagic;  // none yet
    for (const place& p : filed.places) {
        if (p.offset >= size) break;  // the places come by offset
        unsigned char b = buf[p.offset];
        for (std::uint32_t k = p.start[b]; k < p.start[b + 1] && filed.keyed[k].entry < first; ++k) {
            const probe& t = filed.keyed[k];
            if (may_hold(t, buf, size) && holds(t.entry, walk)) {
                first = t.entry;
                break;
            }
        }
    }
    for (const probe& t : filed.general) {
        if (t.entry >= first) break;
        if (may_hold(t, buf, size) && holds(t.entry, walk)) {
            first = t.entry;
            break;
        }
    }
    return first;
}

bool may_hold_entry(tint entry, const unsigned char* buf, long long size) {
    if (filed.generation != table_generation || entry < 0 || static_cast<std::size_t>(entry) >= filed.every.size())
        return true;
    return may_hold(filed.every[static_cast<std::size_t>(entry)], buf, size);
}

}  // namespace file
