#pragma once
// A file written whole or not at all. The text goes to a temporary file
// beside it, in the same directory, which takes the file's name only once
// every byte is written and the file closed: a run that fails (a full disc,
// a file-size limit, no permission) leaves no file behind, and an old file
// of that name as it was. The directory must take a new file. A name that
// exists and is not a regular file (a symbolic link, a pipe, /dev/stdout)
// is written in place: a rename would replace the link or the device
// itself.

#include <string>

#include "pattern/buffered_output.hpp"
#include "pattern/text_sink.hpp"

namespace pattern {

class FileOutput final : public TextSink {
public:
    // Opens the temporary, with the permissions a new file of the name would
    // get (0666 less the umask), or the file itself. Throws OutputFailure.
    explicit FileOutput(std::string path);
    // Removes the temporary unless commit() has renamed it.
    ~FileOutput();
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // Throws OutputFailure.
    void put(std::string_view text) override;

    // Writes out the rest, closes the file and gives the temporary the
    // file's name. Throws OutputFailure.
    void commit();

private:
    std::string path_;
    std::string temporary_;  // empty when written in place, or once renamed
    int fd_;
    BufferedOutput out_;
};

}  // namespace pattern
