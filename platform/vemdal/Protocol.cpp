/*
 * Writes the protocol of a session as one RTF string. ProtocolRtf opens a Document, lets the
 * requested parts append headings, paragraphs, bullets and tables in order, and closes it with
 * Finish. Document passes the text it is given through Encode, so callers supply plain UTF-8 and
 * not RTF. The first part shows the code's factors with the session's variables applied, the
 * second the checks, actions and combinations; both cope with a session that has no code.
 */
#include "vemdal/Protocol.h"

#include <cstdio>
#include <map>
#include <string_view>

namespace vemdal {

namespace {

// UTF-8 text as RTF: markup characters escaped, everything above ASCII as
// \uN? (the document says \uc1).
std::string Encode(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 16);
    auto unicode = [&out](unsigned cp) {
        auto unit = [&out](unsigned u) {
            out += "\\u" + std::to_string(static_cast<int>(static_cast<short>(u))) + "?";
        };
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c == '\n') {
                out += "\\line ";
            } else if (c == '\t') {
                out += "\\tab ";
            } else if (c >= 0x20) {
                out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        unsigned cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        // extra > 0 must come first: it keeps the -1 out of the unsigned sum. The second test
        // keeps the loop from reading past the end.
        bool valid = extra > 0 && i + extra < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(utf8[i + k]);
            if ((d & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!valid) {
            unicode(0xFFFD);
            // One byte is skipped, not the whole announced sequence, so a valid character right
            // behind a broken one survives.
            ++i;
            continue;
        }
        unicode(cp);
        i += extra + 1;
    }
    return out;
}

// Collects the RTF in one string. The constructor opens the outer group and Finish closes it, so
// the text is complete just in the result of Finish.
class Document {
public:
    Document() {
        // Sizes are in twips, 1440 to the inch: an A4 page with margins of 2 cm, which leaves
        // about 17 cm for the text.
        m_text =
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n"
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
            "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\\f0\\fs20\r\n";
    }
    void Heading(std::string_view text) { m_text += "{\\pard\\sb240\\sa120\\b\\fs28 " + Encode(text) + "\\par}\r\n"; }
    void Subheading(std::string_view text) { m_text += "{\\pard\\sb200\\sa80\\b\\fs22 " + Encode(text) + "\\par}\r\n"; }
    void Paragraph(std::string_view text) { m_text += "{\\pard\\sa60 " + Encode(text) + "\\par}\r\n"; }
    void Bullet(std::string_view text) {
        m_text += "{\\pard\\fi-240\\li240\\sa60 \\bullet\\tab " + Encode(text) + "\\par}\r\n";
    }
    // Widths in cm; the first row is set bold.
    void Table(const std::vector<double>& widths_cm, const std::vector<std::vector<std::string>>& rows) {
        std::string cells;
        int right = 0;
        for (double w : widths_cm) {
            // \cellx takes a cell's right edge measured from the row's start, so the widths add
            // up: 1.2 and 5.6 cm become 680 and 680 + 3175 = 3855.
            right += static_cast<int>(w * 1440.0 / 2.54 + 0.5);
            cells +=
                "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
                "\\cellx" +
                std::to_string(right);
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            m_text += "\\trowd\\trgaph70\\trleft0" + cells + "\r\n";
            for (std::size_t c = 0; c < widths_cm.size(); ++c) {
                // The widths fix the number of cells: missing ones are written empty, since a row
                // needs as many \cell as \cellx, and surplus ones are left out.
                const std::string text = c < rows[r].size() ? Encode(rows[r][c]) : "";
                m_text += r == 0 ? "\\pard\\intbl{\\b " + text + "}\\cell" : "\\pard\\intbl " + text + "\\cell";
            }
            m_text += "\\row\r\n";
        }
        m_text += "\\pard\\par\r\n";
    }
    std::string Finish() { return m_text + "}\r\n"; }

private:
    std::string m_text;
};

// Indexed by GammaIndex, so the order must follow that enumeration.
const char* const kIndexNames[] = {
    "ständig und vorübergehend",
    "außergewöhnlich",
    "quasi-ständig",
    "häufig",
    "nicht häufig",
    "selten",
    "Lagesicherheit, Situation 1",
    "Lagesicherheit, Situation 2",
    "Lagesicherheit, Situation 3",
    "Tragwerk und Baugrund, Situation 1",
    "Tragwerk und Baugrund, Situation 2",
    "Tragwerk und Baugrund, Situation 3",
    "Baugrund",
    "Brand",
    "Erdbeben",
};

// For the indices 6 to 12 the title of the first slot that uses the index wins. Otherwise the
// general name applies, and an index outside the table gives an empty text.
std::string IndexTitle(const Code& code, int index) {
    for (const Check& c : code.slots)
        if (c.gammaIndex == index && index >= kGammaEquilibrium1 && index <= kGammaGround) return c.title;
    return index >= 0 && index < static_cast<int>(std::size(kIndexNames)) ? kIndexNames[index] : "";
}

std::string Number(double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

void CodeLine(Document& doc, const Session& s) {
    const Code* code = s.input.code;
    doc.Paragraph(code ? std::string("Norm: ") + code->name + " (" + code->title + ")" : "Norm: keine gewählt");
}

void GammaPsiPart(Document& doc, const Session& s) {
    doc.Heading("Lastüberlagerung: Teilsicherheits- und Kombinationsbeiwerte");
    CodeLine(doc, s);
    const Code* code = s.input.code;
    if (!code) return;
    const Variables& v = s.input.variables;

    doc.Subheading("Teilsicherheitsbeiwerte");
    std::vector<std::vector<std::string>> rows{{"Index", "Bemessungssituation", "γG,inf", "γG,sup", "γQ", "Quelle"}};
    for (int index = 0; index <= kGammaEarthquake; ++index) {
        const Gamma* g = FindGamma(*code, kGammaPermanent, index);
        const Gamma* q = FindGamma(*code, kGammaVariable, index);
        if (!g || !q) continue;
        // Must scale as FactorsOf does, or the table would disagree with the combinations.
        const double sup = g->unfavourable * (index == kGammaPersistent ? v.gInfFactor : 1.0);
        rows.push_back({std::to_string(index), IndexTitle(*code, index), FormatFactor(g->favourable), FormatFactor(sup),
                        FormatFactor(q->unfavourable), g->source});
    }
    if (const Gamma* a = FindGamma(*code, kGammaAccidental, kGammaAccidentalSituation))
        rows.push_back({"1", "außergewöhnliche Einwirkung γA", "", FormatFactor(a->unfavourable), "", a->source});
    doc.Table({1.2, 5.6, 1.5, 1.5, 1.5, 4.9}, rows);
    if (v.gInfFactor != 1.0)
        doc.Paragraph("γG,sup der ständigen und vorübergehenden Bemessungssituation ist mit GInfFactor = " +
                      Number(v.gInfFactor) + " vervielfacht.");

    doc.Subheading("Kombinationsbeiwerte");
    rows = {{"Nr", "Kategorie", "ψ0", "ψ1", "ψ2", "Quelle"}};
    for (std::size_t k = 0; k < code->categories.size(); ++k) {
        const Category& c = code->categories[k];
        // The same call as in Generate, so the table shows ψ with the session's variables applied
        // and not the bare values stored in the category.
        const PsiValues p = CategoryPsi(c, v);
        rows.push_back(
            {std::to_string(k), c.name, FormatFactor(p.psi0), FormatFactor(p.psi1), FormatFactor(p.psi2), c.source});
    }
    doc.Table({1.0, 7.4, 1.2, 1.2, 1.2, 4.4}, rows);
    doc.Paragraph("Die Kategorien gelten für die Lastgruppen 1 und 2 (veränderliche Einwirkungen).");

    doc.Subheading("Variablen");
    doc.Bullet("h = " + Number(v.altitude_m) + " m (Höhe über NN, Schnee nach SIA 260)");
    doc.Bullet("psi2_kran = " + Number(v.psi2Crane) + " (ψ2 der Kranlasten)");
    doc.Bullet("GInfFactor = " + Number(v.gInfFactor) + " (Faktor auf γG,sup)");
    // The three names above are already listed with the values in use; the rest are reported as
    // having no effect.
    for (const auto& [name, value] : s.variables)
        if (name != "h" && name != "psi2_kran" && name != "GInfFactor")
            doc.Bullet(name + " = " + Number(value) + " (ohne Wirkung auf die Beiwerte)");

    doc.Subheading("Festlegungen");
    for (const char* choice : code->choices) doc.Bullet(choice);
    doc.Bullet(
        "Ständige Einwirkungen der Lastgruppe 0 erhalten alle zugleich γG,sup oder, wo verlangt, alle γG,inf; "
        "die der Lastgruppe 4 jede für sich.");
    doc.Bullet(
        "Jede veränderliche Einwirkung ist in jeder Kombination führend, begleitend oder nicht vorhanden; "
        "gleiche Regeln einer Art werden einmal aufgeführt.");
    doc.Bullet("Faktoren γ·ψ werden auf drei Dezimalen gerundet; Glieder mit dem Faktor 0 entfallen.");
}

// Joins the numbers with commas, as in "2, 4"; no factor is involved, and an empty list gives an
// empty text.
std::string FactorOfLoadCases(const std::vector<int>& lfs) {
    std::string s;
    for (std::size_t i = 0; i < lfs.size(); ++i) s += (i ? ", " : "") + std::to_string(lfs[i]);
    return s;
}

void RulesPart(Document& doc, const Session& s) {
    doc.Heading("Lastüberlagerung: Kombinationsregeln");
    CodeLine(doc, s);
    const Code* code = s.input.code;
    if (code) {
        doc.Subheading("Nachweise");
        std::vector<std::vector<std::string>> rows{{"Platz", "Art", "Nachweis", "Regel", "Quelle", "gebildet"}};
        for (std::size_t i = 0; i < code->slots.size(); ++i) {
            const Check& c = code->slots[i];
            // Slots beyond the size of the input's array count as not formed, which matches the
            // bound in Generate.
            rows.push_back({std::to_string(i), c.kind, c.title, c.rule, c.source,
                            i < s.input.slots.size() && s.input.slots[i] ? "ja" : "nein"});
        }
        doc.Table({1.1, 2.5, 3.8, 5.0, 3.0, 1.8}, rows);
        if (s.input.noGammaPsi) doc.Paragraph("Ohne Teilsicherheits- und Kombinationsbeiwerte: jeder Faktor 1.");
    }

    doc.Subheading("Einwirkungen");
    std::map<int, std::vector<int>> loadCasesOf;
    for (const auto& [lf, action] : s.input.loadCases) loadCasesOf[action].push_back(lf);
    std::vector<std::vector<std::string>> rows{{"Nr", "Lastgruppe", "Kategorie", "Lastfälle", "mit γG,inf"}};
    for (const auto& [number, def] : s.input.actions) {
        std::string category;
        // A session whose input was refused is printed as well, so group and category are tested
        // before the category is indexed; an unusable one leaves the cell empty.
        if (code && (def.group == kGroupVariable || def.group == kGroupVariableAlternative) && def.category >= 0 &&
            def.category < static_cast<int>(code->categories.size()))
            category = code->categories[def.category].name;
        const bool permanent = def.group == kGroupPermanent || def.group == kGroupPermanentSingle;
        auto it = loadCasesOf.find(number);
        rows.push_back({std::to_string(number), GroupName(def.group), category,
                        it == loadCasesOf.end() ? "" : FactorOfLoadCases(it->second),
                        permanent ? (def.flag ? "ja" : "nein") : ""});
    }
    doc.Table({1.0, 5.5, 6.5, 2.5, 1.5}, rows);

    if (!s.refusal.empty() || !s.notes.empty()) {
        doc.Subheading("Hinweise");
        if (!s.refusal.empty()) doc.Bullet("Es wurden keine Kombinationen gebildet: " + s.refusal);
        for (const std::string& note : s.notes) doc.Bullet(note);
    }

    doc.Subheading("Kombinationen");
    // Combinations can be present without a calculation and are then listed; a calculation without
    // results gives a table with its heading row alone.
    if (!s.calculated && s.combinations.empty()) {
        doc.Paragraph("Es wurde nicht gerechnet.");
        return;
    }
    rows = {{"Nr", "Art", "Regel"}};
    for (std::size_t i = 0; i < s.combinations.size(); ++i) {
        const Combination& c = s.combinations[i];
        // The numbers start at 1. A rule that ParseRule cannot read is printed as it stands and
        // marked, because no factors can be taken from it.
        rows.push_back(
            {std::to_string(i + 1), c.kind, ParseRule(c.rule).ok ? c.rule : c.rule + " (keine lesbare Regel)"});
    }
    doc.Table({1.2, 3.0, 12.8}, rows);
}

}  // namespace

// The two flags are independent. With neither set, the document still gets a heading and the line
// naming the code.
std::string ProtocolRtf(const Session& session, bool gammaPsi, bool rules) {
    Document doc;
    if (gammaPsi) GammaPsiPart(doc, session);
    if (rules) RulesPart(doc, session);
    if (!gammaPsi && !rules) {
        doc.Heading("Lastüberlagerung");
        CodeLine(doc, session);
    }
    return doc.Finish();
}

}  // namespace vemdal
