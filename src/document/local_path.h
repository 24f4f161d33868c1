#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace glyvern {

// A file name as the platform layer takes it: the system's own bytes on POSIX systems, UTF-8
// on Windows, where the platform layer makes the wide calls itself.
inline std::string localPath(const QString& fileName) {
#ifdef Q_OS_WIN
    return fileName.toStdString();
#else
    return QFile::encodeName(fileName).toStdString();
#endif
}

} // namespace glyvern
