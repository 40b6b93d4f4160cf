// Saves the two test palettes in turn to the given file until it is killed, or once with
// "once". Writes one byte to its output before the first save.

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
    const std::string texts[] = {prismoda::formatPaletteFile(savedPalette(0)),
                                 prismoda::formatPaletteFile(savedPalette(1))};

    if (::write(STDOUT_FILENO, "r", 1) != 1)
        return 2;
    for (int turn = 1;; ++turn) {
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
