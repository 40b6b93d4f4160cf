// A window of the main window's size with about 40 stock children; quits after its first paint.

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(265, 306);

    // 23 square buttons in a column, as the palette slots.
    for (int slot = 0; slot < 23; ++slot) {
        auto *button = new QPushButton(QStringLiteral("n"), &window);
        button->setGeometry(10, 10 + slot * 12, 29, 12);
    }
    // 4 command buttons.
    const char *const commands[] = {"Put", "Get", "Clear", "Bye"};
    for (int index = 0; index < 4; ++index) {
        auto *button = new QPushButton(QString::fromLatin1(commands[index]), &window);
        button->setGeometry(50 + (index % 2) * 100, 230 + (index / 2) * 30, 90, 25);
    }
    // 10 labels.
    for (int index = 0; index < 10; ++index) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(index), &window);
        label->setGeometry(50 + (index % 2) * 100, 10 + (index / 2) * 20, 90, 16);
    }
    // 3 scroll bars.
    for (int index = 0; index < 3; ++index) {
        auto *bar = new QScrollBar(Qt::Horizontal, &window);
        bar->setRange(0, 255);
        bar->setGeometry(50, 120 + index * 30, 200, 17);
    }

    QuitAfterFirstPaint::install();
    window.show();
    return application.exec();
}
