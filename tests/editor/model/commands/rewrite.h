// For tests of command records.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "editor/model/commands/command_type.h"
#include "editor/model/scene/edit_data.h"

/// The line after its dialog was opened and confirmed.
template <class Record>
UxQuilletEditData rewrite(UxQuilletEditData line) {
    Record::read(line).write(line);
    return line;
}

/// A stored line, and what opening and confirming it makes of it.
struct RewrittenLine {
    UxQuilletEditData (*rewrite)(UxQuilletEditData);
    UxQuilletEditData stored;
    const char* text;
    const char* summary;
    CommandType type;
    int param;
    unsigned flags;
    int version;
};

inline void expectRewritten(std::span<const RewrittenLine> cases) {
    for (const RewrittenLine& c : cases) {
        SCOPED_TRACE(std::string(commandName(c.stored.type)) + " " + c.stored.text.c_str());
        const UxQuilletEditData line = c.rewrite(c.stored);
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.text2, c.summary);
        EXPECT_EQ(line.type, c.type);
        EXPECT_EQ(line.param, c.param);
        EXPECT_EQ(line.flags, c.flags);
        EXPECT_EQ(line.version(), c.version);
    }
}
