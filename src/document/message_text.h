#pragma once

#include "platform/message.h"

#include <QString>

namespace glyvern {

// A library message as the user reads it: its template translated in the context "Messages"
// by the installed translators (the English template when none has it), its arguments filled in
// as QString::arg fills them, nested messages translated in turn. Here rather than in the
// editor's layer because the document's own results (recovery problems) need it too.
QString messageText(const Message& message);

} // namespace glyvern
