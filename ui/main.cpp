#include "appidentity.h"
#include "commandline.h"
#include "display.h"
#include "frmchromaquiz.h"
#include "gamefont.h"
#include "pegrandom.h"
#include "windowaccessible.h"

#include <QApplication>

#include <array>
#include <cstddef>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (const auto status = chromaquiz::answercommandline({argv, static_cast<std::size_t>(argc)})) {
        return *status;
    }
    if (!chromaquiz::displayavailable()) {
        std::fputs("chromaquiz: cannot open a window: no display\n", stderr);
        return 1;
    }
    // The toolkit sees only the program's name, so no argument can load a style sheet, a
    // plugin or a file.
    int intArgs = 1;
    std::array<char *, 2> args{*argv, nullptr};
    QApplication app(intArgs, args.data());
    chromaquiz::identifyapplication();
    chromaquiz::installwindowaccessible();
    // Message boxes take the window's face too, so that showing one loads no other font.
    QApplication::setFont(chromaquiz::gamefont(QFont::Normal));

    chromaquiz::PegRandom random;
    chromaquiz::frmChromaquiz window(random);
    window.show();
    return QApplication::exec();
}
