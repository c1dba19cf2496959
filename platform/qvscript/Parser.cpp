/*
 * Turns script text into a tree of statements and expressions by recursive descent over the tokens
 * that Tokenize delivers. ParseProgram reads a text as a program; ParseDirectCall first tries it
 * as one expression and falls back to statements. Statement methods pick their successor from the
 * first word of a statement, while expressions pass through one level per operator strength down
 * to literals, brackets and names. The methods share one token position, the procedure being read,
 * the open loops and a nesting counter. The first syntax error is thrown as a ScriptError and
 * abandons that Parser, so a second attempt needs a new one.
 */
#include "qvscript/Parser.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "qvscript/Lexer.h"

namespace qvscript {

namespace {

// Words that cannot name a variable or procedure.
const std::unordered_set<std::string>& ReservedWords() {
    // Callers look words up by Token::lower, so entries must be lower case. The literals "true",
    // "false", "empty", "null" and "nothing" are in the set too, which is why ParsePrimary tests
    // for them before it asks here.
    static const std::unordered_set<std::string> kWords = {
        "and",   "byref",  "byval", "call",     "case",    "class",  "const",    "dim",    "do",
        "each",  "else",   "elseif", "empty",   "end",     "eqv",    "erase",    "exit",   "false",
        "for",   "function", "get", "goto",     "if",      "imp",    "in",       "is",     "let",
        "loop",  "mod",    "new",   "next",     "not",     "nothing", "null",    "on",     "option",
        "or",    "preserve", "private", "property", "public", "redim", "resume",  "select", "set",
        "step",  "stop",   "sub",   "then",     "to",      "true",   "until",    "wend",   "while",
        "with",  "xor",    "randomize"};
    return kWords;
}

// Statements of the language that macros here cannot use.
bool IsUnsupportedStatement(const std::string& word) {
    // These words are also in ReservedWords. ParseStatement asks here first, so that they get the
    // message about an unsupported statement instead of the general one.
    static const std::unordered_set<std::string> kWords = {"on",  "class", "with",      "goto",     "resume",
                                                           "erase", "stop", "randomize", "property", "get",
                                                           "let", "new"};
    return kWords.count(word) > 0;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Good for one text: the position moves on and ParseWholeProgram gives the tree away. The token
// list stays unchanged after construction, so methods may hold references to tokens while the
// position advances. A statement method leaves the separator behind its statement unread; the
// caller checks and skips it.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}

    std::unique_ptr<Program> ParseWholeProgram() {
        m_program = std::make_unique<Program>();
        for (;;) {
            SkipSeparators();
            if (Peek().kind == Token::Kind::End) break;
            const Token& t = Peek();
            const bool visibility = t.IsWord("public") || t.IsWord("private");
            // The word after "public" or "private" decides what is declared, so it is looked at
            // before anything is consumed. The visibility itself is dropped and leaves no trace in
            // the tree.
            const Token& after = visibility ? Peek(1) : t;
            if (after.IsWord("function") || after.IsWord("sub")) {
                if (visibility) Next();
                ParseProcedure();
            } else if (visibility && after.IsWord("const")) {
                // Skips the visibility word, so that ParseStatement finds "const" as its first
                // word; "public" there would be refused as reserved.
                Next();
                m_program->statements.push_back(ParseStatement());
            } else if (visibility) {
                // "Public x" and "Private x" outside procedures declare variables.
                const Pos pos = Next().pos;
                m_program->statements.push_back(ParseDim(pos, false));
            } else {
                m_program->statements.push_back(ParseStatement());
            }
            // Checks for a separator without consuming it; SkipSeparators does that in the next
            // round. Without the check, two statements could follow each other on one line with
            // nothing between them.
            ExpectEndOfStatement();
        }
        // The move must be spelled out because m_program is a member and not a local. The Program
        // object keeps its address, so the pointers to it in the procedures stay valid.
        return std::move(m_program);
    }

    // One expression covering the whole text (separators around it allowed).
    ExprPtr ParseWholeExpression() {
        SkipSeparators();
        ExprPtr e = ParseExpression();
        SkipSeparators();
        // ParseExpression stops at the first token it cannot use. In "Foo 1, 2" it stops at the 1,
        // and this check turns that into an error, which ParseDirectCall uses to recognise a
        // statement.
        if (Peek().kind != Token::Kind::End) Fail(std::string(msg::kExpected) + "Anweisungsende", Peek().pos);
        return e;
    }

private:
    // Tokens

    const Token& Peek(std::size_t k = 0) const {
        // Looking past the end yields the last token again. This needs a list that is not empty,
        // and the loops that skip separators need that last token to be of kind End.
        const std::size_t i = std::min(m_pos + k, m_tokens.size() - 1);
        return m_tokens[i];
    }
    const Token& Next() {
        const Token& t = m_tokens[m_pos];
        // The position stays on the last token, so repeated calls at the end keep returning it
        // instead of running out of the list.
        if (m_pos + 1 < m_tokens.size()) ++m_pos;
        return t;
    }
    bool AcceptWord(std::string_view w) {
        if (!Peek().IsWord(w)) return false;
        Next();
        return true;
    }
    bool AcceptSymbol(std::string_view s) {
        if (!Peek().IsSymbol(s)) return false;
        Next();
        return true;
    }
    void ExpectWord(std::string_view w, const std::string& what) {
        if (!AcceptWord(w)) Fail(std::string(msg::kExpected) + what, Peek().pos);
    }
    void ExpectSymbol(std::string_view s) {
        if (!AcceptSymbol(s)) Fail(std::string(msg::kExpected) + Quoted(std::string(s)), Peek().pos);
    }
    // A colon and a line break are both NewLine tokens and differ in their text alone. Most of the
    // grammar treats them alike, but a one-line If goes on after a colon and ends at a line break.
    bool AtColon() const { return Peek().kind == Token::Kind::NewLine && Peek().text == ":"; }
    bool AtLineEnd() const {
        return (Peek().kind == Token::Kind::NewLine && Peek().text != ":") || Peek().kind == Token::Kind::End;
    }
    void SkipSeparators() {
        while (Peek().kind == Token::Kind::NewLine) Next();
    }
    void ExpectEndOfStatement() {
        if (!Peek().EndsStatement()) Fail(std::string(msg::kExpected) + "Anweisungsende", Peek().pos);
    }

    [[noreturn]] void Fail(const std::string& message, Pos pos) const { throw ScriptError{message, pos}; }

    // A name of a variable, parameter or procedure.
    const Token& ExpectName() {
        const Token& t = Peek();
        if (t.kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Name", t.pos);
        // Compares the lower-case form but reports the spelling of the script, so "Dim Next"
        // complains about 'Next'.
        if (ReservedWords().count(t.lower)) Fail(std::string(msg::kReservedName) + Quoted(t.text), t.pos);
        return Next();
    }

    // Guards the parser's own recursion (blocks, brackets, signs).
    struct Nesting {
        Parser& p;
        explicit Nesting(Parser& parser, Pos pos) : p(parser) {
            // The limit keeps deeply nested input from exhausting the call stack. Brackets of
            // arguments count twice, once in ParseArguments and once in ParseExpression: the value
            // in "x = f(f(1))" reaches five levels above its surroundings.
            if (++p.m_nesting > kMaxNesting) p.Fail(msg::kTooDeep, pos);
        }
        ~Nesting() { --p.m_nesting; }
    };

    // Procedures

    void ParseProcedure() {
        const Token& kw = Next();
        const bool isFunction = kw.IsWord("function");
        if (m_procedure || m_blockDepth > 0) Fail(msg::kNestedProcedure, kw.pos);
        auto proc = std::make_unique<Procedure>();
        proc->isFunction = isFunction;
        proc->pos = kw.pos;
        const Token& name = ExpectName();
        // The lower-case name serves for comparison, the spelled one keeps the writing of the
        // script. Parameters, variables, constants and members are stored in the same two forms.
        proc->name = name.lower;
        proc->spelled = name.text;
        if (AcceptSymbol("(")) {
            if (!AcceptSymbol(")")) {
                do {
                    Param param;
                    if (AcceptWord("byval")) {
                        param.byRef = false;
                    } else {
                        // The result is ignored on purpose: "byref" may be written or left out,
                        // and both leave the flag at the default of Param.
                        AcceptWord("byref");
                    }
                    const Token& p = ExpectName();
                    param.name = p.lower;
                    param.spelled = p.text;
                    // The empty brackets are accepted and forgotten; the parameter does not record
                    // that an array was announced.
                    if (AcceptSymbol("(")) ExpectSymbol(")");  // an array parameter
                    for (const Param& other : proc->params)
                        if (other.name == param.name) Fail(std::string(msg::kRedefined) + Quoted(p.text), p.pos);
                    proc->params.push_back(std::move(param));
                } while (AcceptSymbol(","));
                ExpectSymbol(")");
            }
        }
        ExpectEndOfStatement();
        // Set after the parameters and before the body, because ParseDim, ParseExit and
        // ParseStatement consult it while the body is read. The pointer stays valid when proc is
        // moved into the program below, since the object itself does not move.
        m_procedure = proc.get();
        // Inner blocks consume their own "End If" or "End Select", so the "end" that stops this
        // block must belong to the procedure. The two checks below demand the matching second
        // word: a Function closed by "End Sub" fails.
        proc->body = ParseBlock([](const Token& t) { return t.IsWord("end"); });
        m_procedure = nullptr;
        const char* closing = isFunction ? "'End Function'" : "'End Sub'";
        ExpectWord("end", closing);
        ExpectWord(isFunction ? "function" : "sub", closing);
        // A plain pointer back to the owner, valid for as long as the Program lives.
        proc->program = m_program.get();
        m_program->procedures.push_back(std::move(proc));
    }

    // Statements

    // Statements up to a line that begins with a word |stop| accepts; the
    // caller checks that word. The end of the text also ends the block.
    Block ParseBlock(const std::function<bool(const Token&)>& stop) {
        Nesting guard(*this, Peek().pos);
        ++m_blockDepth;
        Block block;
        for (;;) {
            SkipSeparators();
            // Stopping at the end of the text gives a missing closing word a useful error: a For
            // without Next ends here, and the caller then reports that 'Next' was expected.
            if (Peek().kind == Token::Kind::End || stop(Peek())) break;
            block.push_back(ParseStatement());
            ExpectEndOfStatement();
        }
        --m_blockDepth;
        return block;
    }

    // Chooses by the first word. Keywords are consumed here, so the methods for them start at the
    // token behind the keyword and receive its position separately for the statement and its
    // errors. A word that is neither keyword nor reserved starts an assignment or a call.
    StmtPtr ParseStatement() {
        const Token& t = Peek();
        if (t.kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Anweisung", t.pos);
        const Pos pos = t.pos;
        const std::string& w = t.lower;
        if (w == "dim") return Next(), ParseDim(pos, false);
        if (w == "redim") return Next(), ParseDim(pos, true);
        if (w == "const") return Next(), ParseConst(pos);
        if (w == "set") return Next(), ParseAssignment(pos, true);
        if (w == "if") return Next(), ParseIf(pos);
        if (w == "for") return Next(), ParseFor(pos);
        if (w == "do") return Next(), ParseDo(pos);
        if (w == "while") return Next(), ParseWhile(pos);
        if (w == "select") return Next(), ParseSelect(pos);
        if (w == "exit") return Next(), ParseExit(pos);
        if (w == "call") return Next(), ParseCall(pos);
        if (w == "option") {
            Next();
            ExpectWord("explicit", "'Explicit'");
            if (m_procedure || m_blockDepth > 0) Fail(std::string(msg::kExpected) + "Anweisung", pos);
            // Set on the program while parsing, so it applies to the program as a whole and not
            // just from this statement on.
            m_program->explicitNames = true;
            auto s = std::make_unique<Stmt>();
            s->kind = Stmt::Kind::Option;
            s->pos = pos;
            return s;
        }
        // ParseWholeProgram takes procedures at the top level itself, so one that arrives here
        // stands inside a block, a procedure or a one-line If.
        if (w == "function" || w == "sub" ||
            ((w == "public" || w == "private") && (Peek(1).IsWord("function") || Peek(1).IsWord("sub"))))
            Fail(msg::kNestedProcedure, pos);
        if (IsUnsupportedStatement(w)) Fail(std::string(msg::kUnsupportedStatement) + Quoted(t.text), pos);
        // Catches words that cannot begin a statement, such as a stray "then", and closing words
        // that do not fit the open block, such as "loop" inside a For.
        if (ReservedWords().count(w)) return Unexpected(t);
        return ParseAssignmentOrCall(pos);
    }

    // Declared with a return type although it never returns, so that ParseStatement can use it in
    // a return.
    [[noreturn]] StmtPtr Unexpected(const Token& t) { Fail(std::string(msg::kExpected) + "Anweisung", t.pos); }

    // Reads the list behind "dim", "redim" or a visibility word. "Dim a" is a plain variable, "Dim
    // a()" an array without bounds, and "Dim a(2, 3)" an array with two bound expressions.
    StmtPtr ParseDim(Pos pos, bool redim) {
        auto s = std::make_unique<Stmt>();
        s->kind = redim ? Stmt::Kind::ReDim : Stmt::Kind::Dim;
        s->pos = pos;
        if (redim) s->preserve = AcceptWord("preserve");
        do {
            DimItem item;
            const Token& n = ExpectName();
            item.name = n.lower;
            item.spelled = n.text;
            item.pos = n.pos;
            if (AcceptSymbol("(")) {
                item.isArray = true;
                if (!AcceptSymbol(")")) {
                    do item.bounds.push_back(ParseExpression());
                    while (AcceptSymbol(","));
                    ExpectSymbol(")");
                }
            }
            // ReDim needs at least one bound, so both "ReDim a" and "ReDim a()" fail here.
            if (redim && item.bounds.empty()) Fail(std::string(msg::kExpected) + "'('", Peek().pos);
            // Must come before the item is moved into the statement. ReDim declares nothing, and
            // outside procedures the name is recorded in the statement alone.
            if (!redim && m_procedure) Declare(item);
            s->dims.push_back(std::move(item));
        } while (AcceptSymbol(","));
        return s;
    }

    // A local of the procedure being read: made when the procedure is entered.
    void Declare(const DimItem& item) {
        // Locals belong to the whole procedure and not to the block around them. Two "Dim x" in
        // different branches of one If therefore clash, as does a local with the name of a
        // parameter.
        for (const Param& p : m_procedure->params)
            if (p.name == item.name) Fail(std::string(msg::kRedefined) + Quoted(item.spelled), item.pos);
        for (const DimItem& d : m_procedure->locals)
            if (d.name == item.name) Fail(std::string(msg::kRedefined) + Quoted(item.spelled), item.pos);
        // Copies everything but the bounds. Their expressions stay with the Dim statement.
        DimItem local;
        local.name = item.name;
        local.spelled = item.spelled;
        local.pos = item.pos;
        local.isArray = item.isArray;
        m_procedure->locals.push_back(std::move(local));
    }

    StmtPtr ParseConst(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::Const;
        s->pos = pos;
        do {
            ConstItem item;
            const Token& n = ExpectName();
            item.name = n.lower;
            item.spelled = n.text;
            item.pos = n.pos;
            ExpectSymbol("=");
            item.value = ParseExpression();
            s->consts.push_back(std::move(item));
        } while (AcceptSymbol(","));
        return s;
    }

    StmtPtr ParseAssignment(Pos pos, bool isSet) {
        auto s = std::make_unique<Stmt>();
        s->kind = isSet ? Stmt::Kind::Set : Stmt::Kind::Assign;
        s->pos = pos;
        if (Peek().kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Name", Peek().pos);
        // Required by ParsePlace, but not needed here: the index is of use where arguments may
        // follow without brackets.
        std::size_t argsAt = 0;
        s->target = ParsePlace(argsAt);
        ExpectSymbol("=");
        s->value = ParseExpression();
        return s;
    }

    // Behind "call" the brackets enclose the argument list. "Call Foo(a)" therefore does not mark
    // its argument as grouped, unlike the statement "Foo (a)".
    StmtPtr ParseCall(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::Call;
        s->pos = pos;
        if (Peek().kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Name", Peek().pos);
        std::size_t argsAt = 0;
        s->target = ParsePlace(argsAt);
        return s;
    }

    // "x = 1", "a(2) = 3", "Foo", "Foo 1, 2", "Foo(1, 2)", "Foo (1) + 2, 3".
    StmtPtr ParseAssignmentOrCall(Pos pos) {
        std::size_t argsAt = 0;
        ExprPtr place = ParsePlace(argsAt);
        auto s = std::make_unique<Stmt>();
        s->pos = pos;
        if (AcceptSymbol("=")) {
            s->kind = Stmt::Kind::Assign;
            s->target = std::move(place);
            s->value = ParseExpression();
            return s;
        }
        s->kind = Stmt::Kind::Call;
        // "else" ends the call too, for a one-line "If c Then Foo Else Bar".
        if (Peek().EndsStatement() || Peek().IsWord("else")) {
            // "Foo (a)" without Call: the brackets belong to the argument,
            // which is therefore passed by value.
            if (place->kind == Expr::Kind::Index && place->args.size() == 1) place->args[0]->grouped = true;
            s->target = std::move(place);
            return s;
        }
        // Arguments without brackets: read them again from where the last
        // bracket began (or behind the callee when it had none).
        if (argsAt != 0) {
            // In "Foo (1) + 2, 3" ParsePlace took "(1)" for the arguments and stopped at "+".
            // Going back to the bracket lets the loop below read "(1) + 2" as the first argument
            // and "3" as the second.
            m_pos = argsAt;
            // A member holds its object in args[0], which must survive; for a plain name all
            // entries are arguments. In "o.m (1) + 2" just the 1 is dropped.
            place->args.erase(place->kind == Expr::Kind::Member ? place->args.begin() + 1 : place->args.begin(),
                              place->args.end());
            place->parens = false;
        }
        // A bare name has no arguments, so it becomes an Index before they are added. A member
        // keeps its kind, because its arguments follow the object in the same list.
        if (place->kind == Expr::Kind::Name) place->kind = Expr::Kind::Index;
        do place->args.push_back(ParseExpression());
        while (AcceptSymbol(","));
        s->target = std::move(place);
        return s;
    }

    StmtPtr ParseIf(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::If;
        s->pos = pos;
        IfBranch first;
        first.condition = ParseExpression();
        ExpectWord("then", "'Then'");
        // Only a line break makes this the form with "End If". A colon behind "Then" still counts
        // as the one-line form.
        if (!AtLineEnd()) {
            // One line: "If c Then a: b Else d: e".
            first.body = ParseInlineStatements();
            s->branches.push_back(std::move(first));
            // An Else goes to the nearest If: in "If a Then If b Then x Else y" the inner If takes
            // "Else y" before the outer one looks for it.
            if (AcceptWord("else")) s->elseBody = ParseInlineStatements();
            return s;
        }
        // "end" alone stops the block; that "if" follows is checked at the bottom. "End Sub"
        // inside an open If is therefore reported as a missing 'End If'.
        auto stop = [](const Token& t) { return t.IsWord("elseif") || t.IsWord("else") || t.IsWord("end"); };
        first.body = ParseBlock(stop);
        s->branches.push_back(std::move(first));
        for (;;) {
            if (AcceptWord("elseif")) {
                IfBranch b;
                b.condition = ParseExpression();
                ExpectWord("then", "'Then'");
                b.body = ParseBlock(stop);
                s->branches.push_back(std::move(b));
            } else if (AcceptWord("else")) {
                // Stops at "end" alone, so a further "elseif" or "else" after this Else is refused
                // by ParseStatement as a reserved word.
                s->elseBody = ParseBlock([](const Token& t) { return t.IsWord("end"); });
                break;
            } else {
                break;
            }
        }
        ExpectWord("end", "'End If'");
        ExpectWord("if", "'End If'");
        return s;
    }

    // Reads the statements of one branch of a one-line If, up to the line break or an "else".
    // Neither is consumed: the caller takes the "else", and the line break ends the If itself.
    Block ParseInlineStatements() {
        Nesting guard(*this, Peek().pos);
        Block block;
        for (;;) {
            // Skips colons one by one, so empty statements as in "a:: b" do no harm.
            if (AtColon()) {
                Next();
                continue;
            }
            if (AtLineEnd() || Peek().IsWord("else")) break;
            block.push_back(ParseStatement());
            // ExpectEndOfStatement would not do here, because an "else" may follow the statement
            // directly, without a separator.
            if (!AtColon() && !AtLineEnd() && !Peek().IsWord("else"))
                Fail(std::string(msg::kExpected) + "Anweisungsende", Peek().pos);
        }
        return block;
    }

    StmtPtr ParseFor(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->pos = pos;
        const bool each = AcceptWord("each");
        s->kind = each ? Stmt::Kind::ForEach : Stmt::Kind::For;
        const Token& v = ExpectName();
        s->var = v.lower;
        s->varSpelled = v.text;
        if (each) {
            ExpectWord("in", "'In'");
            s->value = ParseExpression();
        } else {
            ExpectSymbol("=");
            s->value = ParseExpression();
            ExpectWord("to", "'To'");
            s->limit = ParseExpression();
            if (AcceptWord("step")) s->step = ParseExpression();
        }
        // The header must end before the body begins; a colon is enough, as in "For i = 1 To 3: x
        // = i: Next".
        ExpectEndOfStatement();
        // Pushed just for the time of the body, so ParseExit sees exactly the loops around the
        // statement it reads.
        m_loops.push_back(ExitKind::For);
        s->body = ParseBlock([](const Token& t) { return t.IsWord("next"); });
        m_loops.pop_back();
        ExpectWord("next", "'Next'");
        // The name after Next is optional but must be that of the loop, compared without regard to
        // case. "else" is left alone for a loop inside a one-line If.
        if (Peek().kind == Token::Kind::Name && !Peek().IsWord("else")) {
            const Token& n = Next();
            if (n.lower != s->var) Fail(std::string(msg::kExpected) + Quoted(s->varSpelled), n.pos);
        }
        return s;
    }

    StmtPtr ParseDo(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::Do;
        s->pos = pos;
        // The condition may stand behind Do or behind Loop, and conditionAtTop records which. A Do
        // with neither has no condition at all.
        if (Peek().IsWord("while") || Peek().IsWord("until")) {
            s->until = Next().IsWord("until");
            s->condition = ParseExpression();
        }
        ExpectEndOfStatement();
        m_loops.push_back(ExitKind::Do);
        s->body = ParseBlock([](const Token& t) { return t.IsWord("loop"); });
        m_loops.pop_back();
        ExpectWord("loop", "'Loop'");
        if (Peek().IsWord("while") || Peek().IsWord("until")) {
            // A condition at both ends is refused; accepting it would overwrite the first one.
            if (s->condition) Fail(std::string(msg::kExpected) + "Anweisungsende", Peek().pos);
            s->until = Next().IsWord("until");
            s->condition = ParseExpression();
            s->conditionAtTop = false;
        }
        return s;
    }

    StmtPtr ParseWhile(Pos pos) {
        auto s = std::make_unique<Stmt>();
        // While...Wend becomes a Do with its condition at the top. isWhileWend keeps the two apart
        // in the tree.
        s->kind = Stmt::Kind::Do;
        s->pos = pos;
        s->condition = ParseExpression();
        s->isWhileWend = true;
        ExpectEndOfStatement();
        m_loops.push_back(ExitKind::Sub);  // no "Exit" leaves a While loop
        s->body = ParseBlock([](const Token& t) { return t.IsWord("wend"); });
        m_loops.pop_back();
        ExpectWord("wend", "'Wend'");
        return s;
    }

    StmtPtr ParseSelect(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::Select;
        s->pos = pos;
        ExpectWord("case", "'Case'");
        s->value = ParseExpression();
        ExpectEndOfStatement();
        SkipSeparators();
        // Statements between "Select Case x" and the first Case belong to no clause and are
        // refused. An "End Select" straight away is accepted and gives a Select without clauses.
        if (!Peek().IsWord("case") && !Peek().IsWord("end")) Fail(std::string(msg::kExpected) + "'Case'", Peek().pos);
        auto stop = [](const Token& t) { return t.IsWord("case") || t.IsWord("end"); };
        while (AcceptWord("case")) {
            // Case Else has to be the last clause, so another "case" after it is an error.
            if (s->hasElse) Fail(std::string(msg::kExpected) + "'End Select'", Peek().pos);
            if (AcceptWord("else")) {
                s->hasElse = true;
                s->elseBody = ParseBlock(stop);
                continue;
            }
            CaseClause clause;
            // One clause may list several values: "Case 1, 2, 3" yields three expressions that
            // share one body.
            do clause.values.push_back(ParseExpression());
            while (AcceptSymbol(","));
            clause.body = ParseBlock(stop);
            s->cases.push_back(std::move(clause));
        }
        ExpectWord("end", "'End Select'");
        ExpectWord("select", "'End Select'");
        return s;
    }

    // Checks while parsing that there is something to leave, so an Exit in the wrong place fails
    // before the script runs.
    StmtPtr ParseExit(Pos pos) {
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Kind::Exit;
        s->pos = pos;
        const Token& w = Peek();
        bool valid = false;
        if (w.IsWord("for") || w.IsWord("do")) {
            s->exit = w.IsWord("for") ? ExitKind::For : ExitKind::Do;
            // Searches all open loops and not just the innermost. With a For inside a Do the list
            // is {Do, For}, and "Exit Do" from the inner loop is valid.
            valid = std::find(m_loops.begin(), m_loops.end(), s->exit) != m_loops.end();
        } else if (w.IsWord("function") || w.IsWord("sub")) {
            s->exit = w.IsWord("function") ? ExitKind::Function : ExitKind::Sub;
            // The word must fit the kind of procedure: "Exit Sub" in a function fails, as does
            // either form outside procedures.
            valid = m_procedure && m_procedure->isFunction == (s->exit == ExitKind::Function);
        } else {
            Fail(std::string(msg::kExpected) + "'For', 'Do', 'Function' oder 'Sub'", w.pos);
        }
        if (!valid) Fail(msg::kInvalidExit, pos);
        Next();
        return s;
    }

    // Expressions

    static ExprPtr Make(Expr::Kind kind, Pos pos) {
        auto e = std::make_unique<Expr>();
        e->kind = kind;
        e->pos = pos;
        return e;
    }

    ExprPtr Binary(Op op, Pos pos, ExprPtr left, ExprPtr right) {
        auto e = Make(Expr::Kind::Binary, pos);
        e->op = op;
        // The depth of the tree is tracked apart from the nesting of the parser. "1 + 1 + 1" is
        // read in a loop without deeper recursion, yet each operator puts the tree built so far
        // one level further down.
        e->depth = 1 + std::max(left->depth, right->depth);
        if (e->depth > kMaxExpressionDepth) Fail(msg::kTooDeep, pos);
        e->args.push_back(std::move(left));
        e->args.push_back(std::move(right));
        return e;
    }

    ExprPtr Unary(Op op, Pos pos, ExprPtr operand) {
        auto e = Make(Expr::Kind::Unary, pos);
        e->op = op;
        e->depth = 1 + operand->depth;
        if (e->depth > kMaxExpressionDepth) Fail(msg::kTooDeep, pos);
        e->args.push_back(std::move(operand));
        return e;
    }

    ExprPtr ParseExpression() {
        Nesting guard(*this, Peek().pos);
        return ParseLevel(0);
    }

    // Operators from the weakest binding to the strongest.
    enum Level { kImp, kEqv, kXor, kOr, kAnd, kNot, kCompare, kConcat, kAdd, kMod, kIntDiv, kMul, kSign, kPower };

    // Tests the current token against the operators of one level and sets op on a match. It
    // consumes nothing; the caller takes the token and its position.
    bool MatchOperator(Level level, Op& op) const {
        const Token& t = Peek();
        switch (level) {
            case kImp: return t.IsWord("imp") && (op = Op::Imp, true);
            case kEqv: return t.IsWord("eqv") && (op = Op::Eqv, true);
            case kXor: return t.IsWord("xor") && (op = Op::Xor, true);
            case kOr: return t.IsWord("or") && (op = Op::Or, true);
            case kAnd: return t.IsWord("and") && (op = Op::And, true);
            case kCompare:
                if (t.IsWord("is")) return op = Op::Is, true;
                // The kind has to be checked before the text, because a string literal may have
                // the text "=" as well.
                if (t.kind != Token::Kind::Symbol) return false;
                if (t.text == "=") return op = Op::Equal, true;
                if (t.text == "<>") return op = Op::NotEqual, true;
                if (t.text == "<") return op = Op::Less, true;
                if (t.text == ">") return op = Op::Greater, true;
                if (t.text == "<=") return op = Op::LessEqual, true;
                if (t.text == ">=") return op = Op::GreaterEqual, true;
                return false;
            case kConcat: return t.IsSymbol("&") && (op = Op::Concat, true);
            case kAdd:
                if (t.IsSymbol("+")) return op = Op::Add, true;
                if (t.IsSymbol("-")) return op = Op::Subtract, true;
                return false;
            case kMod: return t.IsWord("mod") && (op = Op::Mod, true);
            case kIntDiv: return t.IsSymbol("\\") && (op = Op::IntDivide, true);
            case kMul:
                if (t.IsSymbol("*")) return op = Op::Multiply, true;
                if (t.IsSymbol("/")) return op = Op::Divide, true;
                return false;
            default: return false;
        }
    }

    // Reads operands from the next stronger level and joins them as long as an operator of this
    // level follows. The loop makes operators of one level group from the left: "10 - 4 - 3" is
    // (10 - 4) - 3, which gives 3.
    ExprPtr ParseLevel(int level) {
        if (level == kNot) {
            if (Peek().IsWord("not")) {
                const Pos pos = Next().pos;
                Nesting guard(*this, pos);
                // The operand starts at this level again, so "not not a" works, and it includes
                // comparisons: "not a = b" negates the result of a = b.
                return Unary(Op::Not, pos, ParseLevel(kNot));
            }
            return ParseLevel(kCompare);
        }
        if (level == kSign) {
            if (Peek().IsSymbol("-") || Peek().IsSymbol("+")) {
                const Token& t = Next();
                Nesting guard(*this, t.pos);
                // The sign takes a whole power as its operand but stops before "*", so "-2 * 3" is
                // (-2) * 3.
                return Unary(t.text == "-" ? Op::Negate : Op::Plus, t.pos, ParseLevel(kSign));
            }
            return ParsePower();
        }
        ExprPtr left = ParseLevel(level + 1);
        Op op;
        while (MatchOperator(static_cast<Level>(level), op)) {
            // Takes the operator's own position, so errors about the joined expression point to
            // the operator and not to its left side.
            const Pos pos = Next().pos;
            left = Binary(op, pos, std::move(left), ParseLevel(level + 1));
        }
        return left;
    }

    // "^" binds before the sign of its left side ("-2^2" is -4) but takes a
    // sign on its right side ("2^-1").
    ExprPtr ParsePower() {
        ExprPtr left = ParsePrimary();
        // Powers group from the left as well: "2^3^2" is (2^3)^2, which gives 64.
        while (Peek().IsSymbol("^")) {
            const Pos pos = Next().pos;
            left = Binary(Op::Power, pos, std::move(left), ParsePowerOperand());
        }
        return left;
    }

    ExprPtr ParsePowerOperand() {
        if (Peek().IsSymbol("-") || Peek().IsSymbol("+")) {
            const Token& t = Next();
            Nesting guard(*this, t.pos);
            // Reads signs and one primary but no further "^". In "2^-1^2" the right side is just
            // -1, and the loop in ParsePower applies the second power to 2^-1.
            return Unary(t.text == "-" ? Op::Negate : Op::Plus, t.pos, ParsePowerOperand());
        }
        return ParsePrimary();
    }

    ExprPtr ParsePrimary() {
        const Token& t = Peek();
        switch (t.kind) {
            case Token::Kind::Number: {
                auto e = Make(Expr::Kind::Literal, t.pos);
                e->literal = Value::Number(t.number);
                Next();
                return e;
            }
            case Token::Kind::String: {
                auto e = Make(Expr::Kind::Literal, t.pos);
                e->literal = Value::String(t.text);
                Next();
                return e;
            }
            case Token::Kind::Symbol:
                if (t.text == "(") {
                    Next();
                    ExprPtr e = ParseExpression();
                    ExpectSymbol(")");
                    // Brackets add no node of their own; the flag on the inner expression is what
                    // remains of them. ParseAssignmentOrCall sets the same flag for "Foo (a)".
                    e->grouped = true;
                    return e;
                }
                break;
            case Token::Kind::Name: {
                const std::string& w = t.lower;
                // Builds the node and consumes the word. The token can still be used through t
                // afterwards, as the list does not change.
                auto literal = [&](Value v) {
                    auto e = Make(Expr::Kind::Literal, t.pos);
                    e->literal = std::move(v);
                    Next();
                    return e;
                };
                if (w == "true") return literal(Value::Boolean(true));
                if (w == "false") return literal(Value::Boolean(false));
                if (w == "empty") return literal(Value::Empty());
                if (w == "null") return literal(Value::Null());
                if (w == "nothing") return literal(Value::Nothing());
                if (w == "new") {
                    const Pos pos = Next().pos;
                    auto e = Make(Expr::Kind::New, pos);
                    if (Peek().kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Name", Peek().pos);
                    // Takes any name, even a reserved one, and keeps its spelling alone.
                    e->spelled = Next().text;
                    return e;
                }
                // Has to follow the literals and "new", which are reserved themselves. Any other
                // reserved word, such as the "then" in "x = then", leaves the switch and is
                // reported as a missing expression.
                if (ReservedWords().count(w)) break;
                std::size_t argsAt = 0;
                return ParsePlace(argsAt);
            }
            default: break;
        }
        Fail(std::string(msg::kExpected) + "Ausdruck", t.pos);
    }

    // A name with optional arguments and members: "x", "a(1, 2)", "o.m(3)".
    // argsAt: the token where the last bracket of arguments begins (0: none).
    ExprPtr ParsePlace(std::size_t& argsAt) {
        const Token& n = Peek();
        if (n.kind != Token::Kind::Name || ReservedWords().count(n.lower))
            Fail(std::string(msg::kExpected) + "Name", n.pos);
        Next();
        auto e = Make(Expr::Kind::Name, n.pos);
        e->name = n.lower;
        e->spelled = n.text;
        argsAt = 0;
        if (Peek().IsSymbol("(")) {
            // Zero can mean "none" because a name always precedes the bracket, so the bracket is
            // never the first token.
            argsAt = m_pos;
            e->kind = Expr::Kind::Index;
            e->parens = true;
            ParseArguments(*e);
        }
        while (Peek().IsSymbol(".")) {
            Next();
            const Token& m = Peek();
            // Reserved words are allowed after a dot, so a member may be called "end" or "next".
            // The dot rules out any confusion with a keyword.
            if (m.kind != Token::Kind::Name) Fail(std::string(msg::kExpected) + "Name", m.pos);
            Next();
            auto member = Make(Expr::Kind::Member, m.pos);
            member->name = m.lower;
            member->spelled = m.text;
            member->depth = e->depth + 1;
            // The object becomes args[0], ahead of the arguments that ParseArguments appends.
            // "o.m(3)" thus has two entries: o and 3.
            member->args.push_back(std::move(e));
            // Forgets brackets of earlier parts. In "a(1).b 2" the "(1)" belongs to a and must not
            // be read again as an argument of b.
            argsAt = 0;
            if (Peek().IsSymbol("(")) {
                argsAt = m_pos;
                member->parens = true;
                ParseArguments(*member);
            }
            e = std::move(member);
        }
        return e;
    }

    void ParseArguments(Expr& e) {
        Nesting guard(*this, Peek().pos);
        ExpectSymbol("(");
        // "f()" ends with no arguments; just the parens flag set by ParsePlace tells it from "f".
        // A gap as in "f(1,,2)" fails, because each comma must be followed by an expression.
        if (AcceptSymbol(")")) return;
        do {
            ExprPtr a = ParseExpression();
            // The node lies one level above its deepest argument, but never below the depth it
            // already has from its object.
            e.depth = std::max(e.depth, a->depth + 1);
            e.args.push_back(std::move(a));
        } while (AcceptSymbol(","));
        ExpectSymbol(")");
        if (e.depth > kMaxExpressionDepth) Fail(msg::kTooDeep, e.pos);
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    std::unique_ptr<Program> m_program = std::make_unique<Program>();
    Procedure* m_procedure = nullptr;
    // Open loops from the outermost to the innermost.
    std::vector<ExitKind> m_loops;
    // Counts the blocks open in ParseBlock; the body of a procedure is one of them.
    int m_blockDepth = 0;
    int m_nesting = 0;
};

}  // namespace

std::unique_ptr<Program> ParseProgram(std::string_view text) {
    Parser parser(Tokenize(text));
    return parser.ParseWholeProgram();
}

// Exactly one member of the result is filled: expression if the text reads as a single expression,
// otherwise program.
DirectCall ParseDirectCall(std::string_view text) {
    std::vector<Token> tokens = Tokenize(text);
    std::size_t first = 0;
    while (tokens[first].kind == Token::Kind::NewLine) ++first;
    const Token& head = tokens[first];
    const bool plainName = head.kind == Token::Kind::Name && !ReservedWords().count(head.lower);
    // "x = 1" and "a(2) = 3" are assignments, not comparisons.
    bool assignment = false;
    if (plainName) {
        // There is a next token here, since the head is a name and the list goes on to its End
        // token.
        std::size_t i = first + 1;
        if (tokens[i].IsSymbol("(")) {
            // Counts brackets to find the one that closes the first: in "a(b(1)) = 3" the count
            // goes 1, 2, 1, 0, and the token behind it is "=". If a bracket stays open, the scan
            // rests on the End token and finds no assignment.
            int open = 0;
            for (; tokens[i].kind != Token::Kind::End; ++i) {
                if (tokens[i].IsSymbol("(")) ++open;
                if (tokens[i].IsSymbol(")") && --open == 0) break;
            }
            if (tokens[i].kind != Token::Kind::End) ++i;
        }
        assignment = tokens[i].IsSymbol("=");
    }
    // Reserved words that can begin an expression are let through. Others, such as "if" or "dim",
    // go straight to the statements, so their errors come from there.
    const bool expressionStart = head.kind != Token::Kind::Name || plainName ||
                                 head.IsWord("not") || head.IsWord("true") || head.IsWord("false") ||
                                 head.IsWord("empty") || head.IsWord("null") || head.IsWord("nothing") ||
                                 head.IsWord("new");
    DirectCall call;
    if (!assignment && expressionStart && head.kind != Token::Kind::End) {
        try {
            // Gets a copy of the tokens, because the attempt may fail and the statements below
            // need the list again.
            Parser parser(tokens);
            call.expression = parser.ParseWholeExpression();
            return call;
        } catch (const ScriptError&) {
            // A statement such as "Foo 1, 2" reads as statements; anything
            // else that is no expression is reported as one.
            if (!plainName) throw;
        }
    }
    // An empty text also ends up here and yields a program without statements.
    Parser parser(std::move(tokens));
    call.program = parser.ParseWholeProgram();
    // Set for direct calls alone; ParseProgram leaves the flag as Program initialises it.
    call.program->strictReads = true;
    return call;
}

}  // namespace qvscript
