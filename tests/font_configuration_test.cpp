// The configuration the program starts fontconfig with must be the one fontconfig's own start-up
// loads: the same fonts, cache folders and rules, so that every face, size, hinting and
// antialiasing Qt asks fontconfig for comes out the same. Where fontconfig's start-up has to
// decide for itself (no file, no cache folder), the program leaves it to fontconfig.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "font_configuration.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  const char* name;
  // The text of a private FONTCONFIG_FILE; empty: the system's own configuration.
  std::string file;
  bool loadsItself;  // false: fontconfig's own start-up has to decide
};

std::string folders() {
  std::string text;
  for (const char* dir : {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/dejavu"})
    if (fs::is_directory(dir)) text += std::string("<dir>") + dir + "</dir>";
  return text;
}

std::vector<Setup> setups() {
  const std::string head = "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>";
  const std::string cache = "<cachedir>CACHE</cachedir>";
  return {
      {"system", "", true},
      {"two_folders", head + folders() + cache + "</fontconfig>", true},
      {"own_rules",
       head + folders() + cache +
           "<match target=\"font\"><edit name=\"hintstyle\" mode=\"assign\"><const>hintfull</const>"
           "</edit><edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit></match>"
           "<alias><family>MS Sans Serif</family><prefer><family>DejaVu Sans</family></prefer>"
           "</alias></fontconfig>",
       true},
      {"system_included", head + "<include>/etc/fonts/fonts.conf</include>" + cache + "</fontconfig>",
       true},
      {"no_cache_folder", head + folders() + "</fontconfig>", false},
      {"missing_file", "MISSING", false},
      {"broken_file", head + "<dir>", false},
  };
}

std::string text(const FcChar8* s) {
  return s ? reinterpret_cast<const char*>(s) : "";
}

std::vector<std::string> fontFiles(FcConfig* config) {
  std::vector<std::string> files;
  if (FcFontSet* set = FcConfigGetFonts(config, FcSetSystem)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
      FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
      files.push_back(text(file) + "#" + std::to_string(index));
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> cacheFolders(FcConfig* config) {
  std::vector<std::string> dirs;
  FcStrList* list = FcConfigGetCacheDirs(config);
  while (FcChar8* dir = FcStrListNext(list)) dirs.push_back(text(dir));
  FcStrListDone(list);
  return dirs;
}

// What Qt gets for a request: the matched font with every property fontconfig renders it with.
std::string match(FcConfig* config, const char* request) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return "no match";
  // The character set and languages are long and follow from the file; the rest is compared.
  FcPatternDel(found, FC_CHARSET);
  FcPatternDel(found, FC_LANG);
  FcChar8* name = FcNameUnparse(found);
  std::string described = text(name);
  FcStrFree(name);
  FcPatternDestroy(found);
  return described;
}

class FontConfiguration : public ::testing::TestWithParam<Setup> {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("numbo-fontconfig-" + std::to_string(::getpid()) + "-" + GetParam().name);
    fs::create_directories(folder_);
    const std::string home = (folder_ / "home").string();
    fs::create_directories(home);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder_ / "cache-home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "config-home").c_str(), 1);
    std::string file = GetParam().file;
    if (file.empty()) {
      unsetenv("FONTCONFIG_FILE");
      return;
    }
    const std::string path = (folder_ / "fonts.conf").string();
    if (file == "MISSING") {
      setenv("FONTCONFIG_FILE", path.c_str(), 1);
      return;
    }
    for (std::size_t at; (at = file.find("CACHE")) != std::string::npos;)
      file.replace(at, 5, (folder_ / "cache").string());
    std::ofstream(path) << file;
    setenv("FONTCONFIG_FILE", path.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("FONTCONFIG_FILE");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  fs::path folder_;
};

TEST_P(FontConfiguration, isWhatFontconfigsOwnStartUpLoads) {
  FcConfig* ours = loadSystemFontConfiguration();
  if (!GetParam().loadsItself) {
    EXPECT_EQ(ours, nullptr) << "fontconfig's own start-up has to decide this one";
    if (ours) FcConfigDestroy(ours);
    return;
  }
  ASSERT_NE(ours, nullptr);
  FcConfig* theirs = FcInitLoadConfigAndFonts();
  ASSERT_NE(theirs, nullptr);

  const std::vector<std::string> files = fontFiles(ours);
  EXPECT_FALSE(files.empty());
  EXPECT_EQ(files, fontFiles(theirs));
  EXPECT_EQ(cacheFolders(ours), cacheFolders(theirs));
  for (const char* request :
       {"MS Sans Serif:size=8", "Liberation Sans:size=13.5:weight=bold", "Liberation Sans:size=12",
        "DejaVu Sans", "sans-serif", "serif:italic", "monospace:size=10", "Noto Sans Arabic",
        ":lang=fa", ":pixelsize=11"})
    EXPECT_EQ(match(ours, request), match(theirs, request)) << request;

  FcConfigDestroy(theirs);
  FcConfigDestroy(ours);
}

INSTANTIATE_TEST_SUITE_P(Setups, FontConfiguration, ::testing::ValuesIn(setups()),
                         [](const auto& row) { return std::string(row.param.name); });

// Once started, fontconfig's later users find that configuration current.
TEST(StartFontConfiguration, leavesTheLoadedConfigurationCurrent) {
  unsetenv("FONTCONFIG_FILE");
  startFontConfiguration();
  FcConfig* current = FcConfigGetCurrent();
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(FcInit());
  EXPECT_EQ(FcConfigGetCurrent(), current) << "FcInit replaced the configuration";
  FcConfig* theirs = FcInitLoadConfigAndFonts();
  EXPECT_EQ(fontFiles(current), fontFiles(theirs));
  FcConfigDestroy(theirs);
  // As Qt does when it ends: without it, LeakSanitizer counts what the live configuration holds
  // (fontconfig's own FcInit gives the same 288 bytes).
  FcFini();
}

}  // namespace
