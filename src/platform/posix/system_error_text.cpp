/*
 * Turns an errno value into the C library's message for it.
 */
#include "platform/errors.h"

#include <cstring>

namespace glyvern {

std::string systemErrorText(int systemError) {
    return std::strerror(systemError);
}

} // namespace glyvern
