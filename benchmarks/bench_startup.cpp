// Launches the program and the bare window in turn, each quitting after its first paint, and
// reports the median wall time from launch to exit, the median peak resident memory and the
// shared objects each has loaded by its first paint.
//
//   bench_startup [rounds]      run under a display, e.g. xvfb-run, or QT_QPA_PLATFORM=offscreen

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run
{
    double milliseconds = 0;
    long maxRssKiB = 0;
};

Run launch(const char *program)
{
    const auto start = std::chrono::steady_clock::now();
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
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Summary
{
    double milliseconds;
    long maxRssKiB;
};

Summary summarise(const std::vector<Run> &runs)
{
    std::vector<double> times;
    std::vector<long> memory;
    for (const Run &run : runs) {
        times.push_back(run.milliseconds);
        memory.push_back(run.maxRssKiB);
    }
    return {median(times), median(memory)};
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
    launch(program);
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

    const char *programs[] = {PRISMODA_PATH, BARE_WINDOW_PATH};
    const std::set<std::string> ourObjects = loadedAtFirstPaint(programs[0], home);
    const std::set<std::string> bareObjects = loadedAtFirstPaint(programs[1], home);
    for (int warmup = 0; warmup < 3; ++warmup) {
        for (const char *program : programs)
            launch(program);
    }
    std::vector<Run> runs[2];
    for (int round = 0; round < rounds; ++round) {
        for (int index = 0; index < 2; ++index)
            runs[index].push_back(launch(programs[index]));
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);

    const Summary ours = summarise(runs[0]);
    const Summary bare = summarise(runs[1]);
    std::printf("%d rounds, medians\n", rounds);
    std::printf("%-12s %10s %14s\n", "program", "start (ms)", "peak RSS (KiB)");
    std::printf("%-12s %10.1f %14ld\n", "prismoda", ours.milliseconds, ours.maxRssKiB);
    std::printf("%-12s %10.1f %14ld\n", "bare_window", bare.milliseconds, bare.maxRssKiB);
    const double ratio = ours.milliseconds / bare.milliseconds;
    const double extraMiB = double(ours.maxRssKiB - bare.maxRssKiB) / 1024.0;
    std::printf("start-up ratio %.2f (target <= 1.05): %s\n", ratio,
                ratio <= 1.05 ? "met" : "MISSED");
    std::printf("extra peak memory %.2f MiB (target <= 2): %s\n", extraMiB,
                extraMiB <= 2.0 ? "met" : "MISSED");
    std::printf("shared objects loaded at first paint: prismoda %zu, bare_window %zu\n",
                ourObjects.size(), bareObjects.size());
    printOnlyIn("prismoda", ourObjects, bareObjects);
    printOnlyIn("bare_window", bareObjects, ourObjects);
    std::printf("same shared objects (target): %s\n", ourObjects == bareObjects ? "met" : "MISSED");
    return 0;
}
