// The index of /k, /v and /x: every name with the physical lines it occurs on.
#ifndef TARVELIN_XREF_NAME_INDEX_H_
#define TARVELIN_XREF_NAME_INDEX_H_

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
class NameIndex {
 public:
  using Entries = std::map<std::string, LineList, UnsignedBytesLess>;
  // Says whether a name belongs in the index; asked once per distinct name.
  using Wanted = bool (*)(std::string_view name);

  // An index of the names that wanted accepts, or of every name when it is null.
  explicit NameIndex(Wanted wanted = nullptr);

  // Adds line to the name's list, making an entry for a new name; a name that
  // is not wanted is passed over.
  void add(std::string_view name, std::uint32_t line) {
    using namespace name_index_detail;
    std::uint64_t hash = hash_name(name);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].text != nullptr; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && slot.size == name.size() &&
          same_bytes(slot.text, name.data(), name.size())) {
        if (slot.list != nullptr) slot.list->add(line);
        return;
      }
    }
    add_new(name, hash, line);
  }
  const Entries& entries() const { return entries_; }

 private:
  // A name seen before: its text (kept by entries_ or by passed_over_), its
  // hash, and its list, null for a name passed over.
  struct Slot {
    std::uint64_t hash = 0;
    const char* text = nullptr;  // null for a free slot
    std::size_t size = 0;
    LineList* list = nullptr;
  };

  void add_new(std::string_view name, std::uint64_t hash, std::uint32_t line);
  void grow();

  Wanted wanted_;
  Entries entries_;
  std::deque<std::string> passed_over_;  // the names not wanted, which never move
  std::vector<Slot> slots_;              // open addressing, a power of two in size
  std::size_t used_ = 0;
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_NAME_INDEX_H_
