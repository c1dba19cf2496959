/*
 * Keeps a position's table of rows and evaluates it from top to bottom. Storage is sparse:
 * m_entries lists the occupied slots by ascending index, while m_count also counts the empty ones.
 * Named rows own parsers that the rows below point to, so edits of the slots end with
 * relinkParsers, which restores the links but computes nothing. ReadData fills the table from the
 * DOM and ends with Recalculate, whose results GetVariables and WriteExports hand out.
 * WriteExports does not evaluate by itself, so Recalculate has to run before it after a change.
 */
#include "exchange/CVarDef.h"

#include <strings.h>

#include <algorithm>
#include <climits>
#include <map>

#include "frame/CRegSettings.h"
#include "system/FormatText.h"
#include "lingora/lingora.h"
#include "system/UserDialogue.h"

namespace {

std::string translate(const char* context, const char* german) {
    return LINGORA_Translate("QVI Eingabe", "kostra_i_common", context, german);
}

// A stored table is shown with at most this many problem lines.
constexpr std::size_t kShownProblems = 10;

// Collects all problems of one reading into a single message. With 13 problems it shows 10 lines
// and "... und 3 weitere"; with none it stays silent.
void reportProblems(const std::vector<std::string>& problems) {
    if (problems.empty()) return;
    std::string text = translate("VarDef", "Die Variablentabelle der Position ist fehlerhaft; diese Einträge wurden "
                                           "übersprungen:");
    for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i) text += "\n" + problems[i];
    if (problems.size() > kShownProblems)
        text += "\n" + FormatTextV(translate("VarDef", "... und %d weitere"),
                                   static_cast<long long>(problems.size() - kShownProblems));
    ScreenDialogue().Tell(text);
}

// The slot count a stored table names; a count that is no slot count is
// reported and read as 0.
int storedCount(QVDOMHANDLE vardef, const char* name, std::vector<std::string>& problems) {
    // The range is checked on the long before the cast. A count read as 0 makes slotInRange reject
    // each stored entry too, so those are reported as well.
    const long n = QVDOM_GetInt(vardef, name);
    if (n >= 0 && n <= INT_MAX) return static_cast<int>(n);
    problems.push_back(FormatTextV(translate("VarDef", "ungültige Anzahl der Einträge: %ld"), n));
    return 0;
}

// The first slot holding an entry at or after the index.
template <class Slots>
auto lowerSlot(Slots& slots, int index) {
    // Binary search, valid only while the slots are sorted by index. With slots 0, 2 and 5, index
    // 3 finds slot 5 and index 6 gives end(), so callers must still compare the index found.
    return std::lower_bound(slots.begin(), slots.end(), index, [](const auto& s, int i) { return s.index < i; });
}

// Takes the index as long, so that callers narrow it to int only after it has passed.
bool slotInRange(long idx, int count, std::vector<std::string>& problems) {
    if (idx >= 0 && idx < count) return true;
    problems.push_back(FormatTextV(translate("VarDef", "Eintrag %ld liegt außerhalb der Tabelle (%d Einträge)"), idx,
                                   count));
    return false;
}

}  // namespace

// A path without a backslash contributes nothing and the bare variable name is used. The cut keeps
// the backslash itself: "P1\Lasten\x" with the name "q" gives "P1\Lasten\q".
std::string ImportedVariableName(const CImportData::ImpVal& value) {
    const std::size_t cut = value.varPath.rfind('\\');
    if (cut == std::string::npos) return value.varName;
    return value.varPath.substr(0, cut + 1) + value.varName;
}

CVarDef::CVarDef() { parser.m_parent = &g_GlobalParser; }

CVarDef::~CVarDef() = default;

// The null for an unknown kind is relied on: SetEntryType passes it on to empty the slot, and
// readVersion1 reports it as a problem.
std::unique_ptr<CVarDef::CVarDefEntry> CVarDef::CreateEntry(int type) {
    switch (type) {
        case kVariable: return std::make_unique<CVarDefVariable>();
        case kHeader: return std::make_unique<CVarDefHeader>();
        case kFormula: return std::make_unique<CVarDefFormula>();
        case kText: return std::make_unique<CVarDefText>();
        case kPicture: return std::make_unique<CVarDefPicture>();
        case kSkizze: return std::make_unique<CVarDefSkizze>();
        case kImpVal: return std::make_unique<CVarDefImpVal>();
        case kTableSum: return std::make_unique<CVarDefTableSum>();
        default: return nullptr;
    }
}

// The table keeps ownership. The pointer survives shifts of other slots, because entries live on
// the heap, but dies when its own slot is replaced or removed.
CVarDef::CVarDefEntry* CVarDef::GetEntry(int index) const {
    const auto it = lowerSlot(m_entries, index);
    return it != m_entries.end() && it->index == index ? it->entry.get() : nullptr;
}

// Replaces, erases or inserts so that m_entries holds no null entries and stays sorted. It neither
// checks the index against m_count nor changes m_count; null for an already empty slot does
// nothing.
void CVarDef::setEntry(int index, std::unique_ptr<CVarDefEntry> entry) {
    auto it = lowerSlot(m_entries, index);
    if (it != m_entries.end() && it->index == index) {
        if (entry)
            it->entry = std::move(entry);
        else
            m_entries.erase(it);
    } else if (entry) {
        // lowerSlot returned the first slot behind the index, so inserting in front of it keeps
        // the order.
        m_entries.insert(it, Slot{index, std::move(entry)});
    }
}

// A negative count is taken as 0. Growing only raises m_count; shrinking drops entries from the
// back: slots 0, 3 and 7 with n = 4 lose slot 7.
void CVarDef::SetCount(int n) {
    n = std::max(n, 0);
    while (!m_entries.empty() && m_entries.back().index >= n) m_entries.pop_back();
    m_count = n;
    relinkParsers();
}

void CVarDef::SetEntryType(int index, int type) {
    if (index < 0 || index >= m_count) return;
    const CVarDefEntry* old = GetEntry(index);
    if (old && old->type == type) return;
    // Destroys the old entry with its parser, so pointers from GetEntry become invalid and rows
    // below must be relinked before they are evaluated.
    setEntry(index, CreateEntry(type));
    relinkParsers();
}

void CVarDef::Append(std::unique_ptr<CVarDefEntry> entry) {
    if (m_count == INT_MAX) return;
    // The old count is the index of the new slot: with 5 slots the entry goes to index 5 and the
    // count becomes 6. A null entry still adds an empty slot.
    setEntry(m_count++, std::move(entry));
    relinkParsers();
}

void CVarDef::RemoveAt(int index) {
    if (index < 0 || index >= m_count) return;
    auto it = lowerSlot(m_entries, index);
    // Whether the slot was occupied or empty, the iterator now stands on the first entry behind
    // it, which is where the renumbering has to begin.
    if (it != m_entries.end() && it->index == index) it = m_entries.erase(it);
    // With entries at 0, 2 and 5, removing empty slot 1 leaves them at 0, 1 and 4.
    for (; it != m_entries.end(); ++it) --it->index;
    --m_count;
    relinkParsers();
}

void CVarDef::InsertAt(int index, std::unique_ptr<CVarDefEntry> entry) {
    if (index < 0 || index > m_count || m_count == INT_MAX) return;
    // The shift must come before setEntry: it frees the index, otherwise setEntry would replace
    // the entry that is there instead of making room.
    for (Slot& s : m_entries)
        if (s.index >= index) ++s.index;
    ++m_count;
    setEntry(index, std::move(entry));
    relinkParsers();
}

// Example: A in slot 0, B in 1, C in 3. Moving 0 to 2 puts B in 0, leaves 1 empty, puts A in 2 and
// leaves C alone. Moving an empty slot shifts the others in the same way.
void CVarDef::MoveEntry(int from, int to) {
    if (from < 0 || from >= m_count || to < 0 || to >= m_count || from == to) return;
    std::unique_ptr<CVarDefEntry> moving;
    auto it = lowerSlot(m_entries, from);
    if (it != m_entries.end() && it->index == from) {
        // Ownership is taken out before the slot is erased, otherwise the entry would be destroyed
        // with it.
        moving = std::move(it->entry);
        m_entries.erase(it);
    }
    // The others keep their order, so the slots stay sorted and the target is free.
    for (Slot& s : m_entries) {
        if (from < to && s.index > from && s.index <= to) --s.index;
        if (to < from && s.index >= to && s.index < from) ++s.index;
    }
    setEntry(to, std::move(moving));
    relinkParsers();
}

// Unlike RemoveAll it leaves bPageBreak and bImpValWarningShown alone, so reading a table again
// does not bring back a warning already shown.
void CVarDef::deleteEntries() {
    m_entries.clear();
    m_count = 0;
    relinkParsers();
}

void CVarDef::RemoveAll() {
    deleteEntries();
    bPageBreak = 0;
    bImpValWarningShown = 0;
}

// Sets pointers only; variables and values stay as they were until Recalculate. For rows a,
// formula, b, both the formula and b's value use a's parser, and b's parser has a's as its parent.
// The addresses stay good when m_entries reallocates, since the entries themselves do not move.
void CVarDef::relinkParsers() {
    parser.m_parent = &g_GlobalParser;
    CQVIParser* chain = &parser;
    for (const Slot& s : m_entries) {
        switch (s.entry->type) {
            case kVariable: {
                auto& v = static_cast<CVarDefVariable&>(*s.entry);
                // The value gets the chain as it is above this row; the row's own parser joins
                // only afterwards, so a row does not find its own name there.
                v.val.m_parser = chain;
                v.parser.m_parent = chain;
                chain = &v.parser;
                break;
            }
            case kFormula: static_cast<CVarDefFormula&>(*s.entry).val.m_parser = chain; break;
            case kTableSum: {
                auto& t = static_cast<CVarDefTableSum&>(*s.entry);
                t.parser.m_parent = chain;
                chain = &t.parser;
                break;
            }
            default: break;
        }
    }
}

void CVarDef::Recalculate() {
    // Old definitions go first in all rows, so that a renamed row leaves nothing behind under its
    // former name.
    for (const Slot& s : m_entries) {
        if (s.entry->type == kVariable) static_cast<CVarDefVariable&>(*s.entry).parser.RemoveAllVariables();
        if (s.entry->type == kTableSum) static_cast<CVarDefTableSum&>(*s.entry).parser.RemoveAllVariables();
    }
    parser.RemoveAllVariables();
    parser.m_parent = &g_GlobalParser;
    // Imported values are defined in the table's parser, the head of the chain, before any row is
    // evaluated. Formulas can therefore use them even when the imported row stands further down.
    for (const Slot& s : m_entries)
        if (s.entry->type == kImpVal) {
            const CImportData::ImpVal& iv = static_cast<CVarDefImpVal&>(*s.entry).impVal;
            parser.SetVariable(ImportedVariableName(iv), iv.desc, iv.unit, iv.value);
        }

    // A row sees the named rows above it through the chain; a sum adds up the
    // rows since the last heading, text, picture or sketch.
    double sum = 0;
    CQVIParser* chain = &parser;
    for (const Slot& s : m_entries) {
        switch (s.entry->type) {
            case kVariable: {
                auto& v = static_cast<CVarDefVariable&>(*s.entry);
                v.val.m_parser = chain;
                v.parser.m_parent = chain;
                const double value = v.val.GetValue();
                v.parser.SetVariable(v.varName, v.desc, v.unit, value);
                sum += value;
                chain = &v.parser;
                break;
            }
            case kFormula: {
                auto& f = static_cast<CVarDefFormula&>(*s.entry);
                f.val.m_parser = chain;
                sum += f.val.GetValue();
                break;
            }
            case kImpVal: sum += static_cast<CVarDefImpVal&>(*s.entry).impVal.value; break;
            case kTableSum: {
                auto& t = static_cast<CVarDefTableSum&>(*s.entry);
                // The sum is not reset here and does not count itself: rows 2, 3, sum, 4, sum give
                // 5 and then 9.
                t.val = sum;
                t.parser.m_parent = chain;
                t.parser.SetVariable(t.varName, t.desc, t.unit, sum);
                chain = &t.parser;
                break;
            }
            // Headings, texts, pictures and sketches begin a new sum. Empty slots do not, as they
            // are not in m_entries.
            default: sum = 0; break;
        }
    }
}

void CVarDef::GetVariables(std::vector<std::string>& names, std::vector<std::string>& descriptions,
                           std::vector<std::string>& units, std::vector<double>& values, BOOL onlyExported) {
    // Evaluates first, so the values are current; the four lists are then filled in step, one
    // index per variable.
    Recalculate();
    names.clear();
    descriptions.clear();
    units.clear();
    values.clear();
    auto add = [&](const std::string& name, const std::string& desc, const std::string& unit, double value) {
        names.push_back(name);
        descriptions.push_back(desc);
        units.push_back(unit);
        values.push_back(value);
    };
    for (const Slot& s : m_entries) {
        switch (s.entry->type) {
            case kVariable: {
                // The value Recalculate left in the row's own parser: no second evaluation.
                const auto& v = static_cast<const CVarDefVariable&>(*s.entry);
                if (!onlyExported || v.bExported) add(v.varName, v.desc, v.unit, v.val.m_value);
                break;
            }
            case kTableSum: {
                const auto& t = static_cast<const CVarDefTableSum&>(*s.entry);
                if (!onlyExported || t.bExported) add(t.varName, t.desc, t.unit, t.val);
                break;
            }
            case kImpVal: {
                const CImportData::ImpVal& iv = static_cast<const CVarDefImpVal&>(*s.entry).impVal;
                // Added regardless of onlyExported, under the name that formulas use and not the
                // bare varName.
                add(ImportedVariableName(iv), iv.desc, iv.unit, iv.value);
                break;
            }
            default: break;
        }
    }
}

void CVarDef::ReadData(QVDOMHANDLE element) {
    if (!element) return;
    const QVDOMHANDLE vardef = QVDOM_FindFirstChild(element, "vardef");
    // Without a "vardef", or with more than one, the table keeps its present content.
    if (!vardef || QVDOM_FindNextChild(vardef, "vardef")) return;
    std::vector<std::string> problems;
    if (QVDOM_GetDouble(vardef, "version") == 0)
        readVersion0(vardef, problems);
    else
        readVersion1(vardef, problems);
    reportProblems(problems);
    // The readers store entries with setEntry, which does not link parsers; this call links and
    // evaluates them.
    Recalculate();
}

void CVarDef::readVersion1(QVDOMHANDLE vardef, std::vector<std::string>& problems) {
    deleteEntries();
    // The count is kept as stored; only entries present take memory.
    m_count = storedCount(vardef, "numOfEntries", problems);
    // The elements may come in any order, since setEntry sorts them in. Of two with the same idx
    // the later one wins.
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(vardef, "entry"); e; e = QVDOM_FindNextChild(e, "entry")) {
        const long idx = QVDOM_GetInt(e, "idx");
        if (!slotInRange(idx, m_count, problems)) continue;
        const long type = QVDOM_GetInt(e, "type");
        // The kind is checked as long, so that a large number cannot be narrowed into a valid one.
        std::unique_ptr<CVarDefEntry> entry =
            type >= 0 && type <= kTableSum ? CreateEntry(static_cast<int>(type)) : nullptr;
        if (!entry) {
            problems.push_back(FormatTextV(translate("VarDef", "Eintrag %ld hat die unbekannte Art %ld"), idx, type));
            continue;
        }
        entry->ReadData(e);
        setEntry(static_cast<int>(idx), std::move(entry));
    }
    bPageBreak = QVDOM_GetInt32(vardef, "bPageBreak");
}

// The older layout knows only headings and variables. Its "name" is the title or the description,
// and "shortName" the variable name; what it does not set keeps the defaults, such as 2 digits and
// not exported.
void CVarDef::readVersion0(QVDOMHANDLE vardef, std::vector<std::string>& problems) {
    deleteEntries();
    m_count = storedCount(vardef, "numOfVars", problems);
    for (QVDOMHANDLE e = QVDOM_FindFirstChild(vardef, "var"); e; e = QVDOM_FindNextChild(e, "var")) {
        const long idx = QVDOM_GetInt(e, "idx");
        if (!slotInRange(idx, m_count, problems)) continue;
        if (QVDOM_GetInt(e, "bHeader") != 0) {
            auto header = std::make_unique<CVarDefHeader>();
            header->title = QVDOM_GetString(e, "name");
            setEntry(static_cast<int>(idx), std::move(header));
        } else {
            auto variable = std::make_unique<CVarDefVariable>();
            variable->desc = QVDOM_GetString(e, "name");
            variable->varName = QVDOM_GetString(e, "shortName");
            variable->val = DomGetCDouble(e, "val");
            variable->unit = QVDOM_GetString(e, "unit");
            setEntry(static_cast<int>(idx), std::move(variable));
        }
    }
}

void CVarDef::WriteData(QVDOMHANDLE element) {
    if (!element) return;
    // ReadData ignores an element with two "vardef" children, so the old ones have to go before a
    // new one is added.
    QVDOM_DeleteAllElements(element, "vardef");
    if (m_count == 0) return;
    const QVDOMHANDLE vardef = QVDOM_AddChildElement(element, "vardef");
    // Any version other than 0 sends ReadData to readVersion1.
    QVDOM_SetDouble(vardef, "version", 1.1);
    // Empty slots are not written, so the count is what preserves them: 5 slots with entries in 0
    // and 3 give two "entry" elements and are read back as 5 slots.
    QVDOM_SetInt(vardef, "numOfEntries", m_count);
    for (const Slot& s : m_entries) {
        const QVDOMHANDLE e = QVDOM_AddChildElement(vardef, "entry");
        QVDOM_SetInt(e, "idx", s.index);
        QVDOM_SetInt(e, "type", s.entry->type);
        s.entry->WriteData(e);
    }
    QVDOM_SetInt(vardef, "bPageBreak", bPageBreak);
}

void CVarDef::WriteExports(QVDOMHANDLE element) {
    if (!element || m_entries.empty()) return;
    // The k-th exported row of a description replaces the k-th "value" of that
    // description directly below "exports", so that writing a position again
    // never leaves a stale value in front of the new one; the values the
    // calculation document files in folders stay.
    std::map<std::string, int> written;
    auto put = [&](const std::string& desc, const std::string& varName, double value, const std::string& unit) {
        // Counts the exported rows per description. With two rows "q" and one stored "q", the
        // first (0) overwrites it and the second (1) finds none and is added.
        const int nth = written[desc]++;
        QVDOMHANDLE v = 0;
        int seen = 0;
        // The counter advances only on a matching description, and the loop ends at the first hit.
        for (QVDOMHANDLE c = QVDOM_FindFirstChild(element, "value"); c && !v; c = QVDOM_FindNextChild(c, "value"))
            if (QVDOM_GetString(c, "desc") == desc && seen++ == nth) v = c;
        if (!v) v = QVDOM_AddChildElement(element, "value");
        QVDOM_SetString(v, "desc", desc);
        QVDOM_SetString(v, "varName", varName);
        QVDOM_SetDouble(v, "val", value);
        QVDOM_SetString(v, "unit", unit);
    };
    for (const Slot& s : m_entries) {
        if (s.entry->type == kVariable) {
            const auto& v = static_cast<const CVarDefVariable&>(*s.entry);
            if (v.bExported) put(v.desc, v.varName, v.val.m_value, v.unit);
        } else if (s.entry->type == kTableSum) {
            const auto& t = static_cast<const CVarDefTableSum&>(*s.entry);
            if (t.bExported) put(t.desc, t.varName, t.val, t.unit);
        }
    }
}

void CVarDef::GetImportedValues(std::vector<CImportData::ImpVal>& out) const {
    out.clear();
    for (const Slot& s : m_entries)
        if (s.entry->type == kImpVal) out.push_back(static_cast<const CVarDefImpVal&>(*s.entry).impVal);
}

void CVarDef::RefreshImportedValues() {
    for (const Slot& s : m_entries)
        if (s.entry->type == kImpVal) static_cast<CVarDefImpVal&>(*s.entry).impVal.Resolve();

    std::vector<std::string> lines;
    std::vector<int> slots;
    for (const Slot& s : m_entries) {
        // Only imported values can return a message, which is what makes the cast below valid.
        if (s.entry->GetImportError().empty()) continue;
        const CImportData::ImpVal& iv = static_cast<const CVarDefImpVal&>(*s.entry).impVal;
        lines.push_back(FormatTextV("%s [%s] = %.2lf", iv.varPath, iv.unit, iv.value));
        // Kept parallel to lines: slots[i] is the table index of the row described by lines[i].
        slots.push_back(s.index);
    }

    int warn = 1;
    // A setting of 0 suppresses the dialog; bImpValWarningShown then stays unset, so the list can
    // still appear once the setting is changed.
    g_RegSettings.GetRegInt("", "bLTWarning", warn, 1);
    if (!bImpValWarningShown && warn != 0 && !lines.empty()) {
        bImpValWarningShown = 1;
        // The dialog marks a row to drop by emptying its line. A formatted line contains at least
        // the brackets, so an empty one is unambiguous. For slots 2 and 5, removing 2 first would
        // turn 5 into 4.
        if (ScreenDialogue().AskUnavailableImportedValues(lines)) {
            // Backwards, so that the slot numbers still to come stay valid.
            for (std::size_t i = lines.size(); i-- > 0;)
                if (lines[i].empty()) RemoveAt(slots[i]);
        }
    }
    Recalculate();
}

// Does not evaluate the table: after it, Recalculate must run before formulas see the new value.
void InsertImportedValue(CVarDef& table, const CImportData::ImpVal& value) {
    bool found = false;
    bool anyImported = false;
    table.ForEachEntry([&](int, CVarDef::CVarDefEntry& e) {
        if (e.type != CVarDef::kImpVal) return;
        anyImported = true;
        CImportData::ImpVal& row = static_cast<CVarDef::CVarDefImpVal&>(e).impVal;
        if (::strcasecmp(row.varPath.c_str(), value.varPath.c_str()) == 0) {
            // Replaces the record only; the row keeps its place, format and digits. The search
            // goes on, so further rows with the same path are updated too.
            row = value;
            found = true;
        }
    });
    if (found) return;
    const CVarDef::CVarDefEntry* first = table.GetEntry(0);
    // An empty table gets no heading, while an empty first slot counts as no heading. The added
    // heading also begins a new sum, which keeps the imported values apart from the rows above.
    if (!anyImported && table.GetCount() > 0 && !(first && first->type == CVarDef::kHeader)) {
        auto heading = std::make_unique<CVarDef::CVarDefHeader>();
        heading->title = translate("DlgSimpleImportVal", "Lastübernahmen");
        table.Append(std::move(heading));
    }
    auto row = std::make_unique<CVarDef::CVarDefImpVal>();
    row->impVal = value;
    table.Append(std::move(row));
}
