#include "ui/shared/Languages.h"

#include "ui/shared/EditorSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

// The translations are compiled into the library; this brings them into the program.
static void initTranslationResources() {
    Q_INIT_RESOURCE(glyvern_translations);
}

namespace glyvern {

namespace {

const QString English = QStringLiteral("en");

struct Translators {
    QTranslator editor;
    QTranslator qt;
    QString language = English;
};

Translators& translators() {
    static Translators t;
    return t;
}

QString& translationFolder() {
    static QString folder = [] {
        initTranslationResources();
        return QStringLiteral(":/i18n");
    }();
    return folder;
}

bool isEditorLanguage(const QString& code) {
    const auto& all = editorLanguages();
    return std::any_of(all.begin(), all.end(), [&](const Language& l) { return l.code == code; });
}

// A missing or damaged file leaves translator empty: its texts stay English.
bool loadFile(QTranslator& translator, const QString& name,
              const QString& folder = translationFolder()) {
    return translator.load(name, folder) && !translator.isEmpty();
}

// Qt's texts: the system's translations first (Debian's package on Linux), then those built
// into the program (the Windows build carries them).
bool loadQtTexts(QTranslator& translator, const QString& code) {
    const QString name = QStringLiteral("qtbase_") + code;
    return loadFile(translator, name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           loadFile(translator, name);
}

} // namespace

const std::vector<Language>& editorLanguages() {
    static const std::vector<Language> all = {
        {English, QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return all;
}

QString languageForLocale(const QLocale& locale) {
    // uiLanguages gives "de-AT", "pt-BR", "C" ...; a name without a country is taken alone.
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("pt")) {
            if (name.section(QLatin1Char('_'), 1, 1) == QLatin1String("BR"))
                return QStringLiteral("pt_BR");
            continue;
        }
        if (isEditorLanguage(language))
            return language;
    }
    return English;
}

QString startLanguage() {
    const QString chosen = EditorSettings::language();
    if (chosen.isEmpty())
        return languageForLocale(QLocale::system());
    return isEditorLanguage(chosen) ? chosen : English;
}

QString useLanguage(const QString& code) {
    Translators& t = translators();
    QCoreApplication::removeTranslator(&t.editor);
    QCoreApplication::removeTranslator(&t.qt);
    const QString wanted = isEditorLanguage(code) ? code : English;
    t.language = loadFile(t.editor, QStringLiteral("glyvern_") + wanted) ? wanted : English;
    // English has a translation too, which gives its plural forms ("1 glyph").
    if (t.language == English && wanted != English)
        loadFile(t.editor, QStringLiteral("glyvern_en"));
    if (t.language != English && loadQtTexts(t.qt, t.language))
        QCoreApplication::installTranslator(&t.qt);
    QCoreApplication::installTranslator(&t.editor);
    return t.language;
}

QString currentLanguage() {
    return translators().language;
}

void setTranslationFolder(const QString& folder) {
    translationFolder() = folder;
}

} // namespace glyvern
