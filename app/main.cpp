/*
 * Hands the process's arguments to runPrismoda and returns its exit status.
 */
#include "Start.h"

int main(int argc, char *argv[])
{
    return runPrismoda(argc, argv);
}
