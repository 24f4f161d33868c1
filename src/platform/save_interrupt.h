#pragma once

namespace glyvern {

// Makes a save that is cut short leave nothing behind. SIGXFSZ is ignored, so a write past the
// file-size limit fails with "File too large" through the writer's normal error path; SIGINT,
// SIGTERM and SIGHUP (unless they are ignored already) first remove the temporary files of the
// saves in progress, then end the process as the signal would have. Call once at start-up;
// the editor and glyvern-cli both do.
void installSaveInterruptHandlers();

// The temporary files the handler removes. registerTemporary() keeps the pointer (the caller
// keeps the name alive and unchanged until unregisterTemporary()) and returns a slot, or -1
// when all slots are taken (the file is then not removed on a signal). Both are cheap and safe
// against the handler running at any moment.
int registerTemporary(const char* path);
void unregisterTemporary(int slot);

// Holds SIGINT, SIGTERM and SIGHUP back in the calling thread for its lifetime, so that a file
// can be created and registered with no moment in between.
class SaveSignalsHeld {
public:
    SaveSignalsHeld();
    ~SaveSignalsHeld();
    SaveSignalsHeld(const SaveSignalsHeld&) = delete;
    SaveSignalsHeld& operator=(const SaveSignalsHeld&) = delete;

private:
    unsigned char saved_[128]; // the previous sigset_t, kept opaque to spare users <signal.h>
};

} // namespace glyvern
