#include "qvdom/qvdom.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#include <vector>

#include "TempDir.h"
#include "qvdom/SharedDocuments.h"

using kostra::testing::ReadFileBytes;
using kostra::testing::TempDir;

namespace {

// Closes the document at the end of a test.
struct Doc {
    explicit Doc(QVDOMHANDLE h) : h(h) {}
    ~Doc() { QVDOM_CloseDoc(h); }
    QVDOMHANDLE h;
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(h); }
};

std::array<unsigned char, 16> fingerprint(QVDOMHANDLE e) {
    std::array<unsigned char, 16> d{};
    EXPECT_EQ(QVDOM_GetFingerPrint(e, d.data()), 1);
    return d;
}

}  // namespace

TEST(Qvdom, SavedDocumentReopensWithEveryValueAndOrder) {
    TempDir dir;
    const std::string path = dir.file("pos.qvx");
    {
        Doc d(QVDOM_CreateDoc(path));
        const QVDOMHANDLE r = d.root();
        QVDOM_SetString(r, "progname", "ROVA");
        QVDOM_SetString(r, "modulename", "Querschnitt");
        QVDOM_SetInt(r, "version", 3);
        const QVDOMHANDLE info = QVDOM_AddChildElement(r, "info");
        QVDOM_SetInt(info, "norm", -30);
        QVDOM_SetDouble(info, "pi", 3.141592653589793);
        QVDOM_SetDouble(info, "tiny", 1e-300);
        QVDOM_SetString(info, "text", "Zeile 1\r\nZeile 2\t\"<&>\" Ä ß ∅");
        for (int i = 0; i < 3; ++i) QVDOM_SetInt(QVDOM_AddChildElement(r, "value"), "i", i);
        QVDOM_AddChildElement(r, "other");
        ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    }
    Doc d(QVDOM_OpenDoc(path));
    ASSERT_NE(d.h, 0);
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h), path);
    const QVDOMHANDLE r = d.root();
    EXPECT_EQ(QVDOM_GetString(r, "progname"), "ROVA");
    EXPECT_EQ(QVDOM_GetInt(r, "version"), 3);
    const QVDOMHANDLE info = QVDOM_FindFirstChild(r, "info");
    EXPECT_EQ(QVDOM_GetInt(info, "norm"), -30);
    EXPECT_EQ(QVDOM_GetDouble(info, "pi"), 3.141592653589793);
    EXPECT_EQ(QVDOM_GetDouble(info, "tiny"), 1e-300);
    EXPECT_EQ(QVDOM_GetString(info, "text"), "Zeile 1\r\nZeile 2\t\"<&>\" Ä ß ∅");
    int expected = 0;
    for (QVDOMHANDLE v = QVDOM_FindFirstChild(r, "value"); v; v = QVDOM_FindNextChild(v, "value"))
        EXPECT_EQ(QVDOM_GetInt(v, "i"), expected++);
    EXPECT_EQ(expected, 3);
    std::vector<std::string> names;
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(r); c; c = QVDOM_GetNextChild(c)) names.push_back(QVDOM_GetElementName(c));
    EXPECT_EQ(names, (std::vector<std::string>{"info", "value", "value", "value", "other"}));
}

TEST(Qvdom, RootAttributesStandInTheFirstBytesOfTheFile) {
    TempDir dir;
    Doc d(QVDOM_CreateDoc(dir.file("a.qvx")));
    QVDOM_SetString(d.root(), "progname", "PEXA");
    QVDOM_SetString(d.root(), "modulename", "Durchstanzen");
    QVDOM_SetString(d.root(), "version", "2");
    QVDOM_AddChildElement(d.root(), "info");
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    const std::string head = ReadFileBytes(dir.file("a.qvx")).substr(0, 127);
    EXPECT_EQ(head.rfind("<root progname=\"PEXA\" modulename=\"Durchstanzen\" version=\"2\"", 0), 0u) << head;
}

TEST(Qvdom, NullAndStaleHandlesAreAcceptedEverywhere) {
    EXPECT_EQ(QVDOM_GetRootElement(0), 0);
    EXPECT_EQ(QVDOM_AddChildElement(0, "x"), 0);
    EXPECT_EQ(QVDOM_FindFirstChild(0, "x"), 0);
    EXPECT_EQ(QVDOM_GetString(0, "x"), "");
    EXPECT_EQ(QVDOM_GetIntWithDefault(0, "x", 7), 7);
    EXPECT_EQ(QVDOM_GetBinDataLength(0, "x"), 0);
    EXPECT_EQ(QVDOM_SaveDoc(0), 0);
    EXPECT_EQ(QVDOM_GetCompleteFileName(0), "");
    QVDOM_SetInt(0, "x", 1);
    QVDOM_DeleteElement(0);
    QVDOM_CloseDoc(0);
    unsigned char digest[16];
    EXPECT_EQ(QVDOM_GetFingerPrint(0, digest), 0);

    const int before = QVDOM_OpenDocumentCount();
    QVDOMHANDLE d = QVDOM_CreateDoc("");
    QVDOMHANDLE child = QVDOM_AddChildElement(QVDOM_GetRootElement(d), "child");
    QVDOMHANDLE grandchild = QVDOM_AddChildElement(child, "grandchild");
    QVDOM_DeleteElement(child);
    EXPECT_EQ(QVDOM_GetElementName(grandchild), "");  // gone with its parent
    EXPECT_EQ(QVDOM_AddChildElement(grandchild, "x"), 0);
    QVDOM_CloseDoc(d);
    EXPECT_EQ(QVDOM_GetRootElement(d), 0);
    EXPECT_EQ(QVDOM_OpenDocumentCount(), before);
    // A handle of a freed slot does not reach the element that reuses it.
    QVDOMHANDLE d2 = QVDOM_CreateDoc("");
    EXPECT_NE(d2, d);
    EXPECT_EQ(QVDOM_GetElementName(child), "");
    QVDOM_CloseDoc(d2);
}

TEST(Qvdom, MissingAttributesGiveZeroEmptyOrTheDefault) {
    Doc d(QVDOM_CreateDoc(""));
    const QVDOMHANDLE r = d.root();
    EXPECT_EQ(QVDOM_GetInt(r, "none"), 0);
    EXPECT_EQ(QVDOM_GetDouble(r, "none"), 0.0);
    EXPECT_EQ(QVDOM_GetString(r, "none"), "");
    EXPECT_EQ(QVDOM_GetIntWithDefault(r, "none", -1), -1);
    EXPECT_EQ(QVDOM_GetDoubleWithDefault(r, "none", 2.5), 2.5);
    QVDOM_SetString(r, "n", "12");
    EXPECT_EQ(QVDOM_GetIntWithDefault(r, "n", -1), 12);
    EXPECT_EQ(QVDOM_GetDouble(r, "n"), 12.0);
    QVDOM_SetDouble(r, "d", 2.75);
    EXPECT_EQ(QVDOM_GetInt(r, "d"), 2);  // whole part of a stored double
    QVDOM_SetInt(r, "big", std::numeric_limits<long>::max());
    EXPECT_EQ(QVDOM_GetInt(r, "big"), std::numeric_limits<long>::max());  // 64-bit values survive
    QVDOM_DeleteAttr(r, "n");
    QVDOM_DeleteAttr(r, "n");
    EXPECT_EQ(QVDOM_HasAttr(r, "n"), 0);
}

TEST(Qvdom, FindsChildrenByAttributeText) {
    Doc d(QVDOM_CreateDoc(""));
    const QVDOMHANDLE r = d.root();
    for (int i = 0; i < 4; ++i) {
        const QVDOMHANDLE p = QVDOM_AddChildElement(r, i % 2 ? "param" : "other");
        QVDOM_SetInt(p, "num", i % 2);
    }
    QVDOMHANDLE e = QVDOM_FindFirstChildWithAttr(r, "num", "1");
    int count = 0;
    for (; e; e = QVDOM_FindNextChildWithAttr(e, "num", "1")) ++count;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(QVDOM_GetElementName(QVDOM_FindFirstChildWithAttr(r, "num", "0")), "other");
    EXPECT_EQ(QVDOM_FindFirstChildWithAttr(r, "num", "2"), 0);
}

TEST(Qvdom, BinaryAttributesKeepEveryByte) {
    TempDir dir;
    std::vector<unsigned char> bytes(256 * 3 + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<unsigned char>(i * 7);
    {
        Doc d(QVDOM_CreateDoc(dir.file("b.qvx")));
        QVDOM_SetBinData(d.root(), "data", static_cast<long>(bytes.size()), bytes.data(), 1);
        const unsigned char zeros[16] = {};
        QVDOM_SetBinData(d.root(), "fp", 16, zeros, 1);
        QVDOM_SetBinData(d.root(), "empty", 0, nullptr, 1);
        ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    }
    Doc d(QVDOM_OpenDoc(dir.file("b.qvx")));
    ASSERT_EQ(QVDOM_GetBinDataLength(d.root(), "data"), static_cast<long>(bytes.size()));
    std::vector<unsigned char> back(bytes.size());
    EXPECT_EQ(QVDOM_GetBinData(d.root(), "data", back.data()), static_cast<long>(bytes.size()));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(QVDOM_GetBinDataVector(d.root(), "fp"), std::vector<unsigned char>(16, 0));
    EXPECT_EQ(QVDOM_GetBinDataLength(d.root(), "empty"), 0);
    EXPECT_EQ(QVDOM_GetBinDataLength(d.root(), "missing"), 0);
}

TEST(Qvdom, StoresAFileInAnAttributeAndWritesItBack) {
    TempDir dir;
    std::string content = "{\\rtf1 Bericht}\n";
    content.push_back('\0');
    content += "\xff\x01";
    const std::string source = dir.write("in.rtf", content);
    Doc d(QVDOM_CreateDoc(""));
    ASSERT_EQ(QVDOM_StoreFileInAttr(d.root(), "rtf", source, 1), 1);
    ASSERT_EQ(QVDOM_LoadFileFromAttr(d.root(), "rtf", dir.file("out.rtf")), 1);
    EXPECT_EQ(ReadFileBytes(dir.file("out.rtf")), content);
    EXPECT_EQ(QVDOM_StoreFileInAttr(d.root(), "x", dir.file("missing"), 1), 0);
}

TEST(Qvdom, AttributeWalkFollowsStoredOrder) {
    Doc d(QVDOM_CreateDoc(""));
    QVDOM_SetInt(d.root(), "b", 2);
    QVDOM_SetString(d.root(), "a", "text");
    const unsigned char raw[3] = {1, 2, 3};
    QVDOM_SetBinData(d.root(), "c", 3, raw, 1);
    QVDOM_SetInt(d.root(), "b", 5);  // overwriting keeps the place
    std::vector<std::string> names;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(d.root()); a; a = QVDOM_GetNextAttrHandle(a))
        names.push_back(QVDOM_GetAttrNameByHandle(a));
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    const QVDOMHANDLE first = QVDOM_GetFirstAttrHandle(d.root());
    EXPECT_EQ(QVDOM_GetIntByHandle(first), 5);
    const QVDOMHANDLE third = QVDOM_GetNextAttrHandle(QVDOM_GetNextAttrHandle(first));
    unsigned char back[3] = {};
    EXPECT_EQ(QVDOM_GetBinDataByHandle(third, back), 3);
    EXPECT_EQ(std::memcmp(back, raw, 3), 0);
    QVDOM_DeleteAttr(d.root(), "c");
    EXPECT_EQ(QVDOM_GetAttrNameByHandle(third), "");
}

TEST(Qvdom, FingerprintsFollowContentNotIdentity) {
    TempDir dir;
    auto build = [](QVDOMHANDLE root, double value) {
        const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
        QVDOM_SetDouble(input, "b", value);
        QVDOM_SetString(QVDOM_AddChildElement(input, "layer"), "name", "unten");
        return input;
    };
    Doc a(QVDOM_CreateDoc(dir.file("a.qvx")));
    Doc b(QVDOM_CreateDoc(dir.file("b.qvx")));
    const QVDOMHANDLE ia = build(a.root(), 0.3);
    const QVDOMHANDLE ib = build(b.root(), 0.3);
    EXPECT_EQ(fingerprint(ia), fingerprint(ib));
    QVDOM_SetDouble(ib, "b", 0.31);
    EXPECT_NE(fingerprint(ia), fingerprint(ib));
    QVDOM_SetDouble(ib, "b", 0.3);
    QVDOM_SetString(QVDOM_FindFirstChild(ib, "layer"), "name", "oben");
    EXPECT_NE(fingerprint(ia), fingerprint(ib));

    // Splitting the same characters differently gives another digest.
    Doc c(QVDOM_CreateDoc(""));
    Doc e(QVDOM_CreateDoc(""));
    QVDOM_SetString(c.root(), "ab", "c");
    QVDOM_SetString(e.root(), "a", "bc");
    EXPECT_NE(fingerprint(c.root()), fingerprint(e.root()));

    // Saved and reopened, the digest is the same.
    ASSERT_EQ(QVDOM_SaveDoc(a.h), 1);
    Doc again(QVDOM_OpenDoc(dir.file("a.qvx")));
    EXPECT_EQ(fingerprint(QVDOM_FindFirstChild(again.root(), "input")), fingerprint(ia));

    std::array<unsigned char, 16> f1{}, f2{};
    ASSERT_EQ(QVDOM_GetFingerPrintOfFile(dir.file("a.qvx"), f1.data()), 1);
    dir.write("copy.qvx", ReadFileBytes(dir.file("a.qvx")));
    ASSERT_EQ(QVDOM_GetFingerPrintOfFile(dir.file("copy.qvx"), f2.data()), 1);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(QVDOM_GetFingerPrintOfFile(dir.file("none.qvx"), f2.data()), 0);
}

TEST(Qvdom, Md5OfAFileMatchesTheReferenceDigest) {
    // RFC 1321 test suite: MD5("abc") = 900150983cd24fb0d6963f7d28e17f72
    TempDir dir;
    std::array<unsigned char, 16> d{};
    ASSERT_EQ(QVDOM_GetFingerPrintOfFile(dir.write("abc", "abc"), d.data()), 1);
    const std::array<unsigned char, 16> expected = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                                    0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(d, expected);
}

TEST(Qvdom, FilesThatAreNotDocumentsOpenAsZero) {
    TempDir dir;
    const int before = QVDOM_OpenDocumentCount();
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", "<root progname=\"ROVA\"><info norm=\"1\"/><input>"},
        {"garbled", "<root a=1/>"},
        {"empty", ""},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"two roots", "<root/><root/>"},
        {"foreign root", "<html><body/></html>"},
        {"text", "just some text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QVDOM_OpenDoc(dir.write("f", c.bytes)), 0);
    }
    EXPECT_EQ(QVDOM_OpenDoc(dir.file("does-not-exist.qvx")), 0);
    EXPECT_EQ(QVDOM_OpenDocumentCount(), before);
}

TEST(Qvdom, FailedSaveLeavesTheOldFileAlone) {
    TempDir dir;
    const std::string path = dir.write("keep.qvx", "<root a=\"1\"/>");
    Doc d(QVDOM_CreateDoc(dir.file("no-such-folder/x.qvx")));
    EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
    EXPECT_EQ(ReadFileBytes(path), "<root a=\"1\"/>");
    ASSERT_EQ(QVDOM_SaveDocAs(d.h, dir.file("moved.qvx")), 1);
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h), dir.file("moved.qvx"));
}

TEST(Qvdom, ClonesATreeAcrossDocuments) {
    Doc a(QVDOM_CreateDoc(""));
    Doc b(QVDOM_CreateDoc(""));
    const QVDOMHANDLE src = QVDOM_AddChildElement(a.root(), "Objekt");
    QVDOM_SetString(src, "Name", "C30/37");
    QVDOM_SetDouble(QVDOM_AddChildElement(src, "Eigenschaft"), "Wert", 30.0);
    const QVDOMHANDLE target = QVDOM_AddChildElement(b.root(), "Objekt");
    QVDOM_SetString(target, "old", "gone");
    QVDOM_AddChildElement(target, "oldchild");
    ASSERT_EQ(QVDOM_CloneElementTree(src, target), 1);
    EXPECT_EQ(QVDOM_GetString(target, "Name"), "C30/37");
    EXPECT_EQ(QVDOM_HasAttr(target, "old"), 0);
    EXPECT_EQ(QVDOM_FindFirstChild(target, "oldchild"), 0);
    const QVDOMHANDLE prop = QVDOM_FindFirstChild(target, "Eigenschaft");
    EXPECT_EQ(QVDOM_GetDouble(prop, "Wert"), 30.0);
    EXPECT_EQ(QVDOM_GetDocument(prop), b.h);
    EXPECT_EQ(fingerprint(src), fingerprint(target));

    // Into its own descendant it is refused; from a descendant it works.
    const QVDOMHANDLE inner = QVDOM_FindFirstChild(src, "Eigenschaft");
    EXPECT_EQ(QVDOM_CloneElementTree(src, inner), 0);
    EXPECT_EQ(QVDOM_CloneElementTree(inner, src), 1);
    EXPECT_EQ(QVDOM_GetDouble(src, "Wert"), 30.0);
    EXPECT_EQ(QVDOM_GetFirstChild(src), 0);
}

// A document read from a file keeps its names and values where the file's
// bytes were parsed; every change and every copy out of it must still hold
// after those bytes are gone with the document.
TEST(Qvdom, ADocumentReadFromAFileCanBeChangedCopiedAndSaved) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* text;
    };
    // The smallest document fits the inline buffer of a string.
    const Case kFiles[] = {
        {"tiny.qvx", "<root/>"},
        {"small.qvx", "<root a=\"2\"><x b=\"&lt;3&gt;\"/></root>"},
    };
    for (const Case& c : kFiles) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(c.text, f);
            std::fclose(f);
        }
        QVDOMHANDLE copy = QVDOM_CreateDoc("");
        {
            Doc d(QVDOM_OpenDoc(path));
            ASSERT_NE(d.h, 0);
            const QVDOMHANDLE r = d.root();
            if (QVDOM_HasAttr(r, "a")) {
                EXPECT_EQ(QVDOM_GetInt(r, "a"), 2);
                EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(r, "x"), "b"), "<3>");
                QVDOMHANDLE attr = QVDOM_GetFirstAttrHandle(r);
                EXPECT_EQ(QVDOM_GetAttrNameByHandle(attr), "a");
                EXPECT_EQ(QVDOM_GetNextAttrHandle(attr), 0);
            }
            // Written anew: short, long, short again, deleted and given again.
            QVDOM_SetString(r, "a", "kurz");
            QVDOM_SetString(r, "a", std::string(100, 'L'));
            EXPECT_EQ(QVDOM_GetString(r, "a"), std::string(100, 'L'));
            QVDOM_SetString(r, "a", QVDOM_GetString(r, "a").substr(0, 3));
            EXPECT_EQ(QVDOM_GetString(r, "a"), "LLL");
            QVDOM_DeleteAttr(r, "a");
            EXPECT_EQ(QVDOM_HasAttr(r, "a"), 0);
            QVDOM_SetString(r, "z", "5abc");
            EXPECT_EQ(QVDOM_GetDouble(r, "z"), 0.0);
            EXPECT_EQ(QVDOM_GetNumberFaults(d.h).size(), 1u);
            const QVDOMHANDLE neu = QVDOM_AddChildElement(r, "neu");
            QVDOM_SetDouble(neu, "w", 2.5);
            QVDOM_DeleteElement(QVDOM_FindFirstChild(r, "x"));
            ASSERT_EQ(QVDOM_CloneElementTree(r, QVDOM_GetRootElement(copy)), 1);
            ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
        }
        // The copy outlives the document it was made from.
        EXPECT_EQ(QVDOM_GetString(QVDOM_GetRootElement(copy), "z"), "5abc");
        EXPECT_EQ(QVDOM_GetDouble(QVDOM_FindFirstChild(QVDOM_GetRootElement(copy), "neu"), "w"), 2.5);
        QVDOM_CloseDoc(copy);
        EXPECT_EQ(ReadFileBytes(path), "<root z=\"5abc\">\n\t<neu w=\"2.5\" />\n</root>\n");
    }
}

TEST(Qvdom, PathsReachElementsBelowTheRoot) {
    Doc d(QVDOM_CreateDoc(""));
    QVDOM_SetIntByPath(d.h, "settings\\output", "level", 4);
    const QVDOMHANDLE out = QVDOM_FindFirstChild(QVDOM_FindFirstChild(d.root(), "settings"), "output");
    EXPECT_EQ(QVDOM_GetInt(out, "level"), 4);
    EXPECT_EQ(QVDOM_GetIntByPath(d.h, "settings\\output", "level", -1), 4);
    EXPECT_EQ(QVDOM_GetIntByPath(d.h, "settings\\missing", "level", -1), -1);
    QVDOM_SetDouble(out, "scale", 1.5);
    EXPECT_EQ(QVDOM_GetDoubleByPath(d.h, "settings\\output", "scale", 0.0), 1.5);
    EXPECT_EQ(QVDOM_GetDoubleUnderNode(QVDOM_FindFirstChild(d.root(), "settings"), "output", "scale"), 1.5);
}

TEST(Qvdom, ElementNamesAreMadeValid) {
    EXPECT_EQ(QVDOM_MakeValidElementName("Lastfall 1"), "Lastfall_1");
    EXPECT_EQ(QVDOM_MakeValidElementName("1. Ordnung"), "_1._Ordnung");
    EXPECT_EQ(QVDOM_MakeValidElementName(""), "_");
    // Backslashes separate levels, each a valid name.
    EXPECT_EQ(QVDOM_MakeValidElementName("Ergebnisse\\Biegung"), "Ergebnisse\\Biegung");
    EXPECT_EQ(QVDOM_MakeValidElementName("Lasten\\1. Feld\\"), "Lasten\\_1._Feld\\_");
    EXPECT_EQ(QVDOM_MakeValidElementName("Übersicht"), "Übersicht");
    Doc d(QVDOM_CreateDoc(""));
    EXPECT_EQ(QVDOM_AddChildElement(d.root(), "not valid"), 0);
    EXPECT_NE(QVDOM_AddChildElement(d.root(), QVDOM_MakeValidElementName("not valid")), 0);
}

TEST(Qvdom, DeleteAllElementsRemovesOnlyThatName) {
    Doc d(QVDOM_CreateDoc(""));
    for (const char* n : {"a", "b", "a", "c", "a"}) QVDOM_AddChildElement(d.root(), n);
    QVDOM_DeleteAllElements(d.root(), "a");
    std::string names;
    for (QVDOMHANDLE c = QVDOM_GetFirstChild(d.root()); c; c = QVDOM_GetNextChild(c)) names += QVDOM_GetElementName(c);
    EXPECT_EQ(names, "bc");
}

namespace {

// "<root><e><e>...</e></e></root>" with the given number of levels below the root.
std::string nestedXml(int levels) {
    std::string xml = "<root>";
    for (int i = 0; i < levels; ++i) xml += "<e a=\"" + std::to_string(i) + "\">";
    for (int i = 0; i < levels; ++i) xml += "</e>";
    return xml + "</root>";
}

}  // namespace

// Every walk over a tree is a loop: a document nested far deeper than any
// stack opens, digests, clones, saves and closes.
TEST(Qvdom, DeeplyNestedDocumentsAreWalkedWithoutRecursion) {
    TempDir dir;
    constexpr int kLevels = 30000;
    Doc d(QVDOM_OpenDoc(dir.write("deep.qvx", nestedXml(kLevels))));
    ASSERT_NE(d.h, 0);
    QVDOMHANDLE deepest = QVDOM_GetFirstChild(d.root());
    for (QVDOMHANDLE c = deepest; c; c = QVDOM_GetFirstChild(c)) deepest = c;
    EXPECT_EQ(QVDOM_GetInt(deepest, "a"), kLevels - 1);

    Doc copy(QVDOM_CreateDoc(dir.file("copy.qvx")));
    ASSERT_EQ(QVDOM_CloneElementTree(d.root(), copy.root()), 1);
    EXPECT_EQ(fingerprint(copy.root()), fingerprint(d.root()));
    ASSERT_EQ(QVDOM_SaveDoc(copy.h), 1);
    Doc again(QVDOM_OpenDoc(dir.file("copy.qvx")));
    ASSERT_NE(again.h, 0);
    EXPECT_EQ(fingerprint(again.root()), fingerprint(d.root()));
    QVDOM_DeleteElement(QVDOM_GetFirstChild(again.root()));
    EXPECT_EQ(QVDOM_GetFirstChild(again.root()), 0);
}

// Indentation stops growing: 3,000 levels of 21 kB once saved as 9 MB.
TEST(Qvdom, SavingDeepDocumentsKeepsTheirSizeInBounds) {
    TempDir dir;
    std::string xml = "<root>";
    for (int i = 0; i < 3000; ++i) xml += "<a>";
    for (int i = 0; i < 3000; ++i) xml += "</a>";
    xml += "</root>";
    Doc d(QVDOM_OpenDoc(dir.write("deep.qvx", xml)));
    ASSERT_NE(d.h, 0);
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    const std::string saved = ReadFileBytes(dir.file("deep.qvx"));
    EXPECT_LT(saved.size(), 40u * 3000u * 2u);
    Doc again(QVDOM_OpenDoc(dir.file("deep.qvx")));
    ASSERT_NE(again.h, 0);
    EXPECT_EQ(fingerprint(again.root()), fingerprint(d.root()));
}

// The writer is the library's own: the layout of shallow documents is the
// one files have always had, and every character comes back as it was.
TEST(Qvdom, SavedTextKeepsLayoutAndEveryCharacter) {
    TempDir dir;
    const std::string path = dir.file("t.qvx");
    const std::string odd = "a&b<c>d\"e'f\tg\nh\ri \xC3\xA4\xE2\x82\xAC \x01";
    {
        Doc d(QVDOM_CreateDoc(path));
        QVDOM_SetString(d.root(), "progname", "X");
        const QVDOMHANDLE input = QVDOM_AddChildElement(d.root(), "input");
        QVDOM_SetString(input, "text", odd);
        QVDOM_AddChildElement(input, "leer");
        QVDOM_AddChildElement(d.root(), "exports");
        ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    }
    EXPECT_EQ(ReadFileBytes(path),
              "<root progname=\"X\">\n"
              "\t<input text=\"a&amp;b&lt;c&gt;d&quot;e'f&#09;g&#10;h&#13;i \xC3\xA4\xE2\x82\xAC \xE2\x90\x81\">\n"
              "\t\t<leer />\n"
              "\t</input>\n"
              "\t<exports />\n"
              "</root>\n");
    // A control character no XML 1.0 file holds (U+0001 here) is written as
    // its picture (U+2401), so that the file opens here and elsewhere;
    // every other character comes back as it was.
    Doc d(QVDOM_OpenDoc(path));
    ASSERT_NE(d.h, 0);
    std::string back = odd;
    back.replace(back.size() - 1, 1, "\xE2\x90\x81");
    EXPECT_EQ(QVDOM_GetString(QVDOM_FindFirstChild(d.root(), "input"), "text"), back);
}

// Numbers that are not finite never come out of a document: they read as an
// unreadable text does.
TEST(Qvdom, NonFiniteNumbersReadAsUnreadableText) {
    Doc d(QVDOM_CreateDoc(""));
    for (const char* text : {"inf", "-inf", "INF", "infinity", "nan", "NaN", "-nan(123)", "1e999", "-1e400"}) {
        SCOPED_TRACE(text);
        QVDOM_SetString(d.root(), "v", text);
        EXPECT_EQ(QVDOM_GetDouble(d.root(), "v"), 0.0);
        EXPECT_EQ(QVDOM_GetDoubleWithDefault(d.root(), "v", 7.0), 0.0);
        EXPECT_EQ(QVDOM_GetDoubleByPath(d.h, "", "v", 7.0), 0.0);
    }
    QVDOM_SetString(d.root(), "v", "1.5e300");
    EXPECT_EQ(QVDOM_GetDouble(d.root(), "v"), 1.5e300);
    // A number beyond a long read as an integer saturates, as strtol does
    // (it was converted regardless: undefined behaviour).
    EXPECT_EQ(QVDOM_GetInt(d.root(), "v"), std::numeric_limits<long>::max());
    QVDOM_SetString(d.root(), "v", "-1e300");
    EXPECT_EQ(QVDOM_GetInt(d.root(), "v"), std::numeric_limits<long>::min());
    QVDOM_SetString(d.root(), "v", "2.9");
    EXPECT_EQ(QVDOM_GetInt(d.root(), "v"), 2);
}

// A number text is read whole or not at all. A decimal comma is the
// number it means; anything else that is not wholly a number is none.
TEST(Qvdom, NumberTextsAreReadWholeOrNotAtAll) {
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"2,5", true, 2.5},      {"-0,75", true, -0.75},   {" 12 ", true, 12.0},   {"+3", true, 3.0},
        {"1e5", true, 1e5},      {"-.5", true, -0.5},      {"", true, 0.0},        {"1,5e3", true, 1500.0},
        {"5abc", false, 0.0},    {"2,5,3", false, 0.0},    {"2.5,3", false, 0.0},  {"1.#INF", false, 0.0},
        {"inf", false, 0.0},     {"nan", false, 0.0},      {"0x10", false, 0.0},   {"1e999", false, 0.0},
        {"12 cm", false, 0.0},   {"- 1", false, 0.0},      {",", false, 0.0},      {"++1", false, 0.0},
        {"+-3.5", false, 0.0},   {"-+3.5", false, 0.0},    {"+", false, 0.0},      {"+,5", true, 0.5},
        {"--1", false, 0.0},     {"1,15", true, 1.15},     {"1.15 ", true, 1.15},  {"1,15x", false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double d = -1.0;
        EXPECT_EQ(QVDOM_ParseNumber(c.text, d), c.number);
        if (c.number) EXPECT_EQ(d, c.value);
    }
}

// What was not read whole is noted against the document with its element,
// attribute and text; it reads as 0 (an integer beyond an int too), and the
// note is forgotten once the attribute is written anew.
TEST(Qvdom, NumbersNotReadWholeAreNotedUntilWrittenAnew) {
    Doc d(QVDOM_CreateDoc(""));
    const QVDOMHANDLE system = QVDOM_AddChildElement(QVDOM_AddChildElement(d.root(), "input"), "system");
    QVDOM_SetString(system, "b", "5abc");
    QVDOM_SetString(system, "h", "2,5");
    QVDOM_SetString(system, "n", "2147483648");
    QVDOM_SetString(system, "k", "-2147483648");
    EXPECT_EQ(QVDOM_GetDouble(system, "b"), 0.0);
    EXPECT_EQ(QVDOM_GetInt(system, "b"), 0);
    EXPECT_EQ(QVDOM_GetDouble(system, "h"), 2.5);
    EXPECT_EQ(QVDOM_GetInt(system, "h"), 2);
    EXPECT_EQ(QVDOM_GetInt(system, "n"), 2147483648L);  // a long holds it
    EXPECT_EQ(QVDOM_GetInt32(system, "n"), 0);           // an int does not
    EXPECT_EQ(QVDOM_GetInt32(system, "k"), std::numeric_limits<int>::min());
    EXPECT_EQ(QVDOM_GetInt32WithDefault(system, "missing", 7), 7);

    std::vector<QVDOM_NumberFault> faults = QVDOM_GetNumberFaults(d.h);
    // "b" once, though read twice; "h" as an integer, which 2.5 is not; "n".
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].elementPath, "input\\system");
    EXPECT_EQ(faults[0].attribute, "b");
    EXPECT_EQ(faults[0].text, "5abc");
    EXPECT_EQ(faults[0].kind, QVDOM_FaultKind::NotANumber);
    EXPECT_EQ(faults[1].attribute, "h");
    EXPECT_EQ(faults[1].text, "2,5");
    EXPECT_EQ(faults[1].kind, QVDOM_FaultKind::NotWhole);
    EXPECT_EQ(faults[2].attribute, "n");
    EXPECT_EQ(faults[2].text, "2147483648");
    EXPECT_EQ(faults[2].kind, QVDOM_FaultKind::BeyondInt);

    QVDOM_SetDouble(system, "b", 5.0);
    QVDOM_SetInt(system, "h", 2);
    QVDOM_DeleteAttr(system, "n");
    EXPECT_TRUE(QVDOM_GetNumberFaults(d.h).empty());
    EXPECT_TRUE(QVDOM_GetNumberFaults(0).empty());
}

// An integer is read whole: a fraction is noted whatever its decimal sign,
// an integral number is whole however it is written.
TEST(Qvdom, AnIntegerWithAFractionIsNoted) {
    const struct {
        const char* text;
        long value;
        bool noted;
    } cases[] = {
        {"4", 4, false},    {" 4 ", 4, false},    {"4.0", 4, false},   {"1e3", 1000, false}, {"-7", -7, false},
        {"4.9", 4, true},   {"2,5", 2, true},     {"-0.5", 0, true},   {"1e-3", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Doc d(QVDOM_CreateDoc(""));
        QVDOM_SetString(d.root(), "BetonID", c.text);
        EXPECT_EQ(QVDOM_GetInt32(d.root(), "BetonID"), c.value);
        const std::vector<QVDOM_NumberFault> faults = QVDOM_GetNumberFaults(d.h);
        ASSERT_EQ(faults.size(), c.noted ? 1u : 0u);
        if (c.noted) {
            EXPECT_EQ(faults[0].kind, QVDOM_FaultKind::NotWhole);
        }
    }
}

// Stored bytes are read past the white space an editor puts into a long line;
// any other damage gives no bytes and is noted against the document.
TEST(Qvdom, Base64IsReadPastWhiteSpaceAndDamageIsNoted) {
    // RFC 4648 section 10: BASE64("foobar") = "Zm9vYmFy", BASE64("fo") = "Zm8=".
    const struct {
        const char* text;
        const char* bytes;  // null: damaged
    } cases[] = {
        {"Zm9vYmFy", "foobar"},      {"Zm9v YmFy", "foobar"},     {"Zm9v\nYmFy\n", "foobar"},
        {"\tZm8=\r\n", "fo"},       {"", ""},                    {"Zm9v\x01YmFy", nullptr},
        {"Zm8==", nullptr},          {"Zm8=Zm8=", nullptr},       {"Zm9vYmF", nullptr},
        {"Zm9v!mFy", nullptr},       {"=Zm8", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Doc d(QVDOM_CreateDoc(""));
        const QVDOMHANDLE uvex = QVDOM_AddChildElement(QVDOM_AddChildElement(d.root(), "input"), "uVEX");
        QVDOM_SetString(uvex, "rtfData", c.text);
        const std::vector<unsigned char> bytes = QVDOM_GetBinDataVector(uvex, "rtfData");
        EXPECT_EQ(QVDOM_GetBinDataLength(uvex, "rtfData"), static_cast<long>(bytes.size()));
        const std::vector<QVDOM_NumberFault> faults = QVDOM_GetNumberFaults(d.h);
        if (c.bytes) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
            EXPECT_TRUE(faults.empty());
        } else {
            EXPECT_TRUE(bytes.empty());
            ASSERT_EQ(faults.size(), 1u);
            EXPECT_EQ(faults[0].kind, QVDOM_FaultKind::NotBase64);
            EXPECT_EQ(faults[0].elementPath, "input\\uVEX");
            EXPECT_EQ(faults[0].attribute, "rtfData");
        }
    }
}

// The attribute walk tells the numbers written as numbers from texts.
TEST(Qvdom, AnAttributeKnowsWhetherItWasWrittenAsANumber) {
    Doc d(QVDOM_CreateDoc(""));
    QVDOM_SetDouble(d.root(), "a", 1.5);
    QVDOM_SetInt(d.root(), "i", 3);
    QVDOM_SetString(d.root(), "name", "inf");
    QVDOM_SetBinData(d.root(), "bytes", 2, "ab");
    std::vector<int> kinds;
    for (QVDOMHANDLE a = QVDOM_GetFirstAttrHandle(d.root()); a; a = QVDOM_GetNextAttrHandle(a))
        kinds.push_back(QVDOM_IsNumberAttr(a));
    EXPECT_EQ(kinds, (std::vector<int>{1, 1, 0, 0}));
    QVDOM_SetString(d.root(), "a", "text now");
    EXPECT_EQ(QVDOM_IsNumberAttr(QVDOM_GetFirstAttrHandle(d.root())), 0);
    EXPECT_EQ(QVDOM_IsNumberAttr(0), 0);
}

namespace {

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        names.insert(e.path().lexically_relative(folder).string());
    return names;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

const char kOld[] = "<root progname=\"ALT\" />\n";

}  // namespace

// A write-protected position is refused, as the user protected it, and stays
// protected (a rename used to replace it with a writable one).
TEST(QvdomSave, RefusesAWriteProtectedFileAndLeavesItAlone) {
    TempDir dir;
    const std::string path = dir.write("schreibgeschuetzt.qvx", kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Doc d(QVDOM_OpenDoc(path));
    QVDOM_SetString(d.root(), "progname", "NEU");
    EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
    EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_READONLY);
    EXPECT_EQ(ReadFileBytes(path), kOld);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0444u);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"schreibgeschuetzt.qvx"});
}

// A position reached through a symbolic link is saved into the file the link
// names; the link stays a link.
TEST(QvdomSave, WritesThroughASymbolicLinkIntoItsFile) {
    TempDir dir;
    const std::string real = dir.write("projekt/pos.qvx", kOld);
    const std::string link = dir.file("verweis.qvx");
    ASSERT_EQ(::symlink("projekt/pos.qvx", link.c_str()), 0);
    Doc d(QVDOM_OpenDoc(link));
    QVDOM_SetString(d.root(), "progname", "NEU");
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    EXPECT_EQ(QVDOM_GetLastSaveFile(), real);
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h), link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), "projekt/pos.qvx");
    EXPECT_EQ(ReadFileBytes(real), "<root progname=\"NEU\" />\n");
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"projekt", "projekt/pos.qvx", "verweis.qvx"}));
}

// Mode and owner of the file survive a save.
TEST(QvdomSave, KeepsTheFilesModeAndOwner) {
    TempDir dir;
    const std::string path = dir.write("pos.qvx", kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    Doc d(QVDOM_OpenDoc(path));
    QVDOM_SetString(d.root(), "progname", "NEU");
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
}

TEST(QvdomSave, AMissingFolderIsReportedAndNothingIsWritten) {
    TempDir dir;
    Doc d(QVDOM_CreateDoc(dir.file("fehlt/pos.qvx")));
    EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
    EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_NO_FOLDER);
    EXPECT_TRUE(filesIn(dir.path()).empty());
    ASSERT_EQ(QVDOM_SaveDocAs(d.h, dir.file("pos.qvx")), 1);
    EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_OK);
}

// A full disk, played by a file-size limit in a child process: the save fails
// and the old file is whole.
TEST(QvdomSave, AFullDiskLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.write("pos.qvx", kOld);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const QVDOMHANDLE doc = QVDOM_OpenDoc(path);
        QVDOM_SetString(QVDOM_GetRootElement(doc), "gross", std::string(100000, 'x'));
        const int saved = QVDOM_SaveDoc(doc);
        ::_exit(saved ? 1 : QVDOM_GetLastSaveError() == QVDOM_SAVE_DISK_FULL ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved anyway, 2: another error";
    EXPECT_EQ(ReadFileBytes(path), kOld);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"pos.qvx"});
}

// A position another program wrote while it was open (an editor, a second
// calculation) is not overwritten: the save is refused and the other
// program's content stays; a save after the document's own save is its own
// content again, and a file only touched (same content) is saved.
TEST(QvdomSave, AFileChangedByAnotherProgramMeanwhileIsNotOverwritten) {
    TempDir dir;
    const std::string path = dir.write("pos.qvx", kOld);
    Doc d(QVDOM_OpenDoc(path));
    QVDOM_SetString(d.root(), "progname", "NEU");
    const std::string theirs = "<root progname=\"ANDERES\" />\n";
    dir.write("pos.qvx", theirs);
    EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
    EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_CHANGED_MEANWHILE);
    EXPECT_EQ(ReadFileBytes(path), theirs);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"pos.qvx"});

    // Written back as it was read: the document's own saves go on.
    dir.write("pos.qvx", kOld);
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    QVDOM_SetString(d.root(), "progname", "NEUER");
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    EXPECT_EQ(ReadFileBytes(path), "<root progname=\"NEUER\" />\n");
    // "Save as" onto another file writes as asked.
    const std::string other = dir.write("andere.qvx", theirs);
    ASSERT_EQ(QVDOM_SaveDocAs(d.h, other), 1);
    EXPECT_EQ(ReadFileBytes(other), "<root progname=\"NEUER\" />\n");
}

// Another program's content of the same size that differs from what was read
// in one byte, wherever the byte stands (in the words the digest takes or in
// the bytes behind the last one), is seen: the save is refused.
TEST(QvdomSave, AChangeOfOneByteMeanwhileIsSeenWhereverItStands) {
    TempDir dir;
    const std::string read = "<root t=\"abcdefghijklmnopqrstu\" />\n";  // 35 bytes: four words and three
    for (std::size_t at = 0; at < read.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string path = dir.write("pos.qvx", read);
        Doc d(QVDOM_OpenDoc(path));
        ASSERT_NE(d.h, 0);
        QVDOM_SetString(d.root(), "progname", "NEU");
        std::string theirs = read;
        theirs[at] = static_cast<char>(theirs[at] ^ 1);
        dir.write("pos.qvx", theirs);
        EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
        EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_CHANGED_MEANWHILE);
        EXPECT_EQ(ReadFileBytes(path), theirs);
    }
}

// A document named by another file writes nothing and reads nothing: its
// own file stays as it is and the other is not made. Named back, its saves
// are guarded again (another program's content is not overwritten); a save
// under the other name writes that file as a save as does.
TEST(QvdomSave, ARenamedDocumentWritesNothingAndIsGuardedWhenNamedBack) {
    TempDir dir;
    const std::string path = dir.write("pos.qvx", kOld);
    Doc d(QVDOM_OpenDoc(path));
    QVDOM_SetString(d.root(), "progname", "NEU");
    const std::string elsewhere = dir.file("anderswo.qvx");
    QVDOM_RenameDoc(d.h, elsewhere);
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h), elsewhere);
    EXPECT_EQ(ReadFileBytes(path), kOld);
    EXPECT_EQ(filesIn(dir.path()), std::set<std::string>{"pos.qvx"});

    QVDOM_RenameDoc(d.h, path);
    EXPECT_EQ(QVDOM_GetCompleteFileName(d.h), path);
    const std::string theirs = "<root progname=\"ANDERES\" />\n";
    dir.write("pos.qvx", theirs);
    EXPECT_EQ(QVDOM_SaveDoc(d.h), 0);
    EXPECT_EQ(QVDOM_GetLastSaveError(), QVDOM_SAVE_CHANGED_MEANWHILE);
    EXPECT_EQ(ReadFileBytes(path), theirs);

    QVDOM_RenameDoc(d.h, elsewhere);
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    EXPECT_EQ(ReadFileBytes(elsewhere), "<root progname=\"NEU\" />\n");
    EXPECT_EQ(ReadFileBytes(path), theirs);
}

// A save killed between writing and renaming leaves "<file>.<pid>-<n>.~tmp";
// the next save of that file removes the temporaries of processes no longer
// running and keeps those of a running process (it may be saving) and every
// other file.
TEST(QvdomSave, TemporariesOfDeadProcessesAreRemovedOnTheNextSave) {
    TempDir dir;
    const std::string path = dir.write("pos.qvx", kOld);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) ::_exit(0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string dead = "pos.qvx." + std::to_string(child) + "-1.~tmp";
    const std::string living = "pos.qvx." + std::to_string(::getppid()) + "-3.~tmp";
    dir.write(dead, "halb");
    dir.write(living, "halb");
    dir.write("pos.qvx.notes-1.~tmp", "keine Zahl");
    dir.write("andere.qvx." + std::to_string(child) + "-1.~tmp", "fremd");
    Doc d(QVDOM_OpenDoc(path));
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    EXPECT_EQ(filesIn(dir.path()), (std::set<std::string>{"pos.qvx", living, "pos.qvx.notes-1.~tmp",
                                                          "andere.qvx." + std::to_string(child) + "-1.~tmp"}));
}

// A position in ISO-8859-1 or Windows-1252 (as its declaration says, or
// without one when its bytes are no UTF-8) is read as the characters it means
// and saved back in its encoding with its declaration, byte for byte where
// nothing changed (its text form too); a character the encoding lacks turns the file into UTF-8
// with a declaration that says so.
TEST(QvdomEncoding, AOneByteEncodingIsReadAsItsCharactersAndKept) {
    const std::string latin1Declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    struct Case {
        const char* what;
        std::string file;
        const char* text;  // the attribute as read, UTF-8
    };
    const Case cases[] = {
        {"declared ISO-8859-1", latin1Declared + "<root t=\"St\xFCtze \xE4\xF6\xDF\" />\n", "Stütze äöß"},
        {"declared windows-1252", "<?xml version='1.0' encoding='windows-1252'?>\r\n<root t=\"\x80 \x84x\x93\" />\n",
         "€ „x“"},
        {"undeclared, no UTF-8", "<root t=\"W\xE4nde\" />\n", "Wände"},
        {"UTF-8", "<root t=\"W\xC3\xA4nde\" />\n", "Wände"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.write("pos.qvx", c.file);
        Doc d(QVDOM_OpenDoc(path));
        ASSERT_NE(d.h, 0);
        EXPECT_EQ(QVDOM_GetString(d.root(), "t"), c.text);
        // The text form is the file's, declaration and encoding alike.
        EXPECT_EQ(QVDOM_ToXml(d.h), c.file);
        ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
        EXPECT_EQ(ReadFileBytes(path), c.file);
    }
    // A character ISO-8859-1 lacks: the file becomes UTF-8 and says so.
    TempDir dir;
    const std::string path = dir.write("pos.qvx", latin1Declared + "<root t=\"\xE4\" />\n");
    Doc d(QVDOM_OpenDoc(path));
    QVDOM_SetString(d.root(), "t", "ä ≤ €");
    ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    EXPECT_EQ(ReadFileBytes(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root t=\"ä ≤ €\" />\n");
    Doc again(QVDOM_OpenDoc(path));
    EXPECT_EQ(QVDOM_GetString(again.root(), "t"), "ä ≤ €");
}

// No file is written in bytes that are not its encoding: a text given with
// bytes that are no UTF-8 is taken as the Windows-1252 characters of those
// bytes; a file whose code page was told from its bytes becomes UTF-8 where
// its bytes would read as UTF-8 (or as a mix) the next time.
TEST(QvdomEncoding, NothingIsWrittenInBytesThatAreNotTheEncoding) {
    struct Case {
        const char* what;
        std::string file;
        const char* set;   // the text set, as bytes
        const char* text;  // as it reads back
        const char* saved;
    };
    const Case cases[] = {
        {"UTF-8, a Windows-1252 text", "<root />\n", "m\xB2 \x80", "m² €", "<root t=\"m² €\" />\n"},
        {"UTF-8, a cut sequence", "<root />\n", "a\xC3", "aÃ", "<root t=\"aÃ\" />\n"},
        {"told Windows-1252, a text of UTF-8 look", "<root u=\"\xE4\" />\n", "Ã¤",
         "Ã¤", "<root u=\"ä\" t=\"Ã¤\" />\n"},
        {"told Windows-1252, a text it has", "<root u=\"\xE4\" />\n", "\xC3\xB6", "ö",
         "<root u=\"\xE4\" t=\"\xF6\" />\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.write("pos.qvx", c.file);
        {
            Doc d(QVDOM_OpenDoc(path));
            ASSERT_NE(d.h, 0);
            QVDOM_SetString(d.root(), "t", c.set);
            EXPECT_EQ(QVDOM_GetString(d.root(), "t"), c.text);
            ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
        }
        EXPECT_EQ(ReadFileBytes(path), c.saved);
        Doc again(QVDOM_OpenDoc(path));
        ASSERT_NE(again.h, 0);
        EXPECT_EQ(QVDOM_GetString(again.root(), "t"), c.text);
    }
    // An element name that is no UTF-8 is no name.
    Doc d(QVDOM_CreateDoc(""));
    EXPECT_EQ(QVDOM_AddChildElement(d.root(), "W\xE4nde"), 0);
}

// A file that cannot be read whole as the document it says it is gives no
// document, and the reason names the damage and its line; the file is not
// touched. Each is a small change of a sound position.

namespace {

// A text of ASCII characters in UTF-16, after the given mark.
std::string utf16(const std::string& mark, const std::string& text, bool bigEndian) {
    std::string out = mark;
    for (const char c : text) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

}  // namespace

TEST(QvdomOpen, DamageIsRefusedWithItsLine) {
    struct Case {
        const char* what;
        std::string file;
        QVDOM_OpenError error;
        long line;
        const char* detail;
    };
    const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const Case cases[] = {
        // One value would be lost: the second "b" took the first one's place on save.
        {"attribute twice", "<root>\n\t<input b=\"0.3\" h=\"0.5\" b=\"0.4\" />\n</root>\n",
         QVDOM_OpenError::AttributeTwice, 2, "b"},
        // Twice among many attributes (found through a set, not pair by pair).
        {"twice among many", "<root>\n<x a0=\"0\" a1=\"1\" a2=\"2\" a3=\"3\" a4=\"4\" a5=\"5\" a6=\"6\" a7=\"7\" "
                              "a8=\"8\" a9=\"9\" b0=\"0\" b1=\"1\" b2=\"2\" b3=\"3\" b4=\"4\" b5=\"5\" b6=\"6\"\n"
                              "a3=\"x\" />\n</root>\n",
         QVDOM_OpenError::AttributeTwice, 3, "a3"},
        // UTF-8 umlauts and one byte that is none: no reading of the whole
        // file as Windows-1252 (that made every "ä" two characters).
        {"one stray byte among UTF-8", "<root>\n<x t=\"W\xC3\xA4nde\" />\n<y t=\"St\xFCtze\" />\n</root>\n",
         QVDOM_OpenError::NotItsEncoding, 3, "UTF-8"},
        {"declared UTF-8, a Latin-1 byte", utf8 + "<root>\n<x t=\"\xE4\" />\n</root>\n", QVDOM_OpenError::NotItsEncoding, 3,
         "utf-8"},
        // Three bytes of UTF-8 form that stand for no character: the encoded
        // surrogate U+D800 and U+002F written in three bytes (overlong).
        {"declared UTF-8, an encoded surrogate", utf8 + "<root>\n<x t=\"a\xED\xA0\x80z\" />\n</root>\n",
         QVDOM_OpenError::NotItsEncoding, 3, "utf-8"},
        {"declared UTF-8, an overlong form", utf8 + "<root>\n<x t=\"a\xE0\x80\xAFz\" />\n</root>\n",
         QVDOM_OpenError::NotItsEncoding, 3, "utf-8"},
        {"a surrogate", "<root>\n<x t=\"a&#xD800;b\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "&#xD800;"},
        {"character zero", "<root>\n<info comment=\"Decke&#0; über EG\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2,
         "&#0;"},
        {"beyond U+10FFFF", "<root t=\"&#1114112;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#1114112;"},
        {"a NUL byte", std::string("<root>\n\n<x t=\"a\0b\" />\n</root>\n", 29), QVDOM_OpenError::BadCharacter, 3, "NUL"},
        // Non-characters were written back as their bytes: a file no other
        // XML reader takes (U+FFFE and U+FFFF are no XML characters).
        {"U+FFFE", "<root>\n<x t=\"a&#xFFFE;\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "&#xFFFE;"},
        {"U+FFFF in decimal", "<root t=\"&#65535;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#65535;"},
        {"U+FDD0", "<root t=\"&#xfdd0;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#xfdd0;"},
        {"U+FDEF", "<root t=\"&#xFDEF;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#xFDEF;"},
        {"U+1FFFE", "<root t=\"&#x1FFFE;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#x1FFFE;"},
        {"U+10FFFF", "<root t=\"&#x10FFFF;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#x10FFFF;"},
        {"U+FFFE as its bytes", "<root>\n<x t=\"a\xEF\xBF\xBE\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2,
         "U+FFFE"},
        {"U+FDD5 as its bytes", "<root t=\"\xEF\xB7\x95\" />\n", QVDOM_OpenError::BadCharacter, 1, "U+FDD5"},
        {"U+10FFFF as its bytes", "<root t=\"\xF4\x8F\xBF\xBF\" />\n", QVDOM_OpenError::BadCharacter, 1, "U+10FFFF"},
        // Control characters XML 1.0 forbids (2.2 Char): every one below
        // U+0020 but tab, line feed and carriage return, as a reference or
        // as its byte, in a value, a comment or between the elements. They
        // were read and saved back as "&#27;", which other readers refuse.
        {"ESC as a reference", "<root>\n<x t=\"a&#27;b\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "&#27;"},
        {"ESC in hex", "<root t=\"&#x1B;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#x1B;"},
        {"U+0001 as a reference", "<root t=\"a&#9;&#1;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#1;"},
        {"U+001F as a reference", "<root t=\"&#31;\" />\n", QVDOM_OpenError::BadCharacter, 1, "&#31;"},
        {"ESC as its byte", "<root>\n<x t=\"a\x1B[0m\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "U+001B"},
        {"U+0001 as its byte", "<root>\n\n<x t=\"\x01\" />\n</root>\n", QVDOM_OpenError::BadCharacter, 3, "U+0001"},
        {"a form feed between elements", "<root>\n\x0C<x />\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "U+000C"},
        {"ESC in a comment", "<root>\n<!-- a\x1B -->\n</root>\n", QVDOM_OpenError::BadCharacter, 2, "U+001B"},
        {"ESC in a comment before the root", "<!-- \x1B -->\n<root />\n", QVDOM_OpenError::BadCharacter, 1, "U+001B"},
        {"cut", "<root>\n<input>\n<x a=\"1\" />\n", QVDOM_OpenError::NotXml, 3, ""},
        {"not ours", "<html>\n</html>\n", QVDOM_OpenError::NotADocument, 0, ""},
        // Wide encodings were refused for their first zero byte ("Zeile 1:
        // \"NUL\" ist kein erlaubtes Zeichen"): named by mark or by the zeros.
        {"UTF-16 LE with its mark", utf16("\xFF\xFE", "<root/>\n", false), QVDOM_OpenError::WideEncoding, 0,
         "UTF-16 (Little Endian)"},
        {"UTF-16 BE with its mark", utf16("\xFE\xFF", "<root/>\n", true), QVDOM_OpenError::WideEncoding, 0,
         "UTF-16 (Big Endian)"},
        {"UTF-16 LE without", utf16("", "<root/>\n", false), QVDOM_OpenError::WideEncoding, 0, "UTF-16 (Little Endian)"},
        {"UTF-16 BE without", utf16("", "<root/>\n", true), QVDOM_OpenError::WideEncoding, 0, "UTF-16 (Big Endian)"},
        {"UTF-32 LE with its mark", std::string("\xFF\xFE\0\0<\0\0\0", 8), QVDOM_OpenError::WideEncoding, 0,
         "UTF-32 (Little Endian)"},
        {"UTF-32 BE with its mark", std::string("\0\0\xFE\xFF\0\0\0<", 8), QVDOM_OpenError::WideEncoding, 0,
         "UTF-32 (Big Endian)"},
        {"UTF-32 LE without", std::string("<\0\0\0r\0\0\0", 8), QVDOM_OpenError::WideEncoding, 0,
         "UTF-32 (Little Endian)"},
        {"UTF-32 BE without", std::string("\0\0\0<\0\0\0r", 8), QVDOM_OpenError::WideEncoding, 0,
         "UTF-32 (Big Endian)"},
    };
    TempDir dir;
    const int before = QVDOM_OpenDocumentCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("pos.qvx", c.file);
        EXPECT_EQ(QVDOM_OpenDoc(path), 0);
        const QVDOM_OpenFailure f = QVDOM_GetLastOpenFailure();
        EXPECT_EQ(f.error, c.error);
        EXPECT_EQ(f.line, c.line);
        EXPECT_EQ(f.detail, c.detail);
        EXPECT_EQ(ReadFileBytes(path), c.file);
    }
    EXPECT_EQ(QVDOM_GetLastOpenFailure().element, "");
    QVDOM_OpenDoc(dir.write("pos.qvx", cases[0].file));
    EXPECT_EQ(QVDOM_GetLastOpenFailure().element, "input");
    EXPECT_EQ(QVDOM_OpenDocumentCount(), before);

    // What opens says so; a reference XML allows and our writer writes stays.
    Doc d(QVDOM_OpenDoc(dir.write("pos.qvx", "<root t=\"a&#9;&#10;&#13;&#x20;&#x20AC;\tb\" />\n")));
    ASSERT_NE(d.h, 0);
    EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::None);
    EXPECT_EQ(QVDOM_GetString(d.root(), "t"), "a\t\n\r €\tb");
    // The characters beside the non-characters are text.
    Doc beside(QVDOM_OpenDoc(dir.write("pos.qvx", "<root t=\"&#xFDCF;&#xFDF0;&#xFFFD;&#x1FFFD;\xEF\xBF\xBD\" />\n")));
    ASSERT_NE(beside.h, 0);
    EXPECT_EQ(QVDOM_GetString(beside.root(), "t"), "\xEF\xB7\x8F\xEF\xB7\xB0\xEF\xBF\xBD\xF0\x9F\xBF\xBD\xEF\xBF\xBD");
}

// The scans of a file's bytes pass plain ASCII in words: a byte beyond ASCII
// is found at every place of a word and after a word, be it the one byte of
// an older program's file, the one stray byte among UTF-8 or a non-character.
TEST(QvdomOpen, ABytePastAsciiIsFoundWhereverItStands) {
    TempDir dir;
    for (std::size_t pad = 0; pad < 20; ++pad) {
        SCOPED_TRACE(pad);
        const std::string text(pad, 'a');
        // Windows-1252 throughout: read, and its text is UTF-8.
        Doc oneByte(QVDOM_OpenDoc(dir.write("pos.qvx", "<root t=\"" + text + "\xFC\" />\n")));
        ASSERT_NE(oneByte.h, 0);
        EXPECT_EQ(QVDOM_GetString(oneByte.root(), "t"), text + "\xC3\xBC");
        // A UTF-8 umlaut on the first line, the stray byte on the third.
        EXPECT_EQ(QVDOM_OpenDoc(dir.write("pos.qvx", "<root u=\"\xC3\xA4\">\n<x/>\n<y t=\"" + text + "\xFC\" />\n</root>\n")),
                  0);
        EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::NotItsEncoding);
        EXPECT_EQ(QVDOM_GetLastOpenFailure().line, 3);
        EXPECT_EQ(QVDOM_OpenDoc(dir.write("pos.qvx", "<root>\n<x t=\"" + text + "\xEF\xBF\xBF\" />\n</root>\n")), 0);
        EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::BadCharacter);
        EXPECT_EQ(QVDOM_GetLastOpenFailure().line, 2);
        EXPECT_EQ(QVDOM_GetLastOpenFailure().detail, "U+FFFF");
    }
}

// A file beyond the size a position can have is refused before it is read:
// a sparse gigabyte takes no time and no memory.
TEST(QvdomOpen, AFileTooLargeIsNotRead) {
    TempDir dir;
    const std::string path = dir.write("gross.qvx", "<root/>");
    ASSERT_EQ(::truncate(path.c_str(), 1ll << 30), 0);
    EXPECT_EQ(QVDOM_OpenDoc(path), 0);
    EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::TooLarge);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(QVDOM_MAX_FILE_SIZE)), 0);
    // At the limit it is read (and is no document: zeros follow the root).
    EXPECT_EQ(QVDOM_OpenDoc(path), 0);
    EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::BadCharacter);
}

// Only regular files are read: a named pipe would wait for a writer for ever.
TEST(QvdomOpen, ANamedPipeOrAFolderIsNoDocument) {
    TempDir dir;
    const std::string fifo = dir.file("pipe.qvx");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(QVDOM_OpenDoc(fifo), 0);
    EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::NotAFile);
    EXPECT_EQ(QVDOM_OpenDoc(dir.path()), 0);
    EXPECT_EQ(QVDOM_GetLastOpenFailure().error, QVDOM_OpenError::NotAFile);
    unsigned char digest[16];
    EXPECT_EQ(QVDOM_GetFingerPrintOfFile(fifo, digest), 0);  // not opened for reading either
}

// A library that shares a parsed document (the material databases) keeps it
// only while nobody changed it: every kind of change must count, or a changed
// database would be handed on as if it were the file.
TEST(QvdomChanges, EveryChangeThroughTheDocumentCallsCounts) {
    struct Case {
        const char* what;
        void (*change)(QVDOMHANDLE root);
    };
    const Case cases[] = {
        {"SetInt", [](QVDOMHANDLE r) { QVDOM_SetInt(r, "a", 2); }},
        {"SetDouble", [](QVDOMHANDLE r) { QVDOM_SetDouble(r, "a", 2.5); }},
        {"SetString", [](QVDOMHANDLE r) { QVDOM_SetString(r, "a", "x"); }},
        {"DeleteAttr", [](QVDOMHANDLE r) { QVDOM_DeleteAttr(r, "keep"); }},
        {"AddChildElement", [](QVDOMHANDLE r) { QVDOM_AddChildElement(r, "Neu"); }},
        {"DeleteElement", [](QVDOMHANDLE r) { QVDOM_DeleteElement(QVDOM_FindFirstChild(r, "Kind")); }},
        {"SetBinData", [](QVDOMHANDLE r) { QVDOM_SetBinData(r, "bin", 3, "abc"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc d(QVDOM_CreateDoc("changes.xml"));
        QVDOM_SetString(d.root(), "keep", "1");
        QVDOM_AddChildElement(d.root(), "Kind");
        const std::uint64_t before = QVDOM_GetChangeCount(d.h);
        c.change(d.root());
        EXPECT_GT(QVDOM_GetChangeCount(d.h), before);
    }
}

// The comments of a file (a file's header, the material database's
// sources, a person's notes beside the input) were dropped by the first
// save, those inside the root and after it still later: they are written
// back where they stood, each on a line, indented as the elements around
// them; a processing instruction before the root is passed over.
TEST(QvdomSave, CommentsAreKeptWhereTheyStood) {
    const struct {
        const char* what;
        std::string file;
        std::string saved;
    } cases[] = {
        {"one comment", "<!-- Kopf -->\n<root a=\"1\" />\n", "<!-- Kopf -->\n<root a=\"2\" />\n"},
        {"after the declaration, two on a line",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- eins --><!-- zwei\n  Zeile -->\n\n<root a=\"1\" />\n",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- eins -->\n<!-- zwei\n  Zeile -->\n<root a=\"2\" />\n"},
        {"an instruction between", "<!-- a -->\n<?pi x?>\n<!-- b -->\n<root a=\"1\" />\n",
         "<!-- a -->\n<!-- b -->\n<root a=\"2\" />\n"},
        {"umlauts in Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<!-- W\xE4nde -->\n<root a=\"1\" />\n",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<!-- W\xE4nde -->\n<root a=\"2\" />\n"},
        {"inside an empty root", "<root a=\"1\">\n<!-- inside -->\n</root>\n",
         "<root a=\"2\">\n\t<!-- inside -->\n</root>\n"},
        {"among the children, at their end and in a leaf",
         "<root a=\"1\"><!-- Notiz: Achse B --><info n=\"30\" /><input><!-- leer --></input><!-- Ende --></root>",
         "<root a=\"2\">\n\t<!-- Notiz: Achse B -->\n\t<info n=\"30\" />\n\t<input>\n\t\t<!-- leer -->\n\t</input>\n"
         "\t<!-- Ende -->\n</root>\n"},
        {"after the root", "<!-- a -->\n<root a=\"1\"><x /></root>\n<!-- nach -->\n<!-- zwei -->\n",
         "<!-- a -->\n<root a=\"2\">\n\t<x />\n</root>\n<!-- nach -->\n<!-- zwei -->\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.write("pos.qvx", c.file);
        {
            Doc d(QVDOM_OpenDoc(path));
            ASSERT_NE(d.h, 0);
            QVDOM_SetInt(d.root(), "a", 2);
            ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
        }
        EXPECT_EQ(ReadFileBytes(path), c.saved);
        // Read back, saved again: the same bytes.
        Doc again(QVDOM_OpenDoc(path));
        ASSERT_NE(again.h, 0);
        ASSERT_EQ(QVDOM_SaveDoc(again.h), 1);
        EXPECT_EQ(ReadFileBytes(path), c.saved);
    }
}

// What a module writes anew it removes and adds again at the end of its
// parent: the comments in and before what was removed stay in the document
// where it stood, before the element that followed it or at the end of the
// parent; a copy of an element takes the comments it holds.
TEST(QvdomSave, CommentsOfARemovedElementStayWhereItStood) {
    TempDir dir;
    const std::string path = dir.write(
        "pos.qvx", "<root><!-- vor system --><system h=\"1\"><!-- in system --></system><input><!-- in input --></input>"
                   "<!-- vor last -->"
                   "<last /></root>");
    {
        Doc d(QVDOM_OpenDoc(path));
        ASSERT_NE(d.h, 0);
        QVDOM_DeleteAllElements(d.root(), "system");
        QVDOM_SetInt(QVDOM_AddChildElement(d.root(), "system"), "h", 2);
        QVDOM_DeleteElement(QVDOM_FindFirstChild(d.root(), "last"));
        const QVDOMHANDLE copy = QVDOM_AddChildElement(d.root(), "kopie");
        ASSERT_EQ(QVDOM_CloneElementTree(QVDOM_FindFirstChild(d.root(), "input"), copy), 1);
        ASSERT_EQ(QVDOM_SaveDoc(d.h), 1);
    }
    EXPECT_EQ(ReadFileBytes(path),
              "<root>\n\t<!-- vor system -->\n\t<!-- in system -->\n\t<input>\n\t\t<!-- in input -->\n\t</input>\n"
              "\t<!-- vor last -->\n\t<system h=\"2\" />\n\t<kopie>\n\t\t<!-- in input -->\n\t</kopie>\n</root>\n");
}
