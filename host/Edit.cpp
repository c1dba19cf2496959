// kostra edit: a position opened on the screen in the host's frame, with the
// module's main dialog in it, until the user closes it.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// The lock a window editing the position holds while it is open: a file
// of the machine's temporary folder named after the position's whole path
// (the position itself is replaced by every save, so a lock on it would
// not last), locked with flock. The descriptor, or -1 where another window
// holds it; a lock that cannot be made at all stops nobody (-2).
int lockForEditing(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path whole = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (whole.empty()) whole = path;
    // FNV-1a over the path's bytes: the same name for every process.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : whole.string()) hash = (hash ^ c) * 1099511628211ull;
    char name[64];
    std::snprintf(name, sizeof name, "kostra-edit-%016llx.lock", static_cast<unsigned long long>(hash));
    const fs::path lock = fs::temp_directory_path(ec) / name;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -2;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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

    // A write-protected position opens for reading; it is not converted
    // either. So does one another window is editing: its saves would
    // overwrite each other's.
    std::string readOnly = WhyNotWritable(path);
    int editLock = -2;
    if (readOnly.empty()) {
        editLock = lockForEditing(path);
        if (editLock == -1) readOnly = Format("%s ist schon in einem anderen Fenster geöffnet", path);
    }
    struct LockKeeper {
        int& fd;
        ~LockKeeper() {
            if (fd >= 0) ::close(fd);
        }
    } keeper{editLock};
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
    position.editLock = editLock;
    if (!position.doc) {
        Complain(NotReadable(file));
        return kFailed;
    }
    frame = std::make_unique<CEditFrame>();
    editLock = -1;  // the frame keeps the lock from here on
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
