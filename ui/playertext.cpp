#include "playertext.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <string_view>

namespace chromaquiz {

namespace {

constexpr const char *context = "engine";

// The engine's colour names once more, where the translators' tools can find them.
constexpr std::array<const char *, intColors> colornames{{
    QT_TRANSLATE_NOOP("engine", "Yellow"),
    QT_TRANSLATE_NOOP("engine", "Blue"),
    QT_TRANSLATE_NOOP("engine", "Red"),
    QT_TRANSLATE_NOOP("engine", "Green"),
    QT_TRANSLATE_NOOP("engine", "White"),
}};
static_assert(std::equal(colornames.begin(), colornames.end(), pegcolors.begin(),
                         [](std::string_view name, const PegColorInfo &peg) { return name == peg.name; }),
              "the colour names to translate are the engine's");

constexpr std::array<const char *, 3> messages{{
    QT_TRANSLATE_NOOP("engine", "You won!"),
    QT_TRANSLATE_NOOP("engine", "Last Guess"),
    QT_TRANSLATE_NOOP("engine", "You lose"),
}};

// Qt's message box asks for its button's caption in these contexts (the second on GNOME);
// the game's own translation answers, so that no catalogue of Qt's needs loading.
[[maybe_unused]] constexpr std::array<const char *, 2> okbutton{{
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&OK"),
}};

constexpr std::string_view strReveal = "The correct answer was, ";

QString translated(const char *strEnglish)
{
    return QCoreApplication::translate(context, strEnglish);
}

// -1 for a name that is not a colour's.
int colorindex(QStringView strName)
{
    const auto *const found = std::find_if(colornames.begin(), colornames.end(),
                                           [strName](const char *name) { return strName == QLatin1String(name); });
    return found == colornames.end() ? -1 : static_cast<int>(std::distance(colornames.begin(), found));
}

QString hint(const QRegularExpressionMatch &match)
{
    //: One line of the hint log: pegs of the right colour in the right place, then pegs
    //: of a right colour wherever they are. Must fit 169 pixels.
    return translated(QT_TRANSLATE_NOOP("engine", "Pegs correct: %1 Colors Correct: %2"))
               .arg(match.captured(1), match.captured(2)) +
           QStringLiteral("\r\n");
}

QString reveal(const QString &strText)
{
    const QStringList names = strText.mid(static_cast<qsizetype>(strReveal.size())).split(QStringLiteral(", "));
    if (names.size() != intPegs) {
        return strText;
    }
    std::array<QString, intPegs> translatednames;
    for (std::size_t i = 0; i < translatednames.size(); ++i) {
        const int intIndex = colorindex(names.at(static_cast<qsizetype>(i)));
        if (intIndex < 0) {
            return strText;
        }
        translatednames.at(i) = colorname(static_cast<PegColor>(intIndex + 1));
    }
    //: The message that reveals the code: its three colours, left to right.
    return translated(QT_TRANSLATE_NOOP("engine", "The correct answer was, %1, %2, %3"))
        .arg(translatednames.at(0), translatednames.at(1), translatednames.at(2));
}

} // namespace

QString colorname(PegColor intColor)
{
    return translated(colornames.at(static_cast<std::size_t>(intColor - 1)));
}

QString playertext(const std::string &strEngine)
{
    QString text = QString::fromStdString(strEngine);
    const auto *const message = std::find_if(messages.begin(), messages.end(),
                                             [&strEngine](const char *strMessage) { return strEngine == strMessage; });
    if (message != messages.end()) {
        return translated(*message);
    }
    static const QRegularExpression hintpattern(QStringLiteral("^Pegs correct: (\\d+) Colors Correct: (\\d+)\r\n$"));
    if (const QRegularExpressionMatch match = hintpattern.match(text); match.hasMatch()) {
        return hint(match);
    }
    if (strEngine.starts_with(strReveal)) {
        return reveal(text);
    }
    return text;
}

} // namespace chromaquiz
