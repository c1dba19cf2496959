// Cost of reading, copying and writing a position document whose element
// holds many attributes (a damaged or generated file): each grows with the
// number of attributes, not with its square, so a file of 100,000 of them
// is refused or read in about the time it takes to read its bytes.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchMain.h"
#include "qvdom/qvdom.h"

namespace {

// A file in a folder of its own: the root, and "input" with n attributes,
// the last given twice when asked.
class File {
public:
    File(long n, bool twice) {
        char folder[] = "/tmp/bench-document-XXXXXX";
        if (::mkdtemp(folder)) m_folder = folder;
        m_path = m_folder + "/pos.qvx";
        std::string text = "<root progname=\"KOSTRATEST\" modulename=\"TEST\" version=\"1.00\">\n\t<input";
        for (long i = 0; i < n; ++i) text += " z" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
        if (twice) text += " z" + std::to_string(n - 1) + "=\"x\"";
        text += " />\n</root>\n";
        if (std::FILE* f = std::fopen(m_path.c_str(), "wb")) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
    }
    ~File() {
        ::unlink(m_path.c_str());
        ::unlink((m_folder + "/copy.qvx").c_str());
        ::rmdir(m_folder.c_str());
    }
    const std::string& Path() const { return m_path; }
    std::string Copy() const { return m_folder + "/copy.qvx"; }

private:
    std::string m_folder, m_path;
};

void BM_OpenManyAttributes(benchmark::State& state) {
    const File file(state.range(0), false);
    for (auto _ : state) {
        const QVDOMHANDLE doc = QVDOM_OpenDoc(file.Path());
        if (!doc) state.SkipWithError("not opened");
        QVDOM_CloseDoc(doc);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenManyAttributes)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void BM_RefuseAnAttributeGivenTwice(benchmark::State& state) {
    const File file(state.range(0), true);
    for (auto _ : state) {
        if (QVDOM_OpenDoc(file.Path())) state.SkipWithError("opened");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RefuseAnAttributeGivenTwice)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

void BM_CloneAndSaveManyAttributes(benchmark::State& state) {
    const File file(state.range(0), false);
    const QVDOMHANDLE doc = QVDOM_OpenDoc(file.Path());
    for (auto _ : state) {
        const QVDOMHANDLE copy = QVDOM_CreateDoc(file.Copy());
        QVDOM_CloneElementTree(QVDOM_GetRootElement(doc), QVDOM_GetRootElement(copy));
        if (!QVDOM_SaveDoc(copy)) state.SkipWithError("not saved");
        QVDOM_CloseDoc(copy);
    }
    QVDOM_CloseDoc(doc);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CloneAndSaveManyAttributes)->RangeMultiplier(10)->Range(1000, 100000)->Complexity(benchmark::oN);

}  // namespace

KOSTRA_BENCHMARK_MAIN()
