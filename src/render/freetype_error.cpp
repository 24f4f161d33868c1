/*
 * Turns FreeType error codes into words and throws them as Error. The words come from a switch
 * built by expanding FreeType's own error list, and both throwing functions end in the one that
 * takes a Message.
 */
#include "render/freetype_error.h"

#include "platform/errors.h"

#include FT_ERRORS_H

namespace glyvern::render {

std::string freeTypeErrorText(FT_Error error) {
    // Every code's name and words from fterrdef.h; FT_Error_String has them only in builds
    // made with FT_CONFIG_OPTION_ERROR_STRINGS, which distributions often leave out.
    switch (FT_ERROR_BASE(error)) {
// The list marks its success entry with this macro and the others with FT_ERRORDEF_, so both must
// be defined before the include; each entry becomes one case.
#define FT_NOERRORDEF_(e, v, s)                                                                    \
    case FT_Err_##e:                                                                               \
        return s;
#define FT_ERRORDEF_(e, v, s)                                                                      \
    case FT_Err_##e:                                                                               \
        return s;
#include FT_ERROR_DEFINITIONS_H
#undef FT_NOERRORDEF_
#undef FT_ERRORDEF_
    default:
        return "unknown error";
    }
}

void failInFreeType(const Message& what, FT_Error error) {
    // The number is the whole code, while the words are looked up by its base, without module
    // bits.
    throw Error(Message(QT_TRANSLATE_NOOP("Messages", "%1 (FreeType error %2: %3)"))
                    .arg(what)
                    .arg(error)
                    .arg(freeTypeErrorText(error)));
}

void failInFreeType(const std::string& what, FT_Error error) {
    failInFreeType(Message::verbatim(what), error);
}

} // namespace glyvern::render
