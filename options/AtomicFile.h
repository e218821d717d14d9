// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the programs write a file: into a temporary file beside it, renamed over it
// once written whole, so that a write that fails (a full disk, no permission, the program
// killed) leaves the previous file as it was.
//
// A save replaces only a regular file: a device, a pipe, a socket or a folder of that name is
// refused, and so is a file the user protected (no write permission, for anyone: the
// superuser too). A symbolic link is saved through: its target is replaced, the link stays. A
// new file gets the user's umask (0666 less it); a replaced one keeps its mode and owner.

#include <chrono>
#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>

namespace qv {

class AtomicFile {
public:
    AtomicFile();
    ~AtomicFile(); // an uncommitted file is abandoned
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Makes the temporary file for a save to `path`. Returns an empty text, or what stands
    // in the way: "Cannot write \"path\": Permission denied" for a protected file as for a
    // protected folder, "Cannot write \"/dev/sda\": it is a device, not a regular file".
    std::string Open(const std::string& path);
    // The temporary file's contents, through a buffer. A write that fails sets the stream's
    // failbit; Commit then says why.
    std::ostream& Stream();
    // Writes out what is buffered, syncs it and renames it over the file. Returns an empty
    // text, or what went wrong ("Cannot write \"path\": No space left on device"); the
    // temporary file is then removed and the previous file is as it was.
    std::string Commit();
    // Removes the temporary file; the previous file stays as it was.
    void Abandon();
    // Why the last Open or Commit failed, without the file's name: "Permission denied", "it
    // is a device, not a regular file".
    const std::string& Reason() const { return reason_; }

private:
    class Buffer;
    std::string Failed(const char* what, const std::string& reason);
    std::string path_;   // as named, for messages
    std::string target_; // the file replaced: the end of any symbolic links
    std::string temp_;
    std::string reason_;
    int fd_ = -1;
    std::unique_ptr<Buffer> buffer_;
    std::unique_ptr<std::ostream> stream_;
};

// The bytes saved as AtomicFile saves them. Returns an empty text on success, else what went
// wrong.
std::string WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// A save's temporary file is named after the file it replaces, then this, then six random
// letters and digits.
inline constexpr const char* kSaveSuffix = ".saving-";

// A temporary file this old is no other running program's save in progress.
inline constexpr std::chrono::seconds kStaleSaveAge{60};

// Removes from the folder the temporary files of saves that were cut off (the program killed
// while saving) and are at least minAge old, a younger one possibly being another running
// program's save: files named as a save names them, and, with earlierNames, those of earlier
// versions of the program ("name.sav." and six random letters and digits, not all small
// letters). Only regular files of this user are removed. Returns how many were removed.
int RemoveStaleSaves(const std::string& folder, std::chrono::seconds minAge,
                     bool earlierNames = true);

// Whether two paths name the same file: the same existing file (through links, other spellings
// and hard links), or one not yet written that both spell alike once resolved.
bool SameFile(const std::string& a, const std::string& b);

} // namespace qv
