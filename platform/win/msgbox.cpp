#include "win/msgbox.h"

#include <deque>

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
        box.answer = s.script.front();
        box.scripted = true;
        s.script.pop_front();
    } else {
        box.answer = win::DefaultMessageBoxAnswer(type);
    }
    s.log.push_back(box);
    if (s.sink) s.sink(box);
    return box.answer;
}

int AfxMessageBox(std::string_view text, UINT type, UINT) { return MessageBox(nullptr, text, "kostra", type); }

namespace win {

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

namespace test {
void ScriptMessageBoxAnswer(int answer) { state().script.push_back(answer); }
const std::vector<ShownMessageBox>& MessageBoxLog() { return state().log; }
void ResetMessageBoxes() {
    state().log.clear();
    state().script.clear();
}
}  // namespace test

}  // namespace win
