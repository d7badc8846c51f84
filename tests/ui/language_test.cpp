// Copyright (c) 2026 The Chromaquiz developers
// SPDX-License-Identifier: MIT
#include "accessibility.h"
#include "enginefakes.h"
#include "frmchromaquiz.h"
#include "language.h"
#include "languages.h"
#include "messageboxes.h"
#include "scoring.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

using namespace chromaquiz;
using namespace chromaquiz::testing;

namespace {

void add(QStringList &texts, const QString &where, const QString &text)
{
    if (!text.isEmpty()) {
        texts << where + ": " + text;
    }
}

// Every text of the window that a player sees or a screen reader speaks, each with where
// it was found.
QStringList windowtexts(const Game &game)
{
    QStringList texts;
    add(texts, "title", game.window->windowTitle());
    // In the order the window made them, which is the same in every language.
    for (QWidget *widget : game.window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(texts, name, button->text());
        } else if (const auto *frame = qobject_cast<QGroupBox *>(widget)) {
            add(texts, name, frame->title());
        } else if (const auto *label = qobject_cast<QLabel *>(widget)) {
            add(texts, name, label->text());
        }
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        add(texts, name + " accessible name", accessible->text(QAccessible::Name));
        add(texts, name + " accessible description", accessible->text(QAccessible::Description));
    }
    return texts;
}

// The texts of a game played to its end: each order label in every colour, then nine hint
// lines, the warning, the loss and the revealed code with their OK buttons, and a win.
void playedtexts(QStringList &texts)
{
    {
        const Game game;
        for (const QString &colour : colornames) {
            game.click("opt" + colour + "1");
            add(texts, "lblO1", game.get<QLabel>("lblO1")->text());
        }
        QVERIFY(game.show());
        const MessageBoxes boxes;
        for (int i = 0; i < 10; ++i) {
            game.choose({"Red", "Red", "Red"});
            game.click("cmdCheckGuess");
        }
        texts << game.hints().split("\r\n", Qt::SkipEmptyParts);
        for (const SeenBox &box : boxes.seen) {
            add(texts, "message", box.text);
            add(texts, "message button", box.oktext);
        }
    }
    const Game game;
    QVERIFY(game.show());
    const MessageBoxes boxes;
    game.choose({"Red", "Blue", "Green"});
    game.click("cmdCheckGuess");
    for (const SeenBox &box : boxes.seen) {
        add(texts, "message", box.text);
    }
}

QStringList alltexts()
{
    const Game game;
    QStringList texts = windowtexts(game);
    playedtexts(texts);
    return texts;
}

int textwidth(const QWidget &widget, const QString &text)
{
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// How much of its caption does not fit the control, in pixels; 0 or less when it fits.
int overflow(QWidget &widget)
{
    if (auto *button = qobject_cast<QPushButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return textwidth(*button, button->text()) - room.width();
    }
    if (auto *option = qobject_cast<QRadioButton *>(&widget)) {
        QStyleOptionButton style;
        style.initFrom(option);
        const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
        return textwidth(*option, option->text()) - room.width();
    }
    if (auto *frame = qobject_cast<QGroupBox *>(&widget)) {
        QStyleOptionGroupBox style;
        style.initFrom(frame);
        style.text = frame->title();
        style.textAlignment = frame->alignment();
        style.lineWidth = 1;
        style.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &style, QStyle::SC_GroupBoxLabel, frame);
        // A right-to-left title stands at the right end and runs out at the left.
        return std::max(label.right() - frame->rect().right(), frame->rect().left() - label.left());
    }
    if (auto *label = qobject_cast<QLabel *>(&widget)) {
        return textwidth(*label, label->text()) - label->contentsRect().width();
    }
    return 0;
}

// The text as Qt lays it out in the font, run by run, each in the face that draws it.
QList<QGlyphRun> glyphruns(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The glyphs the font draws for the text, as a painter draws a caption with its access key
// underlined at the given place (none for -1), in the order of their indexes: where the
// underline splits a letter from its marks, a dotted circle stands in for the base.
QList<quint32> sortedglyphs(const QString &text, const QFont &font, int underlined)
{
    QTextLayout layout(text, font);
    if (underlined >= 0) {
        QTextCharFormat format;
        format.setFontUnderline(true);
        layout.setFormats({{underlined, 1, format}});
    }
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        glyphs += run.glyphIndexes();
    }
    std::ranges::sort(glyphs);
    return glyphs;
}

// Glyph 0 is what a face draws for a character it lacks: a box.
bool drawsabox(const QString &text, const QFont &font)
{
    const QList<QGlyphRun> runs = glyphruns(text, font);
    return std::ranges::any_of(runs, [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); });
}

// The window's two fonts: regular, and bold as Check Guess has it.
std::array<QFont, 2> windowfonts(const Game &game)
{
    return {game.window->font(), game.get<QPushButton>("cmdCheckGuess")->font()};
}

// What the check finds wrong with each text of the game in each of the window's two fonts:
// a line a finding, with where the text stands and in which weight.
QStringList findings(const Game &game, const std::function<QString(const QString &, const QFont &)> &check)
{
    const std::array<QFont, 2> fonts = windowfonts(game);
    QStringList found;
    for (const QString &entry : alltexts()) {
        for (const QFont &font : fonts) {
            const QString finding = check(entry.section(": ", 1), font);
            if (!finding.isEmpty()) {
                found << QStringLiteral("%1 (%2, %3)").arg(entry, font.bold() ? "bold" : "regular", finding);
            }
        }
    }
    return found;
}

// The first and last rows in which the two pictures differ; first past last where none do.
std::pair<int, int> differingrows(const QImage &one, const QImage &other)
{
    int top = one.height();
    int bottom = -1;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y)) {
                top = std::min(top, y);
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// How many rows of its caption's ink the control draws: what the caption changes of the
// control's picture.
int captionrows(QWidget &widget, const std::function<void(const QString &)> &settext, const QString &text)
{
    settext(QString());
    const QImage bare = widget.grab().toImage();
    settext(text);
    const auto [top, bottom] = differingrows(bare, widget.grab().toImage());
    return bottom - top + 1;
}

// How many rows of the caption's ink the control's top and bottom edges cut off: against the
// same control with room above and below, as a centred caption has when the control grows.
int inkcut(QWidget &widget, const std::function<void(const QString &)> &settext, const QString &text)
{
    const int drawn = captionrows(widget, settext, text);
    const QRect place = widget.geometry();
    constexpr int room = 20;
    widget.setGeometry(place.adjusted(0, -room, 0, room));
    const int whole = captionrows(widget, settext, text);
    widget.setGeometry(place);
    return whole - drawn;
}

// The places of the window's controls, by name.
std::map<QString, QRect> places(const Game &game)
{
    std::map<QString, QRect> found;
    for (const QWidget *widget : game.window->findChildren<QWidget *>()) {
        found[widget->objectName()] = widget->geometry();
    }
    return found;
}

// Where a control draws its caption's ink: what the caption adds to the control's picture,
// told from the picture with the caption drawn in a pen that leaves no mark. Pixels, not the
// font's own account of the text, so that what is measured is what the player sees.
QRect inkbox(QWidget &widget)
{
    const QPalette kept = widget.palette();
    QPalette unseen = kept;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        unseen.setColor(role, Qt::transparent);
    }
    widget.setPalette(unseen);
    const QImage bare = widget.grab().toImage();
    widget.setPalette(kept);
    const QImage drawn = widget.grab().toImage();
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The room, in pixels, the caption leaves on each side that some frame closes: a button's
// outline, which the style draws on the button's outermost pixels, all round; an option's
// chip at the end away from its indicator, which the chip ends on. Labels and the frames'
// titles stand on their edge by design, with nothing drawn beside them.
std::map<QString, int> captionroom(QWidget &widget)
{
    const QRect ink = inkbox(widget);
    if (ink.isNull()) {
        return {};
    }
    const int left = ink.left();
    const int right = widget.width() - 1 - ink.right();
    if (qobject_cast<QPushButton *>(&widget) != nullptr) {
        constexpr int outline = 1;
        return {{"left", left - outline},
                {"right", right - outline},
                {"top", ink.top() - outline},
                {"bottom", widget.height() - 1 - ink.bottom() - outline}};
    }
    if (qobject_cast<QRadioButton *>(&widget) != nullptr) {
        return widget.isRightToLeft() ? std::map<QString, int>{{"left", left}}
                                      : std::map<QString, int>{{"right", right}};
    }
    return {};
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // As the program does before it makes its window.
    static void initTestCase() { installaccessibility(); }
    void everyTranslationInTheTreeIsCarried();
    void theGameSpeaksTheFirstLanguageItKnows_data();
    void theGameSpeaksTheFirstLanguageItKnows();
    void theDesktopsLanguageIsFollowed();
    void englishEngineTextsPassUnchanged();
    void nothingIsLeftInEnglish_data();
    void nothingIsLeftInEnglish();
    void hintLinesReadInTheLanguage_data();
    void hintLinesReadInTheLanguage();
    void revealReadsInTheLanguage_data();
    void revealReadsInTheLanguage();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void noMarkIsCutByItsControlsTopOrBottom_data();
    void noMarkIsCutByItsControlsTopOrBottom();
    void noCaptionCrowdsItsFrame_data();
    void noCaptionCrowdsItsFrame();
    void nineWidestHintLinesFitTheLog_data();
    void nineWidestHintLinesFitTheLog();
    void accessKeysAreUniqueAndReachTheirControls_data();
    void accessKeysAreUniqueAndReachTheirControls();
    void accessKeysLeaveTheirLettersJoined_data();
    void accessKeysLeaveTheirLettersJoined();
    void noLetterIsDrawnAsABox_data();
    void noLetterIsDrawnAsABox();
    void everyTextIsDrawnInOneFace_data();
    void everyTextIsDrawnInOneFace();
    void aLetterTheFaceLacksComesFromAnother_data();
    void aLetterTheFaceLacksComesFromAnother();
    void theScriptsFaceIsOneTheSystemHas_data();
    void theScriptsFaceIsOneTheSystemHas();
    void hanTakesTheFormOfTheGamesLanguage_data();
    void hanTakesTheFormOfTheGamesLanguage();
    void boldTextIsDrawnInTheFacesOwnBoldNotOneQtThickens_data();
    void boldTextIsDrawnInTheFacesOwnBoldNotOneQtThickens();
    void rightToLeftMirrorsEveryControl_data();
    void rightToLeftMirrorsEveryControl();
};

// A new translation file is all the program needs to speak its language.
void TestLanguages::everyTranslationInTheTreeIsCarried()
{
    QStringList inthetree;
    for (const QString &file : QDir(CHROMAQUIZ_TRANSLATIONS).entryList({"chromaquiz_*.ts"})) {
        inthetree << file.section('.', 0, 0).section('_', 1);
    }
    QVERIFY(!inthetree.isEmpty());
    QCOMPARE(translations(), inthetree);
}

void TestLanguages::theGameSpeaksTheFirstLanguageItKnows_data()
{
    QTest::addColumn<QStringList>("desktop"); // as the desktop names them
    QTest::addColumn<QString>("speaks");      // the translation's language; empty for English

    QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Austrian German falls back to German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Canadian French falls back to French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish falls back to Spanish") << QStringList{"es-MX"} << "es";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // A bare "pt" is Portugal's, as the desktops' catalogues have it, though QLocale reads
    // it as Brazil's; Qt 6.4 lists Portugal's locale without the bare language.
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "pt";
    QTest::newRow("Portuguese of Portugal without the bare language") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt";
    QTest::newRow("Portuguese alone is Portugal's") << QStringList{"pt"} << "pt";
    // Brazil's not taken for Portugal's by losing its country on the way to the bare language.
    QTest::newRow("Brazilian Portuguese named with its script first")
        << QStringList{"pt-Latn-BR", "pt-BR", "pt"} << "pt_BR";
    QTest::newRow("Portuguese of Angola falls back to Portugal's") << QStringList{"pt-AO", "pt"} << "pt";
    QTest::newRow("a language the game lacks, then Spanish") << QStringList{"eo-001", "eo", "es"} << "es";
    QTest::newRow("a name no locale has, then French") << QStringList{"xx", "fr"} << "fr";
    QTest::newRow("English first is kept over German") << QStringList{"en-GB", "en", "de"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
    QTest::newRow("Tamil of Sri Lanka falls back to Tamil") << QStringList{"ta-LK", "ta"} << "ta";
    QTest::newRow("Urdu of Pakistan") << QStringList{"ur-PK", "ur"} << "ur";
    QTest::newRow("only a language the game lacks") << QStringList{"eo-001", "eo"} << "";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Chinese of Singapore falls back to Simplified Chinese")
        << QStringList{"zh-SG", "zh-Hans-SG", "zh"} << "zh_CN";
    QTest::newRow("Egyptian Arabic falls back to Arabic") << QStringList{"ar-EG", "ar"} << "ar";
    QTest::newRow("Hebrew") << QStringList{"he-IL", "he"} << "he";
    QTest::newRow("Traditional Chinese of Taiwan") << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "zh_TW";
    QTest::newRow("Chinese of Hong Kong falls back to Traditional Chinese")
        << QStringList{"zh-HK", "zh-Hant-HK", "zh"} << "zh_TW";
    QTest::newRow("Norwegian Bokmål of Norway") << QStringList{"nb-NO", "nb"} << "nb";
    // Nynorsk's readers read Bokmål, rather than the next language of the list or English.
    QTest::newRow("Norwegian Nynorsk falls back to Bokmål") << QStringList{"nn-NO", "nn-Latn-NO", "nn"} << "nb";
    QTest::newRow("Nynorsk alone falls back to Bokmål") << QStringList{"nn"} << "nb";
    QTest::newRow("Nynorsk's Bokmål before the next language") << QStringList{"nn", "de"} << "nb";
    QTest::newRow("Nynorsk after German keeps German") << QStringList{"de", "nn"} << "de";
    QTest::newRow("Persian of Iran") << QStringList{"fa-IR", "fa"} << "fa";
    QTest::newRow("Basque of Spain") << QStringList{"eu-ES", "eu"} << "eu";
    QTest::newRow("Central Kurdish of Iraq, a three-letter code") << QStringList{"ckb-IQ", "ckb"} << "ckb";
    QTest::newRow("no language at all") << QStringList{} << "";
}

void TestLanguages::theGameSpeaksTheFirstLanguageItKnows()
{
    QFETCH(QStringList, desktop);
    QFETCH(QString, speaks);

    const std::unique_ptr<QTranslator> translator = translatorfor(desktop);
    QCOMPARE(translator ? translator->language() : QString(), speaks);
}

// Run by CTest once per desktop environment, with the name of Yellow it must bring and
// perhaps the hint line (one in place, two colours).
void TestLanguages::theDesktopsLanguageIsFollowed()
{
    if (!qEnvironmentVariableIsSet("CHROMAQUIZ_EXPECTED_YELLOW")) {
        QSKIP("needs the environment of one of the language_from_* tests");
    }
    installlanguage();
    QCOMPARE(colorname(Yellow), qEnvironmentVariable("CHROMAQUIZ_EXPECTED_YELLOW"));
    if (qEnvironmentVariableIsSet("CHROMAQUIZ_EXPECTED_HINT")) {
        QCOMPARE(hinttext(1, 2).trimmed(), qEnvironmentVariable("CHROMAQUIZ_EXPECTED_HINT"));
    }
}

// English players read exactly what the engine writes.
void TestLanguages::englishEngineTextsPassUnchanged()
{
    for (std::int16_t pegs = 0; pegs <= 3; ++pegs) {
        for (std::int16_t colours = 0; colours <= 3; ++colours) {
            QCOMPARE(hinttext(pegs, colours), QString::fromStdString(hintline(pegs, colours)));
        }
    }
    for (PegColor a = 1; a <= intColors; ++a) {
        QCOMPARE(colorname(a), QString::fromLatin1(pegcolors.at(static_cast<std::size_t>(a - 1)).name));
        for (PegColor b = 1; b <= intColors; ++b) {
            for (PegColor c = 1; c <= intColors; ++c) {
                RecordingView view;
                giveup(withcode(a, b, c), view);
                QCOMPARE("message: " + revealtext(withcode(a, b, c)).toStdString(), view.calls.front());
            }
        }
    }
    for (const char *message : {"You won!", "Last Guess", "You lose", "anything else"}) {
        QCOMPARE(messagetext(message), QString::fromLatin1(message));
    }
}

void TestLanguages::nothingIsLeftInEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("same"); // what the language writes as English does

    // The game's name is the same in every language; these keep the button's word too.
    const QStringList keepok{"de", "fr", "pt", "pt_BR", "it", "pl", "ja", "nl", "sv", "da",
                             "nb", "fi", "cs", "hu",    "ro", "id", "sk", "vi", "ms"};
    for (const QString &language : translations()) {
        QTest::newRow(language.toLatin1().constData())
            << language << (keepok.contains(language) ? QStringList{"Chromaquiz", "OK"} : QStringList{"Chromaquiz"});
    }
}

void TestLanguages::nothingIsLeftInEnglish()
{
    QFETCH(QString, language);
    QFETCH(QStringList, same);

    const QStringList english = alltexts();
    const Speaking speaking(language);
    QVERIFY(speaking.translated);
    const QStringList translated = alltexts();
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString text = translated.at(i).section(": ", 1);
        if (translated.at(i) == english.at(i) && !same.contains(text)) {
            untranslated << english.at(i);
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
}

void TestLanguages::hintLinesReadInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::int16_t>("pegs");
    QTest::addColumn<std::int16_t>("colours");
    QTest::addColumn<QString>("hint");

    const auto row = [](const char *name, const QString &language, std::int16_t pegs, std::int16_t colours,
                        const QString &hint) {
        QTest::newRow(name) << language << pegs << colours << hint;
    };
    row("en", "en", 1, 2, "Pegs correct: 1 Colors Correct: 2");
    row("be", "be", 1, 2, "На месцы: 1 Верных колераў: 2");
    row("be: one colour is singular", "be", 0, 1, "На месцы: 0 Верны колер: 1");
    row("bg", "bg", 1, 2, "На място: 1 Верни цветове: 2");
    row("bg: one colour is singular", "bg", 0, 1, "На място: 0 Верен цвят: 1");
    row("ckb", "ckb", 1, 2, "شوێنی دروست: ١ ڕەنگی دروست: ٢");
    row("de", "de", 1, 2, "Stifte richtig: 1 Farben richtig: 2");
    row("et", "et", 1, 2, "Õigel kohal: 1 Õiged värvid: 2");
    row("et: one colour is singular", "et", 0, 1, "Õigel kohal: 0 Õige värv: 1");
    row("eu", "eu", 1, 2, "Toki onean: 1 Kolore onak: 2");
    row("eu: one colour is singular", "eu", 0, 1, "Toki onean: 0 Kolore ona: 1");
    // French takes the singular for 0 and 1, the plural above.
    row("fr", "fr", 1, 2, "1 bien placé, 2 bonnes couleurs");
    row("fr: none is singular", "fr", 0, 1, "0 bien placé, 1 bonne couleur");
    row("fr: two in place are plural", "fr", 2, 2, "2 bien placés, 2 bonnes couleurs");
    // Spanish takes the singular for 1 alone.
    row("es", "es", 1, 2, "En su sitio: 1 Colores correctos: 2");
    row("es: one colour is singular", "es", 0, 1, "En su sitio: 0 Color correcto: 1");
    row("es: no colour is plural", "es", 0, 0, "En su sitio: 0 Colores correctos: 0");
    row("hr", "hr", 1, 2, "Na mjestu: 1 Točne boje: 2");
    row("hr: one colour", "hr", 0, 1, "Na mjestu: 0 Točna boja: 1");
    row("hr: no colour", "hr", 0, 0, "Na mjestu: 0 Točnih boja: 0");
    row("lt", "lt", 1, 2, "Vietoje: 1 Teisingos spalvos: 2");
    row("lt: one colour", "lt", 0, 1, "Vietoje: 0 Teisinga spalva: 1");
    row("lt: no colour", "lt", 0, 0, "Vietoje: 0 Teisingų spalvų: 0");
    // Latvian has a form of its own for none.
    row("lv", "lv", 1, 2, "Vietā: 1 Pareizas krāsas: 2");
    row("lv: one colour", "lv", 0, 1, "Vietā: 0 Pareiza krāsa: 1");
    row("lv: no colour", "lv", 0, 0, "Vietā: 0 Pareizas krāsas: 0");
    row("pt", "pt", 1, 2, "Lugar certo: 1 Cores certas: 2");
    row("pt: one colour is singular", "pt", 0, 1, "Lugar certo: 0 Cor certa: 1");
    row("gu", "gu", 1, 2, "સાચી જગ્યા: 1 સાચો રંગ: 2");
    row("kn", "kn", 1, 2, "ಸರಿಯಾದ ಸ್ಥಾನ: 1 ಸರಿಯಾದ ಬಣ್ಣ: 2");
    row("ml", "ml", 1, 2, "സ്ഥാനം ശരി: 1 നിറം ശരി: 2");
    // Marathi and Nepali write their numbers in Devanagari digits, which Hindi does not.
    row("mr", "mr", 1, 2, "योग्य जागी: १ योग्य रंग: २");
    row("ne", "ne", 1, 2, "सही ठाउँ: १ सही रङ: २");
    row("pa", "pa", 1, 2, "ਸਹੀ ਥਾਂ: 1 ਸਹੀ ਰੰਗ: 2");
    row("gl", "gl", 1, 2, "No seu sitio: 1 Cores correctas: 2");
    row("gl: one colour is singular", "gl", 0, 1, "No seu sitio: 0 Cor correcta: 1");
    row("ka", "ka", 1, 2, "ადგილზე: 1 სწორი ფერი: 2");
    row("kk", "kk", 1, 2, "Орнында: 1 Түсі дұрыс: 2");
    row("km", "km", 1, 2, "ត្រូវកន្លែង៖ 1 ត្រូវពណ៌៖ 2");
    row("ms", "ms", 1, 2, "Tempat betul: 1 Warna betul: 2");
    row("pt_BR", "pt_BR", 1, 2, "Pinos certos: 1 Cores certas: 2");
    row("it", "it", 1, 2, "Al posto giusto: 1 Colori giusti: 2");
    row("pl", "pl", 1, 2, "Na miejscu: 1 Dobre kolory: 2");
    row("sk", "sk", 1, 2, "Na mieste: 1 Správne farby: 2");
    row("sk: one colour", "sk", 0, 1, "Na mieste: 0 Správna farba: 1");
    row("sk: no colour", "sk", 0, 0, "Na mieste: 0 Správnych farieb: 0");
    // Slovenian has a dual, and a form for three and four.
    row("sl", "sl", 1, 2, "Na mestu: 1 Pravi barvi: 2");
    row("sl: one colour", "sl", 0, 1, "Na mestu: 0 Prava barva: 1");
    row("sl: three colours", "sl", 0, 3, "Na mestu: 0 Prave barve: 3");
    row("sl: no colour", "sl", 0, 0, "Na mestu: 0 Pravih barv: 0");
    row("sr", "sr", 1, 2, "На месту: 1 Тачне боје: 2");
    row("sr: one colour", "sr", 0, 1, "На месту: 0 Тачна боја: 1");
    row("sr: no colour", "sr", 0, 0, "На месту: 0 Тачних боја: 0");
    row("ta", "ta", 1, 2, "இடம் சரி: 1 நிறம் சரி: 2");
    row("te", "te", 1, 2, "స్థానం సరి: 1 రంగు సరి: 2");
    row("sw", "sw", 1, 2, "Mahali sahihi: 1 Rangi sahihi: 2");
    row("tr", "tr", 1, 2, "Yeri doğru: 1 Rengi doğru: 2");
    // The colour half agrees with its count; the few and many forms both take the
    // genitive plural a label before its number takes.
    row("ru", "ru", 1, 2, "На месте: 1 Верных цветов: 2");
    row("ru: one colour is singular", "ru", 0, 1, "На месте: 0 Верный цвет: 1");
    row("ru: no colour is plural", "ru", 0, 0, "На месте: 0 Верных цветов: 0");
    row("ug", "ug", 1, 2, "ئورنى توغرا: 1 رەڭگى توغرا: 2");
    // A label and its number, which reads the same whatever the count.
    row("uk", "uk", 1, 2, "На місці: 1 Правильний колір: 2");
    row("uk: the few and many forms", "uk", 0, 3, "На місці: 0 Правильний колір: 3");
    // Qt writes Arabic numbers in Arabic-Indic digits; Hebrew keeps the Western ones.
    row("ar", "ar", 1, 2, "أوتاد صحيحة: ١ ألوان صحيحة: ٢");
    row("ar: none, of Arabic's six forms", "ar", 0, 3, "أوتاد صحيحة: ٠ ألوان صحيحة: ٣");
    row("he", "he", 1, 2, "יתדות נכונות: 1 צבעים נכונים: 2");
    // Parted as two statements, so that the first number does not run into the next word.
    row("ja", "ja", 1, 2, "位置も正解：1、色が正解：2");
    // Urdu keeps the Western digits, as Pakistan writes them.
    row("ur", "ur", 1, 2, "صحیح جگہ: 1 صحیح رنگ: 2");
    row("zh_CN", "zh_CN", 1, 2, "位置正确：1，颜色正确：2");
    row("ko", "ko", 1, 2, "자리 맞음: 1, 색 맞음: 2");
    row("nl", "nl", 1, 2, "Goede plek: 1 Goede kleuren: 2");
    row("nl: one colour is singular", "nl", 0, 1, "Goede plek: 0 Goede kleur: 1");
    row("nl: no colour is plural", "nl", 0, 0, "Goede plek: 0 Goede kleuren: 0");
    row("sv", "sv", 1, 2, "Rätt plats: 1 Rätt färg: 2");
    row("da", "da", 1, 2, "Rigtig plads: 1 Rigtig farve: 2");
    row("nb", "nb", 1, 2, "Riktig plass: 1 Riktig farge: 2");
    row("fi", "fi", 1, 2, "Paikka oikein: 1 Väri oikein: 2");
    // Czech has a form for one, for two to four, and for the rest, none included.
    row("cs", "cs", 1, 2, "Na místě: 1 Správné barvy: 2");
    row("cs: one colour", "cs", 0, 1, "Na místě: 0 Správná barva: 1");
    row("cs: no colour", "cs", 0, 0, "Na místě: 0 Správných barev: 0");
    row("hu", "hu", 1, 2, "Jó helyen: 1 Jó szín: 2");
    row("ro", "ro", 1, 2, "Loc corect: 1 Culori corecte: 2");
    row("ro: one colour is singular", "ro", 0, 1, "Loc corect: 0 Culoare corectă: 1");
    row("ro: no colour is plural", "ro", 0, 0, "Loc corect: 0 Culori corecte: 0");
    row("ca", "ca", 1, 2, "Al seu lloc: 1 Colors correctes: 2");
    row("ca: one colour is singular", "ca", 0, 1, "Al seu lloc: 0 Color correcte: 1");
    row("ca: no colour is plural", "ca", 0, 0, "Al seu lloc: 0 Colors correctes: 0");
    row("id", "id", 1, 2, "Posisi benar: 1 Warna benar: 2");
    row("vi", "vi", 1, 2, "Đúng vị trí: 1 Đúng màu: 2");
    row("el", "el", 1, 2, "Σωστή θέση: 1 Σωστό χρώμα: 2");
    // Persian and Bengali numbers in their own digits; Hindi and Thai keep the Western ones.
    row("fa", "fa", 1, 2, "جای درست: ۱ رنگ درست: ۲");
    row("hi", "hi", 1, 2, "सही जगह: 1 सही रंग: 2");
    row("bn", "bn", 1, 2, "সঠিক স্থানে: ১ সঠিক রং: ২");
    row("th", "th", 1, 2, "ถูกตำแหน่ง: 1 ถูกสี: 2");
    row("zh_TW", "zh_TW", 1, 2, "位置正確：1，顏色正確：2");
}

void TestLanguages::hintLinesReadInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(std::int16_t, pegs);
    QFETCH(std::int16_t, colours);
    QFETCH(QString, hint);

    const Speaking speaking(language);
    QCOMPARE(hinttext(pegs, colours), hint + "\r\n");
}

void TestLanguages::revealReadsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("code");
    QTest::addColumn<QString>("reveal");

    const QStringList rbg{"Red", "Blue", "Green"};
    // The other two colours, and one twice.
    const QStringList ywy{"Yellow", "White", "Yellow"};
    const auto row = [](const char *name, const QString &language, const QStringList &code, const QString &reveal) {
        QTest::newRow(name) << language << code << reveal;
    };
    row("en", "en", rbg, "The correct answer was, Red, Blue, Green");
    row("be", "be", rbg, "Правільны адказ: чырвоны, сіні, зялёны");
    row("bg", "bg", rbg, "Верният отговор беше: червен, син, зелен");
    row("ckb", "ckb", rbg, "وەڵامی دروست: سوور، شین، سەوز");
    // German writes its nouns with a capital wherever they stand.
    row("de", "de", rbg, "Die richtige Lösung war: Rot, Blau, Grün");
    row("de: yellow and white", "de", ywy, "Die richtige Lösung war: Gelb, Weiß, Gelb");
    row("et", "et", rbg, "Õige vastus oli: punane, sinine, roheline");
    row("eu", "eu", rbg, "Erantzun zuzena hau zen: gorria, urdina, berdea");
    // These write colour names in lower case mid-sentence.
    row("fr", "fr", rbg, "La bonne réponse était\u00a0: rouge, bleu, vert");
    row("fr: yellow and white", "fr", ywy, "La bonne réponse était\u00a0: jaune, blanc, jaune");
    row("es", "es", rbg, "La respuesta correcta era: rojo, azul, verde");
    row("es: yellow and white", "es", ywy, "La respuesta correcta era: amarillo, blanco, amarillo");
    row("hr", "hr", rbg, "Točan odgovor bio je: crvena, plava, zelena");
    row("lt", "lt", rbg, "Teisingas atsakymas buvo: raudona, mėlyna, žalia");
    row("lv", "lv", rbg, "Pareizā atbilde bija: sarkana, zila, zaļa");
    row("pt", "pt", rbg, "A resposta correta era: vermelho, azul, verde");
    row("gu", "gu", rbg, "સાચો જવાબ હતો: લાલ, વાદળી, લીલો");
    row("kn", "kn", rbg, "ಸರಿಯಾದ ಉತ್ತರ: ಕೆಂಪು, ನೀಲಿ, ಹಸಿರು");
    row("ml", "ml", rbg, "ശരിയുത്തരം: ചുവപ്പ്, നീല, പച്ച");
    row("mr", "mr", rbg, "बरोबर उत्तर होते: लाल, निळा, हिरवा");
    row("ne", "ne", rbg, "सही उत्तर थियो: रातो, नीलो, हरियो");
    row("pa", "pa", rbg, "ਸਹੀ ਜਵਾਬ ਸੀ: ਲਾਲ, ਨੀਲਾ, ਹਰਾ");
    row("gl", "gl", rbg, "A resposta correcta era: vermello, azul, verde");
    row("ka", "ka", rbg, "სწორი პასუხი იყო: წითელი, ლურჯი, მწვანე");
    row("kk", "kk", rbg, "Дұрыс жауап: қызыл, көк, жасыл");
    row("kk: yellow and white", "kk", ywy, "Дұрыс жауап: сары, ақ, сары");
    row("km", "km", rbg, "ចម្លើយត្រឹមត្រូវគឺ៖ ក្រហម ខៀវ បៃតង");
    row("ms", "ms", rbg, "Jawapan yang betul: merah, biru, hijau");
    row("pt_BR", "pt_BR", rbg, "A resposta certa era: vermelho, azul, verde");
    row("pt_BR: yellow and white", "pt_BR", ywy, "A resposta certa era: amarelo, branco, amarelo");
    row("it", "it", rbg, "La risposta giusta era: rosso, blu, verde");
    row("it: yellow and white", "it", ywy, "La risposta giusta era: giallo, bianco, giallo");
    row("pl", "pl", rbg, "Prawidłowa odpowiedź to: czerwony, niebieski, zielony");
    row("pl: yellow and white", "pl", ywy, "Prawidłowa odpowiedź to: żółty, biały, żółty");
    row("sk", "sk", rbg, "Správna odpoveď bola: červená, modrá, zelená");
    row("sl", "sl", rbg, "Pravilni odgovor je bil: rdeča, modra, zelena");
    row("sr", "sr", rbg, "Тачан одговор је био: црвена, плава, зелена");
    row("ta", "ta", rbg, "சரியான விடை: சிவப்பு, நீலம், பச்சை");
    row("te", "te", rbg, "సరైన జవాబు: ఎరుపు, నీలం, ఆకుపచ్చ");
    row("sw", "sw", rbg, "Jibu sahihi lilikuwa: nyekundu, bluu, kijani");
    row("tr", "tr", rbg, "Doğru cevap şuydu: kırmızı, mavi, yeşil");
    row("tr: yellow and white", "tr", ywy, "Doğru cevap şuydu: sarı, beyaz, sarı");
    row("ru", "ru", rbg, "Правильный ответ: красный, синий, зелёный");
    row("ru: yellow and white", "ru", ywy, "Правильный ответ: жёлтый, белый, жёлтый");
    row("ug", "ug", rbg, "توغرا جاۋاب: قىزىل، كۆك، يېشىل");
    row("uk", "uk", rbg, "Правильна відповідь: червоний, синій, зелений");
    row("uk: yellow and white", "uk", ywy, "Правильна відповідь: жовтий, білий, жовтий");
    row("ar", "ar", rbg, "الإجابة الصحيحة كانت: أحمر، أزرق، أخضر");
    row("he", "he", rbg, "התשובה הנכונה הייתה: אדום, כחול, ירוק");
    // No spaces between Japanese words.
    row("ja", "ja", rbg, "正解は赤、青、緑でした");
    row("ja: white, blue, blue", "ja", {"White", "Blue", "Blue"}, "正解は白、青、青でした");
    row("ur", "ur", rbg, "صحیح جواب تھا: سرخ، نیلا، سبز");
    row("ur: yellow and white", "ur", ywy, "صحیح جواب تھا: زرد، سفید، زرد");
    row("zh_CN", "zh_CN", rbg, "正确答案是：红色、蓝色、绿色");
    row("ko", "ko", rbg, "정답: 빨강, 파랑, 초록");
    row("nl", "nl", rbg, "Het juiste antwoord was: rood, blauw, groen");
    row("sv", "sv", rbg, "Rätt svar var: röd, blå, grön");
    row("da", "da", rbg, "Det rigtige svar var: rød, blå, grøn");
    row("nb", "nb", rbg, "Riktig svar var: rød, blå, grønn");
    row("fi", "fi", rbg, "Oikea vastaus oli: punainen, sininen, vihreä");
    row("cs", "cs", rbg, "Správná odpověď byla: červená, modrá, zelená");
    row("hu", "hu", rbg, "A helyes válasz: piros, kék, zöld");
    row("ro", "ro", rbg, "Răspunsul corect era: roșu, albastru, verde");
    row("ca", "ca", rbg, "La resposta correcta era: vermell, blau, verd");
    row("id", "id", rbg, "Jawaban yang benar: merah, biru, hijau");
    row("vi", "vi", rbg, "Đáp án đúng là: đỏ, xanh dương, xanh lá");
    row("el", "el", rbg, "Η σωστή απάντηση ήταν: κόκκινο, μπλε, πράσινο");
    row("fa", "fa", rbg, "پاسخ درست: قرمز، آبی، سبز");
    row("hi", "hi", rbg, "सही उत्तर था: लाल, नीला, हरा");
    row("bn", "bn", rbg, "সঠিক উত্তর ছিল: লাল, নীল, সবুজ");
    row("th", "th", rbg, "คำตอบที่ถูกคือ แดง น้ำเงิน เขียว");
    row("zh_TW", "zh_TW", rbg, "正確答案是：紅色、藍色、綠色");
}

void TestLanguages::revealReadsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, code);
    QFETCH(QString, reveal);

    const Speaking speaking(language);
    QCOMPARE(revealtext(withcode(colorvalue(code.at(0)), colorvalue(code.at(1)), colorvalue(code.at(2)))), reveal);
}

void TestLanguages::everyCaptionFitsItsControl_data()
{
    languagerows(spokenlanguages());
}

void TestLanguages::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    QStringList overflowing;
    const auto check = [&overflowing](QWidget *widget) {
        if (const int intOver = overflow(*widget); intOver > 0) {
            overflowing << QStringLiteral("%1 by %2 px").arg(widget->objectName()).arg(intOver);
        }
    };
    for (QWidget *widget : game.window->findChildren<QWidget *>()) {
        check(widget);
    }
    // The order labels in every colour.
    for (const QString &colour : colornames) {
        for (int peg = 1; peg <= 3; ++peg) {
            game.click(QStringLiteral("opt%1%2").arg(colour).arg(peg));
            check(game.get<QLabel>(QStringLiteral("lblO%1").arg(peg)));
        }
    }
    QVERIFY2(overflowing.isEmpty(),
             qPrintable(overflowing.join(", ") + " in " + QFontInfo(game.window->font()).family()));
}

void TestLanguages::noMarkIsCutByItsControlsTopOrBottom_data()
{
    languagerows(spokenlanguages());
}

// Tone marks and vowel signs stand above and below the line, and the options are only 17 px
// high: each caption's ink is drawn whole, the order labels in every colour.
void TestLanguages::noMarkIsCutByItsControlsTopOrBottom()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    QStringList cut;
    const auto check = [&cut](QWidget *widget) {
        int intRows = 0;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            intRows = inkcut(
                *widget, [button](const QString &text) { button->setText(text); }, button->text());
        } else if (auto *label = qobject_cast<QLabel *>(widget); label != nullptr && !label->text().isEmpty()) {
            intRows = inkcut(
                *widget, [label](const QString &text) { label->setText(text); }, label->text());
        }
        if (intRows > 0) {
            cut << QStringLiteral("%1 by %2 rows").arg(widget->objectName()).arg(intRows);
        }
    };
    for (QWidget *widget : game.window->findChildren<QWidget *>()) {
        check(widget);
    }
    for (const QString &colour : colornames) {
        for (int peg = 1; peg <= 3; ++peg) {
            game.click(QStringLiteral("opt%1%2").arg(colour).arg(peg));
            check(game.get<QLabel>(QStringLiteral("lblO%1").arg(peg)));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ") + " in " + QFontInfo(game.window->font()).family()));
}

void TestLanguages::noCaptionCrowdsItsFrame_data()
{
    languagerows(spokenlanguages());
}

// A caption that fits can still all but touch its button's outline, which reads as cramped
// and leaves a slightly larger font nowhere to go: 3 px of room between ink and frame.
void TestLanguages::noCaptionCrowdsItsFrame()
{
    QFETCH(QString, language);

    constexpr int least = 3;
    const Speaking speaking(language);
    const Game game;
    QStringList crowded;
    for (QWidget *widget : game.window->findChildren<QWidget *>()) {
        for (const auto &[side, room] : captionroom(*widget)) {
            if (room < least) {
                crowded << QStringLiteral("%1 %2 px at its %3").arg(widget->objectName()).arg(room).arg(side);
            }
        }
    }
    QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(", ") + " in " + QFontInfo(game.window->font()).family()));
}

void TestLanguages::nineWidestHintLinesFitTheLog_data()
{
    languagerows(spokenlanguages());
}

void TestLanguages::nineWidestHintLinesFitTheLog()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const auto *log = game.get<HintLog>("lblHints");
    const QFontMetrics metrics(log->font());
    // The widest line a game can show: neither a win nor two in place with all three colours.
    std::pair<std::int16_t, std::int16_t> widest{0, 0};
    for (std::int16_t pegs = 0; pegs <= 2; ++pegs) {
        for (std::int16_t colours = pegs; colours <= 3; ++colours) {
            if (!(pegs == 2 && colours == 3) && metrics.horizontalAdvance(hinttext(pegs, colours)) >
                                                    metrics.horizontalAdvance(hinttext(widest.first, widest.second))) {
                widest = {pegs, colours};
            }
        }
    }
    const QString shown = hinttext(widest.first, widest.second).trimmed();
    QVERIFY2(metrics.horizontalAdvance(shown) <= log->width(), qPrintable(QStringLiteral("%1: %2 px in %3")
                                                                              .arg(shown)
                                                                              .arg(metrics.horizontalAdvance(shown))
                                                                              .arg(QFontInfo(log->font()).family())));
    // The window writes the line from its own guess and code, so the guess must score it.
    game.choose(guessscoring(widest.first, widest.second));
    for (int i = 0; i < 9; ++i) {
        game.window->appendhint(hintline(widest.first, widest.second));
    }
    QCOMPARE(log->text(), (shown + "\r\n").repeated(9));
    const QRect needed =
        metrics.boundingRect(log->contentsRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, log->text());
    QVERIFY2(needed.height() <= log->contentsRect().height(), qPrintable(QString::number(needed.height())));
}

void TestLanguages::accessKeysAreUniqueAndReachTheirControls_data()
{
    languagerows(spokenlanguages());
}

void TestLanguages::accessKeysAreUniqueAndReachTheirControls()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    QStringList keys;
    std::map<QString, QString> keyof;
    for (const QString name : {"cmdCheckGuess", "fraPeg1", "fraPeg2", "fraPeg3", "cmdGiveUp", "cmdExit"}) {
        const QWidget *widget = game.get<QWidget>(name);
        const auto *frame = qobject_cast<const QGroupBox *>(widget);
        const QString caption =
            frame != nullptr ? frame->title() : qobject_cast<const QAbstractButton *>(widget)->text();
        const QString key = QKeySequence::mnemonic(caption).toString();
        QVERIFY2(!key.isEmpty() && caption.count('&') == 1, qPrintable(name + ": " + caption));
        QVERIFY2(!keys.contains(key), qPrintable(name + " repeats " + key));
        // Underlined, a letter of a joining script comes apart from its neighbours.
        QVERIFY2(caption.at(caption.indexOf('&') + 1).script() != QChar::Script_Arabic,
                 qPrintable(name + ": " + caption));
        keys << key;
        keyof[name] = key;
    }

    QVERIFY(game.show());
    for (int peg = 1; peg <= 3; ++peg) {
        const QString frame = QStringLiteral("fraPeg%1").arg(peg);
        press(game, keyof.at(frame));
        QCOMPARE(QApplication::focusWidget()->parentWidget()->objectName(), frame);
    }
    const MessageBoxes boxes;
    QSignalSpy checked(game.get<QPushButton>("cmdCheckGuess"), &QPushButton::clicked);
    press(game, keyof.at("cmdCheckGuess"));
    QVERIFY(checked.wait(2000));
    QSignalSpy gaveup(game.get<QPushButton>("cmdGiveUp"), &QPushButton::clicked);
    press(game, keyof.at("cmdGiveUp"));
    QVERIFY(gaveup.wait(2000));
    QVERIFY(game.ended());

    const Game another;
    QVERIFY(another.show());
    QSignalSpy exited(another.get<QPushButton>("cmdExit"), &QPushButton::clicked);
    press(another, keyof.at("cmdExit"));
    QVERIFY(exited.wait(2000));
    QVERIFY(another.ended());
}

void TestLanguages::accessKeysLeaveTheirLettersJoined_data()
{
    languagerows(spokenlanguages());
}

// An access key on a letter of the script itself must be a letter that stands alone: Qt
// shapes the underlined letter apart from the rest, so a vowel sign or virama after it, or a
// virama before it, comes apart from its letter.
void TestLanguages::accessKeysLeaveTheirLettersJoined()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QStringList split = findings(game, [](const QString &text, const QFont &font) {
        const qsizetype key = text.indexOf('&');
        if (key < 0 || key + 1 >= text.size()) {
            return QString();
        }
        const QString shown = QString(text).remove(key, 1);
        const bool whole = sortedglyphs(shown, font, static_cast<int>(key)) == sortedglyphs(shown, font, -1);
        return whole ? QString()
                     : QStringLiteral("the key splits %1").arg(shown.mid(std::max<qsizetype>(key - 1, 0), 3));
    });
    QVERIFY2(split.isEmpty(), qPrintable(split.join('\n')));
}

void TestLanguages::noLetterIsDrawnAsABox_data()
{
    languagerows(spokenlanguages());
}

// With the faces the tests' packages install; the game itself plays in English where the
// system has no face for the script.
void TestLanguages::noLetterIsDrawnAsABox()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QStringList boxed = findings(game, [](const QString &text, const QFont &font) {
        return drawsabox(text, font) ? QStringLiteral("a box") : QString();
    });
    QVERIFY2(boxed.isEmpty(), qPrintable(boxed.join('\n')));
}

void TestLanguages::everyTextIsDrawnInOneFace_data()
{
    languagerows(spokenlanguages());
}

// The Latin access keys and digits of a caption in Han, Hangul or Arabic are drawn in the
// script's own face, not pieced together from the layout's face and a fallback one.
void TestLanguages::everyTextIsDrawnInOneFace()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QStringList pieced = findings(game, [](const QString &text, const QFont &font) {
        QStringList faces;
        for (const QGlyphRun &run : glyphruns(text, font)) {
            faces << run.rawFont().familyName();
        }
        faces.removeDuplicates();
        return faces.size() > 1 ? faces.join(", ") : QString();
    });
    QVERIFY2(pieced.isEmpty(), qPrintable(pieced.join('\n')));
}

void TestLanguages::aLetterTheFaceLacksComesFromAnother_data()
{
    languagerows(spokenlanguages());
}

// The window's font names one face, and a letter that face lacks must still be drawn, from
// whichever face has it: a translation may bring one.
void TestLanguages::aLetterTheFaceLacksComesFromAnother()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QString letters = QStringLiteral("Ж Ω ש ب 한 漢");
    for (const QFont &font : windowfonts(game)) {
        QVERIFY2(!drawsabox(letters, font), qPrintable(font.families().join(", ")));
    }
}

void TestLanguages::theScriptsFaceIsOneTheSystemHas_data()
{
    languagerows(QStringList{"en"} + translations());
}

// The face the window's font names must be one the system has, or Qt draws in whatever
// fontconfig offers instead, and it must write the language's own letters; the Latin of an
// access key may come from another face. Run also where only a later face of the script's
// list is installed.
void TestLanguages::theScriptsFaceIsOneTheSystemHas()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QStringList wrong = findings(game, [](const QString &text, const QFont &font) {
        const QString named = font.families().value(0);
        if (QFontInfo(font).family() != named) {
            return QStringLiteral("%1 is drawn in %2").arg(named, QFontInfo(font).family());
        }
        const QRawFont face = QRawFont::fromFont(font);
        QString lacking;
        for (const QChar letter : text) {
            if (letter.unicode() > 0x7f && !face.supportsCharacter(letter)) {
                lacking += letter;
            }
        }
        return lacking.isEmpty() ? QString() : QStringLiteral("%1 lacks %2").arg(named, lacking);
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void TestLanguages::hanTakesTheFormOfTheGamesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");

    // Whatever the locale of the desktop, whose form fontconfig would pick.
    QTest::newRow("ja") << "ja"
                        << "IPAPGothic";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "Noto Sans CJK SC";
    QTest::newRow("ko") << "ko"
                        << "NanumGothic";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "Noto Sans CJK TC";
}

void TestLanguages::hanTakesTheFormOfTheGamesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, face);

    const Speaking speaking(language);
    const Game game;
    for (const QString name : {"cmdCheckGuess", "optYellow1", "lblOrder"}) {
        const auto *widget = game.get<QWidget>(name);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        const QString text = button != nullptr ? button->text() : qobject_cast<const QLabel *>(widget)->text();
        // The caption's own script, not the Latin of its access key.
        const QList<QGlyphRun> runs = glyphruns(text.left(1), widget->font());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.front().rawFont().familyName(), face);
    }
}

void TestLanguages::boldTextIsDrawnInTheFacesOwnBoldNotOneQtThickens_data()
{
    // Japanese is left out: IPA's gothic has no bold, and the bold Qt makes from it was
    // taken for the memory a second CJK face costs.
    languagerows({"en", "ko", "zh_CN", "zh_TW"});
}

// The bold options, frames and buttons in a face's own bold weight: a bold Qt thickens
// from the regular face draws lighter, blurred strokes, so a face chosen for a script
// must bring its bold too.
void TestLanguages::boldTextIsDrawnInTheFacesOwnBoldNotOneQtThickens()
{
    QFETCH(QString, language);

    const Speaking speaking(language);
    const Game game;
    const QStringList thickened = findings(game, [](const QString &text, const QFont &font) {
        QStringList faces;
        if (font.bold()) {
            for (const QGlyphRun &run : glyphruns(text, font)) {
                const QRawFont face = run.rawFont();
                if (QFontDatabase::weight(face.familyName(), face.styleName()) < QFont::Bold) {
                    faces << QStringLiteral("%1 %2").arg(face.familyName(), face.styleName());
                }
            }
        }
        return faces.join(", ");
    });
    QVERIFY2(thickened.isEmpty(), qPrintable(thickened.join('\n')));
}

void TestLanguages::rightToLeftMirrorsEveryControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrored");

    for (const QString &language : spokenlanguages()) {
        QTest::newRow(language.toLatin1().constData())
            << language << (QLocale(language).textDirection() == Qt::RightToLeft);
    }
}

// Each control as far from its parent's right edge as it stands from the left in English,
// options in their frames as well; left to right, every one where it is in English.
void TestLanguages::rightToLeftMirrorsEveryControl()
{
    QFETCH(QString, language);
    QFETCH(bool, mirrored);

    const std::map<QString, QRect> english = places(Game());
    const Speaking speaking(language);
    const Game game;
    QCOMPARE(game.window->layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(places(game).size(), english.size());
    QStringList misplaced;
    for (const QWidget *widget : game.window->findChildren<QWidget *>()) {
        QRect expected = english.at(widget->objectName());
        if (mirrored) {
            expected.moveLeft(widget->parentWidget()->width() - expected.left() - expected.width());
        }
        if (widget->geometry() != expected) {
            misplaced << QStringLiteral("%1 at %2, not %3")
                             .arg(widget->objectName())
                             .arg(widget->geometry().left())
                             .arg(expected.left());
        }
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
}

QTEST_MAIN(TestLanguages)
#include "language_test.moc"
