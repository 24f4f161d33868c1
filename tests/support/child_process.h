#pragma once

#include <functional>
#include <string>

namespace glyvern::test {

// Runs body in a forked child whose files may grow to at most fileSizeLimit bytes (writes past
// it fail with EFBIG instead of killing the child). Returns what body returned; the text crosses
// back through a pipe.
std::string runWithFileSizeLimit(long fileSizeLimit, const std::function<std::string()>& body);

} // namespace glyvern::test
