// The index of /k, /v and /x: every name with the physical lines it occurs on.
#ifndef TARVELIN_XREF_NAME_INDEX_H_
#define TARVELIN_XREF_NAME_INDEX_H_

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xref/byte_order.h"
#include "xref/line_list.h"

namespace tarvelin {

namespace name_index_detail {

inline std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  h = (h ^ word) * kMultiplier;
  return h ^ (h >> 29);
}

inline std::uint64_t load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

inline std::uint64_t load4(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

// Mixes the name eight bytes at a time, the last eight (which may overlap the
// ones before) included; names are short.
inline std::uint64_t hash_name(std::string_view name) {
  const char* p = name.data();
  std::size_t n = name.size();
  std::uint64_t h = n;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) h = mix(h, load8(p + i));
    h = mix(h, load8(p + n - 8));
  } else if (n >= 4) {
    h = mix(h, load4(p) << 32 | load4(p + n - 4));
  } else if (n > 0) {
    h = mix(h, static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) << 16 |
                   static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                   static_cast<unsigned char>(p[n - 1]));
  }
  return mix(h, 0);
}

// Whether the n bytes at a and b are the same, compared as the hash reads
// them, without a call for the short names that nearly all are.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (load8(a + i) != load8(b + i)) return false;
    }
    return load8(a + n - 8) == load8(b + n - 8);
  }
  if (n >= 4) return load4(a) == load4(b) && load4(a + n - 4) == load4(b + n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace name_index_detail

// Names kept in ascending unsigned byte order; a new name costs time
// logarithmic in the number of names, a name seen before constant time on
// average (a hash table finds it without walking the tree). Names are taken
// as given (the caller upper-cases them).
//
// Reading a program asks the index once for every name in it, so a name seen
// before is found and checked with one look at memory: its slot holds the
// name itself (when short) and the last line it was added on. A new line goes
// to a list of its own that stands with those of the other names, one after
// the other, rather than in the entries, which lie apart: once the index
// outgrows the cache, every look at an entry would miss it. finish() hands
// the lines to the entries.
class NameIndex {
 public:
  using Entries = std::map<std::string, LineList, UnsignedBytesLess>;
  // Says whether a name belongs in the index; asked once per distinct name.
  using Wanted = bool (*)(std::string_view name);

  // An index of the names that wanted accepts, or of every name when it is null.
  explicit NameIndex(Wanted wanted = nullptr);

  // Adds line to the name's list, making an entry for a new name; a name that
  // is not wanted is passed over. Lines are added in ascending order, so a
  // repeat is the name's last line and is dropped here.
  // REQUIRES: line is no smaller than the line of any addition before.
  void add(std::string_view name, std::uint32_t line) {
    using namespace name_index_detail;
    std::uint64_t hash = hash_name(name);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].record != kFree; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (slot.hash == hash && slot.size == name.size() && holds(slot, name)) {
        assert((slot.record & kPassedOver) != 0 || line >= slot.last_line);
        if (slot.last_line != line && (slot.record & kPassedOver) == 0) {
          slot.last_line = line;
          records_[slot.record].lines.push_back(line);
        }
        return;
      }
    }
    add_new(name, hash, line);
  }
  // Hands the lines added since the last finish() to the entries.
  void finish();
  // The entries, with every line added up to the last finish(); valid until
  // the next add. REQUIRES: finish() since the last add.
  const Entries& entries() const;

 private:
  static constexpr std::uint32_t kFree = 0xFFFFFFFF;        // the record of a slot with no name
  static constexpr std::uint32_t kPassedOver = 0x80000000;  // in the record of a name not wanted
  static constexpr std::size_t kShortName = 12;             // held in the slot itself

  // A name seen before, in 32 bytes: its hash, its record, the last line it
  // was added on, and its text when that is short; a longer name's text is
  // in its record.
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t record = kFree;
    std::uint32_t last_line = 0;
    std::uint32_t size = 0;
    char text[kShortName] = {};
  };
  static_assert(sizeof(Slot) == 32);

  // A name: its text (an entry's key or a name passed over, neither of which
  // moves), its entry's list (null for a name passed over), and the lines
  // added since the entries were last asked for.
  struct Record {
    const char* text;
    LineList* list;
    std::vector<std::uint32_t> lines;
  };

  bool holds(const Slot& slot, std::string_view name) const {
    const char* text =
        name.size() <= kShortName ? slot.text : records_[slot.record & ~kPassedOver].text;
    return name_index_detail::same_bytes(text, name.data(), name.size());
  }

  void add_new(std::string_view name, std::uint64_t hash, std::uint32_t line);
  void grow();

  Wanted wanted_;
  Entries entries_;
  std::vector<Record> records_;          // lines move from them to the entries at finish()
  std::deque<std::string> passed_over_;  // the names not wanted
  std::vector<Slot> slots_;              // open addressing, a power of two in size
  std::size_t used_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_NAME_INDEX_H_
