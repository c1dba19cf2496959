/*
 * Turns factors and load cases into rule text and reads such text back. Writing goes through one
 * rounding function, so the text shows the same three decimals a caller gets from RoundFactor.
 * Reading moves a small cursor over the text: ParseRule asks it for one token at a time, sums the
 * factors per load case in an ordered map, and copies the sums out only when the whole text has
 * parsed.
 */
#include "vemdal/RuleText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace vemdal {

double RoundFactor(double factor) {
    const double r = std::round(factor * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;  // no "-0"
}

std::string FormatFactor(double factor) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", RoundFactor(factor));
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The point ends the zero stripping above, so "10.000" becomes "10." and then "10", not "1".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string FormatTerm(double factor, const std::vector<int>& loadCases) {
    std::string s = FormatFactor(factor) + "*(";
    for (std::size_t i = 0; i < loadCases.size(); ++i) {
        if (i) s += '+';
        s += std::to_string(loadCases[i]);
    }
    return s + ")";
}

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    void SkipBlanks() {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t')) ++m_pos;
    }
    bool AtEnd() {
        SkipBlanks();
        return m_pos >= m_text.size();
    }
    bool Take(char c) {
        SkipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool Peek(char c) {
        SkipBlanks();
        return m_pos < m_text.size() && m_text[m_pos] == c;
    }
    // Digits with at most one decimal point or comma.
    bool Number(double& value) {
        SkipBlanks();
        std::string digits;
        bool point = false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if ((c == '.' || c == ',') && !point) {
                // A comma is stored as a point, so "1,35" reaches strtod as "1.35". A second
                // separator ends the number.
                digits += '.';
                point = true;
            } else {
                break;
            }
            ++m_pos;
        }
        if (digits.empty() || digits == ".") return false;
        value = std::strtod(digits.c_str(), nullptr);
        return std::isfinite(value);
    }
    bool Integer(int& value) {
        SkipBlanks();
        long v = 0;
        std::size_t start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') {
            v = v * 10 + (m_text[m_pos] - '0');
            // Checked after each digit, so v stays below about ten million and cannot overflow,
            // however long the digit run is.
            if (v > 1000000) return false;
            ++m_pos;
        }
        if (m_pos == start) return false;
        value = static_cast<int>(v);
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

}  // namespace

ParsedRule ParseRule(std::string_view rule) {
    ParsedRule out;
    Reader r(rule);
    std::map<int, double> sum;
    if (r.AtEnd()) return out;
    do {
        double factor = 1.0;
        if (!r.Peek('(')) {
            if (!r.Number(factor) || !r.Take('*')) return out;
        }
        if (!r.Take('(')) return out;
        do {
            int lf = 0;
            if (!r.Integer(lf) || lf < 1) return out;
            // Starts from 0 for a new load case: "1.35*(1)+1.5*(1)" leaves 2.85 for load case 1.
            sum[lf] += factor;
        } while (r.Take('+'));
        if (!r.Take(')')) return out;
    } while (r.Take('+'));
    // Text left over, as in "1*(1) x", refuses the rule. Every early return leaves factors empty.
    if (!r.AtEnd()) return out;
    out.ok = true;
    // The map iterates in key order, which gives the ascending load cases that Factors promises.
    for (const auto& [lf, f] : sum) out.factors.emplace_back(lf, f);
    return out;
}

}  // namespace vemdal
