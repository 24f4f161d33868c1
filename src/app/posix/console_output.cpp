#include "app/console_output.h"

namespace glyvern {

void useParentConsole() {}

} // namespace glyvern
