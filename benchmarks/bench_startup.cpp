// Launches the program and the bare window in turn, each quitting after its first paint, and
// reports the medians of the time from launch to the first paint, of the CPU time the child has
// used by its first paint, of the time to exit and of the peak resident memory, and the shared
// objects each has loaded by its first paint.
//
//   bench_startup [rounds [program]]   under a display, e.g. xvfb-run, or QT_QPA_PLATFORM=offscreen
// A program given takes the place of the twin built with it, e.g. a copy built from other code.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Run
{
    double toPaintMs = 0;
    double cpuToPaintMs = 0;
    double toExitMs = 0;
    long maxRssKiB = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// What the child wrote at its first paint (see FirstPaint.h): its CLOCK_MONOTONIC time and the
// CPU time it had used, both in nanoseconds.
bool readPaintTimes(const std::string &file, long long *paintedAtNs, long long *cpuNs)
{
    std::ifstream in(file);
    return static_cast<bool>(in >> *paintedAtNs >> *cpuNs);
}

Run launch(const char *program, const std::string &paintFile)
{
    std::filesystem::remove(paintFile);
    const long long startNs = monotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not run through\n", program);
        std::exit(1);
    }
    const long long endNs = monotonicNs();
    long long paintedAtNs = 0;
    long long cpuNs = 0;
    if (!readPaintTimes(paintFile, &paintedAtNs, &cpuNs) || paintedAtNs < startNs) {
        std::fprintf(stderr, "%s reported no first paint\n", program);
        std::exit(1);
    }
    return {double(paintedAtNs - startNs) / 1e6, double(cpuNs) / 1e6, double(endNs - startNs) / 1e6,
            usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Run summarise(const std::vector<Run> &runs)
{
    std::vector<double> toPaint, cpuToPaint, toExit;
    std::vector<long> memory;
    for (const Run &run : runs) {
        toPaint.push_back(run.toPaintMs);
        cpuToPaint.push_back(run.cpuToPaintMs);
        toExit.push_back(run.toExitMs);
        memory.push_back(run.maxRssKiB);
    }
    return {median(toPaint), median(cpuToPaint), median(toExit), median(memory)};
}

// The shared objects mapped into a process, from a copy of its /proc/<pid>/maps.
std::set<std::string> sharedObjects(const std::string &mapsFile)
{
    std::set<std::string> objects;
    std::ifstream maps(mapsFile);
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string address, permissions, offset, device, inode, path;
        fields >> address >> permissions >> offset >> device >> inode >> path;
        const std::string name = std::filesystem::path(path).filename().string();
        if (!path.empty() && path.front() == '/' && name.find(".so") != std::string::npos)
            objects.insert(path);
    }
    return objects;
}

std::set<std::string> loadedAtFirstPaint(const char *program, const std::string &home)
{
    const std::string mapsFile = home + "/maps";
    std::filesystem::remove(mapsFile);
    setenv("PRISMODA_BENCH_MAPS", mapsFile.c_str(), 1);
    launch(program, home + "/paint");
    unsetenv("PRISMODA_BENCH_MAPS");
    std::set<std::string> objects = sharedObjects(mapsFile);
    if (objects.empty()) {
        std::fprintf(stderr, "%s reported no shared objects\n", program);
        std::exit(1);
    }
    return objects;
}

void printOnlyIn(const char *name, const std::set<std::string> &these,
                 const std::set<std::string> &others)
{
    for (const std::string &object : these) {
        if (!others.count(object))
            std::printf("  only %-12s %s\n", name, object.c_str());
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;

    // A fresh, empty settings folder; the user's own is never touched.
    std::string home =
        (std::filesystem::temp_directory_path() / "prismoda-bench-home-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    const std::string runtime = home + "/runtime";
    if (mkdir(runtime.c_str(), 0700) == 0)
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const std::string paintFile = home + "/paint";
    setenv("PRISMODA_BENCH_PAINT", paintFile.c_str(), 1);

    const char *programs[] = {argc > 2 ? argv[2] : PRISMODA_PATH, BARE_WINDOW_PATH};
    const std::set<std::string> ourObjects = loadedAtFirstPaint(programs[0], home);
    const std::set<std::string> bareObjects = loadedAtFirstPaint(programs[1], home);
    for (int warmup = 0; warmup < 3; ++warmup) {
        for (const char *program : programs)
            launch(program, paintFile);
    }
    std::vector<Run> runs[2];
    for (int round = 0; round < rounds; ++round) {
        for (int index = 0; index < 2; ++index)
            runs[index].push_back(launch(programs[index], paintFile));
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);

    const Run ours = summarise(runs[0]);
    const Run bare = summarise(runs[1]);
    std::printf("%d rounds, medians\n", rounds);
    std::printf("%-12s %16s %16s %10s %14s\n", "program", "to paint (ms)", "CPU to paint (ms)",
                "exit (ms)", "peak RSS (KiB)");
    for (const auto &[name, run] : {std::pair{"prismoda", ours}, std::pair{"bare_window", bare}})
        std::printf("%-12s %16.1f %16.1f %10.1f %14ld\n", name, run.toPaintMs, run.cpuToPaintMs,
                    run.toExitMs, run.maxRssKiB);
    const double paintRatio = ours.toPaintMs / bare.toPaintMs;
    const double cpuRatio = ours.cpuToPaintMs / bare.cpuToPaintMs;
    const double extraMiB = double(ours.maxRssKiB - bare.maxRssKiB) / 1024.0;
    std::printf("time to first paint ratio %.2f (target <= 1.05): %s\n", paintRatio,
                paintRatio <= 1.05 ? "met" : "MISSED");
    std::printf("CPU to first paint ratio %.2f (target <= 1.10): %s\n", cpuRatio,
                cpuRatio <= 1.10 ? "met" : "MISSED");
    std::printf("extra peak memory %.2f MiB (target <= 1): %s\n", extraMiB,
                extraMiB <= 1.0 ? "met" : "MISSED");
    std::printf("shared objects loaded at first paint: prismoda %zu, bare_window %zu\n",
                ourObjects.size(), bareObjects.size());
    printOnlyIn("prismoda", ourObjects, bareObjects);
    printOnlyIn("bare_window", bareObjects, ourObjects);
    std::printf("same shared objects (target): %s\n", ourObjects == bareObjects ? "met" : "MISSED");
    return 0;
}
