#include "relocation_tables.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <initializer_list>

namespace {

struct Table {
  std::uintptr_t start = 0;
  std::size_t size = 0;
};

// Whole pages of [start, start + size) that lie in a mapped segment the loader never writes to.
// Anything else (a page shared with code or data, a writable segment) is left alone.
std::size_t release(const dl_phdr_info& object, Table table, std::uintptr_t page) {
  if (table.start == 0 || table.size == 0) return 0;
  std::uintptr_t from = (table.start + page - 1) & ~(page - 1);
  std::uintptr_t to = (table.start + table.size) & ~(page - 1);
  for (int i = 0; i < object.dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = object.dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
    const std::uintptr_t begin = object.dlpi_addr + segment.p_vaddr;
    const std::uintptr_t end = begin + segment.p_filesz;
    if (from < begin || from >= end) continue;
    if (to > (end & ~(page - 1))) to = end & ~(page - 1);
    if (to <= from) return 0;
    return madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0 ? to - from : 0;
  }
  return 0;
}

int releaseOne(dl_phdr_info* object, std::size_t, void* released) {
  const ElfW(Phdr)* dynamic = nullptr;
  for (int i = 0; i < object->dlpi_phnum; ++i)
    if (object->dlpi_phdr[i].p_type == PT_DYNAMIC) dynamic = &object->dlpi_phdr[i];
  if (!dynamic || object->dlpi_addr == 0) return 0;
  Table rela, rel, relr, plt;
  bool bindNow = false, textRelocations = false;
  // The loader has already turned the table addresses into run-time addresses on most systems;
  // where it has not, they are still offsets from the object's base.
  auto address = [object](ElfW(Addr) value) {
    return value < object->dlpi_addr ? object->dlpi_addr + value : value;
  };
  for (auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object->dlpi_addr + dynamic->p_vaddr);
       entry->d_tag != DT_NULL; ++entry) {
    switch (entry->d_tag) {
      case DT_RELA: rela.start = address(entry->d_un.d_ptr); break;
      case DT_RELASZ: rela.size = entry->d_un.d_val; break;
      case DT_REL: rel.start = address(entry->d_un.d_ptr); break;
      case DT_RELSZ: rel.size = entry->d_un.d_val; break;
#ifdef DT_RELR
      case DT_RELR: relr.start = address(entry->d_un.d_ptr); break;
      case DT_RELRSZ: relr.size = entry->d_un.d_val; break;
#endif
      case DT_JMPREL: plt.start = address(entry->d_un.d_ptr); break;
      case DT_PLTRELSZ: plt.size = entry->d_un.d_val; break;
      case DT_BIND_NOW: bindNow = true; break;
      case DT_TEXTREL: textRelocations = true; break;
      case DT_FLAGS:
        if (entry->d_un.d_val & DF_BIND_NOW) bindNow = true;
        if (entry->d_un.d_val & DF_TEXTREL) textRelocations = true;
        break;
      case DT_FLAGS_1:
        if (entry->d_un.d_val & DF_1_NOW) bindNow = true;
        break;
      default: break;
    }
  }
  // An object with text relocations has written to its read-only pages: nothing is released.
  if (textRelocations) return 0;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  auto& total = *static_cast<std::size_t*>(released);
  for (const Table& table : {rela, rel, relr}) total += release(*object, table, page);
  // Without immediate binding the loader reads the procedure linkage entries at each first call.
  if (bindNow) total += release(*object, plt, page);
  return 0;
}

}  // namespace

std::size_t releaseRelocationTables() {
  std::size_t released = 0;
  dl_iterate_phdr(releaseOne, &released);
  return released;
}
