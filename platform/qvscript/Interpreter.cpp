#include "qvscript/Interpreter.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "qvscript/Builtins.h"
#include "qvscript/Parser.h"

namespace qvscript {

namespace {

[[noreturn]] void Fail(const std::string& message, Pos pos) { throw ScriptError{message, pos}; }

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

inline constexpr const char* kUnexpected = "Unerwarteter Fehler im Makro";

}  // namespace

Interpreter::Interpreter() = default;
Interpreter::~Interpreter() = default;

void Interpreter::Clear() {
    m_procedures.clear();
    m_top.locals.clear();
    m_programs.clear();
    m_error.reset();
}

template <class F>
bool Interpreter::Guarded(F&& body) {
    m_error.reset();
    m_budget.Reset(m_stepLimit);
    m_callDepth = 0;
    m_stackBase = static_cast<const char*>(__builtin_frame_address(0));
    m_lastPos = Pos{};
    m_loopPos = Pos{};
    m_callPos = Pos{};
    try {
        body();
        return true;
    } catch (const ScriptError& e) {
        m_error = e;
    } catch (const std::bad_alloc&) {
        m_error = ScriptError{msg::kOutOfMemory, m_lastPos};
    } catch (const std::length_error&) {
        m_error = ScriptError{msg::kOutOfMemory, m_lastPos};
    } catch (...) {
        m_error = ScriptError{kUnexpected, m_lastPos};
    }
    return false;
}

bool Interpreter::Load(std::string_view text) {
    return Guarded([&] {
        std::unique_ptr<Program> program = ParseProgram(text);
        const Program* p = program.get();
        RefuseRedefinitions(*p);
        m_programs.push_back(std::move(program));
        for (const auto& proc : p->procedures) m_procedures[proc->name] = proc.get();
        Frame top;
        top.program = p;
        ExecBlock(p->statements, top);
    });
}

Value Interpreter::Run(std::string_view text) {
    Value result;
    const bool ok = Guarded([&] {
        DirectCall call = ParseDirectCall(text);
        if (call.expression) {
            static const Program kDirect = [] {
                Program p;
                p.strictReads = true;
                return p;
            }();
            Frame top;
            top.program = &kDirect;
            result = Eval(*call.expression, top);
            return;
        }
        const Program* p = call.program.get();
        if (!p->procedures.empty()) {
            RefuseRedefinitions(*p);
            m_programs.push_back(std::move(call.program));
            for (const auto& proc : p->procedures) m_procedures[proc->name] = proc.get();
        }
        Frame top;
        top.program = p;
        ExecBlock(p->statements, top);
    });
    return ok ? result : Value::Empty();
}

void Interpreter::RefuseRedefinitions(const Program& program) const {
    // A second procedure of a name took the first one's place without a
    // word, in one text or in a later one (the page's text over a macro
    // file's): the calls then ran whichever was loaded last.
    for (std::size_t i = 0; i < program.procedures.size(); ++i) {
        const Procedure& proc = *program.procedures[i];
        bool twice = FindProcedure(proc.name) != nullptr;
        for (std::size_t j = 0; j < i && !twice; ++j) twice = program.procedures[j]->name == proc.name;
        if (twice) Fail(std::string(msg::kRedefined) + Quoted(proc.spelled), proc.pos);
    }
}

void Interpreter::CheckStack(Pos pos) const {
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    // Blamed on the innermost call, where the recursion is, whichever limit
    // (call depth or stack) the build reaches first.
    if (m_stackBase && m_stackBase > here && static_cast<std::size_t>(m_stackBase - here) > kMaxStackBytes)
        Fail(msg::kTooManyCalls, m_callPos.line > 0 ? m_callPos : pos);
}

// Statements

Interpreter::Flow Interpreter::ExecBlock(const Block& block, Frame& frame) {
    for (const StmtPtr& s : block) {
        m_lastPos = s->pos;
        // Running out of steps is blamed on the innermost loop, where the time went.
        m_budget.Tick(m_loopPos.line > 0 ? m_loopPos : s->pos);
        const Flow flow = Exec(*s, frame);
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::Exec(const Stmt& s, Frame& frame) {
    switch (s.kind) {
        case Stmt::Kind::For:
        case Stmt::Kind::ForEach:
        case Stmt::Kind::Do: {
            const Pos outer = m_loopPos;
            m_loopPos = s.pos;
            const Flow flow = s.kind == Stmt::Kind::For       ? ExecFor(s, frame)
                              : s.kind == Stmt::Kind::ForEach ? ExecForEach(s, frame)
                                                              : ExecDo(s, frame);
            m_loopPos = outer;
            return flow;
        }
        case Stmt::Kind::Assign: Assign(*s.target, Eval(*s.value, frame), frame); return Flow::Normal;
        case Stmt::Kind::Set: {
            Value v = Eval(*s.value, frame);
            if (!v.Is(Value::Type::Nothing)) Fail(std::string(msg::kObjectRequired) + Quoted(s.target->spelled), s.pos);
            Assign(*s.target, std::move(v), frame);
            return Flow::Normal;
        }
        case Stmt::Kind::Call: ExecCallStatement(*s.target, frame); return Flow::Normal;
        case Stmt::Kind::Dim:
        case Stmt::Kind::ReDim: ExecDim(s, frame); return Flow::Normal;
        case Stmt::Kind::Const: ExecConst(s, frame); return Flow::Normal;
        case Stmt::Kind::If:
            for (const IfBranch& b : s.branches)
                if (ToCondition(Eval(*b.condition, frame), b.condition->pos)) return ExecBlock(b.body, frame);
            return ExecBlock(s.elseBody, frame);
        case Stmt::Kind::Select: return ExecSelect(s, frame);
        case Stmt::Kind::Exit:
            switch (s.exit) {
                case ExitKind::For: return Flow::ExitFor;
                case ExitKind::Do: return Flow::ExitDo;
                default: return Flow::ExitProcedure;
            }
        case Stmt::Kind::Option: return Flow::Normal;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecFor(const Stmt& s, Frame& frame) {
    const double start = ToNumber(Eval(*s.value, frame), s.value->pos);
    const double limit = ToNumber(Eval(*s.limit, frame), s.limit->pos);
    const double step = s.step ? ToNumber(Eval(*s.step, frame), s.step->pos) : 1.0;
    Variable& v = VariableForWrite(s.var, s.varSpelled, s.pos, frame);
    v.Get() = Value::Number(start);
    for (;;) {
        m_budget.Tick(s.pos);
        const double current = ToNumber(v.Get(), s.pos);
        if (step >= 0 ? current > limit : current < limit) break;
        const Flow flow = ExecBlock(s.body, frame);
        if (flow == Flow::ExitFor) break;
        if (flow != Flow::Normal) return flow;
        v.Get() = Value::Number(CheckedNumber(ToNumber(v.Get(), s.pos) + step, s.pos));
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecForEach(const Stmt& s, Frame& frame) {
    const Value collection = Eval(*s.value, frame);
    if (!collection.Is(Value::Type::Array)) Fail(msg::kTypeMismatch, s.value->pos);
    const std::shared_ptr<ArrayData> items = collection.array;
    Variable& v = VariableForWrite(s.var, s.varSpelled, s.pos, frame);
    for (const Value& item : items->items) {
        m_budget.Tick(s.pos);
        v.Get() = item;
        const Flow flow = ExecBlock(s.body, frame);
        if (flow == Flow::ExitFor) break;
        if (flow != Flow::Normal) return flow;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecDo(const Stmt& s, Frame& frame) {
    auto holds = [&] {
        const bool c = ToCondition(Eval(*s.condition, frame), s.condition->pos);
        return s.until ? !c : c;
    };
    for (;;) {
        m_budget.Tick(s.pos);
        if (s.condition && s.conditionAtTop && !holds()) break;
        const Flow flow = ExecBlock(s.body, frame);
        if (flow == Flow::ExitDo && !s.isWhileWend) break;
        if (flow != Flow::Normal) return flow;
        if (s.condition && !s.conditionAtTop && !holds()) break;
    }
    return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecSelect(const Stmt& s, Frame& frame) {
    const Value subject = Eval(*s.value, frame);
    for (const CaseClause& clause : s.cases) {
        for (const ExprPtr& e : clause.values) {
            const Value v = Eval(*e, frame);
            if (ToCondition(BinaryOperation(Op::Equal, subject, v, e->pos, m_budget), e->pos))
                return ExecBlock(clause.body, frame);
        }
    }
    return s.hasElse ? ExecBlock(s.elseBody, frame) : Flow::Normal;
}

void Interpreter::ExecDim(const Stmt& s, Frame& frame) {
    Scope& scope = frame.procedure ? frame.locals : m_top.locals;
    for (const DimItem& item : s.dims) {
        auto bounds = [&] {
            std::vector<long> upper;
            for (const ExprPtr& b : item.bounds) upper.push_back(ToLong(Eval(*b, frame), b->pos));
            return upper;
        };
        if (s.kind == Stmt::Kind::Dim) {
            Variable& v = scope[item.name];
            if (item.isArray && !v.Get().Is(Value::Type::Array)) v.Get() = Value::Array(MakeArray(bounds(), item.pos, m_budget));
            continue;
        }
        Variable* v = FindVariable(item.name, frame);
        if (!v) v = &scope[item.name];
        if (v->constant) Fail(std::string(msg::kAssignToConstant) + Quoted(item.spelled), item.pos);
        auto array = MakeArray(bounds(), item.pos, m_budget);
        const Value& old = v->Get();
        if (s.preserve && old.Is(Value::Type::Array) && old.array->upper.size() == array->upper.size()) {
            const ArrayData& from = *old.array;
            m_budget.Array(from.items.size(), item.pos);
            std::vector<long> index(from.upper.size(), 0);
            for (std::size_t flat = 0; flat < from.items.size(); ++flat) {
                std::size_t rest = flat;
                for (std::size_t k = from.upper.size(); k-- > 0;) {
                    const std::size_t n = static_cast<std::size_t>(from.upper[k] + 1);
                    index[k] = static_cast<long>(rest % n);
                    rest /= n;
                }
                bool inside = true;
                std::size_t to = 0;
                for (std::size_t k = 0; k < index.size() && inside; ++k) {
                    inside = index[k] <= array->upper[k];
                    to = to * static_cast<std::size_t>(array->upper[k] + 1) + static_cast<std::size_t>(index[k]);
                }
                if (inside) array->items[to] = from.items[flat];
            }
            array->depth = from.depth;
        }
        v->Get() = Value::Array(std::move(array));
    }
}

void Interpreter::ExecConst(const Stmt& s, Frame& frame) {
    Scope& scope = frame.procedure ? frame.locals : m_top.locals;
    for (const ConstItem& item : s.consts) {
        Value value = Eval(*item.value, frame);
        const auto it = scope.find(item.name);
        if (it != scope.end() && !it->second.constant)
            Fail(std::string(msg::kRedefined) + Quoted(item.spelled), item.pos);
        if (FindProcedure(item.name)) Fail(std::string(msg::kRedefined) + Quoted(item.spelled), item.pos);
        Variable& v = scope[item.name];
        v.value = std::move(value);
        v.ref = nullptr;
        v.constant = true;
    }
}

void Interpreter::ExecCallStatement(const Expr& callee, Frame& frame) {
    // A statement that names nothing known is a call of an unknown procedure,
    // whatever the rules for reading unknown names are.
    if (callee.kind == Expr::Kind::Name && !FindVariable(callee.name, frame) && !FindProcedure(callee.name) &&
        !FindBuiltin(callee.name) && !FindBuiltinConstant(callee.name))
        Fail(std::string(msg::kUnknownFunction) + Quoted(callee.spelled), callee.pos);
    Eval(callee, frame);
}

void Interpreter::Assign(const Expr& target, Value value, Frame& frame) {
    switch (target.kind) {
        case Expr::Kind::Name:
            VariableForWrite(target.name, target.spelled, target.pos, frame).Get() = std::move(value);
            return;
        case Expr::Kind::Index: {
            Variable* v = FindVariable(target.name, frame);
            if (!v || IsReturnSlot(target.name, frame)) {
                if (FindProcedure(target.name) || FindBuiltin(target.name))
                    Fail(std::string(msg::kAssignToProcedure) + Quoted(target.spelled), target.pos);
                if (!v) Fail(std::string(msg::kTypeMismatch) + ": " + Quoted(target.spelled), target.pos);
            }
            if (v->constant) Fail(std::string(msg::kAssignToConstant) + Quoted(target.spelled), target.pos);
            const std::vector<long> indices = Indices(target, 0, frame);
            Value& holder = v->Get();
            if (!holder.Is(Value::Type::Array))
                Fail(std::string(msg::kTypeMismatch) + ": " + Quoted(target.spelled), target.pos);
            const int depth = NestingOf(value) + 1;
            if (depth > kMaxArrayNesting) Fail(msg::kArrayTooLarge, target.pos);
            const std::size_t index = ElementIndex(*holder.array, indices, target.pos);
            if (holder.array.use_count() > 1) {
                m_budget.Array(holder.array->items.size(), target.pos);
                holder.array = std::make_shared<ArrayData>(*holder.array);
            }
            holder.array->items[index] = std::move(value);
            holder.array->depth = std::max(holder.array->depth, depth);
            return;
        }
        case Expr::Kind::Member: FailObject(target, frame);
        default: Fail(msg::kTypeMismatch, target.pos);
    }
}

// Expressions

Value Interpreter::Eval(const Expr& e, Frame& frame) {
    switch (e.kind) {
        case Expr::Kind::Literal: return e.literal;
        case Expr::Kind::Name: return EvalName(e, frame);
        case Expr::Kind::Index: return EvalIndex(e, frame);
        case Expr::Kind::Member: FailObject(e, frame);
        case Expr::Kind::New: Fail(std::string(msg::kNoObjects) + Quoted(e.spelled), e.pos);
        case Expr::Kind::Unary: {
            CheckStack(e.pos);
            const Value v = Eval(*e.args[0], frame);
            return UnaryOperation(e.op, v, e.pos);
        }
        case Expr::Kind::Binary: {
            CheckStack(e.pos);
            const Value a = Eval(*e.args[0], frame);
            const Value b = Eval(*e.args[1], frame);
            return BinaryOperation(e.op, a, b, e.pos, m_budget);
        }
    }
    return Value::Empty();
}

Value Interpreter::EvalName(const Expr& e, Frame& frame) {
    if (Variable* v = FindVariable(e.name, frame)) return v->Get();
    if (const Procedure* p = FindProcedure(e.name)) return CallProcedure(*p, e, 0, frame);
    if (auto c = FindBuiltinConstant(e.name)) return *c;
    if (FindBuiltin(e.name)) return CallBuiltin(e, 0, frame);
    if (frame.program && (frame.program->strictReads || frame.program->explicitNames))
        Fail(std::string(msg::kUndefinedVariable) + Quoted(e.spelled), e.pos);
    return Value::Empty();
}

Value Interpreter::EvalIndex(const Expr& e, Frame& frame) {
    Variable* v = FindVariable(e.name, frame);
    if (v && !IsReturnSlot(e.name, frame)) {
        if (!v->Get().Is(Value::Type::Array))
            Fail(std::string(msg::kTypeMismatch) + ": " + Quoted(e.spelled), e.pos);
        const std::vector<long> indices = Indices(e, 0, frame);
        const Value& holder = v->Get();  // the indices may have changed it
        if (!holder.Is(Value::Type::Array)) Fail(std::string(msg::kTypeMismatch) + ": " + Quoted(e.spelled), e.pos);
        return holder.array->items[ElementIndex(*holder.array, indices, e.pos)];
    }
    if (const Procedure* p = FindProcedure(e.name)) return CallProcedure(*p, e, 0, frame);
    if (FindBuiltin(e.name)) return CallBuiltin(e, 0, frame);
    Fail(std::string(msg::kUnknownFunction) + Quoted(e.spelled), e.pos);
}

void Interpreter::FailObject(const Expr& member, Frame& frame) {
    // The object is evaluated first, so that its own error (CreateObject
    // refused, say) is the one reported.
    const Expr& object = *member.args[0];
    Eval(object, frame);
    const std::string& name = object.spelled.empty() ? member.spelled : object.spelled;
    Fail(std::string(msg::kObjectRequired) + Quoted(name), object.pos);
}

std::vector<long> Interpreter::Indices(const Expr& call, std::size_t firstArg, Frame& frame) {
    std::vector<long> indices;
    for (std::size_t i = firstArg; i < call.args.size(); ++i)
        indices.push_back(ToLong(Eval(*call.args[i], frame), call.args[i]->pos));
    return indices;
}

Value Interpreter::CallBuiltin(const Expr& call, std::size_t firstArg, Frame& frame) {
    const Builtin* b = FindBuiltin(call.name);
    const std::size_t n = call.args.size() - firstArg;
    if (n < static_cast<std::size_t>(b->minArgs) || n > static_cast<std::size_t>(b->maxArgs))
        Fail(std::string(msg::kWrongArgumentCount) + Quoted(call.spelled), call.pos);
    std::vector<Value> args;
    args.reserve(n);
    for (std::size_t i = firstArg; i < call.args.size(); ++i) args.push_back(Eval(*call.args[i], frame));
    BuiltinCall c{args, call.pos, m_budget, call.spelled};
    return b->run(c);
}

Value Interpreter::CallProcedure(const Procedure& p, const Expr& call, std::size_t firstArg, Frame& caller) {
    const std::size_t n = call.args.size() - firstArg;
    if (n != p.params.size()) Fail(std::string(msg::kWrongArgumentCount) + Quoted(call.spelled), call.pos);
    if (m_callDepth >= kMaxCallDepth) Fail(msg::kTooManyCalls, call.pos);
    CheckStack(call.pos);
    m_budget.Tick(call.pos);

    Frame frame;
    frame.procedure = &p;
    frame.program = p.program;
    for (std::size_t i = 0; i < n; ++i) {
        const Param& param = p.params[i];
        const Expr& arg = *call.args[firstArg + i];
        Variable v;
        Variable* source =
            param.byRef && arg.kind == Expr::Kind::Name && !arg.grouped ? FindVariable(arg.name, caller) : nullptr;
        if (source && !source->constant) {
            v.ref = &source->Get();
        } else {
            v.value = Eval(arg, caller);
        }
        frame.locals.emplace(param.name, std::move(v));
    }
    if (p.isFunction) frame.locals.emplace(p.name, Variable{});
    for (const DimItem& local : p.locals) frame.locals.emplace(local.name, Variable{});

    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(m_callDepth);
    const Pos outerLoop = m_loopPos, outerCall = m_callPos;
    m_loopPos = Pos{};
    m_callPos = call.pos;
    ExecBlock(p.body, frame);
    m_loopPos = outerLoop;
    m_callPos = outerCall;
    if (!p.isFunction) return Value::Empty();
    return frame.locals[p.name].Get();
}

Interpreter::Variable* Interpreter::FindVariable(const std::string& name, Frame& frame) {
    if (frame.procedure) {
        const auto it = frame.locals.find(name);
        if (it != frame.locals.end()) return &it->second;
    }
    const auto it = m_top.locals.find(name);
    return it == m_top.locals.end() ? nullptr : &it->second;
}

const Procedure* Interpreter::FindProcedure(const std::string& name) const {
    const auto it = m_procedures.find(name);
    return it == m_procedures.end() ? nullptr : it->second;
}

Interpreter::Variable& Interpreter::VariableForWrite(const std::string& name, const std::string& spelled, Pos pos,
                                                     Frame& frame) {
    if (Variable* v = FindVariable(name, frame)) {
        if (v->constant) Fail(std::string(msg::kAssignToConstant) + Quoted(spelled), pos);
        return *v;
    }
    if (FindProcedure(name) || FindBuiltin(name)) Fail(std::string(msg::kAssignToProcedure) + Quoted(spelled), pos);
    if (FindBuiltinConstant(name)) Fail(std::string(msg::kAssignToConstant) + Quoted(spelled), pos);
    if (frame.program && frame.program->explicitNames) Fail(std::string(msg::kUndefinedVariable) + Quoted(spelled), pos);
    return (frame.procedure ? frame.locals : m_top.locals)[name];
}

bool Interpreter::IsReturnSlot(const std::string& name, const Frame& frame) const {
    return frame.procedure && frame.procedure->isFunction && frame.procedure->name == name;
}

}  // namespace qvscript
