#pragma once
// What a library that shares parsed documents across the process (the
// material databases) asks of the document model: whether a document was
// changed since it was read, and keeping one for the life of the process.
#include <cstdint>

#include "qvdom/qvdom.h"

// Changes made to the document through the document calls since it was
// opened or created (elements added, deleted or cloned into, attributes set
// or deleted, saved under another name); 0 for none.
QVDOM_API std::uint64_t QVDOM_GetChangeCount(QVDOMHANDLE doc);
// The document stays until the process ends unless it is closed: nothing
// frees it at exit, and a leak check sees it held.
QVDOM_API void QVDOM_KeepUntilExit(QVDOMHANDLE doc);
