// File names as the system gives them. On Unix a file name is bytes, and
// Qt reads the bytes that are not UTF-8 (Windows-1251 names of tables
// copied from Windows, say) as U+FFFD, so two different files would get
// one name. These keep every byte: a byte that is not part of valid UTF-8
// is held as U+DC80..U+DCFF (a lone surrogate, which no text holds) and
// turns back into itself.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zw {

// The bytes of an argument or a file name, as text that keeps every byte.
QString LocalPathText(std::string_view bytes);

// The bytes LocalPathText came from; valid text as UTF-8.
std::string LocalPath(const QString& text);

// True when the bytes are valid UTF-8 (so Qt reads them without loss).
bool IsUtf8(std::string_view bytes);

// The command line from main()'s arguments (after the application object
// took its own), every byte kept; without the program's name.
QStringList LocalArguments(int argc, char** argv);

// The message for a file name that cannot be told apart from another:
// "%1" is the name as shown. Source text of the context "FileIo".
extern const char* const kUnrepresentableName;

// Why a path chosen in a file dialog may name another file than the one
// the user saw, or empty. The dialog shows a name whose bytes are not UTF-8
// with U+FFFD in their place; when a name in that folder reads so, the path
// cannot be told apart from it and is refused.
std::string UnrepresentablePathProblem(const QString& path);

}  // namespace zw
