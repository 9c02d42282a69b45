// Loading a 100,000-question bank, side by side with only reading and inverting the same bytes:
// the difference is what the field scan and the records cost.
#include "engine/BankLoader.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr int Questions = 100'000;

const std::string& BankFile() {
    static const std::string path = [] {
        std::string plain = std::to_string(Questions) + "@";
        for (int k = 0; k < Questions; ++k) {
            plain += "Вопрос номер " + std::to_string(k) + ": какой ответ здесь правильный?@";
            for (int a = 0; a < 5; ++a)
                plain += (a == k % 5 ? "#" : "") + std::string("Ответ вариант ") + std::to_string(a) + "@";
        }
        ScrambleBytes({reinterpret_cast<unsigned char*>(plain.data()), plain.size()});
        const auto file = std::filesystem::temp_directory_path() / "duzivir-bench-bank.rus";
        std::ofstream(file, std::ios::binary).write(plain.data(), std::streamsize(plain.size()));
        return file.string();
    }();
    return path;
}

void LoadBank100k(benchmark::State& state) {
    for (auto _ : state) {
        TQuestionBank bank;
        std::int32_t count;
        if (!LoadBank(BankFile(), bank, count).ok())
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(bank.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(std::filesystem::file_size(BankFile())));
}
BENCHMARK(LoadBank100k)->Unit(benchmark::kMillisecond);

void ReadAndInvertOnly(benchmark::State& state) {
    const auto size = std::filesystem::file_size(BankFile());
    for (auto _ : state) {
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(BankFile().c_str(), "rb"),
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

} // namespace

BENCHMARK_MAIN();
