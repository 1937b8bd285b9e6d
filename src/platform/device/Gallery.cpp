/*
 * Accepts a name only as a single path component of at most 200 UTF-16 units.
 */
#include "platform/device/Gallery.h"

bool Gallery::IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.size() > 200)
        return false;
    for (QChar c : name) {
        // Separators could lead into another folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
