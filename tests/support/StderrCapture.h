#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

namespace VORN {

/// Sends what the process writes to standard error into a file of its own while it lives; `Text` reads it back.
class StderrCapture {
public:
    StderrCapture() : _file(std::tmpfile()), _saved(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(_file), STDERR_FILENO);
    }
    ~StderrCapture() {
        Restore();
        std::fclose(_file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string Text() {
        std::fflush(stderr);
        std::string text;
        std::rewind(_file);
        for (int c; (c = std::fgetc(_file)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

private:
    void Restore() {
        if (_saved < 0)
            return;
        std::fflush(stderr);
        dup2(_saved, STDERR_FILENO);
        close(_saved);
        _saved = -1;
    }

    std::FILE* _file;
    int _saved;
};

} // namespace VORN
