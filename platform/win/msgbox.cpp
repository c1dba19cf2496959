/*
 * Answers message boxes from the first source that applies: a scripted answer, the user on an
 * interactive backend, or the default button of the box type. Whichever it was, the box is then
 * logged with its answer and passed to the sink. Notices from the lower libraries and file error
 * reports take the same path.
 */
#include "win/msgbox.h"

#include "win/Backend.h"
#include "winsys/notice.h"

#include <cerrno>
#include <deque>
#include <string>

namespace win::detail {
// The box on the screen, answered by the user (MessageBoxWindow.cpp).
int RunMessageBoxWindow(HWND owner, const std::string& text, const std::string& caption, UINT type);
}  // namespace win::detail

namespace {

struct State {
    std::vector<ShownMessageBox> log;
    std::deque<int> script;
    win::MessageBoxSink sink;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    State& s = state();
    ShownMessageBox box{owner, std::string(text), std::string(caption), type, 0, false};
    if (!s.script.empty()) {
        // Each scripted answer serves one box, in the order queued, and takes precedence even on
        // an interactive backend.
        box.answer = s.script.front();
        box.scripted = true;
        s.script.pop_front();
    } else if (win::CurrentBackend().Interactive()) {
        // On a screen the user answers.
        box.shown = true;
        box.answer = win::detail::RunMessageBoxWindow(owner, box.text, box.caption, type);
    } else {
        box.answer = win::DefaultMessageBoxAnswer(type);
    }
    // Logging waits until the answer is known, so log and sink both get the finished record, and a
    // sink that reads the log finds this box in it.
    s.log.push_back(box);
    if (s.sink) s.sink(box);
    return box.answer;
}

int AfxMessageBox(std::string_view text, UINT type, UINT) { return MessageBox(nullptr, text, "kostra", type); }

namespace {

// The notices of the libraries below the windows (winsys/notice.h) are boxes
// as soon as this library is loaded.
const bool g_showsNotices = [] {
    win::SetNoticeShower([](std::string_view text, std::string_view caption, UINT type) {
        if (caption.empty())
            AfxMessageBox(text, type);
        else
            MessageBox(nullptr, text, caption, type);
    });
    return true;
}();

}  // namespace

namespace win {

// Picks the default button from the type bits. MB_YESNO | MB_DEFBUTTON2 is 0x104: kind 4 gives
// {IDYES, IDNO}, and 0x100 >> 8 gives index 1, so the answer is IDNO. An unknown kind counts as a
// plain OK box, and an index past the last button falls back to the first.
int DefaultMessageBoxAnswer(UINT type) {
    static const std::vector<int> kButtons[] = {
        {IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO},
        {IDRETRY, IDCANCEL}};
    const UINT kind = type & MB_TYPEMASK;
    const std::vector<int>& buttons = kind < 6 ? kButtons[kind] : kButtons[0];
    const std::size_t def = (type & MB_DEFMASK) >> 8;
    return buttons[def < buttons.size() ? def : 0];
}

void SetMessageBoxSink(MessageBoxSink sink) { state().sink = std::move(sink); }

// Mirrors the choice in MessageBox: true means the next box won't simply get its default answer.
bool CanAskQuestions() { return !state().script.empty() || CurrentBackend().Interactive(); }

namespace test {
void ScriptMessageBoxAnswer(int answer) { state().script.push_back(answer); }
const std::vector<ShownMessageBox>& MessageBoxLog() { return state().log; }
// Drops the log and unused answers; an installed sink stays.
void ResetMessageBoxes() {
    state().log.clear();
    state().script.clear();
}
}  // namespace test

}  // namespace win

int AfxReportFileError(int errorNumber, std::string_view path) {
    std::string format;
    switch (errorNumber) {
        case ENOENT: format = "%1 wurde nicht gefunden."; break;
        case ENOTDIR:
        case ENAMETOOLONG:
        case EINVAL: format = "%1 enthält einen ungültigen Pfad."; break;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: format = "Auf %1 konnte nicht zugegriffen werden."; break;
        case ENOSPC: format = "Auf dem Datenträger ist nicht genügend Speicherplatz für %1 vorhanden."; break;
        default: format = "Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten."; break;
    }
    const std::size_t at = format.find("%1");
    // Every format above contains %1, so the search can't fail. Only that one spot is replaced, so
    // a "%1" within the path stays as it is.
    format.replace(at, 2, path);
    return AfxMessageBox(format, MB_OK | MB_ICONEXCLAMATION);
}
