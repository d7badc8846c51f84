#include "accessibility.h"
#include "appidentity.h"
#include "colorscheme.h"
#include "commandline.h"
#include "display.h"
#include "fontpreload.h"
#include "frmchromaquiz.h"
#include "gamefont.h"
#include "language.h"
#include "pegrandom.h"

#include <QApplication>
#include <QThreadPool>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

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
    chromaquiz::FontPreload fonts;
    int intArgs = 1;
    std::array<char *, 2> args{*argv, nullptr};
    QApplication app(intArgs, args.data());
    fonts.wait();
    chromaquiz::identifyapplication();
    chromaquiz::followcolorscheme();
    chromaquiz::installlanguage(app);
    chromaquiz::installaccessibility();
    // Message boxes take the window's face too, so that showing one loads no other font.
    QApplication::setFont(chromaquiz::gamefont(QFont::Normal));

    // Qt 6.4 splits large fills, such as the frames' border image, across the global thread
    // pool: four threads that start for the first paint and idle after it. One does the same
    // work; later Qt fills on a pool of its own and the game uses this one for nothing else.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    chromaquiz::PegRandom random;
    chromaquiz::frmChromaquiz window(random);
    window.show();
    const int status = QApplication::exec();
#ifdef CHROMAQUIZ_TEAR_DOWN_AT_EXIT
    return status;
#else
    // The game is over and keeps nothing, so the process ends here: the system takes back
    // the window, the connections and the memory at once, sooner than tearing down each
    // object in turn would.
    std::fflush(nullptr);
    std::_Exit(status);
#endif
}
