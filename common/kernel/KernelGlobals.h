#pragma once
// Process-wide state of the design kernel that the calling module sets up:
// the two work arrays, the compression-reinforcement adaptation switch, and
// the diagnostic trace and error log, which nothing in the system opens.
#include <cstdio>

// Sizes of the work arrays the calling module allocates, zero-filled, before
// it runs the kernel.
constexpr int kKernelWorkInts = 50000;
constexpr int kKernelWorkDoubles = 500000;

// Addresses of the work arrays; set by the module's calculation (the
// cross-section and punching-shear modules) and left set afterwards. The
// kernel never allocates them; code that works in them asserts they are set.
extern int* g_kernelWorkInts;
extern double* g_kernelWorkDoubles;

// Compression-reinforcement adaptation switch of the pre-design: 1 while the
// cross-section module runs its checks without construction stages, else 0.
// Written by the module only; the kernel reads it.
extern int g_compressionAdaptation;

// Diagnostic trace: lines are written only while this file is open; the
// trace switch additionally gates the more verbose operations.
extern FILE* g_kernelTrace;
extern int g_kernelTraceSwitch;
// Closes the trace file when one is open and clears the file and the switch.
void CloseTraceFile();

// Error log of the shear routines, and the number of entries written to it.
extern FILE* g_kernelLog;
extern int g_kernelLogCount;

// The work arrays for one calculation of a module that designs sections:
// allocated zero-filled and handed to the kernel while the object lives,
// then freed and the previous ones restored. calloc leaves the zeroing of
// the 4 MB to the pages a run touches (filling them cost a tenth of a whole
// calculation of a T-beam). Throws std::bad_alloc when there is no memory.
class KernelWorkArrays {
public:
    KernelWorkArrays();
    ~KernelWorkArrays();
    KernelWorkArrays(const KernelWorkArrays&) = delete;
    KernelWorkArrays& operator=(const KernelWorkArrays&) = delete;

private:
    int* m_ints;
    double* m_doubles;
    int* m_previousInts;
    double* m_previousDoubles;
};
