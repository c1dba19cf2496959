// Fuzzes the reader of tendon-data files. The first byte picks the loading
// mode, the rest is the file. A refused file leaves the table as it was; a
// file that loads holds only finite values, and saving and loading it again
// settles after one round (values are written with four decimals).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "kernel/TendonTable.h"

namespace {

// A table that has to load in both modes, so that the fuzzed file always meets a filled table and
// a refusal has something it could damage.
const char kKnown[] =
    "\xAE"
    "St 1570/1770\xAF\n 1\n\xAE"
    "Litze 0,6\"\xAF\n 0 195000 1500 1770 1.4 0 0 0 0 0 0\n\xAE"
    "NULL\xAF\n";

// Values are compared exactly, without a tolerance, and a NaN on either side makes the tables
// differ. The file names are not compared.
bool sameTable(const TendonTable& a, const TendonTable& b) {
    if (a.GroupCount() != b.GroupCount() || a.TendonCount() != b.TendonCount()) return false;
    for (int g = 0; g < a.GroupCount(); ++g)
        if (a.GroupName(g) != b.GroupName(g) || a.FirstTendon(g) != b.FirstTendon(g) ||
            a.TendonsInGroup(g) != b.TendonsInGroup(g))
            return false;
    // Goes through all kMaxTendons slots rather than stopping at TendonCount(), so that a value
    // left behind past the count by a refused file is noticed too.
    for (int i = 0; i < TendonTable::kMaxTendons; ++i) {
        double x[TendonTable::kValues], y[TendonTable::kValues];
        a.GetValues(i, x);
        b.GetValues(i, y);
        for (int v = 0; v < TendonTable::kValues; ++v)
            if (x[v] != y[v]) return false;
        if (a.TendonName(i) != b.TendonName(i)) return false;
    }
    return true;
}

// Starts from a new table each time, so nothing of an earlier load can show in the result; null
// means the file was refused.
std::unique_ptr<TendonTable> load(const std::string& path, int mode) {
    auto t = std::make_unique<TendonTable>();
    t->SetFileName(path.c_str());
    return t->Load(mode) == 0 ? std::move(t) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    const int mode = data[0] & 1;
    // An input of one byte gives an empty file, which is a case of its own for the reader.
    const std::string path =
        fuzz::WriteFile("tendon/spann.dat", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    // The size less one leaves out the literal's closing zero byte.
    auto table = load(fuzz::WriteFile("tendon/known.dat", std::string_view(kKnown, sizeof kKnown - 1)), mode);
    FUZZ_CHECK(table != nullptr);
    // A copy, since the second Load works on the same table object.
    const TendonTable before = *table;
    table->SetFileName(path.c_str());
    if (table->Load(mode) != 0) {
        table->SetFileName(before.FileName().c_str());
        FUZZ_CHECK(sameTable(*table, before));
        return 0;
    }
    for (int i = 0; i < table->TendonCount(); ++i) {
        double values[TendonTable::kValues];
        table->GetValues(i, values);
        for (double v : values) FUZZ_CHECK(std::isfinite(v));
    }
    const std::string once = fuzz::WorkFolder() + "/tendon/once.dat";
    const std::string twice = fuzz::WorkFolder() + "/tendon/twice.dat";
    const std::string thrice = fuzz::WorkFolder() + "/tendon/thrice.dat";
    FUZZ_CHECK(table->Save(once.c_str()) == 0);
    auto second = load(once, mode);
    FUZZ_CHECK(second != nullptr);
    FUZZ_CHECK(second->Save(twice.c_str()) == 0);
    auto third = load(twice, mode);
    FUZZ_CHECK(third != nullptr);
    FUZZ_CHECK(third->Save(thrice.c_str()) == 0);
    // The first file is left out of the comparison because its writing may still round: 1.23456
    // becomes 1.2346, which from then on is written unchanged.
    FUZZ_CHECK(fuzz::ReadFile(twice) == fuzz::ReadFile(thrice));
    return 0;
}
