// Any bytes as text: the conversion never crashes, and what it accepts is exactly a blank-framed,
// optionally signed run of ASCII digits whose value fits 16 bits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "conversions.h"

namespace {

// An independent reading of the same rule, on inputs short enough for strtoll.
bool referenceRead(std::string_view text, long long& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string core(text.substr(b, e - b));
  std::size_t digits = core.empty() ? 0 : (core[0] == '+' || core[0] == '-') ? 1 : 0;
  if (digits == core.size()) return false;
  for (std::size_t i = digits; i < core.size(); ++i)
    if (core[i] < '0' || core[i] > '9') return false;
  // Leading zeros carry no value; strtoll then reads any remaining run of up to 18 digits.
  std::size_t first = digits;
  while (first + 1 < core.size() && core[first] == '0') ++first;
  if (core.size() - first > 18) {
    value = core[0] == '-' ? -100000 : 100000;  // certainly outside 16 bits
    return true;
  }
  value = std::strtoll(core.c_str() + first, nullptr, 10);
  if (core[0] == '-') value = -value;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = textToInt16(text);
  long long expected = 0;
  {
    const bool number = referenceRead(text, expected);
    const bool fits = number && expected >= -32768 && expected <= 32767;
    if (result.ok() != fits) std::abort();
    if (fits && *result != expected) std::abort();
  }
  if (result.ok()) {
    const auto again = textToInt16(int16ToText(*result));
    if (!again || *again != *result) std::abort();
  }
  return 0;
}
