// The index of /k, /v and /x: every name with the physical lines it occurs on.
#ifndef TARVELIN_XREF_NAME_INDEX_H_
#define TARVELIN_XREF_NAME_INDEX_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "xref/byte_order.h"
#include "xref/line_list.h"

namespace tarvelin {

// Names kept in ascending unsigned byte order; a new name costs time
// logarithmic in the number of names, a name already there constant time on
// average (a hash table finds its entry without walking the tree). Names are
// taken as given (the caller upper-cases them).
class NameIndex {
 public:
  using Entries = std::map<std::string, LineList, UnsignedBytesLess>;

  // Adds line to the name's list, making an entry for a new name.
  void add(std::string_view name, std::uint32_t line);
  const Entries& entries() const { return entries_; }

 private:
  Entries entries_;
  std::unordered_map<std::string_view, LineList*> by_name_;  // views of the map's own keys
};

}  // namespace tarvelin

#endif  // TARVELIN_XREF_NAME_INDEX_H_
