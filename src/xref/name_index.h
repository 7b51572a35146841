// The index of /k, /v and /x: every name with the physical lines it occurs on.
#ifndef TARVELIN_XREF_NAME_INDEX_H_
#define TARVELIN_XREF_NAME_INDEX_H_

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "xref/byte_order.h"
#include "xref/line_list.h"

namespace tarvelin {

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
  void add(std::string_view name, std::uint32_t line);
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
