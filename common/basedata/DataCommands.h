#pragma once
// The commands of a module's table that work on its data object.
#include <memory>
#include <string>
#include <string_view>

#include "basedata/CBaseData.h"
#include "frame/ModuleCommands.h"

// "SilentCalc": a data object of the module reads the position document and
// calculates it with output; the answer is the outcome of the calculation
// (frame/CalcOutcome.h), a failure for a document without root.
template <class Data>
ModuleCommand SilentCalcCommand() {
    return {"SilentCalc", {"int"}, [](const CommandArgs& args) -> std::int64_t {
                const QVDOMHANDLE doc = args.Document(0);
                if (!QVDOM_GetRootElement(doc)) return SilentCalcAnswer(CalcOutcome::Failed);
                auto data = std::make_unique<Data>();
                data->m_hDoc = doc;
                data->ReadData(doc);
                return SilentCalcAnswer(data->SilentCalc());
            }};
}

// "PosAnnotation": the position's description in the data object of the
// module's main dialog (argument 0, a window of the class named): with TRUE
// (argument 2) the text (argument 1) becomes it, with FALSE the text takes
// it. 1, also without main dialog or text.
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
