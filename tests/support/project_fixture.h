// A project in a scratch folder, for tests of the editor.
#pragma once

#include <gtest/gtest.h>

#include "editor/model/project/project.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

class ProjectFixture : public testing::Test {
protected:
    ProjectFixture() { project.settings().projectFolder = folder.path(); }

    TempFolder folder;
    ScriptedBoxes boxes;
    Project project;
};
