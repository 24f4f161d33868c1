/*
 * Gives GoogleTest PrintTo overloads for four Qt types, kept in the global namespace beside those
 * types so that argument-dependent lookup finds them.
 */
#pragma once

// Readable failure messages for the Qt values the grid tests compare.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << " " << r.width() << " × " << r.height() << ")";
}

// The name has the form #rrggbb, so alpha does not show.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << c.name().toStdString();
}
