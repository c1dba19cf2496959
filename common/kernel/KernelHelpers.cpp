#include "kernel/KernelHelpers.h"

#include <cassert>
#include <cctype>
#include <cmath>
#include <cstring>

#include "geometry/Angles.h"
#include "kernel/KernelGlobals.h"

namespace {

// The kernel's value of pi.

}  // namespace

int RoundToInt(double x) {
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
    if (x[0] < x[1]) {
        if (v <= x[0]) return y[0];
        if (v >= x[n - 1]) return y[n - 1];
        for (int i = 0; i < n - 1; ++i)
            if (x[i] <= v && v <= x[i + 1])
                return y[i] + (y[i + 1] - y[i]) * (v - x[i]) / (x[i + 1] - x[i]);
    } else {
        if (v >= x[0]) return y[0];
        if (v <= x[n - 1]) return y[n - 1];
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
    const double sx = a[i], sy = a[i + 1], txy = a[i + 2];
    const double d = sx - sy;
    const double m = (sx + sy) / 2.0;
    double c = 1.0, s = 0.0;
    int k = 1;
    if (std::fmax(std::fabs(sx), std::fabs(sy)) * 1e-5 < std::fabs(txy)) {
        // Mohr's circle: c and s are cos 2phi and sin 2phi of the direction
        // that lies within 45 degrees of the x axis.
        const double r = std::sqrt(d * d + 4.0 * txy * txy);
        c = std::fabs(d) / r;
        k = SignOfDouble(txy * d);
        if (k == 0) k = 1;
        s = k * std::sqrt(1.0 - c * c);
    }
    a[j] = m + (d / 2.0 * c + s * txy);
    a[j + 1] = 2.0 * m - a[j];
    a[j + 2] = std::fabs(c) <= 1e-8 ? k * kPi / 4.0 : std::atan(s / c) / 2.0;
}

int ReadQuotedStringChecked(FILE* f, char* out) {
    if (!f || !out) return -1;
    int ch;
    do {
        ch = std::getc(f);
    } while (ch != EOF && std::isspace(ch));
    if (ch != kQuoteOpen) {
        if (ch != EOF) std::ungetc(ch, f);
        return 0;
    }
    char text[kQuotedMax + 1];
    int len = 0;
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
    std::fprintf(f, "%c%s%c\n", kQuoteOpen, *text ? text : " ", kQuoteClose);
    return 0;
}

int LogErrorOrWarning(FILE* log, int kind, const char* text) {
    if (!log) return 0;
    ++g_kernelLogCount;
    if (kind > 0)
        std::fprintf(log, "FEHLER:  %s\n", text);
    else if (kind == 0)
        std::fprintf(log, "WARNUNG: %s\n", text);
    return kind;
}

int SignOf(int x) { return (x > 0) - (x < 0); }

int SignOfDouble(double x) { return (x > 0.0) - (x < 0.0); }
