#include "Analyser.h"
#include "ApplicationTitle.h"
#include "AudioFile.h"
#include "FlatButton.h"
#include "FlatButtonAccessible.h"
#include "PaletteEditor.h"
#include "PreviewScene.h"
#include "PreviewWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

FlatButton *slotButton(const TAnalyzer &window, int slot)
{
    return window.findChild<FlatButton *>(QStringLiteral("Color%1").arg(slot));
}

const prismoda::Palette &paletteOf(const TAnalyzer &window)
{
    return window.findChild<PaletteEditor *>(QStringLiteral("PaletteEditor"))->palette();
}

// Sets a few key colours through the window's own controls, as a user would.
void mixDemoPalette(TAnalyzer &window)
{
    struct Key
    {
        int slot;
        QColor color;
    };
    const Key keys[] = {{1, {10, 12, 30}},   {2, {45, 50, 80}},   {3, {255, 40, 0}},
                        {10, {255, 220, 0}}, {18, {40, 230, 60}}, {19, {120, 255, 180}},
                        {23, {0, 60, 30}}};
    for (const Key &key : keys) {
        FlatButton *button = slotButton(window, key.slot);
        button->click();
        if (button->text() != QLatin1String("l"))
            button->click();
        window.findChild<QScrollBar *>(QStringLiteral("Red"))->setValue(key.color.red());
        window.findChild<QScrollBar *>(QStringLiteral("Green"))->setValue(key.color.green());
        window.findChild<QScrollBar *>(QStringLiteral("Blue"))->setValue(key.color.blue());
        window.findChild<FlatButton *>(QStringLiteral("PutButton"))->click();
    }
    slotButton(window, 10)->click(); // back to a derived square, as after tuning
    slotButton(window, 14)->click();
}

bool save(const QImage &image, const char *fileName)
{
    if (image.save(QString::fromLocal8Bit(fileName), "PNG"))
        return true;
    std::fprintf(stderr, "prismoda_screenshot: cannot write %s\n", fileName);
    return false;
}

QImage sideBySide(const QImage &left, const QImage &right)
{
    const int gap = 12;
    QImage both(left.width() + gap + right.width(), left.height(), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, left);
    painter.drawImage(left.width() + gap, 0, right);
    return both;
}

// A dark colour scheme of the kind desktop themes set.
QPalette darkScheme()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    dark.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    dark.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The same demo palette in the light scheme and in a dark one, side by side.
QImage bothSchemes(const QImage &light)
{
    const QPalette standard = QApplication::palette();
    QApplication::setPalette(darkScheme());
    QImage dark;
    {
        TAnalyzer window;
        window.show();
        mixDemoPalette(window);
        QApplication::processEvents();
        dark = window.grab().toImage();
    }
    QApplication::setPalette(standard);
    return sideBySide(light, dark);
}

// The same preview frame of a palette with normal vision and with deuteranopia, side by side.
QImage normalAndDeuteranopia(const prismoda::PaletteColors &colors, QSize size)
{
    PreviewScene scene(colors);
    const QImage normal = scene.renderImage(size, 40);
    scene.setVision(prismoda::Vision::Deuteranopia);
    return sideBySide(normal, scene.renderImage(size, 40));
}

// The preview of a palette on the sound of an audio file, at about `seconds` into it: the
// file's frames analysed as the preview analyses what it plays, 30 a second, up to then.
QImage previewOnSound(const prismoda::PaletteColors &colors, QSize size, const QString &fileName,
                      double seconds)
{
    QString whyNot;
    const std::unique_ptr<AudioDecoder> decoder = openAudioFile(fileName, &whyNot);
    if (!decoder) {
        std::fprintf(stderr, "%s\n", qPrintable(whyNot));
        return {};
    }
    const int channels = decoder->channels();
    const int rate = decoder->sampleRate();
    std::vector<float> mono;
    std::vector<float> piece(std::size_t(4096 * channels));
    for (std::int64_t got; (got = decoder->read(piece.data(), 4096)) > 0;) {
        for (std::int64_t frame = 0; frame < got; ++frame) {
            float sum = 0;
            for (int channel = 0; channel < channels; ++channel)
                sum += piece[std::size_t(frame * channels + channel)];
            mono.push_back(sum / float(channels));
        }
    }
    PreviewScene scene(colors);
    Analyser analyser(rate);
    const auto last = qint64(seconds * PreviewWindow::FramesPerSecond);
    for (qint64 frame = 0; frame <= last; ++frame) {
        const auto end =
            std::min(mono.size(), std::size_t(frame * rate / PreviewWindow::FramesPerSecond));
        scene.setSoundFrame(frame, analyser.frame(std::span<const float>(mono.data(), end)));
    }
    return scene.renderImage(size, last);
}

} // namespace

// Saves the main window as it looks at start, and optionally the window with a demo palette
// beside a frame of the live preview, that window in the light and a dark colour scheme, the
// preview of the demo palette with normal vision beside the same with deuteranopia, and the
// preview of the demo palette on the sound of an audio file.
int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 7 || argc == 6) {
        std::fputs("usage: prismoda_screenshot WINDOW.png [PREVIEW.png [SCHEMES.png "
                   "[VISION.png [SOUND.png AUDIO-FILE]]]]\n",
                   stderr);
        return EXIT_FAILURE;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    installWidgetAccessibility();

    TAnalyzer window;
    window.show();
    QApplication::processEvents();
    if (!save(window.grab().toImage(), argv[1]))
        return EXIT_FAILURE;
    if (argc == 2)
        return EXIT_SUCCESS;

    mixDemoPalette(window);
    QApplication::processEvents();
    const QImage main = window.grab().toImage();
    PreviewScene scene;
    scene.setColors(paletteOf(window).colors());
    const QImage preview = scene.renderImage(QSize(460, main.height()), 40);
    if (!save(sideBySide(main, preview), argv[2]))
        return EXIT_FAILURE;
    if (argc == 3)
        return EXIT_SUCCESS;
    if (!save(bothSchemes(main), argv[3]))
        return EXIT_FAILURE;
    if (argc == 4)
        return EXIT_SUCCESS;
    const QImage visions =
        normalAndDeuteranopia(paletteOf(window).colors(), QSize(460, main.height()));
    if (!save(visions, argv[4]))
        return EXIT_FAILURE;
    if (argc == 5)
        return EXIT_SUCCESS;
    const QImage sound = previewOnSound(paletteOf(window).colors(), QSize(460, main.height()),
                                        QString::fromLocal8Bit(argv[6]), 2.05);
    return !sound.isNull() && save(sound, argv[5]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
