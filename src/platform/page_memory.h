#pragma once

#include <cstddef>

namespace glyvern::pages {

// Memory straight from the system in whole pages, for one large block that many small owners
// share. One implementation per system.

// The system's page size: the unit discard() and keepOnly() work in.
size_t pageSize();

// size bytes of zero-filled memory, rounded up to whole pages and backed only where touched;
// asked for in large pages where the system offers them (fewer faults when a file is read into
// it). nullptr when the system has no room.
void* reserve(size_t size);

// Gives back all of a block reserve() returned; size as it was asked for.
void release(void* block, size_t size);

// Gives back the pages from block + keep to the end of a block of size bytes, which stay
// reserved but are never touched again; keep is a multiple of pageSize().
void keepOnly(void* block, size_t size, size_t keep);

// Whole pages whose content is no longer needed: the system may take them back. at and size
// are multiples of pageSize(); the pages stay usable and read as zero or as they were.
void discard(void* at, size_t size);

} // namespace glyvern::pages
