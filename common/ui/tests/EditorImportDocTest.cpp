// Inserting another position's calculation document: the file dialog with
// its preview, a selected part or the whole document with its input values.
#include <gtest/gtest.h>

#include "EditorTestPage.h"
#include "calcdoc/tests/CalcPage.h"
#include "qvdom/qvdom.h"
#include "ui/editor/CuVEXDlgFormula.h"
#include "ui/editor/CuVEXDlgImportDoc.h"

using kostra::testing::CalcPage;
using kostra::testing::EditorTest;
using ImportDocument = EditorTest;

namespace {

// A position file with a calculation document; old: the layout below
// version 2.099 of the calculation-document module (the document on "input").
std::string WritePosition(const std::string& path, const std::vector<std::string>& lines, bool old,
                          double inputValue = 0) {
    const QVDOMHANDLE doc = QVDOM_CreateDoc(path);
    const QVDOMHANDLE root = QVDOM_GetRootElement(doc);
    const QVDOMHANDLE input = QVDOM_AddChildElement(root, "input");
    QVDOMHANDLE uvex = input;
    if (old) {
        QVDOM_SetString(root, "progname", "uVEX");
        QVDOM_SetString(root, "version", "2.05");
    } else {
        uvex = QVDOM_AddChildElement(input, "uVEX");
    }
    const std::string rtf = CalcPage(lines);
    QVDOM_SetBinData(uvex, "rtfData", static_cast<long>(rtf.size() + 1), rtf.c_str(), 1);
    if (inputValue) {
        const QVDOMHANDLE v = QVDOM_AddChildElement(QVDOM_AddChildElement(uvex, "inputValues"), "inputValue");
        CuVEXSubData::CVariableDef def{"Länge", "l", "m", inputValue};
        def.Save(v);
    }
    // a value this position took over from a third one
    const QVDOMHANDLE imported = QVDOM_AddChildElement(QVDOM_AddChildElement(uvex, "importValues"), "importValue");
    QVDOM_SetString(imported, "varPath", "Pos 9\\N");
    QVDOM_SetString(imported, "varName", "N");
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    return path;
}

}  // namespace

// The preview follows the selection: a position shows its document, a file
// that is not "qvx" the empty template; the button reads "Importieren".
TEST_F(ImportDocument, ThePreviewFollowsTheChosenFile) {
    Open(CalcPage({"#Hier"}));
    const std::string pos = WritePosition(dir.file("a.qvx"), {"#Fremdtext", "x = 4,00 [m]"}, false);
    dir.write("b.txt", "kein Dokument");
    std::string shown, afterText, button;
    CRect frame;
    win::test::ScriptModal("CuVEXDlgImportDoc", [&](CDialog& d) {
        auto& dlg = static_cast<CuVEXDlgImportDoc&>(d);
        button = d.GetDlgItem(IDOK)->GetWindowText();
        d.GetWindowRect(&frame);
        dlg.SelectFile(pos);
        shown = dlg.preview.GetWindowText();
        dlg.SelectFile(dir.file("b.txt"));
        afterText = dlg.preview.GetWindowText();
        d.EndDialog(IDCANCEL);
    });
    page().InsertDocument(0);
    EXPECT_EQ(button, "Importieren");
    EXPECT_NE(shown.find("Fremdtext"), std::string::npos) << shown;
    EXPECT_EQ(afterText.find("Fremdtext"), std::string::npos) << afterText;
    EXPECT_GT(frame.Height(), 500);  // room for the preview below the files
    EXPECT_EQ(Text(), "Hier");
}

// A selected part of the preview is imported exactly, without asking for
// input values; the whole document asks for them and brings them in; the
// old layout imports alike; the other position's imported values stay out.
TEST_F(ImportDocument, APartOrTheWholeDocumentWithItsInputValues) {
    struct Case {
        bool old;
        bool selectPart;
    };
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << c.old << c.selectPart);
        if (host.m_hWnd) host.DestroyWindow();
        win::test::ResetModals();
        Open(CalcPage({"#Hier"}));
        const std::string pos = WritePosition(dir.file("a.qvx"), {"#Anfang", "l = 5,00 [m]", "#Ende"}, c.old, 5.0);
        int asked = 0;
        win::test::ScriptModal("CuVEXDlgInputVal", [&](CDialog& d) {
            ++asked;
            auto& g = static_cast<CuVEXDlgInputVal&>(d).grid;
            int tr, tc, vr, vc;
            g.GetEntryCells(0, tr, tc, vr, vc);
            g.SetCellDouble(vr, vc, 7.0);
            d.SendMessage(WM_COMMAND, IDOK, 0);
        });
        win::test::ScriptModal("CuVEXDlgImportDoc", [&](CDialog& d) {
            auto& dlg = static_cast<CuVEXDlgImportDoc&>(d);
            dlg.SelectFile(pos);
            if (c.selectPart) dlg.preview.SetSelection(0, 6);  // "Anfang"
            dlg.OnOK();
        });
        edit().SetSelection(0, 0);
        page().InsertDocument(0);
        const std::string text = Text();
        if (c.selectPart) {
            EXPECT_EQ(asked, 0);
            EXPECT_EQ(text, "AnfangHier") << text;
        } else {
            EXPECT_EQ(asked, 1);
            EXPECT_NE(text.find("Anfang"), std::string::npos) << text;
            EXPECT_NE(text.find("l = 7.00 [m]"), std::string::npos) << text;
            EXPECT_NE(text.find("Hier"), std::string::npos) << text;
        }
        EXPECT_TRUE(owner.imported.empty());
    }
}

// A chosen file without a calculation document copies nothing, and the
// page pastes nothing (not what the clipboard held before).
TEST_F(ImportDocument, AFileWithoutADocumentPastesNothing) {
    Open(CalcPage({"#Alt im Puffer"}));
    edit().SetSelection(0, 3);
    edit().SendMessage(WM_COPY, 0, 0);
    const QVDOMHANDLE doc = QVDOM_CreateDoc(dir.file("leer.qvx"));
    QVDOM_AddChildElement(QVDOM_GetRootElement(doc), "input");
    QVDOM_SaveDoc(doc);
    QVDOM_CloseDoc(doc);
    win::test::ScriptModal("CuVEXDlgImportDoc", [&](CDialog& d) {
        static_cast<CuVEXDlgImportDoc&>(d).Choose(dir.file("leer.qvx"));
    });
    edit().SetSelection(0, 0);
    page().InsertDocument(0);
    EXPECT_EQ(win::test::ModalLog().back().result, IDOK);
    EXPECT_EQ(Text(), "Alt im Puffer");
}
