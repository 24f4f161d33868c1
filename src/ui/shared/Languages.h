#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// The languages the editor speaks, and the one it speaks now. The translations are built into
// the program (":/i18n/glyvern_<code>.qm"); Qt's own texts (dialog buttons, the file dialogs)
// come from Qt's translations, on Linux the system's, in the Windows build also built in.
namespace glyvern {

struct Language {
    QString code;    // "en", "de", "pt_BR" ...: the .qm file's suffix
    QString ownName; // the language's name in itself, as View > Language lists it
};

// English first, then the translations, in the order View > Language lists them.
const std::vector<Language>& editorLanguages();

// The editor language for locale's languages in its order of preference: the first with a
// translation ("de_AT" gives German; Portuguese only as spoken in Brazil), else English.
QString languageForLocale(const QLocale& locale);

// The language to speak: the one chosen in View > Language when it is one of ours, English for a
// choice that names none of ours, the system's when nothing was chosen.
QString startLanguage();

// Installs language's translations (the editor's and Qt's) in place of the ones installed
// before; every widget is then sent a language change and retranslates itself. A language
// that is not ours, or a translation that cannot be loaded, gives English. Returns the
// language now spoken.
QString useLanguage(const QString& code);

// The language useLanguage installed last ("en" before any).
QString currentLanguage();

// Where useLanguage looks for the editor's translations (and, after the system's folder, for
// Qt's): the built-in ":/i18n" unless a test names a folder of its own.
void setTranslationFolder(const QString& folder);

} // namespace glyvern
