// Stands in for the second-screen program: appends one line to the file named by
// ORLEX_SCREEN_PROBE_LOG, so a test can count how often it was started.
#include <cstdio>
#include <cstdlib>

int main() {
    const char* log = std::getenv("ORLEX_SCREEN_PROBE_LOG");
    if (!log) return 1;
    std::FILE* f = std::fopen(log, "a");
    if (!f) return 1;
    std::fputs("started\n", f);
    std::fclose(f);
    return 0;
}
