// Where a test finds its fixtures, the built product and the programs made for tests.
#pragma once

#include <string>
#include <string_view>

/// A file of the source tree, such as "tests/lib/media/fixtures/grey.png".
std::string sourcePath(std::string_view relative);
/// What such a file holds, as a fixture that a test writes elsewhere.
std::string sourceBytes(std::string_view relative);

/// A file of the product in build/bin, such as "voxcvt.exe".
std::string productPath(std::string_view relative);

/// A file beside the running test program.
std::string testProgramPath(std::string_view relative);
