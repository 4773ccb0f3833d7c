// The question that a copy asks about a file that exists already.
#pragma once

#include "lib/core/files/file_utility.h"
#include "lib/core/ui/dialog.h"

/// Only OK changes the query's flags.
class OverwriteDialog : public LayoutDialog {
public:
    static constexpr const char* kTitle = "上書きの確認";

    enum Item {
        Source = 1002,
        StopAsking = 1003,
        Overwrite = 1004,
        OverwriteOlder = 1005,
        NeverOverwrite = 1006,
        Destination = 1007,
        LeaveThisFile = OverwriteService::kLeaveThisFile,
    };

    explicit OverwriteDialog(FCContainerQueryCopy& query) : LayoutDialog(kTitle), query_(query) {}

private:
    Layout layout() override;
    void onInit() override;
    bool onOk() override;

    FCContainerQueryCopy& query_;
};
