// kostra edit: a position opened on the screen in the host's frame, with the
// module's main dialog in it, until the user closes it.
#include <cstdlib>
#include <string>
#include <vector>

#include "CEditFrame.h"
#include "Commands.h"
#include "Edit.h"
#include "HostText.h"
#include "Positions.h"
#include "frame/CPosConverter.h"
#include "frame/CProgInfo.h"
#include "qvdom/qvdom.h"
#include "win/Backend.h"

namespace host {

namespace {

// The screen, or the line saying how to get one; nothing else is touched.
bool screenThere() {
    const char* display = std::getenv("KOSTRA_DISPLAY");
    if (!display || std::string(display) != "gtk") {
        Complain(Text("edit braucht einen Bildschirm: KOSTRA_DISPLAY=gtk setzen und eine X-Anzeige (DISPLAY) öffnen"));
        return false;
    }
    std::string why;
    win::Backend* screen = win::LoadGtkBackend(why);
    if (!screen) {
        Complain(Format("edit findet keinen Bildschirm (%s): KOSTRA_DISPLAY=gtk und eine X-Anzeige (DISPLAY) nötig", why));
        return false;
    }
    win::SetBackend(screen);
    return true;
}

}  // namespace

int OpenForEditing(const std::string& path, std::unique_ptr<CEditFrame>& frame) {
    if (CheckPositionFile(path) != kDone) return kFailed;
    const QVDOMHANDLE probe = QVDOM_OpenDoc(path);
    if (!probe) {
        Complain(NotReadable(path));
        return kFailed;
    }
    // The version says how the module reads the input (older versions store
    // some records otherwise): a position naming none is not opened as the
    // oldest of them, and so never saved converted from it.
    const std::string version = QVDOM_GetString(QVDOM_GetRootElement(probe), "version");
    QVDOM_CloseDoc(probe);
    if (version.find_first_not_of(" \t\r\n") == std::string::npos) {
        Complain(Format("%s nennt keine Version (\"version\" fehlt oder ist leer); das Format ihrer Eingabe ist nicht "
                        "bekannt",
                        path));
        return kFailed;
    }
    if (!ProgramOfPosition(path, false) || !screenThere()) return kFailed;

    // A write-protected position opens for reading; it is not converted either.
    const std::string readOnly = WhyNotWritable(path);
    std::string file = path;
    if (readOnly.empty()) {
        const std::vector<std::string> files = ConvertPositionForWork(path);
        if (files.empty()) return kFailed;
        file = files.front();
        for (const std::string& f : files)
            if (f != path) Say(Format("%s: umgewandelt in %s", path, f));
    } else {
        Complain(Format("%s; sie wird nur zum Lesen geöffnet", readOnly));
    }
    CProgInfo* info = ProgramOfPosition(file, false);
    if (!info) return kFailed;
    CEditFrame::Position position;
    position.path = file;
    position.info = info;
    position.doc = QVDOM_OpenDoc(file);
    position.readOnlyReason = readOnly;
    if (!position.doc) {
        Complain(NotReadable(file));
        return kFailed;
    }
    frame = std::make_unique<CEditFrame>();
    if (!frame->Open(position)) {
        frame.reset();
        return kFailed;
    }
    return kDone;
}

int RunEdit(const Arguments& args) {
    std::unique_ptr<CEditFrame> frame;
    if (const int rc = OpenForEditing(args.words[0], frame); rc != kDone) return rc;
    return frame->Run();
}

}  // namespace host
