#pragma once
// Message boxes: every box the system shows goes through MessageBox. A box
// is answered from the script tests set up; else, on a screen, it is a
// modal window that waits for the user's answer; without a screen its
// default button answers. Every box is recorded and handed to the sink the
// host installed (the command-line host prints it).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "winsys/windef.h"

struct ShownMessageBox {
    HWND owner = nullptr;
    std::string text;
    std::string caption;
    UINT type = MB_OK;
    int answer = IDOK;
    bool scripted = false;  // answered from a test's script
    bool shown = false;     // shown on a screen and answered there; else the default button answered
};

WIN_API int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);
// MFC's form: owner is the application's main window, caption the application name.
WIN_API int AfxMessageBox(std::string_view text, UINT type = MB_OK, UINT helpContext = 0);

// The framework's message for a file that cannot be opened, read or written
// (as MFC's file exception reports it): the cause by the C library's error
// number, the path named. Returns the box's answer.
WIN_API int AfxReportFileError(int errorNumber, std::string_view path);

namespace win {

// The answer the default button of a box of this type gives.
WIN_API int DefaultMessageBoxAnswer(UINT type);

// Whether a question asked now reaches someone: a person at a screen, or a
// test's script. Without either a box is answered by its default button, so
// code that would ask a question decides quietly instead.
WIN_API bool CanAskQuestions();

using MessageBoxSink = std::function<void(const ShownMessageBox&)>;
WIN_API void SetMessageBoxSink(MessageBoxSink sink);

namespace test {
// Queues answers for the next boxes, first in first out.
WIN_API void ScriptMessageBoxAnswer(int answer);
WIN_API const std::vector<ShownMessageBox>& MessageBoxLog();
// Clears the log and any answers still queued.
WIN_API void ResetMessageBoxes();
}  // namespace test

}  // namespace win
