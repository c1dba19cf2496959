/*
 * Holds the kernel's shared pointers and switches and exchanges the work arrays for one
 * calculation. A KernelWorkArrays object remembers the pointers it finds and restores them at its
 * end, so nested objects must end in reverse order.
 */
#include "kernel/KernelGlobals.h"

#include <cstdlib>
#include <new>

int* g_kernelWorkInts = nullptr;
double* g_kernelWorkDoubles = nullptr;
int g_compressionAdaptation = 0;
FILE* g_kernelTrace = nullptr;
int g_kernelTraceSwitch = 0;
FILE* g_kernelLog = nullptr;
int g_kernelLogCount = 0;

void CloseTraceFile() {
    if (g_kernelTrace) std::fclose(g_kernelTrace);
    g_kernelTrace = nullptr;
    g_kernelTraceSwitch = 0;
}

KernelWorkArrays::KernelWorkArrays()
    : m_ints(static_cast<int*>(std::calloc(kKernelWorkInts, sizeof(int)))),
      m_doubles(static_cast<double*>(std::calloc(kKernelWorkDoubles, sizeof(double)))),
      m_previousInts(g_kernelWorkInts),
      m_previousDoubles(g_kernelWorkDoubles) {
    if (!m_ints || !m_doubles) {
        // Either allocation may have succeeded, and no destructor runs after a throwing
        // constructor; free ignores null.
        std::free(m_ints);
        std::free(m_doubles);
        throw std::bad_alloc();
    }
    g_kernelWorkInts = m_ints;
    g_kernelWorkDoubles = m_doubles;
}

KernelWorkArrays::~KernelWorkArrays() {
    // Restored before freeing, so the globals never point to released memory.
    g_kernelWorkInts = m_previousInts;
    g_kernelWorkDoubles = m_previousDoubles;
    std::free(m_ints);
    std::free(m_doubles);
}
