// SPDX-FileCopyrightText: 2026 The Numbo developers
// SPDX-License-Identifier: LicenseRef-proprietary
// Reading a desktop's XSETTINGS: a real property as GNOME's settings daemon published it, and
// properties written here by the format's rules, well formed and not.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "xsettings.h"

namespace {

// Written by gsd-xsettings of GNOME 43 with the desktop at scale 2 (52 settings, 2008 bytes).
std::string gnomeScale2() {
  // Binary mode keeps the bytes unchanged. If the file cannot be opened, the result is an empty
  // string, not an error.
  std::ifstream file(NUMBO_TEST_DATA "/xsettings_gnome43_scale2.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(XSettings, ReadsGnomesOwnProperty) {
  const std::string data = gnomeScale2();
  // Stops here when the file is absent or altered, so the lookups below do not fail one by one for
  // that reason.
  ASSERT_EQ(data.size(), 2008u);
  EXPECT_EQ(xsettingsInteger(data, "Gdk/WindowScalingFactor"), 2);
  // The setting counts in 1024ths of a dot per inch, so 192 is stored as 196608.
  EXPECT_EQ(xsettingsInteger(data, "Xft/DPI"), 192 * 1024);  // what xrdb showed: 192
  EXPECT_EQ(xsettingsInteger(data, "Gdk/UnscaledDPI"), 96 * 1024);
  EXPECT_EQ(xsettingsInteger(data, "Gtk/RecentFilesMaxAge"), -1);  // a negative integer
  EXPECT_EQ(xsettingsInteger(data, "Net/DoubleClickTime"), 400);
  EXPECT_EQ(xsettingsInteger(data, "Net/ThemeName"), std::nullopt);      // a string
  EXPECT_EQ(xsettingsInteger(data, "Gdk/WindowScaling"), std::nullopt);  // a name's beginning
  EXPECT_EQ(xsettingsInteger(data, "Net/NoSuchSetting"), std::nullopt);
}

// A property cut short anywhere is read as far as it goes: the scale where its bytes are all
// there, nothing after.
TEST(XSettings, CutShortAnywhere) {
  const std::string data = gnomeScale2();
  const std::string name = "Gdk/WindowScalingFactor";
  // The name has 23 bytes and one padding byte brings it to 24. With 4 bytes of serial and 4 of
  // value, end lies 32 bytes after the name's start.
  const size_t end = data.find(name) + name.size() + 1 /* padding */ + 4 /* serial */ + 4;
  for (size_t length = 0; length < data.size(); ++length) {
    const std::optional<int32_t> read = xsettingsInteger(data.substr(0, length), name);
    // A length equal to end is already enough, because the cut text then holds the bytes up to end
    // - 1, the last of the value.
    EXPECT_EQ(read, length >= end ? std::optional<int32_t>(2) : std::nullopt) << length;
  }
}

// A property written by the format's rules, in either byte order.
class Property {
 public:
  // Writes the 12-byte header: order mark, three unused bytes, serial, count. The count is taken
  // as given and not compared with the settings appended later, which lets cases such as
  // past_the_count disagree with it on purpose.
  explicit Property(bool bigEndian, uint32_t count) : bigEndian_(bigEndian) {
    bytes_ += static_cast<char>(bigEndian ? 1 : 0);
    bytes_.append(3, '\0');
    card(7, 4);  // serial
    card(count, 4);
  }
  Property& integer(const std::string& name, int32_t value) {
    head(0, name);
    card(static_cast<uint32_t>(value), 4);
    return *this;
  }
  Property& string(const std::string& name, const std::string& value) {
    head(1, name);
    card(static_cast<uint32_t>(value.size()), 4);
    bytes_ += value;
    // Pads the value to a multiple of 4. The outer remainder turns a pad of 4 into none: "Adwaita"
    // (7 bytes) gets one zero, "HighContrast" (12) and an empty string get none.
    bytes_.append((4 - value.size() % 4) % 4, '\0');
    return *this;
  }
  Property& color(const std::string& name) {
    head(2, name);
    // A colour is four 16-bit channels. With all bytes equal, it reads the same in either byte
    // order, so card is not needed.
    bytes_.append(8, '\x7f');
    return *this;
  }
  // Bypasses head and card, so the bytes must already be padded and in the property's own byte
  // order; the cases that use it are little endian.
  Property& raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  // The type, the unused byte and the 2-byte length make 4 bytes, so the name starts aligned and
  // its padding depends on its own length only.
  void head(uint8_t type, const std::string& name) {
    bytes_ += static_cast<char>(type);
    bytes_ += '\0';
    card(static_cast<uint32_t>(name.size()), 2);
    bytes_ += name;
    bytes_.append((4 - name.size() % 4) % 4, '\0');
    card(1, 4);  // last change
  }
  void card(uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      // For 0x0102 in 2 bytes, big endian shifts by 8 then 0 and writes 01 02; little endian
      // shifts by 0 then 8 and writes 02 01.
      const int shift = 8 * (bigEndian_ ? size - 1 - i : i);
      bytes_ += static_cast<char>((value >> shift) & 0xff);
    }
  }
  std::string bytes_;
  bool bigEndian_;
};

// Replaces the order mark alone. The rest stays well formed, so a rejected property can only be
// due to that byte.
std::string withByteOrder(char order, const Property& property) {
  std::string bytes = property.bytes();
  bytes[0] = order;
  return bytes;
}

// scale is the result the reader must give, nullopt when no integer of that name can be reached.
// name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Case {
  const char* name;
  std::string bytes;
  std::optional<int32_t> scale;
};

class XSettingsCases : public testing::TestWithParam<Case> {};

TEST_P(XSettingsCases, Scale) {
  EXPECT_EQ(xsettingsInteger(GetParam().bytes, "Gdk/WindowScalingFactor"), GetParam().scale);
}

const std::string kScale = "Gdk/WindowScalingFactor";

// A setting of unknown type has no known length, so the reader cannot find the next one and must
// give up, even though the scale follows intact. The oversized string claims 0xffffffff bytes:
// rounding that up to a multiple of 4 in 32 bits would wrap to 0 and hide the overrun.
INSTANTIATE_TEST_SUITE_P(
    Properties, XSettingsCases,
    testing::Values(
        Case{"after_a_string_and_a_colour_little_endian",
             Property(false, 3)
                 .string("Net/ThemeName", "Adwaita")
                 .color("Gtk/Colour")
                 .integer(kScale, 3)
                 .bytes(),
             3},
        Case{"after_a_string_and_a_colour_big_endian",
             Property(true, 3)
                 .string("Net/ThemeName", "HighContrast")
                 .color("Gtk/Colour")
                 .integer(kScale, 2)
                 .bytes(),
             2},
        Case{"an_empty_string_before_it",
             Property(false, 2).string("", "").integer(kScale, 2).bytes(), 2},
        Case{"none_published", Property(false, 1).integer("Xft/DPI", 98304).bytes(), std::nullopt},
        Case{"no_settings", Property(false, 0).bytes(), std::nullopt},
        Case{"a_string_of_that_name", Property(false, 1).string(kScale, "2").bytes(), std::nullopt},
        Case{"counted_but_not_there", Property(false, 4).integer("Xft/DPI", 1).bytes(),
             std::nullopt},
        Case{"past_the_count", Property(false, 1).integer("Xft/DPI", 1).integer(kScale, 2).bytes(),
             std::nullopt},
        Case{"an_unknown_type_before_it",
             Property(false, 2)
                 .raw(std::string("\x03\0\x01\0x\0\0\0\x01\0\0\0\0\0\0\0", 16))
                 .integer(kScale, 2)
                 .bytes(),
             std::nullopt},
        Case{"a_name_longer_than_the_rest",
             Property(false, 1).raw(std::string("\0\0\xff\xff", 4)).bytes() + kScale, std::nullopt},
        Case{"a_string_longer_than_the_rest",
             Property(false, 2)
                 .raw(std::string("\x01\0\x01\0x\0\0\0\x01\0\0\0\xff\xff\xff\xff", 16))
                 .integer(kScale, 2)
                 .bytes(),
             std::nullopt},
        Case{"an_unknown_byte_order", withByteOrder('l', Property(false, 1).integer(kScale, 2)),
             std::nullopt},
        Case{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
