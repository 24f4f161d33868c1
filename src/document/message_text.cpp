#include "document/message_text.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>

namespace glyvern {

namespace {

// The translated template, %n already replaced. A counted template that no translator has
// comes back as the English plural, so the English singular is used for a count of 1.
QString translatedTemplate(const Message& m) {
    const char* source = m.englishTemplate().c_str();
    if (!m.count())
        return QCoreApplication::translate("Messages", source);
    const long long count = *m.count();
    // Translators take an int. A count past it (a damaged file's) is asked for with one of the
    // same last six digits, all that any language's plural forms go by, and the number put in
    // for %n is then made the count again.
    const bool fits = count >= INT_MIN && count <= INT_MAX;
    const int n =
        fits ? static_cast<int>(count) : static_cast<int>(1000000 + std::llabs(count % 1000000));
    QString translated = QCoreApplication::translate("Messages", source, nullptr, n);
    if (!fits)
        translated.replace(QString::number(n), QString::number(count));
    const std::string untranslated = fillPlaceholders(m.englishTemplate(), {}, count);
    if (translated.toStdString() == untranslated)
        return QString::fromStdString(fillPlaceholders(m.englishForm(), {}, count));
    return translated;
}

} // namespace

QString messageText(const Message& message) {
    if (!message.translatable())
        return QString::fromStdString(message.englishTemplate());
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments().size());
    for (const Message::Argument& a : message.arguments())
        arguments.push_back(a.nested ? messageText(*a.nested).toStdString() : a.text);
    return QString::fromStdString(
        fillPlaceholders(translatedTemplate(message).toStdString(), arguments));
}

} // namespace glyvern
