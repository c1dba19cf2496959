#include "dialogkit/CMateDlgModule.h"

#include "win/CDialog.h"
#include "win/DialogBuilder.h"

// Template 516: the concrete grid in its group box above the steel grid,
// the editor button and OK and Cancel below.
void MateDlgControls::RegisterTemplate() {
    if (win::FindDialogTemplate(IDD)) return;
    win::DialogBuilder::Modal("Material", 300, 160)
        .Controls({
            win::GroupBox("Beton", kConcreteGroup, 7, 4, 286, 62),
            win::Control("", kConcreteGrid, "MFCGridCtrl", WS_TABSTOP, 13, 15, 274, 45),
            win::GroupBox("Betonstahl", kSteelGroup, 7, 70, 286, 62),
            win::Control("", kSteelGrid, "MFCGridCtrl", WS_TABSTOP, 13, 81, 274, 45),
            win::PushButton("Materialeditor", kEditor, 7, 139, 70, 14),
            win::DefPushButton("OK", IDOK, 186, 139, 50, 14),
            win::PushButton("Abbrechen", IDCANCEL, 243, 139, 50, 14),
        })
        .Register(IDD);
}
