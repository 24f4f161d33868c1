// ReadFontFile and WriteFontFile against the plainest way to move the same bytes: one buffer
// read with plain reads, and one write with the same flush to disk (file and folder) and rename.
// And a load and save of a whole file, as glyvern-cli and the editor do it, against a safe copy
// of the same file as cp, fsync and mv make it: the system copying the file itself to a
// temporary, flushed to disk (file and folder) and renamed. The copy's bytes per second are the
// disk's speed the ratio stands on.
#include "bench_files.h"

#include "fonts/font_file.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace glyvern::bench {
namespace {

const std::string& fileFor(int which) {
    return which == 0 ? typicalFontFile() : largestFontFile();
}

void setLabel(benchmark::State& state, int which) {
    state.SetLabel(which == 0 ? "typical" : "largest");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fileSize(fileFor(which))));
}

std::vector<uint8_t> plainRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        throw std::runtime_error("cannot open " + path);
    std::vector<uint8_t> bytes(fileSize(path));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return bytes;
}

// The rename is only durable once the folder is flushed too.
void syncFolderOf(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dir);
    ::close(dir);
}

void plainWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + temp);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0)
            throw std::runtime_error("cannot write " + temp);
        done += static_cast<size_t>(put);
    }
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
    syncFolderOf(path);
}

// What cp does (the kernel copies file to file where it can, else reads and writes through a
// buffer of 128 KiB), then fsync of the copy and a rename over the target.
void safeCopy(const std::string& from, const std::string& to) {
    const std::string temp = to + ".tmp";
    const int in = ::open(from.c_str(), O_RDONLY);
    const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (in < 0 || out < 0)
        throw std::runtime_error("cannot copy " + from);
    ssize_t got = 0;
    while ((got = ::copy_file_range(in, nullptr, out, nullptr, size_t{1} << 30, 0)) > 0) {
    }
    if (got < 0) {
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            throw std::runtime_error("cannot copy " + from);
        std::vector<uint8_t> buffer(128 * 1024);
        while ((got = ::read(in, buffer.data(), buffer.size())) > 0)
            if (::write(out, buffer.data(), static_cast<size_t>(got)) != got)
                throw std::runtime_error("cannot write " + temp);
    }
    ::close(in);
    ::fsync(out);
    ::close(out);
    std::rename(temp.c_str(), to.c_str());
    syncFolderOf(to);
}

void BM_ReadFontFile(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string& path = fileFor(which);
    for (auto _ : state) {
        TFontSets sets;
        ReadFontFile(path, sets);
        benchmark::DoNotOptimize(sets);
        state.PauseTiming(); // releasing the sets is not part of reading
        sets = {};
        state.ResumeTiming();
    }
    setLabel(state, which);
}

void BM_PlainRead(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string& path = fileFor(which);
    for (auto _ : state) {
        std::vector<uint8_t> bytes = plainRead(path);
        benchmark::DoNotOptimize(bytes.data());
        state.PauseTiming();
        bytes = {};
        state.ResumeTiming();
    }
    setLabel(state, which);
}

void BM_WriteFontFile(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    TFontSets sets;
    ReadFontFile(fileFor(which), sets);
    const std::string out = scratchPath("written.mul");
    for (auto _ : state)
        WriteFontFile(out, sets);
    setLabel(state, which);
}

void BM_PlainWrite(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = plainRead(fileFor(which));
    const std::string out = scratchPath("plain.mul");
    for (auto _ : state)
        plainWrite(out, bytes);
    setLabel(state, which);
}

// Load and save as glyvern-cli does it (import-set with an empty folder): the file read into
// its sets and written back whole, safely. Freeing the sets (at the end of the process, for the
// tool) is not timed.
void BM_LoadSave(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string& path = fileFor(which);
    const std::string out = scratchPath("loaded-saved.mul");
    for (auto _ : state) {
        TFontSets sets;
        ReadFontFile(path, sets);
        WriteFontFile(out, sets);
        state.PauseTiming();
        sets = {};
        state.ResumeTiming();
    }
    setLabel(state, which);
}

void BM_SafeCopy(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string& path = fileFor(which);
    const std::string out = scratchPath("copied.mul");
    for (auto _ : state)
        safeCopy(path, out);
    setLabel(state, which);
}

// Typical (0) and largest (1); the largest file's runs are few, as each moves 291 MB.
BENCHMARK(BM_ReadFontFile)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFontFile)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlainRead)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriteFontFile)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFontFile)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainWrite)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
// Wall-clock time: most of a save is waiting for the disk. Run with repetitions and random
// interleaving (as scripts/bench does) so that both see the same disk.
BENCHMARK(BM_LoadSave)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_SafeCopy)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_LoadSave)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SafeCopy)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
} // namespace glyvern::bench

BENCHMARK_MAIN();
