// Fuzzes position identification: the first byte picks the kind of file
// (".qvx", ".qv1", ".hvtz", ".rtf"), the rest is the file. Identification
// only reads: afterwards the folder holds exactly what it held. Conversion for
// work never writes over a file that was there besides the position itself.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "frame/CPosConverter.h"
#include "frame/CProgDB.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginInput();
    if (size == 0) return 0;
    static const char* const kKinds[] = {"pos.qvx", "pos.qv1", "pos.hvtz", "pos.rtf"};
    const std::string name = kKinds[data[0] % 4];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    fuzz::Remove("position");
    const std::string path = fuzz::WriteFile("position/" + name, bytes);
    // Files a conversion could be tempted to write over.
    fuzz::WriteFile("position/pos (konsole).qvx", "fremd");
    fuzz::WriteFile("position/pos (balken).qvx", "fremd");
    const std::string folder = fuzz::WorkFolder() + "/position";
    const std::map<std::string, std::string> before = fuzz::Snapshot(folder);

    std::string prog, module, version;
    ReadPositionHeader(path, prog, module, &version);
    IdentifyLegacyPosition(path);
    ReadZipModuleType(path);
    g_ProgDB.GetProgramOfFile(path);
    FUZZ_CHECK(fuzz::Snapshot(folder) == before);

    if (name != "pos.qvx") return 0;
    const std::vector<std::string> files = ConvertPositionForWork(path);
    const std::map<std::string, std::string> after = fuzz::Snapshot(folder);
    for (const auto& [file, content] : before)
        if (file != name) FUZZ_CHECK(after.count(file) && after.at(file) == content);
    FUZZ_CHECK(files.size() == 1 || files.size() == 2);
    return 0;
}
