#pragma once

// lupdate collects the texts marked with these macros by name. Without Qt they only pass the
// text through; the definitions are token for token Qt's own, so including Qt afterwards is fine.
// Every message of the libraries uses the context "Messages".
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a template with %n, which translators give one form per plural of their language.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif
