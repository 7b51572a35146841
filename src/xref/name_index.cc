#include "xref/name_index.h"

#include <cstring>

namespace tarvelin {

namespace {

constexpr std::size_t kFirstSlots = 1024;

std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  h = (h ^ word) * kMultiplier;
  return h ^ (h >> 29);
}

std::uint64_t load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, 8);
  return word;
}

std::uint64_t load4(const char* p) {
  std::uint32_t word;
  std::memcpy(&word, p, 4);
  return word;
}

// Mixes the name eight bytes at a time, the last eight (which may overlap the
// ones before) included; names are short.
std::uint64_t hash_name(std::string_view name) {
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
bool same_bytes(const char* a, const char* b, std::size_t n) {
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

}  // namespace

NameIndex::NameIndex(Wanted wanted) : wanted_(wanted), slots_(kFirstSlots) {}

void NameIndex::add(std::string_view name, std::uint32_t line) {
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
