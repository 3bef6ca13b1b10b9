// Times the load of a 64 KiB S19 file (read, count pass, model pass, labels), in process,
// and prints the time and the throughput. It claims no ratio against another tool: a
// whole process that decodes every record and checks every checksum does other work
// than this call.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/s19/loader.h"
#include "tests/support/s19_builder.h"
#include "tests/support/scripted_prompter.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr unsigned kImageBytes = 64 * 1024;
constexpr int kLoaderRuns = 200;

double medianMilliseconds(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Work>
double timeRuns(int runs, Work work)
{
    work();  // warm the caches and the page cache first
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return medianMilliseconds(samples);
}

} // namespace

int main()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "talvero-bench-XXXXXX.s19").string();
    const int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) {
        std::perror("mkstemps");
        return 1;
    }
    ::close(fd);
    const std::filesystem::path path = pattern;
    // 64 KiB of data from $0000 in S1 records of 32 bytes, CR LF line ends, then S9.
    const std::string image = talvero::testing::countingRecords(kImageBytes, 0) + talvero::testing::kEndRecord + "\r\n";
    std::ofstream(path, std::ios::binary) << image;

    talvero::Session session;
    talvero::testing::ScriptedPrompter prompter;
    talvero::Init_File(session, path.string(), prompter);
    if (session.loaded.FileByteCount != static_cast<int>(kImageBytes)) {
        std::fprintf(stderr, "unexpected byte count %d\n", session.loaded.FileByteCount);
        std::filesystem::remove(path);
        return 1;
    }

    const double loader = timeRuns(kLoaderRuns, [&] { talvero::Init_File(session, path.string(), prompter); });
    std::filesystem::remove(path);

    std::printf("file: %u data bytes, %zu bytes of text\n", kImageBytes, image.size());
    std::printf("Init_File (read + count + model): %8.3f ms (median of %d)\n", loader, kLoaderRuns);
    std::printf("throughput: %.1f MB of S19 text per second\n", static_cast<double>(image.size()) / loader / 1e3);
    return 0;
}
