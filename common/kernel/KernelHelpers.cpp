/*
 * Provides the kernel's rounding, table look-up, stress, text and message helpers. Most work on
 * their arguments alone, but PrincipalValues reads and writes the shared double work array, which
 * must be set beforehand, and LogErrorOrWarning advances the shared log counter. The comma parsers
 * all pass their text through PointText, and integer results that could overflow go through
 * Saturated. The two table look-ups settle the clamped ends first and then search the intervals in
 * order.
 */
#include "kernel/KernelHelpers.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "geometry/Angles.h"
#include "kernel/KernelGlobals.h"
#include "system/CallerMessages.h"
#include "system/Process.h"

namespace {

// The kernel's value of pi.

}  // namespace

int RoundToInt(double x) {
    // The cast cuts towards zero, so the remainder has the sign of x and the correction steps away
    // from zero: -7.8 is cut to -7 and becomes -8. x must lie in the range of int, as nothing
    // saturates here.
    const int t = static_cast<int>(x);
    if (std::fabs(x - t) > 0.499) return x > 0 ? t + 1 : t - 1;
    return t;
}

int RoundFloatToInt(float x) {
    const int t = static_cast<int>(x);
    if (std::fabs(x - static_cast<float>(t)) > 0.499f) return x > 0 ? t + 1 : t - 1;
    return t;
}

double InterpolateTable(const double* y, const double* x, int n, double v) {
    assert(y && x);
    if (n <= 0) return 0.0;
    if (n == 1) return y[0];
    // The first two entries alone decide the direction of the whole table.
    if (x[0] < x[1]) {
        if (v <= x[0]) return y[0];
        if (v >= x[n - 1]) return y[n - 1];
        // The first matching interval wins. At a repeated x of an ascending table this is the
        // interval before the step, so the zero-width one is never used as a divisor. With x = 0,
        // 4 and y = 10, 20, v = 1 gives 12.5. A NaN matches nothing and ends at 0.
        for (int i = 0; i < n - 1; ++i)
            if (x[i] <= v && v <= x[i + 1])
                return y[i] + (y[i + 1] - y[i]) * (v - x[i]) / (x[i + 1] - x[i]);
    } else {
        if (v >= x[0]) return y[0];
        if (v <= x[n - 1]) return y[n - 1];
        // The x difference is negative here, and the leading minus makes up for it: x = 4, 0 and y
        // = 10, 20 give 10 - 10 * 1 / -4 = 12.5 for v = 3.
        for (int i = 0; i < n - 1; ++i)
            if (x[i] >= v && v >= x[i + 1])
                return y[i] - (y[i + 1] - y[i]) * (x[i] - v) / (x[i + 1] - x[i]);
    }
    return 0.0;
}

void PrincipalValues(int i, int j) {
    assert(g_kernelWorkDoubles && "the module allocates the kernel work arrays before a run");
    assert(i >= 0 && i + 2 < kKernelWorkDoubles && j >= 0 && j + 2 < kKernelWorkDoubles);
    double* a = g_kernelWorkDoubles;
    // All three inputs are copied before anything is written, so the result may overlap them in
    // the work array.
    const double sx = a[i], sy = a[i + 1], txy = a[i + 2];
    const double d = sx - sy;
    const double m = (sx + sy) / 2.0;
    double c = 1.0, s = 0.0;
    int k = 1;
    // With negligible shear the axes are already the principal directions, and c = 1, s = 0 return
    // sx and sy unchanged. This also keeps the all-zero state away from the division by r.
    if (std::fmax(std::fabs(sx), std::fabs(sy)) * 1e-5 < std::fabs(txy)) {
        // Mohr's circle: c and s are cos 2phi and sin 2phi of the direction
        // that lies within 45 degrees of the x axis.
        const double r = std::sqrt(d * d + 4.0 * txy * txy);
        // sx = 10, sy = 0, txy = 5 give r = 14.14 and c = s = 0.707, hence the values 12.07 and
        // -2.07 and an angle of 22.5 degrees in radians. Because of the absolute value, a[j]
        // belongs to the direction near x and is the smaller value when sx < sy.
        c = std::fabs(d) / r;
        k = SignOfDouble(txy * d);
        // Equal normal stresses give sign 0; k = 1 then fixes the direction at +45 degrees.
        if (k == 0) k = 1;
        s = k * std::sqrt(1.0 - c * c);
    }
    a[j] = m + (d / 2.0 * c + s * txy);
    // The sum of the two normal stresses is the same in every direction.
    a[j + 1] = 2.0 * m - a[j];
    // Near 45 degrees c vanishes, so the angle is set directly instead of dividing by it.
    a[j + 2] = std::fabs(c) <= 1e-8 ? k * kPi / 4.0 : std::atan(s / c) / 2.0;
}

int ReadQuotedStringChecked(FILE* f, char* out) {
    if (!f || !out) return -1;
    int ch;
    do {
        ch = std::getc(f);
    } while (ch != EOF && std::isspace(ch));
    if (ch != kQuoteOpen) {
        // The foreign character goes back, so the next read from the file still sees it.
        if (ch != EOF) std::ungetc(ch, f);
        return 0;
    }
    char text[kQuotedMax + 1];
    int len = 0;
    // The length is tested first, so after 100 bytes no further one is consumed here. Bytes
    // collect in a local buffer, and out is written only once the closing delimiter has been
    // found.
    while (len < kQuotedMax && (ch = std::getc(f)) != EOF && ch != kQuoteClose)
        text[len++] = static_cast<char>(ch);
    // The name ends at 0xAF: either just read, or next after 100 bytes.
    if (len == kQuotedMax) ch = std::getc(f);
    if (ch != kQuoteClose || len == 0) return 0;
    text[len] = '\0';
    if (std::strcmp(text, " ") == 0) text[0] = '\0';
    std::memcpy(out, text, static_cast<size_t>(len) + 1);
    return 1;
}

int ReadQuotedString(FILE* f, char* out) { return ReadQuotedStringChecked(f, out) < 0 ? -1 : 0; }

int WriteQuotedString(FILE* f, const char* text) {
    if (!f || !text) return -1;
    // The empty text is written as a blank because the reader refuses a name of no bytes and turns
    // a single blank back into the empty name.
    std::fprintf(f, "%c%s%c\n", kQuoteOpen, *text ? text : " ", kQuoteClose);
    return 0;
}

int LogErrorOrWarning(FILE* log, int kind, const char* text) {
    if (!log) return 0;
    // A negative kind is counted and returned too, but writes no line.
    ++g_kernelLogCount;
    if (kind > 0)
        std::fprintf(log, "FEHLER:  %s\n", text);
    else if (kind == 0)
        std::fprintf(log, "WARNUNG: %s\n", text);
    return kind;
}

int SignOf(int x) { return (x > 0) - (x < 0); }

int SignOfDouble(double x) { return (x > 0.0) - (x < 0.0); }

namespace {

// The text cut to 11 characters with ',' as '.'; false for an empty text.
bool PointText(const char* text, char (&buffer)[12]) {
    if (!text || !*text) return false;
    std::strncpy(buffer, text, 11);
    // strncpy sets no terminator when the text fills all 11 places.
    buffer[11] = '\0';
    for (char* c = buffer; *c; ++c)
        if (*c == ',') *c = '.';
    return true;
}

int Saturated(double x) {
    // The negated comparison also catches NaN, which becomes the smallest int. Both limits are
    // tested first because casting a value outside the range of int is undefined.
    if (!(x > static_cast<double>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (x >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

}  // namespace

// Reads a floating-point number and cuts it towards zero, so "3,7" gives 3.
int ParseIntComma(const char* text, int* value) {
    char buffer[12];
    if (!value) return -1;
    if (!PointText(text, buffer)) {
        *value = 0;
        return -1;
    }
    *value = Saturated(std::strtod(buffer, nullptr));
    return 0;
}

int ParseFloatComma(const char* text, float* value) {
    char buffer[12];
    if (!value) return -1;
    if (!PointText(text, buffer)) {
        *value = 0.0f;
        return -1;
    }
    *value = std::strtof(buffer, nullptr);
    return 0;
}

int ParseDoubleComma(const char* text, double* value) {
    char buffer[12];
    if (!value) return -1;
    if (!PointText(text, buffer)) {
        *value = 0.0;
        return -1;
    }
    *value = std::strtod(buffer, nullptr);
    return 0;
}

int RunProgramOnFile(const char* program, const char* file) {
    if (!program || !*program || !file) return 1;
    const size_t laengeDatei = std::strlen(file);
    // In the command-line limit below, the 3 stands for the blank and the two quotes.
    if (laengeDatei > static_cast<size_t>(kRunFileMax)) return 1;
    // "program \"file\"": the limits refuse a longer line instead of cutting it.
    if (std::strlen(program) + 3 + laengeDatei > static_cast<size_t>(kRunCommandMax)) return 1;
    RunProcessAndWait(CommandLineOf({program, file}).c_str(), SW_SHOWNORMAL);
    return 0;
}

double InterpolateAxis(const double* x, int n, double v) {
    assert(x);
    if (n <= 0) return 0.0;
    if (n == 1) return x[0];
    const bool steigend = x[0] < x[1];
    if (steigend ? v <= x[0] : v >= x[0]) return x[0];
    if (steigend ? v >= x[n - 1] : v <= x[n - 1]) return x[n - 1];
    for (int i = 0; i < n - 1; ++i) {
        const bool drin = steigend ? (x[i] <= v && v <= x[i + 1]) : (x[i] >= v && v >= x[i + 1]);
        // The fraction counts in intervals, not in units of x: for the axis 0, 10, 20 and v = 15
        // the result is 10 + 0.5 = 10.5.
        if (drin) return x[i] + (v - x[i]) / (x[i + 1] - x[i]);
    }
    return 0.0;
}

int RoundQuotient(int a, float b) {
    if (b == 0.0f) return 0;
    const float q = static_cast<float>(a) / b;
    // Keeps the cast in RoundFloatToInt within the range of int; a NaN quotient gives the smallest
    // int.
    if (!(std::fabs(q) < 2.0e9f)) return q > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    return RoundFloatToInt(q);
}

// The added amount is just below one half, so 2.5 gives 2 and 2.6 gives 3.
int RoundHalfAway(double x) { return Saturated(x > 0.0 ? x + 0.4999999 : x - 0.4999999); }

// 1.21 becomes trunc(13.09) / 10 = 1.3, while 1.2005 stays at 1.2 because its excess is too small
// to reach the next tenth.
double RoundUpTenth(double x) { return std::trunc(10.0 * x + 0.99) / 10.0; }

void RoundUpHalf(double x, double* out) {
    assert(out);
    double a = std::trunc(10.0 * x);
    const double rest = std::fmod(a, 5.0);
    // x = 1.72 gives a = 17 with remainder 2, is raised to 20 and returns 2.0; x = 1.0 gives 10
    // and is lifted to the minimum, 1.5.
    if (rest != 0.0) a += (rest > 0.0) ? 5.0 - rest : -rest;
    if (a < 15.0) a = 15.0;
    *out = a / 10.0;
}

// The flag is only ever set, so one flag can collect the changes of several calls. The value is
// stored even when the difference is too small to count.
void SetIfChangedFloat(float* target, float value, int* changed) {
    assert(target && changed);
    if (std::fabs(*target - value) > 1e-5f) *changed = 1;
    *target = value;
}

void SetIfChangedInt(int* target, int value, int* changed) {
    assert(target && changed);
    if (*target != value) *changed = 1;
    *target = value;
}

void ShowMessage(const char* text) { TellCaller(text ? text : ""); }

void ShowMessageString(const std::string& text) { TellCaller(text); }

double BestFactor(int n, double x, const double* v) {
    assert(n <= 0 || v);
    // Starting at n means that a b must do strictly better than b = 0; on a tie the smaller b
    // stays.
    double beste = 0.0, kleinste = n;
    for (int k = 0; k < 5000; ++k) {
        const double b = k / 5000.0;
        double summe = 0.0;
        for (int i = 0; i < n; ++i) summe += std::sqrt(b * v[i] * b * v[i] + (1.0 - b * x) * (1.0 - b * x));
        if (summe < kleinste) {
            kleinste = summe;
            beste = b;
        }
    }
    return beste;
}

void BandPolygon(double x1, double y1, double x2, double y2, double breite, double* polygon) {
    assert(polygon);
    const double laenge = std::hypot(x2 - x1, y2 - y1);
    // The whole record is cleared first, so a segment of zero length leaves the count 0 and is not
    // divided by.
    for (int i = 0; i < 9; ++i) polygon[i] = 0.0;
    if (laenge == 0.0) return;
    // Unit normal to the left of the segment, times half the width.
    const double nx = -(y2 - y1) / laenge * breite / 2.0, ny = (x2 - x1) / laenge * breite / 2.0;
    // From (0, 0) to (10, 0) with width 2 the normal is (0, 1), and the corners are (0, -1), (10,
    // -1), (10, 1), (0, 1).
    const double x[4] = {x1 - nx, x2 - nx, x2 + nx, x1 + nx};
    const double y[4] = {y1 - ny, y2 - ny, y2 + ny, y1 + ny};
    polygon[0] = 4;
    for (int i = 0; i < 4; ++i) {
        polygon[1 + i] = x[i];
        polygon[5 + i] = y[i];
    }
}
