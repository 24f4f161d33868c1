#pragma once

namespace glyvern {

// The save interrupt handlers' view of registerTemporary()'s slots: calls remove for each
// registered name. Lock-free and allocation-free, so a signal handler may call it.
void removeRegisteredTemporaries(void (*remove)(const char* path)) noexcept;

} // namespace glyvern
