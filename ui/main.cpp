#include "appidentity.h"
#include "frmchromaquiz.h"
#include "gamefont.h"
#include "language.h"
#include "pegrandom.h"
#include "windowaccessible.h"

#include <QApplication>

#include <array>

int main(int /*argc*/, char *argv[])
{
    // The game takes no command line: the toolkit sees only the program's name, so no
    // argument can load a style sheet, a plugin or a file.
    int intArgs = 1;
    std::array<char *, 2> args{*argv, nullptr};
    QApplication app(intArgs, args.data());
    chromaquiz::identifyapplication();
    chromaquiz::installlanguage(app);
    chromaquiz::installwindowaccessible();
    // Message boxes take the window's face too, so that showing one loads no other font.
    QApplication::setFont(chromaquiz::gamefont(QFont::Normal));

    chromaquiz::PegRandom random;
    chromaquiz::frmChromaquiz window(random);
    window.show();
    return QApplication::exec();
}
