#pragma once
// For tests: the dialog templates a test registered taken out of the table
// again, so that the next test starts with the templates the libraries
// registered and no others.
#include "winsys/windef.h"

namespace win::test {
// Forgets the template of the id under every resources it was registered for.
WIN_API void ForgetDialogTemplate(UINT id);
}  // namespace win::test
