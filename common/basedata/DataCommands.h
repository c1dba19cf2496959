#pragma once
// The commands of a module's table that work on its data object.
#include <memory>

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

