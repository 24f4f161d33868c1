#pragma once

// Windows handles as the platform classes keep them (in an intptr_t, -1 for none), and the
// system's error code as the error classes take it. Windows only.
#include <cstdint>
#include <windows.h>

namespace glyvern::windows {

inline HANDLE handleOf(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

inline int lastError() {
    return static_cast<int>(::GetLastError());
}

} // namespace glyvern::windows
