// Handing back the loader's relocation tables must shrink the resident set and change nothing a
// running program can see: every byte of every loaded object's read-only segments reads back as
// it was, and so does every relocated table the loader then made read-only (the offset tables
// and vtables: handing back one of those pages would reset it to the file's unrelocated bytes);
// and a library loaded afterwards still links against the objects whose tables went.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <QtGlobal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "relocation_tables.h"

namespace {

struct Segment {
  std::string object;
  std::uintptr_t start;
  std::size_t size;
  const char* kind;
};

std::vector<Segment> loadedSegments() {
  std::vector<Segment> segments;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& header = info->dlpi_phdr[i];
          const char* kind = header.p_type == PT_GNU_RELRO ? "relocated read-only"
                             : header.p_type == PT_LOAD && !(header.p_flags & PF_W) ? "read-only"
                                                                                   : nullptr;
          if (kind)
            static_cast<std::vector<Segment>*>(out)->push_back(
                {info->dlpi_name, info->dlpi_addr + header.p_vaddr, header.p_memsz, kind});
        }
        return 0;
      },
      &segments);
  return segments;
}

std::size_t contentOf(const Segment& segment) {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(segment.start), segment.size));
}

long residentKb() {
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string name;
  long kb = -1;
  while (rollup >> name)
    if (name == "Rss:" && rollup >> kb) break;
  return kb;
}

TEST(RelocationTables, LeaveTheResidentSetAndEveryByteReadsBackTheSame) {
  ASSERT_NE(qVersion(), nullptr);  // Qt Core is loaded, with its large tables
  const std::vector<Segment> segments = loadedSegments();
  std::vector<std::size_t> before;
  for (const Segment& segment : segments) before.push_back(contentOf(segment));  // all resident
  const long residentBefore = residentKb();

  const std::size_t released = releaseRelocationTables();
  const long residentAfter = residentKb();

  EXPECT_GE(released, 100u * 1024) << "Qt Core's tables alone are larger";
  EXPECT_GE(residentBefore - residentAfter, static_cast<long>(released / 1024) * 9 / 10)
      << "resident " << residentBefore << " KiB before, " << residentAfter << " KiB after";
  for (std::size_t i = 0; i < segments.size(); ++i)
    EXPECT_EQ(contentOf(segments[i]), before[i])
        << segments[i].object << ", " << segments[i].kind << " segment at " << std::hex
        << segments[i].start;
}

TEST(RelocationTables, LaterLibrariesStillLinkAgainstReleasedOnes) {
  (void)releaseRelocationTables();
  // Qt Gui resolves thousands of symbols in Qt Core and the C++ library when it loads.
  void* gui = dlopen("libQt6Gui.so.6", RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(gui, nullptr) << dlerror();
  EXPECT_NE(dlsym(gui, "_ZN6QColor7fromRgbEj"), nullptr) << dlerror();  // QColor::fromRgb
  dlclose(gui);
}

}  // namespace
