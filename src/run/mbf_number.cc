#include "run/mbf_number.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tarvelin {

namespace {

using u128 = unsigned __int128;

// A positive binary number: mantissa times two to the exponent.
struct Binary {
  std::uint64_t mantissa;
  int exponent;
};

constexpr int kPowerBits = 56;  // the precision of the powers of ten
constexpr int kPowers = 64;     // 10^0 to 10^63; the widest scale needs 10^54

int bit_length(u128 v) {
  auto high = static_cast<std::uint64_t>(v >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// v times two to the exponent, rounded half up to `bits` significant bits.
Binary round_to_bits(u128 v, int exponent, int bits) {
  int length = bit_length(v);
  if (length <= bits) {
    return {static_cast<std::uint64_t>(v << (bits - length)), exponent - (bits - length)};
  }
  int shift = length - bits;
  u128 kept = v >> shift;
  if ((v >> (shift - 1)) & 1) ++kept;
  if (kept >> bits) {
    kept >>= 1;
    ++shift;
  }
  return {static_cast<std::uint64_t>(kept), exponent + shift};
}

// A wide unsigned integer for exact comparisons, little-endian 32-bit limbs.
struct Wide {
  static constexpr int kLimbs = 24;
  std::array<std::uint32_t, kLimbs> limb{};

  constexpr explicit Wide(std::uint64_t v) {
    limb[0] = static_cast<std::uint32_t>(v);
    limb[1] = static_cast<std::uint32_t>(v >> 32);
  }
  constexpr void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& l : limb) {
      std::uint64_t p = std::uint64_t{l} * factor + carry;
      l = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
  }
  constexpr void shift_left(int bits) {
    int words = bits / 32, rest = bits % 32;
    for (int i = kLimbs - 1; i >= 0; --i) {
      std::uint64_t v = i - words >= 0 ? limb[static_cast<std::size_t>(i - words)] : 0;
      std::uint64_t below = i - words - 1 >= 0 ? limb[static_cast<std::size_t>(i - words - 1)] : 0;
      std::uint64_t joined = (v << 32 | below) << rest;
      limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(joined >> 32);
    }
  }
  constexpr bool at_least(const Wide& other) const {
    for (int i = kLimbs - 1; i >= 0; --i) {
      auto k = static_cast<std::size_t>(i);
      if (limb[k] != other.limb[k]) return limb[k] > other.limb[k];
    }
    return true;
  }
  constexpr int length() const {
    for (int i = kLimbs - 1; i >= 0; --i) {
      std::uint32_t l = limb[static_cast<std::size_t>(i)];
      if (l != 0) return 32 * i + 32 - std::countl_zero(l);
    }
    return 0;
  }
  constexpr bool bit(int i) const {
    return i >= 0 && (limb[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1;
  }
};

// 10^k rounded half up to 56 bits, for k from 0 up.
constexpr std::array<Binary, kPowers> make_powers() {
  std::array<Binary, kPowers> powers{};
  Wide p(1);
  for (int k = 0; k < kPowers; ++k) {
    int length = p.length();
    if (length <= kPowerBits) {
      std::uint64_t m = p.limb[0] | std::uint64_t{p.limb[1]} << 32;
      powers[static_cast<std::size_t>(k)] = {m << (kPowerBits - length), -(kPowerBits - length)};
    } else {
      int shift = length - kPowerBits;
      u128 kept = 0;
      for (int i = length - 1; i >= shift; --i) kept = kept << 1 | u128{p.bit(i)};
      if (p.bit(shift - 1)) ++kept;
      if (kept >> kPowerBits) {
        kept >>= 1;
        ++shift;
      }
      powers[static_cast<std::size_t>(k)] = {static_cast<std::uint64_t>(kept), shift};
    }
    p.multiply(10);
  }
  return powers;
}

constexpr std::array<Binary, kPowers> kPowersOfTen = make_powers();

// True when mantissa times two to the exponent is at least 10^j.
bool at_least_power(std::uint64_t mantissa, int exponent, int j) {
  Wide value(mantissa), power(1);
  for (int i = 0; i < (j < 0 ? -j : j); ++i) (j < 0 ? value : power).multiply(10);
  if (exponent >= 0) {
    value.shift_left(exponent);
  } else {
    power.shift_left(-exponent);
  }
  return value.at_least(power);
}

// The digits of a precision: its mantissa bits, its digits, its letters, and
// how a number too large for its digits is brought down. It is multiplied once
// per surplus digit by a tenth (`tenth` times two to `tenth_exponent`: 0.1 cut
// short), each product held in `step_bits` bits. With `fixed_cut`, a product
// keeps only the bits down to the last place of the number it came from
// (those bits shifted up when the top one is clear); without it, the product
// keeps its top `step_bits` bits.
struct Precision {
  int bits;
  int digits;
  char exponent_letter;
  char suffix;
  std::uint64_t tenth;
  int tenth_exponent;
  int step_bits;
  bool fixed_cut;
};

constexpr Precision kSingle{24, 7, 'E', '!', 0xCCCCCCCCCC, -43, 32, true};
constexpr Precision kDouble{56, 16, 'D', '#', 0xCCCCCCCCCCCCCCCC, -67, 67, false};

// The top `bits` bits (at most 67) of v times `factor`, cut short: v holds
// exactly `bits` bits and `exponent` grows by the bits dropped.
u128 times_truncated(u128 v, std::uint64_t factor, int bits, int& exponent) {
  const u128 low = static_cast<u128>(static_cast<std::uint64_t>(v)) * factor;
  const u128 high = static_cast<u128>(static_cast<std::uint64_t>(v >> 64)) * factor;
  const u128 upper = high + (low >> 64);  // the product over 2^64
  const int shift = bit_length(upper) + 64 - bits;
  exponent += shift;
  if (shift >= 64) return upper >> (shift - 64);
  return upper << (64 - shift) | static_cast<std::uint64_t>(low) >> shift;
}

// v times `factor` (a fraction of `factor_bits` bits, below one), cut short at
// the last place of v and shifted back up to v's `bits` bits (at most 64);
// `exponent` shrinks by the shift.
u128 times_fixed(u128 v, std::uint64_t factor, int factor_bits, int bits, int& exponent) {
  u128 product = (v * factor) >> factor_bits;
  const int shift = bits - bit_length(product);
  exponent -= shift;
  return product << shift;
}

void append_mbf(std::string& out, std::string_view bytes, const Precision& p) {
  const std::size_t size = bytes.size();
  const auto exponent_byte = static_cast<unsigned char>(bytes[size - 1]);
  if (exponent_byte == 0) {  // zero, whatever the mantissa says
    out += '0';
    out += p.suffix;
    return;
  }
  std::uint64_t mantissa = 0;
  for (std::size_t i = size - 1; i-- > 0;) {
    mantissa = mantissa << 8 | static_cast<unsigned char>(bytes[i]);
  }
  const bool negative = (mantissa >> (p.bits - 1)) & 1;
  mantissa |= std::uint64_t{1} << (p.bits - 1);
  const int exponent = exponent_byte - 128 - p.bits;

  // The decimal exponent e: 10^(e-1) <= value < 10^e. The logarithm decides
  // it, but for a value within a hair of a power of ten, where it is decided
  // exactly.
  const double log = std::log10(static_cast<double>(mantissa)) + exponent * 0.30102999566398120;
  const double below = std::floor(log);
  int e = static_cast<int>(below) + 1;
  if (log - below < 1e-9 || log - below > 1 - 1e-9) {
    while (!at_least_power(mantissa, exponent, e - 1)) --e;
    while (at_least_power(mantissa, exponent, e)) ++e;
  }

  // Scaled to p.digits digits before the point, in the number's own precision.
  const int k = p.digits - e;
  Binary scaled{};
  const Binary& power = kPowersOfTen[static_cast<std::size_t>(k < 0 ? -k : k)];
  if (k >= 0) {
    scaled = round_to_bits(u128{mantissa} * power.mantissa, exponent + power.exponent, p.bits);
  } else {
    int step_exponent = exponent - (p.step_bits - p.bits);
    u128 stepped = u128{mantissa} << (p.step_bits - p.bits);
    const int tenth_bits = bit_length(p.tenth);
    for (int i = 0; i < -k; ++i) {
      if (p.fixed_cut) {
        stepped = times_fixed(stepped, p.tenth, tenth_bits, p.step_bits, step_exponent);
        step_exponent += p.tenth_exponent + tenth_bits;
      } else {
        stepped = times_truncated(stepped, p.tenth, p.step_bits, step_exponent);
        step_exponent += p.tenth_exponent;
      }
    }
    scaled = round_to_bits(stepped, step_exponent, p.bits);
  }
  std::uint64_t digits = 0;
  if (scaled.exponent >= 0) {
    digits = scaled.mantissa << scaled.exponent;
  } else if (scaled.exponent > -64) {
    const int shift = -scaled.exponent;
    digits = (scaled.mantissa >> shift) + ((scaled.mantissa >> (shift - 1)) & 1);
  }
  std::uint64_t limit = 1;
  for (int i = 0; i < p.digits; ++i) limit *= 10;
  if (digits >= limit) {
    digits /= 10;
    ++e;
  }

  // The digits, trailing zeros dropped.
  char reversed[20];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  } while (digits != 0);
  int first = 0;
  while (first < length - 1 && reversed[first] == '0') ++first;
  char buffer[20];
  int count = 0;
  for (int i = length - 1; i >= first; --i) buffer[count++] = reversed[i];
  const std::string_view text(buffer, static_cast<std::size_t>(count));

  if (negative) out += '-';
  if (e > p.digits || (e <= 0 && count - e > p.digits)) {
    out += text[0];
    if (count > 1) {
      out += '.';
      out.append(text.substr(1));
    }
    out += p.exponent_letter;
    int shown = e - 1;
    out += shown < 0 ? '-' : '+';
    if (shown < 0) shown = -shown;
    out += static_cast<char>('0' + shown / 10);
    out += static_cast<char>('0' + shown % 10);
    return;
  }
  bool point = true;
  if (e <= 0) {
    out += '.';
    out.append(static_cast<std::size_t>(-e), '0');
    out += text;
  } else if (e >= count) {
    out += text;
    out.append(static_cast<std::size_t>(e - count), '0');
    point = false;
  } else {
    out.append(text.substr(0, static_cast<std::size_t>(e)));
    out += '.';
    out.append(text.substr(static_cast<std::size_t>(e)));
  }
  if (p.suffix == '#' || !point) out += p.suffix;
}

}  // namespace

void append_mbf_single(std::string& out, std::string_view bytes) {
  append_mbf(out, bytes, kSingle);
}

void append_mbf_double(std::string& out, std::string_view bytes) {
  append_mbf(out, bytes, kDouble);
}

}  // namespace tarvelin
