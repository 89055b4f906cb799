// Times the Delaunay triangulation of random points: 10,000 of them, and each doubling up to
// 40,000, so that the growth from one count to the next shows (n log n: a little over twice).
// Points are drawn from the C library's generator with a fixed seed, so runs compare.
//
//   zkbench_delaunay [RUNS]        (default 5; prints the median milliseconds per count)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "zkDelaunay.h"
#include "zkRect2D.h"

namespace {

double medianMilliseconds(uint32_t count, int runs, uint32_t& edges)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        std::srand(12345);
        zkGRAPH::zkDelaunay delaunay;
        auto const start = std::chrono::steady_clock::now();
        delaunay.test(count, zkGRAPH::zkRect2D(0, 0, 1000, 1000));
        auto const end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        edges = delaunay.getNumOfEdges();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int const runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("%8s %10s %12s %10s\n", "points", "edges", "median ms", "growth");
    double previous = 0.0;
    for (uint32_t count : {10000u, 20000u, 40000u}) {
        uint32_t edges = 0;
        double const ms = medianMilliseconds(count, runs, edges);
        if (previous > 0.0)
            std::printf("%8u %10u %12.1f %9.2fx\n", count, edges, ms, ms / previous);
        else
            std::printf("%8u %10u %12.1f %10s\n", count, edges, ms, "");
        previous = ms;
    }
    return 0;
}
