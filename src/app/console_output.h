#pragma once

namespace glyvern {

// Gives the program somewhere to write --help, --version and mistakes on its command line. A
// Windows desktop program has no console: started from one, it writes to that console, unless
// its output was redirected. Elsewhere there is nothing to do.
void useParentConsole();

} // namespace glyvern
