// The check of the message ids, and the window that lists its findings.
#pragma once

#include <memory>

#include "editor/chart/chart_host.h"
#include "editor/model/analysis/message_id_check.h"
#include "editor/widgets/report_list.h"
#include "lib/core/ui/dialog.h"

class SoundResourceManager;

class MessageIdWindow : public LayoutDialog {
public:
    explicit MessageIdWindow(ChartHost& host);
    ~MessageIdWindow() override;

    /// Asks for the options and checks. While the window is open, it only comes to the front.
    void runCheck();
    void close();

private:
    Layout layout() override;
    void onInit() override;
    void onResized() override { list_.fitLastColumn(); }
    void onDoubleClick(int) override { openEntry(); }
    std::optional<LRESULT> onNotify(NMHDR& header) override;
    void onDestroy() override;

    void fillMessageInfoList(int category);
    std::span<const MessageInfoEntry> entries() const;
    const MessageInfoEntry* selectedEntry() const;
    UxChartNode* selectedScene() const;
    void openEntry();
    void saveEntries();

    static constexpr int kNoCategory = -1;

    ChartHost& host_;
    MessageIdFindings findings_;
    int category_ = kNoCategory;
    ReportList list_;
    std::unique_ptr<SoundResourceManager> player_;
};
