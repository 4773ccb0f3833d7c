/*
 * Lets the user tick up to eight numbered slots and name a library for each, then stores the eight
 * names in the command. The slot's index ties together its tick box, name field, browse button and
 * entry in scenes. The names live only in the window's fields while it is open: show fills them
 * from the command, pick may overwrite one, and collect reads them all back.
 */
#include <ranges>

#include "editor/model/commands/sysscreen/shared_libraries.h"
#include "editor/model/project/chart.h"
#include "editor/sysscreen/screen_definition_dialogs.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/node_picker.h"
#include "lib/core/text/fields.h"

namespace {

class SharedLibrariesDialog : public CommandDialog<SharedLibraries> {
public:
    explicit SharedLibrariesDialog(CommandEditParam& param) : CommandDialog(param, "共有ライブラリの設定") {}

private:
    // Each is the first id of a consecutive run, so slot 3 uses 1081 for its tick box and 1273 for
    // its name. The browse buttons' ids have gaps and need the table below.
    enum Item { FirstUsed = 1078, FirstName = 1270 };
    static constexpr int kBrowse[] = {1625, 1636, 1646, 1647, 1648, 1649, 1650, 1651};
    // The length of the table sets the number of slots, and scenes must have at least as many
    // entries.
    static constexpr int kSlotCount = std::ssize(kBrowse);

    Layout layout() override {
        const auto slot = [this](int i) {
            return optionalField(FirstUsed + i, FCString().appendInt(i + 1),
                                 pickerField(edit(FirstName + i).chars(32).grow(), kBrowse[i], [this, i] { pick(i); }));
        };
        return group("このシナリオで参照する共有ライブラリ(SCE)の指定", repeatedRows(kSlotCount, slot));
    }
    Layout closingRow() override { return okCancel("OK", "ｷｬﾝｾﾙ"); }
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {std::views::iota(int{FirstUsed}, FirstUsed + kSlotCount),
             "共有ライブラリを指定したい場合チェックします。チェックされていないスロットはライブラリがアンロードされる"
             "ため、ライブラリを変更したい場合は、毎回全てを設定しなければなりません。"},
            {std::views::iota(int{FirstName}, FirstName + kSlotCount),
             "設定するライブラリ名を設定します。\"share.sce\" なら、\"share\"と指定します。"},
            {kBrowse, "設定するライブラリファイルを一覧から選択します。"}};
    }

    void pick(int slot) {
        // A null node leaves the name already in the field as it is.
        if (const UxChartNode* node = pickNode(hwnd, project()))
            setText(FirstName + slot, node->name);
    }

    void show(const SharedLibraries& command) override {
        for (int i = 0; i < kSlotCount; ++i) {
            // No separate flag is stored for a slot: an empty name means unused, so the tick is
            // derived from the name.
            check(FirstUsed + i, !command.scenes[i].empty());
            setText(FirstName + i, command.scenes[i]);
        }
    }

    Refusal collect(SharedLibraries& command) override {
        for (int i = 0; i < kSlotCount; ++i) {
            // A slot without a name is stored as one that is not used, whose library is unloaded.
            if (Refusal empty = requireTickedRow(*this, FirstUsed + i, {FirstName + i}, "ライブラリ名"))
                return empty;
            // Clearing the tick is enough to drop a library, as a name still standing in the field
            // is then ignored.
            command.scenes[i] = isChecked(FirstUsed + i) ? text(FirstName + i) : FCString();
            if (SharedLibraries::marksUnused(command.scenes[i]))
                return {concatenate("ライブラリ名「", command.scenes[i], "」は、-1 と読めるため使用できません。"),
                        FirstName + i};
        }
        return {};
    }
};

}  // namespace

int runSharedLibrariesDialog(CommandEditParam& param) {
    return runDialog<SharedLibrariesDialog>(param);
}
