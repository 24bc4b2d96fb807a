#pragma once

// The dynamic loader reads each library's relocation tables once, while it loads the library,
// and never again, yet their pages stay in the process's resident set: about 1.9 MiB for Qt and
// the libraries it loads. releaseRelocationTables() hands those pages back. They are clean pages
// of read-only file mappings, so they stay in the page cache and a later read (there is none in
// a normal run) would simply fault them in again from the file.

#include <cstddef>

// Releases the relocation tables of every object loaded so far. Returns the bytes handed back.
std::size_t releaseRelocationTables();
