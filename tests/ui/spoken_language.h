#pragma once

#include "ui/shared/Languages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

namespace glyvern::test {

// Speaks code for the test's length, then English again.
struct SpokenLanguage {
    explicit SpokenLanguage(const QString& code) {
        useLanguage(code);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~SpokenLanguage() {
        useLanguage(QStringLiteral("en"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

} // namespace glyvern::test
