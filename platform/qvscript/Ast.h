#pragma once
// The parsed form of a macro text: expressions, statements, procedures and
// the program that holds them. Names are kept folded to lower case (`name`)
// and as written (`spelled`, for messages).
#include <memory>
#include <string>
#include <vector>

#include "qvscript/ScriptError.h"
#include "qvscript/Value.h"

namespace qvscript {

enum class Op {
    Add, Subtract, Multiply, Divide, IntDivide, Mod, Power, Concat,
    Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Is,
    And, Or, Xor, Eqv, Imp,
    Negate, Plus, Not,
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    enum class Kind {
        Literal,  // literal
        Name,     // name: a variable, constant or a procedure called without arguments
        Index,    // name(args): an array element or a call
        Member,   // args[0].name(args[1..]): member of an object
        Unary,    // op args[0]
        Binary,   // args[0] op args[1]
        New,      // New name
    };
    Kind kind = Kind::Literal;
    Pos pos;
    Value literal;
    std::string name;
    std::string spelled;
    Op op = Op::Add;
    std::vector<ExprPtr> args;
    bool parens = false;  // Index or Member written with "(...)"
    bool grouped = false;  // written in brackets of its own: passed by value
    int depth = 1;        // height of the tree below, this node included
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct DimItem {
    std::string name;
    std::string spelled;
    Pos pos;
    bool isArray = false;
    std::vector<ExprPtr> bounds;  // upper bounds; empty for "Dim a()"
};

struct ConstItem {
    std::string name;
    std::string spelled;
    Pos pos;
    ExprPtr value;
};

struct IfBranch {
    ExprPtr condition;
    Block body;
};

struct CaseClause {
    std::vector<ExprPtr> values;
    Block body;
};

enum class ExitKind { For, Do, Function, Sub };

struct Stmt {
    enum class Kind { Assign, Set, Call, Dim, ReDim, Const, If, For, ForEach, Do, Select, Exit, Option };
    Kind kind = Kind::Call;
    Pos pos;

    ExprPtr target;  // Assign, Set: the place written; Call: the callee with its arguments
    ExprPtr value;   // Assign, Set: the value; For: start; ForEach: the array; Select: the subject

    std::vector<DimItem> dims;      // Dim, ReDim
    bool preserve = false;          // ReDim Preserve
    std::vector<ConstItem> consts;  // Const

    std::vector<IfBranch> branches;  // If and ElseIf
    Block elseBody;                  // If, Select: Else

    std::string var;  // For, ForEach: the loop variable
    std::string varSpelled;
    ExprPtr limit;  // For: To
    ExprPtr step;   // For: Step, or none

    ExprPtr condition;          // Do, or none
    bool conditionAtTop = true;  // Do While/Until ... Loop rather than Do ... Loop While/Until
    bool until = false;          // Until rather than While
    bool isWhileWend = false;    // While ... Wend: no Exit Do leaves it
    Block body;                  // For, ForEach, Do

    std::vector<CaseClause> cases;  // Select
    bool hasElse = false;           // Select: Case Else present

    ExitKind exit = ExitKind::For;  // Exit
};

struct Param {
    std::string name;
    std::string spelled;
    bool byRef = true;
};

struct Program;

struct Procedure {
    std::string name;
    std::string spelled;
    bool isFunction = true;
    Pos pos;
    std::vector<Param> params;
    std::vector<DimItem> locals;  // names declared by Dim anywhere in the body, made at entry
    Block body;
    const Program* program = nullptr;
};

struct Program {
    std::vector<std::unique_ptr<Procedure>> procedures;
    Block statements;          // code outside procedures, run when the text is loaded
    bool explicitNames = false;  // "Option Explicit": every variable must be declared
    bool strictReads = false;    // reading a name nobody defined is an error (direct calls)
};

}  // namespace qvscript
