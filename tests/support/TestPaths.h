// The folders the tests read from: the source tree, the built programs and
// the real template tables (which may be absent). They are fixed when the
// build is configured, in a generated source of their own, so that no other
// test file's compile command holds a path of this clone.
#pragma once

#include <string>

namespace zw::test {

const std::string& SourceDir();    // the source tree (examples/, packaging/, translations/, src/)
const std::string& BinDir();       // the programs and the files beside them (header.txt, Readme&help.txt)
const std::string& TestDataDir();  // real template tables

}  // namespace zw::test
