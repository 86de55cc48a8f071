// Runs a program with arguments given as bytes, as a shell passes them
// (QProcess would encode them as UTF-8 text, losing bytes that are not).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zw::test {

struct RawRun {
    int code = -1;  // -1 when the program did not exit normally
    std::string out, err;
};

// `env` adds NAME=VALUE entries to the environment the child inherits.
inline RawRun RunWithBytes(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& env = {}) {
    QTemporaryDir dir;
    const std::string out = dir.filePath("out").toStdString(), err = dir.filePath("err").toStdString();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            ::_exit(127);
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto slurp = [](const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
}

}  // namespace zw::test
