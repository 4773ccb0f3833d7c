// The block that a plug-in's `entry` takes. A real host passes its system object; the tests' host passes the scenario.
#pragma once

class FCScenario;

struct EntryBlock {
    enum Command { Start = 0, Stop = 1, Run = 2 };

    FCScenario* host;
    int unread;
    int version;  ///< 1
    int command;
};
static_assert(sizeof(EntryBlock) == 16);

using PlugInEntry = int (*)(EntryBlock* block);
