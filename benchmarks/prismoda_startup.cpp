// The program as shipped, started by the same code, but quitting after its first paint; the
// start-up benchmark times it against the bare window.

#include "FirstPaint.h"
#include "Start.h"

namespace {

void quitAfterFirstPaint()
{
    QuitAfterFirstPaint::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(quitAfterFirstPaint)

int main(int argc, char *argv[])
{
    return runPrismoda(argc, argv);
}
