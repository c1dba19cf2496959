/*
 * Implements the exported session calls on top of the interpreter and records each of them in a
 * call log. A call looks its session up by number, hands the text to that session's interpreter
 * and keeps what later calls ask for: Execute stores the text result and the type, while errors
 * are read from the host error or the interpreter. Sessions, log, scripted editor answers and step
 * limit share one process-wide state. An unknown session number gives a neutral result and is
 * still logged.
 */
#include "qvscript/qvscript.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <system_error>

#include "qvscript/Interpreter.h"
#include "winsys/paths.h"

namespace {

using qvscript::Interpreter;
using qvscript::Value;

constexpr std::size_t kCallLogLines = 10000;

// Text result and type belong to the last Execute; a load in between leaves them as they are.
struct Session {
    Interpreter interpreter;
    // An error of the host itself (an unreadable file) rather than of a macro.
    std::optional<qvscript::ScriptError> hostError;
    std::string textResult;
    std::string resultType = "Empty";
};

// Numbers start at 1 and are not handed out again, so 0 stays free for "none" and the number of an
// ended session finds nothing.
struct State {
    std::map<QVSCRIPTSESSION, std::unique_ptr<Session>> sessions;
    QVSCRIPTSESSION next = 1;
    std::deque<std::string> callLog;
    std::deque<std::string> editorAnswers;
    std::vector<qvscript::test::ShownMacroEditor> editorLog;
    long stepLimit = qvscript::kMaxSteps;
};

// Built on first use, so it does not depend on the order in which other static objects are
// initialised.
State& state() {
    static State s;
    return s;
}

// Uses find rather than operator[], which would insert an empty entry for an unknown number. The
// pointer holds until the session is ended.
Session* Find(QVSCRIPTSESSION session) {
    auto& sessions = state().sessions;
    const auto it = sessions.find(session);
    return it == sessions.end() ? nullptr : it->second.get();
}

// A text argument of the call log, quoted, line breaks written as "\n".
std::string Arg(std::string_view text) {
    std::string s = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the CR of a CR LF pair, so that the pair gives one "\n"; a lone CR or LF gives one
        // as well.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\r' || text[i] == '\n') {
            s += "\\n";
        } else {
            s += text[i];
        }
    }
    return s + "\"";
}

// A host error hides the interpreter's own, so each load or run has to reset it first, or an old
// unreadable file would mask the new outcome.
const std::optional<qvscript::ScriptError>& ErrorOf(const Session& s) {
    return s.hostError ? s.hostError : s.interpreter.LastError();
}

// " error \"text\" at line:column" when the last load or run failed.
std::string ErrorSuffix(const Session& s) {
    const auto& e = ErrorOf(s);
    if (!e) return {};
    return " error " + Arg(e->message) + " at " + std::to_string(e->pos.line) + ":" + std::to_string(e->pos.column);
}

void Log(std::string line) {
    auto& log = state().callLog;
    log.push_back(std::move(line));
    while (log.size() > kCallLogLines) log.pop_front();
}

std::string SessionArg(QVSCRIPTSESSION session) { return std::to_string(session); }

// A macro file as text: UTF-8 as it is, anything else taken as Windows-1252.
std::string AsUtf8(std::string bytes) {
    // One invalid byte sends the whole file through Decode, which still keeps the valid UTF-8
    // sequences in it and converts just the remaining bytes.
    if (qvscript::IsUtf8(bytes)) return bytes;
    return qvscript::Encode(qvscript::Decode(bytes));
}

std::string TypeName(const Value& v) {
    switch (v.type) {
        case Value::Type::Empty: return "Empty";
        case Value::Type::Null: return "Null";
        case Value::Type::Boolean: return "Boolean";
        case Value::Type::Number: return "Double";
        case Value::Type::String: return "String";
        case Value::Type::Array: return "Variant()";
        case Value::Type::Nothing: return "Nothing";
    }
    return "Empty";
}

// The step limit is handed over on every load, as in Execute, so a changed limit also reaches
// sessions that already exist.
int Load(Session& s, std::string_view text) {
    s.hostError.reset();
    s.interpreter.SetStepLimit(state().stepLimit);
    return s.interpreter.Load(text) ? 1 : 0;
}

}  // namespace

QVSCRIPTSESSION QVSCRIPT_StartSession() {
    State& st = state();
    const QVSCRIPTSESSION id = st.next++;
    st.sessions.emplace(id, std::make_unique<Session>());
    Log("StartSession() = " + SessionArg(id));
    return id;
}

void QVSCRIPT_EndSession(QVSCRIPTSESSION session) {
    Log("EndSession(" + SessionArg(session) + ")");
    state().sessions.erase(session);
}

void QVSCRIPT_ClearSession(QVSCRIPTSESSION session) {
    Log("ClearSession(" + SessionArg(session) + ")");
    if (Session* s = Find(session)) {
        s->interpreter.Clear();
        s->hostError.reset();
        s->textResult.clear();
        s->resultType = "Empty";
    }
}

int QVSCRIPT_LoadMacroFile(QVSCRIPTSESSION session, std::string_view path) {
    Session* s = Find(session);
    int result = 0;
    if (s) {
        const std::string native = win::ToNativePath(path);
        std::error_code ec;
        const bool exists = std::filesystem::exists(native, ec);
        // exists gives false without an error code only when the file is really missing. With an
        // error code it is unknown whether there is a file, and the call goes on to report it as
        // unreadable.
        if (!exists && !ec) {
            s->hostError.reset();
            result = Load(*s, "");
        } else {
            std::string bytes;
            // The order matters: directories and devices drop out before their size is asked for,
            // and the size is checked before anything is read into memory.
            bool readable = std::filesystem::is_regular_file(native, ec) &&
                            std::filesystem::file_size(native, ec) <= qvscript::kMaxTextLength && !ec;
            if (readable) {
                std::ifstream in(native, std::ios::binary);
                std::ostringstream content;
                content << in.rdbuf();
                readable = !in.bad();
                bytes = content.str();
            }
            if (readable) {
                result = Load(*s, AsUtf8(std::move(bytes)));
            } else {
                // The interpreter is not touched, so what was loaded earlier stays. The empty
                // position is 0:0, which GetLastError reports as -1.
                s->hostError = qvscript::ScriptError{std::string(qvscript::msg::kUnreadableFile) + std::string(path), {}};
            }
        }
    }
    // Logged last, so that the line can carry the result and the error.
    Log("LoadMacroFile(" + SessionArg(session) + ", " + Arg(path) + ") = " + std::to_string(result) +
        (s ? ErrorSuffix(*s) : std::string()));
    return result;
}

int QVSCRIPT_AddMacro(QVSCRIPTSESSION session, std::string_view text) {
    Session* s = Find(session);
    const int result = s ? Load(*s, text) : 0;
    Log("AddMacro(" + SessionArg(session) + ", " + std::to_string(text.size()) + " bytes) = " +
        std::to_string(result) + (s ? ErrorSuffix(*s) : std::string()));
    return result;
}

std::string QVSCRIPT_GetLastError(QVSCRIPTSESSION session, int* line, int* column) {
    std::string text;
    int l = -1, c = -1;
    if (Session* s = Find(session)) {
        if (const auto& e = ErrorOf(*s)) {
            text = e->message;
            // Only a real position, counted from 1, replaces the -1 values.
            if (e->pos.line > 0) l = e->pos.line, c = e->pos.column;
        }
    }
    if (line) *line = l;
    if (column) *column = c;
    Log("GetLastError(" + SessionArg(session) + ") = " + Arg(text) + " at " + std::to_string(l) + ":" +
        std::to_string(c));
    return text;
}

std::string QVSCRIPT_EditMacro(QVSCRIPTSESSION session, std::string_view text, std::string_view error, int line,
                               int column) {
    State& st = state();
    // The answer starts as a copy of the text, which is what comes back when no answer is queued.
    qvscript::test::ShownMacroEditor shown{session, std::string(text), std::string(error), line, column,
                                           std::string(text), false};
    if (!st.editorAnswers.empty()) {
        shown.answer = std::move(st.editorAnswers.front());
        shown.scripted = true;
        st.editorAnswers.pop_front();
    }
    st.editorLog.push_back(shown);
    // "unchanged" compares the texts, so a queued answer equal to the text is logged this way too;
    // the scripted flag tells the two apart.
    Log("EditMacro(" + SessionArg(session) + ", " + std::to_string(text.size()) + " bytes, " + Arg(error) + ", " +
        std::to_string(line) + ", " + std::to_string(column) + ") = " +
        (shown.answer == shown.text ? std::string("unchanged") : std::to_string(shown.answer.size()) + " bytes"));
    return shown.answer;
}

double QVSCRIPT_Execute(QVSCRIPTSESSION session, std::string_view text) {
    Session* s = Find(session);
    double number = 0.0;
    if (s) {
        s->hostError.reset();
        s->interpreter.SetStepLimit(state().stepLimit);
        const Value v = s->interpreter.Run(text);
        // Cleared before the switch, since only a text result fills it again; otherwise a number
        // would leave the previous text behind.
        s->textResult.clear();
        s->resultType = TypeName(v);
        switch (v.type) {
            case Value::Type::Number:
            case Value::Type::Boolean: number = v.number; break;
            case Value::Type::String:
                s->textResult = v.text;
                // A text that reads as a number has both results: "12.5" gives 12.5 and the text
                // itself, "abc" gives 0 and the text.
                number = qvscript::ParseNumber(v.text).value_or(0.0);
                break;
            default: break;
        }
    }
    Log("Execute(" + SessionArg(session) + ", " + Arg(text) + ") = " + qvscript::FormatNumber(number) +
        (s && !s->textResult.empty() ? " " + Arg(s->textResult) : std::string()) + (s ? ErrorSuffix(*s) : std::string()));
    return number;
}

std::string QVSCRIPT_GetStrResult(QVSCRIPTSESSION session) {
    const Session* s = Find(session);
    std::string text = s ? s->textResult : std::string();
    Log("GetStrResult(" + SessionArg(session) + ") = " + Arg(text));
    return text;
}

std::string QVSCRIPT_GetResultType(QVSCRIPTSESSION session) {
    const Session* s = Find(session);
    std::string type = s ? s->resultType : std::string("Empty");
    Log("GetResultType(" + SessionArg(session) + ") = " + Arg(type));
    return type;
}

namespace qvscript::test {

void ScriptMacroEditorAnswer(std::string text) { state().editorAnswers.push_back(std::move(text)); }

// Refers to the live log: later editor calls add to it and ResetMacroEditor empties it. CallLog,
// in contrast, returns a copy.
const std::vector<ShownMacroEditor>& MacroEditorLog() { return state().editorLog; }

void ResetMacroEditor() {
    state().editorLog.clear();
    state().editorAnswers.clear();
}

std::vector<std::string> CallLog() {
    const auto& log = state().callLog;
    return {log.begin(), log.end()};
}

void ResetCallLog() { state().callLog.clear(); }

// Takes effect with the next load or run of any session; zero and negative values restore
// kMaxSteps.
void SetStepLimit(long steps) { state().stepLimit = steps > 0 ? steps : kMaxSteps; }

}  // namespace qvscript::test
