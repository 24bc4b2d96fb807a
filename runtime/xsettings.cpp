// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
#include "xsettings.h"

#include <cstddef>

namespace {

enum SettingType : uint8_t { kInteger = 0, kString = 1, kColor = 2 };

// The bytes, read in the byte order the settings manager wrote them in.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  bool readByteOrder() {
    if (data_.empty()) return false;
    // X11's LSBFirst (0) or MSBFirst (1), then three unused bytes.
    const char order = data_[0];
    if (order != 0 && order != 1) return false;
    bigEndian_ = order == 1;
    return skip(4);
  }
  bool skip(size_t count) {
    if (count > data_.size() - position_) return false;
    position_ += count;
    return true;
  }
  std::optional<uint32_t> card(size_t bytes) {
    if (bytes > data_.size() - position_) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) {
      const auto byte = static_cast<uint8_t>(data_[position_ + (bigEndian_ ? i : bytes - 1 - i)]);
      value = value << 8 | byte;
    }
    position_ += bytes;
    return value;
  }
  std::optional<std::string_view> text(size_t length) {
    if (length > data_.size() - position_) return std::nullopt;
    const std::string_view read = data_.substr(position_, length);
    position_ += length;
    return read;
  }
  // Names and strings are padded to a multiple of four bytes.
  bool skipPadding(size_t length) { return skip((4 - length % 4) % 4); }

 private:
  std::string_view data_;
  size_t position_ = 0;
  bool bigEndian_ = false;
};

}  // namespace

std::optional<int32_t> xsettingsInteger(std::string_view data, std::string_view name) {
  Reader reader(data);
  if (!reader.readByteOrder() || !reader.skip(4)) return std::nullopt;  // the serial
  const std::optional<uint32_t> count = reader.card(4);
  if (!count) return std::nullopt;
  for (uint32_t i = 0; i < *count; ++i) {
    const std::optional<uint32_t> type = reader.card(1);
    if (!type || !reader.skip(1)) return std::nullopt;
    const std::optional<uint32_t> nameLength = reader.card(2);
    if (!nameLength) return std::nullopt;
    const std::optional<std::string_view> settingName = reader.text(*nameLength);
    if (!settingName || !reader.skipPadding(*nameLength) || !reader.skip(4))  // last change
      return std::nullopt;
    switch (*type) {
      case kInteger: {
        const std::optional<uint32_t> value = reader.card(4);
        if (!value) return std::nullopt;
        if (*settingName == name) return static_cast<int32_t>(*value);
        break;
      }
      case kString: {
        const std::optional<uint32_t> length = reader.card(4);
        if (!length || !reader.skip(*length) || !reader.skipPadding(*length)) return std::nullopt;
        break;
      }
      case kColor:
        if (!reader.skip(8)) return std::nullopt;
        break;
      default:
        return std::nullopt;  // a type this format does not have: the rest cannot be read
    }
  }
  return std::nullopt;
}
