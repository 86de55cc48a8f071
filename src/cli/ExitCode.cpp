/*
 * Maps each error kind to the process exit code: help is success, usage and check failures have
 * their own codes, and the remaining kinds give kFileError.
 */
#include "cli/Commands.h"

namespace zw::cli {

int ExitCode(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::HelpShown:
        return kOk;
    case ErrorKind::Usage:
        return kUsage;
    case ErrorKind::NotFound:
    case ErrorKind::CheckFailed:
        return kCheckFailed;
    case ErrorKind::Invalid:
    case ErrorKind::Unreadable:
    case ErrorKind::Unwritable:
        break;
    }
    return kFileError;
}

}  // namespace zw::cli
