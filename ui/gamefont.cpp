#include "gamefont.h"

#include "scriptfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace chromaquiz {

namespace {

// The first of these the system has; empty for none, leaving the desktop's sans-serif.
// One family rather than a list keeps Qt to one set of fallback fonts for all controls.
const QString &gamefamily()
{
    static const QString family = [] {
        // The installed families as they are: asking for each name would have fontconfig
        // resolve it as an alias, which costs more than the whole list.
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                      "Nimbus Sans", "Arial", "Helvetica"}) {
            QString name = QString::fromLatin1(candidate);
            if (installed.contains(name, Qt::CaseInsensitive)) {
                return name;
            }
        }
        return QString();
    }();
    return family;
}

} // namespace

QFont gamefont(QFont::Weight weight)
{
    QFont font;
    if (!gamefamily().isEmpty()) {
        font.setFamily(gamefamily());
    }
    addscriptfamilies(font);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setWeight(weight);
    return font;
}

} // namespace chromaquiz
