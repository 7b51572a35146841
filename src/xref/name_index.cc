#include "xref/name_index.h"

#include <cstring>

namespace tarvelin {

namespace {

constexpr std::size_t kFirstSlots = 1024;

// Mixes the name eight bytes at a time; names are short.
std::uint64_t hash_name(std::string_view name) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t h = name.size() * kMultiplier;
  const char* p = name.data();
  std::size_t n = name.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kMultiplier;
    h ^= h >> 29;
  }
  if (n > 0) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, n);
    h = (h ^ word) * kMultiplier;
    h ^= h >> 29;
  }
  return h ^ (h >> 32);
}

}  // namespace

NameIndex::NameIndex(Wanted wanted) : wanted_(wanted), slots_(kFirstSlots) {}

void NameIndex::add(std::string_view name, std::uint32_t line) {
  std::uint64_t hash = hash_name(name);
  std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask; slots_[i].text != nullptr; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.hash == hash && slot.size == name.size() &&
        std::memcmp(slot.text, name.data(), name.size()) == 0) {
      if (slot.list != nullptr) slot.list->add(line);
      return;
    }
  }
  add_new(name, hash, line);
}

void NameIndex::add_new(std::string_view name, std::uint64_t hash, std::uint32_t line) {
  if (2 * (used_ + 1) > slots_.size()) grow();
  Slot slot{hash, nullptr, name.size(), nullptr};
  if (wanted_ == nullptr || wanted_(name)) {
    // map entries stay where they are, so the slot may point into them
    auto it = entries_.emplace_hint(entries_.lower_bound(name), std::string(name), LineList(line));
    slot.text = it->first.data();
    slot.list = &it->second;
  } else {
    slot.text = passed_over_.emplace_back(name).data();
  }
  std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  while (slots_[i].text != nullptr) i = (i + 1) & mask;
  slots_[i] = slot;
  ++used_;
}

void NameIndex::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.text == nullptr) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].text != nullptr) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace tarvelin
