// Peak resident memory of the benchmark process above its size when a run starts.
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace orlex::bench {

inline long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
    return 0;
}

// The peak growth while `run` runs, in MB (the kernel's peak is reset first).
inline double peakGrowthMb(const std::function<void()>& run) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS:");
    run();
    return static_cast<double>(statusKb("VmHWM:") - before) / 1024.0;
}

}  // namespace orlex::bench
