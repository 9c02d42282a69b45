// Loading a real Windows-1251 bank of 100,000 questions, side by side with only reading and inverting the
// same bytes: the difference is what the field scan and the records cost. Also a header of 1,000,000 over a
// tiny file, with the most memory the load held at once, and the bank tool's JSON dump of the large bank.
#include "BankTool.h"
#include "engine/BankLoader.h"
#include "engine/Cp1251.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>

namespace {

// Bytes held through operator new, now and at most since the last reset.
std::size_t heldBytes = 0;
std::size_t peakHeldBytes = 0;

std::string WriteBankFile(const std::string& name, const std::string& plainUtf8) {
    std::string bytes = *cp1251::FromUtf8(plainUtf8);
    ScrambleBytes({reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()});
    const auto file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file.string();
}

const std::string& LargeBank() {
    constexpr int Questions = 100'000;
    static const std::string path = [] {
        std::string plain = std::to_string(Questions) + "@";
        for (int k = 0; k < Questions; ++k) {
            plain += "Вопрос номер " + std::to_string(k) + ": какой ответ здесь правильный?@";
            for (int a = 0; a < AnswerCount; ++a)
                plain += (a == k % AnswerCount ? "#" : "") + std::string("Ответ вариант ") +
                         std::to_string(a) + "@";
        }
        return WriteBankFile("duzivir-bench-bank.rus", plain);
    }();
    return path;
}

const std::string& HugeHeaderTinyFile() {
    static const std::string path = WriteBankFile("duzivir-bench-header.rus", "1000000@Вопрос?@#да@нет@@@@");
    return path;
}

void Load(benchmark::State& state, const std::string& path) {
    for (auto _ : state) {
        TQuestionBank bank;
        std::int32_t count;
        if (!LoadBank(path, bank, count).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(bank.size());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(path)));
}

void LoadBank100k(benchmark::State& state) {
    Load(state, LargeBank());
}
BENCHMARK(LoadBank100k)->Unit(benchmark::kMillisecond);

void ReadAndInvertOnly(benchmark::State& state) {
    const auto size = std::filesystem::file_size(LargeBank());
    for (auto _ : state) {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(LargeBank().c_str(), "rb"),
                                                             std::fclose);
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
        if (std::fread(buffer.get(), 1, size, file.get()) != size)
            state.SkipWithError("read failed");
        ScrambleBytes({buffer.get(), size});
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(size));
}
BENCHMARK(ReadAndInvertOnly)->Unit(benchmark::kMillisecond);

void LoadHugeHeaderTinyFile(benchmark::State& state) {
    peakHeldBytes = heldBytes;
    const std::size_t before = heldBytes;
    Load(state, HugeHeaderTinyFile());
    state.counters["peak_MiB"] = double(peakHeldBytes - before) / (1 << 20);
}
BENCHMARK(LoadHugeHeaderTinyFile)->Unit(benchmark::kMillisecond);

// Counts what it is given and keeps nothing.
class CountingOutput : public std::streambuf {
public:
    std::int64_t bytes = 0;

protected:
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize count) override {
        bytes += count;
        return count;
    }
};

void DumpBank100k(benchmark::State& state) {
    CountingOutput counting;
    std::ostream out(&counting);
    std::ostringstream err;
    for (auto _ : state)
        if (RunBankTool({"dump", LargeBank()}, out, err) != 0)
            state.SkipWithError("dump failed");
    state.SetBytesProcessed(counting.bytes);
}
BENCHMARK(DumpBank100k)->Unit(benchmark::kMillisecond);

} // namespace

void* operator new(std::size_t size) {
    void* const block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    heldBytes += malloc_usable_size(block);
    peakHeldBytes = std::max(peakHeldBytes, heldBytes);
    return block;
}

// Kept out of line: inlined into a caller, free() would face a pointer from operator new.
[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (block)
        heldBytes -= malloc_usable_size(block);
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

BENCHMARK_MAIN();
