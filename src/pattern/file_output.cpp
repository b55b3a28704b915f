#include "pattern/file_output.hpp"

#include <cerrno>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pattern {

// The file's descriptor: a new temporary beside `path`, named in
// `temporary`, or `path` itself where it exists and is not a regular file.
static int openFor(const std::string& path, std::string& temporary) {
    struct stat status;
    if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) throw OutputFailure{errno};
        return fd;
    }
    std::string name = path + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) throw OutputFailure{errno};
    temporary = name;
    const mode_t mask = ::umask(0);  // read by setting it; set back at once
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.c_str());
        temporary.clear();
        throw OutputFailure{error};
    }
    return fd;
}

FileOutput::FileOutput(std::string path) : path_(std::move(path)), fd_(openFor(path_, temporary_)), out_(fd_) {}

FileOutput::~FileOutput() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void FileOutput::put(std::string_view text) { out_.put(text); }

void FileOutput::commit() {
    out_.flush();
    const int fd = fd_;
    fd_ = -1;
    // A file system that writes back late (NFS) may report a lost write only here.
    if (::close(fd) != 0) throw OutputFailure{errno};
    if (temporary_.empty()) return;
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) throw OutputFailure{errno};
    temporary_.clear();
}

}  // namespace pattern
