#include "document/message_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace glyvern {

namespace {

// The translated template, %n already replaced. A counted template that no translator has
// comes back as the English plural, so the English singular is used for a count of 1.
QString translatedTemplate(const Message& m) {
    const char* source = m.englishTemplate().c_str();
    if (!m.count())
        return QCoreApplication::translate("Messages", source);
    const long long count = *m.count();
    const int n = static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
    const QString translated = QCoreApplication::translate("Messages", source, nullptr, n);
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
