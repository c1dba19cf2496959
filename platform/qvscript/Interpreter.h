#pragma once
// The interpreter behind one macro session: the procedures and variables the
// loaded texts defined, direct calls into them, and the last error. Runs are
// bounded in steps, call depth and stack use; no error escapes as anything
// but the session's last error.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qvscript/Ast.h"
#include "qvscript/Operations.h"

namespace qvscript {

// Calls inside one another, and the stack one run may use for them. With the
// address sanitizer every frame carries guard zones (clang's unoptimised
// frames take about 12 kB a call): such a build gets twice the room, still
// half of a program's usual 8 MB stack.
#if defined(__SANITIZE_ADDRESS__)
#define QVSCRIPT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QVSCRIPT_ADDRESS_SANITIZER 1
#endif
#endif
inline constexpr int kMaxCallDepth = 1000;
#ifdef QVSCRIPT_ADDRESS_SANITIZER
inline constexpr std::size_t kMaxStackBytes = std::size_t{4} << 20;
#else
inline constexpr std::size_t kMaxStackBytes = std::size_t{2} << 20;
#endif

class Interpreter {
public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Forgets every procedure, variable and constant, and the last error.
    void Clear();

    // Loads a macro text: its procedures become callable, then the statements
    // outside them run. False on a syntax error (nothing of the text is kept)
    // or a run error of those statements (the procedures stay).
    bool Load(std::string_view text);

    // Evaluates an expression or runs statements. The expression's value, or
    // Empty for statements and after an error.
    Value Run(std::string_view text);

    // The error of the last Load or Run; none after a success.
    const std::optional<ScriptError>& LastError() const { return m_error; }

    // Steps one run may take (tests lower it to see the limit work quickly).
    void SetStepLimit(long steps) { m_stepLimit = steps; }

private:
    struct Variable {
        Value value;
        Value* ref = nullptr;  // a parameter passed by reference: the caller's value
        bool constant = false;
        Value& Get() { return ref ? *ref : value; }
    };
    using Scope = std::unordered_map<std::string, Variable>;

    struct Frame {
        const Procedure* procedure = nullptr;  // none at the top level
        const Program* program = nullptr;
        Scope locals;
    };

    enum class Flow { Normal, ExitFor, ExitDo, ExitProcedure };

    template <class F>
    bool Guarded(F&& body);

    Flow ExecBlock(const Block& block, Frame& frame);
    Flow Exec(const Stmt& s, Frame& frame);
    Flow ExecFor(const Stmt& s, Frame& frame);
    Flow ExecForEach(const Stmt& s, Frame& frame);
    Flow ExecDo(const Stmt& s, Frame& frame);
    Flow ExecSelect(const Stmt& s, Frame& frame);
    void ExecDim(const Stmt& s, Frame& frame);
    void ExecConst(const Stmt& s, Frame& frame);
    void ExecCallStatement(const Expr& callee, Frame& frame);
    void Assign(const Expr& target, Value value, Frame& frame);

    Value Eval(const Expr& e, Frame& frame);
    Value EvalName(const Expr& e, Frame& frame);
    Value EvalIndex(const Expr& e, Frame& frame);
    [[noreturn]] void FailObject(const Expr& member, Frame& frame);
    Value CallProcedure(const Procedure& p, const Expr& call, std::size_t firstArg, Frame& caller);
    Value CallBuiltin(const Expr& call, std::size_t firstArg, Frame& frame);
    std::vector<long> Indices(const Expr& call, std::size_t firstArg, Frame& frame);

    Variable* FindVariable(const std::string& name, Frame& frame);
    const Procedure* FindProcedure(const std::string& name) const;
    Variable& VariableForWrite(const std::string& name, const std::string& spelled, Pos pos, Frame& frame);
    bool IsReturnSlot(const std::string& name, const Frame& frame) const;

    void CheckStack(Pos pos) const;
    // Fails when a procedure of the program is defined already, or twice in it.
    void RefuseRedefinitions(const Program& program) const;

    std::vector<std::unique_ptr<Program>> m_programs;
    std::unordered_map<std::string, const Procedure*> m_procedures;
    Frame m_top;  // its locals are the session's global variables
    std::optional<ScriptError> m_error;
    Budget m_budget;
    long m_stepLimit = kMaxSteps;
    int m_callDepth = 0;
    const char* m_stackBase = nullptr;
    Pos m_lastPos;  // the statement running, for errors that carry no position
    Pos m_loopPos;  // the innermost loop running in the current procedure
    Pos m_callPos;  // the call that entered the current procedure
};

}  // namespace qvscript
