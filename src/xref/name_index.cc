#include "xref/name_index.h"

namespace tarvelin {

void NameIndex::add(std::string_view name, std::uint32_t line) {
  auto it = entries_.lower_bound(name);
  if (it != entries_.end() && compare_unsigned(it->first, name) == 0) {
    it->second.add(line);
  } else {
    entries_.emplace_hint(it, std::string(name), LineList(line));
  }
}

}  // namespace tarvelin
