// The exported hand-over of a library's waiting messages (system/CallerMessages.h):
// not part of the frame library, but compiled into every plug-in and
// calculation library by their helpers in cmake/Kostra.cmake, since the
// frame's own symbols stay inside each library.
#include "system/CallerMessages.h"

extern "C" __attribute__((visibility("default"))) int kostraTakeMessages(void (*take)(const char* text, void* context),
                                                                       void* context) {
    const std::vector<std::string> messages = TakeWaitingMessages();
    if (take)
        for (const std::string& m : messages) take(m.c_str(), context);
    return static_cast<int>(messages.size());
}
