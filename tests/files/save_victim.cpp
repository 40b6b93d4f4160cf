// Saves the two test palettes in turn to the given file until it is killed, or once with
// "once" (the second palette, or the one numbered after it). Writes one byte to its output
// before the first save.

#include "PaletteFileIo.h"
#include "SaveFaultInjection.h"
#include "SaveTestSupport.h"

#include <QFile>

#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const QString fileName = QFile::decodeName(argv[1]);
    const bool named = std::strcmp(argv[2], "named") == 0;
    const bool once = argc > 3 && std::strcmp(argv[3], "once") == 0;
    const int first = once && argc > 4 && std::strcmp(argv[4], "0") == 0 ? 0 : 1;
    const std::string texts[] = {prismoda::formatPaletteFile(savedPalette(0)),
                                 prismoda::formatPaletteFile(savedPalette(1))};

    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    for (int turn = first;; ++turn) {
        try {
            if (named)
                replaceFileSafely(fileName, texts[turn % 2], SaveFaultInjection{true, {}});
            else
                savePaletteFileAt(fileName, savedPalette(turn % 2));
        } catch (const SaveError &) {
            if (once)
                return 1;
        }
        if (once)
            return 0;
    }
}
