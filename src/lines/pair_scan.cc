#include "lines/pair_scan.h"

#include "text/byte_tricks.h"
#include "text/text.h"

namespace tarvelin {

namespace {

// The bits of 16 positions: where a pair begins and where a literal may end.
struct BlockBits {
  unsigned pairs = 0;
  unsigned closers = 0;
};

// The 16 positions of raw, each with the character after it in next.
// Setting bit 5 folds the case of a letter, and a folded byte equals a lower
// case letter only when the byte was that letter in either case, so the
// letter pairs are found exactly; quotes and apostrophes are compared as read.
template <PairSet set>
BlockBits block_bits(bytes::Block raw, bytes::Block next) {
  const bytes::Block first = raw.folded();
  const bytes::Block second = next.folded();
  const auto quote = raw.equal('"');
  const auto first_r = first.equal('r');
  const auto data = first.equal('d') & second.equal('a');
  auto hits = (quote | raw.equal('\'')) | ((first_r & second.equal('e')) | data);
  if constexpr (set == PairSet::references) {
    const auto e = first.equal('e') & (second.equal('l') | second.equal('r'));
    const auto g = first.equal('g') & second.equal('o');
    const auto r = first_r & second.equal('u');
    const auto t = first.equal('t') & second.equal('h');
    hits = (hits | (e | g)) | (r | t);
  }
  const auto closers = (quote | raw.equal('\n')) | raw.equal(kCtrlZ);
  return {hits.bits(), closers.bits()};
}

// The 16 positions at p, each with the character after it (p[16] is read).
template <PairSet set>
BlockBits block_bits(const char* p) {
  return block_bits<set>(bytes::Block::load(p), bytes::Block::load(p + 1));
}

// The last positions of a line: each takes a NUL after the line's end as its
// partner, which begins no pair, closes no literal, and after a letter makes none.
template <PairSet set>
BlockBits last_block_bits(const char* p, std::size_t length) {
  const bytes::Block raw = bytes::Block::load_short(p, length);
  return block_bits<set>(raw, raw.next());
}

// The 16 positions at p that end a line, the last taking a NUL as its partner.
template <PairSet set>
BlockBits last_block_bits(const char* p) {
  const bytes::Block raw = bytes::Block::load(p);
  return block_bits<set>(raw, raw.next());
}

}  // namespace

template <PairSet set>
void PairScan<set>::load(std::size_t base) {
  const char* p = line_.data() + base;
  const std::size_t avail = line_.size() - base;
  const std::size_t count = avail < 64 ? avail : 64;
  std::uint64_t pairs = 0;
  std::uint64_t closers = 0;
  auto take = [&](BlockBits bits, std::size_t at) {
    pairs |= std::uint64_t{bits.pairs} << at;
    closers |= std::uint64_t{bits.closers} << at;
  };
  std::size_t b = 0;
  for (; b < count && b + 16 < avail; b += 16) take(block_bits<set>(p + b), b);
  if (b < count) {
    if (avail >= 16) {
      // The block that ends with the line, its last byte paired with a NUL;
      // the positions already taken are shifted out.
      const std::size_t r = avail - b;  // 1 to 16
      BlockBits bits = last_block_bits<set>(p + avail - 16);
      take({bits.pairs >> (16 - r), bits.closers >> (16 - r)}, b);
    } else {
      take(last_block_bits<set>(p + b, avail - b), b);
    }
  }
  base_ = base;
  end_ = base + count;
  pairs_ = pairs;
  closers_ = closers;
}

template class PairScan<PairSet::references>;
template class PairScan<PairSet::remarks>;

}  // namespace tarvelin
