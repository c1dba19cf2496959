#include "kernel/KernelGlobals.h"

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
