// Reference: a bare Qt Widgets window of the game's size with one push button.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt reference"));
    window.setFixedSize(596, 312);
    auto *button = new QPushButton(QStringLiteral("Button"), &window);
    button->setGeometry(16, 16, 105, 33);
    window.show();
    return QApplication::exec();
}
