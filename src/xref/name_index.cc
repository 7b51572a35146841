#include "xref/name_index.h"

namespace tarvelin {

void NameIndex::add(std::string_view name, std::uint32_t line) {
  if (auto found = by_name_.find(name); found != by_name_.end()) {
    found->second->add(line);
    return;
  }
  auto it = entries_.emplace_hint(entries_.lower_bound(name), std::string(name), LineList(line));
  by_name_.emplace(it->first, &it->second);  // map entries stay where they are
}

}  // namespace tarvelin
