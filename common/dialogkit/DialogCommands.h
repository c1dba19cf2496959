#pragma once
// The commands of a module's table that work on its main dialog: the
// dialog and its preview made, a message offered to its windows, the position document read
// and written through it, an empty document of its data, and the notes of
// the selected tab and of the position. The main dialog holds its data
// object as m_data.
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "dialogkit/DialogLinks.h"
#include "frame/ModuleCommands.h"
#include "qvdom/qvdom.h"
#include "win/CWnd.h"

// A window as the answer of a command.
inline std::int64_t WindowAnswer(CWnd* wnd) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(wnd));
}

// "PreTranslateMessage": the message offered to the windows it is meant
// for, from its own up through its parents; TRUE when one of them took it.
inline ModuleCommand PreTranslateMessageCommand() {
    return {"PreTranslateMessage", {"MSG*"}, [](const CommandArgs& a) -> std::int64_t {
                MSG* msg = a.Pointer<MSG>(0);
                if (!msg) return FALSE;
                for (HWND h = msg->hwnd; h; h = ::GetParent(h))
                    if (CWnd* wnd = CWnd::FromHandle(h); wnd && wnd->PreTranslateMessage(msg)) return TRUE;
                return FALSE;
            }};
}

// "CreateInputDlg": the main dialog made on its template and put into the
// host's window (argument 0); the window, 0 when it could not be made.
template <class MainDlg>
ModuleCommand CreateInputDlgCommand() {
    return {"CreateInputDlg", {"CWnd*"}, [](const CommandArgs& a) -> std::int64_t {
                auto dlg = std::make_unique<MainDlg>();
                if (!dlg->Create(MainDlg::IDD, nullptr)) return 0;
                dlg->SetParent(a.Pointer<CWnd>(0));
                return WindowAnswer(dlg.release());
            }};
}

// "CreatePreviewDlg": the preview linked to the data object of the main
// dialog (argument 1, a window of the class named), made on its template,
// put into the host's window (argument 0), its pages' graph controls handed
// to the data object where its pages are its own (CModulePreviewDlg), and
// shown with the show command; then the routine, when one is given, on the
// main dialog. The window; 0 for any other window or when the preview could
// not be made.
template <class MainDlg, class Preview>
ModuleCommand CreatePreviewDlgCommand(std::string_view mainDialogClass, int show,
                                      void (*shown)(MainDlg&) = nullptr) {
    return {"CreatePreviewDlg", {"CWnd*", "CWnd*", "BOOL"},
            [mainDialogClass, show, shown](const CommandArgs& a) -> std::int64_t {
                MainDlg* main = a.MainDialog<MainDlg>(1, mainDialogClass);
                if (!main) return 0;
                auto preview = std::make_unique<Preview>();
                preview->Link(&main->m_data);
                if (!preview->Create(Preview::IDD, nullptr)) return 0;
                preview->SetParent(a.Pointer<CWnd>(0));
                if constexpr (requires { preview->RegisterControls(); }) preview->RegisterControls();
                preview->ShowWindow(show);
                if (shown) shown(*main);
                return WindowAnswer(preview.release());
            }};
}

// "SetData" or "GetData": the module's routine on the main dialog (argument
// 0, a window of the class named) and the document (argument 1), then the
// preview of the dialog's data told that its output may have changed (the
// host gives the calculated position after Berechnen); 1, also without a
// main dialog.
template <class MainDlg>
ModuleCommand DocumentCommand(const char* action, std::string_view mainDialogClass,
                              void (*routine)(MainDlg&, QVDOMHANDLE)) {
    return {action, {"CWnd*", "int"}, [mainDialogClass, routine](const CommandArgs& a) -> std::int64_t {
                if (MainDlg* dlg = a.MainDialog<MainDlg>(0, mainDialogClass)) {
                    routine(*dlg, a.Document(1));
                    OutputMayHaveChanged(dlg->m_data);
                }
                return 1;
            }};
}

// "CreateEmptyDoc": the main dialog's data reset and written into a new
// document, which becomes its current one; the document, 0 without a main
// dialog or document.
template <class MainDlg>
ModuleCommand CreateEmptyDocCommand(std::string_view mainDialogClass) {
    return {"CreateEmptyDoc", {"CWnd*"}, [mainDialogClass](const CommandArgs& a) -> std::int64_t {
                MainDlg* dlg = a.MainDialog<MainDlg>(0, mainDialogClass);
                if (!dlg) return 0;
                auto& data = dlg->m_data;
                data.Reset();
                // What a new position starts with beyond the reset, where the module names it.
                if constexpr (requires { data.SetNewPositionDefaults(); }) data.SetNewPositionDefaults();
                const QVDOMHANDLE doc = QVDOM_CreateDoc("");
                if (!doc) return 0;
                data.m_hDoc = doc;
                data.WriteData(doc);
                return doc;
            }};
}

// "Annotation": the note of the main dialog's selected tab, as the dialog
// keeps it (TabNote, SetTabNote): with TRUE (argument 2) the text (argument
// 1) becomes it, with FALSE the text takes it; nothing for a tab that keeps
// no note or without a selected tab. 1, also without main dialog or text.
template <class MainDlg>
ModuleCommand AnnotationCommand(std::string_view mainDialogClass) {
    return {"Annotation", {"CWnd*", "CString*", "BOOL"}, [mainDialogClass](const CommandArgs& a) -> std::int64_t {
                MainDlg* dlg = a.MainDialog<MainDlg>(0, mainDialogClass);
                std::string* text = a.Pointer<std::string>(1);
                if (!dlg || !text) return 1;
                const int tab = dlg->GetCurrentTab();
                if (a.Value(2))
                    dlg->SetTabNote(tab, *text);
                else if (const std::optional<std::string> note = dlg->TabNote(tab))
                    *text = *note;
                return 1;
            }};
}

// "PosAnnotation": the position's description in the main dialog's data:
// with TRUE (argument 2) the text (argument 1) becomes it, with FALSE the
// text takes it. 1, also without main dialog or text.
template <class MainDlg>
ModuleCommand PosAnnotationCommand(std::string_view mainDialogClass) {
    return {"PosAnnotation", {"CWnd*", "CString*", "BOOL"},
            [mainDialogClass](const CommandArgs& a) -> std::int64_t {
                MainDlg* dlg = a.MainDialog<MainDlg>(0, mainDialogClass);
                std::string* text = a.Pointer<std::string>(1);
                if (dlg && text) {
                    if (a.Value(2))
                        dlg->m_data.m_posDesc = *text;
                    else
                        *text = dlg->m_data.m_posDesc;
                }
                return 1;
            }};
}
