/*
 * Edits a CgModeCall, whose three parameters change their meaning with the mode picked by radio
 * button. The same three edits serve all the modes: kModes says how many are enabled and which
 * hold numbers, and kTables ties each edit to its parameter by index. show() and collect() convert
 * between edits and parameters, as file paths, numbers or free text.
 */
#include <array>

#include "editor/model/commands/sysscreen/cg_mode_call.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

using Mode = CgModeCall::Mode;

struct ModeRow {
    int radio;
    const char* label;
    const char* note;
    int fields;  ///< how many of the three parameters it takes
    bool browses;
    /// The names, as its note gives them, of the parameters that are numbers, from the first on.
    std::array<const char*, 2> numbers{};
};

// A row's place must equal the value of its Mode, since mode() casts the checked index to Mode and
// show() casts back. The number of rows must stay even, because layout() takes them in pairs.
constexpr ModeRow kModes[] = {
    {1585, "初期化", "mode0: group定義ファイル, サムネール定義ファイル, ページ定義ファイル", 3, true},
    {1596, "ページ作成", "mode1: objId(0-9), targetPage(式可), 0", 2, false, {"objId"}},
    {1607, "画像表示", "mode2: 選択されたアイテムID(式可), 0, 0", 1, false},
    {1611, "後始末", "mode3: 0,0,0", 0, false},
    {1612, "状態取得", "mode4: open_regIndex0, total_regIndex1, 0", 2, false, {"open_regIndex0", "total_regIndex1"}},
    {1613,
     "各種設定",
     "mode5: settingMode, params\n0:help位置指定 helpx;helpy;ringx;ringy\n20:TN背景αクリア指定 vlids(x.s-e 書式)",
     2,
     false,
     {"settingMode"}},
};

struct TableField {
    int field;
    int browse;
    const char* filter;
    const char* missing;
};

// Entry i stands for parameter i in every mode, but the browse button, filter and missing-file
// message matter only where files are expected.
constexpr TableField kTables[] = {
    {1270, 1625, "ＣＧモードグループ定義ファイル,*.txt,全てのファイル,*.*",
     "ＣＧモードグループ定義ファイルが存在しません。存在するファイルを指定してください。"},
    {1271, 1636, "ＣＧモードサムネール定義ファイル,*.txt,全てのファイル,*.*",
     "ＣＧモードサムネール定義ファイルが存在しません。存在するファイルを指定してください。"},
    {1272, 1646, "ＣＧモードレイアウト定義ファイル,*.txt,全てのファイル,*.*",
     "ＣＧモードレイアウト定義ファイルが存在しません。存在するファイルを指定してください。"},
};

class CgModeDialog : public CommandDialog<CgModeCall> {
public:
    explicit CgModeDialog(CommandEditParam& param) : CommandDialog(param, "標準ＣＧモード") {}

private:
    // With no radio button checked the index is negative; max turns that into the first row, so
    // modeRow() never indexes outside kModes.
    Mode mode() const { return static_cast<Mode>(std::max(checkedIndex(radios()), 0)); }
    const ModeRow& modeRow() const { return kModes[static_cast<int>(mode())]; }

    // Keeps the order of kModes, which lets a position in this list serve as a row index.
    static ItemIds radios() {
        ItemIds ids{};
        for (const ModeRow& row : kModes)
            ids.push_back(row.radio);
        return ids;
    }

    Layout layout() override {
        Layout modes = grid();
        // Reads rows i and i + 1 together; an odd count would read past the end of the table.
        for (std::size_t i = 0; i < std::size(kModes); i += 2)
            modes.add(row(radio(kModes[i].radio, kModes[i].label), radio(kModes[i + 1].radio, kModes[i + 1].label)));
        Layout fields = column();
        // The handlers run after layout() has returned, so they capture the index, the table entry
        // and the file choice by value. For a mode with two fields, edits 0 and 1 are enabled and
        // edit 2 is not.
        for (int i = 0; i < std::ssize(kTables); ++i) {
            const TableField& table = kTables[i];
            const FileChoice choice{"データベーステキストファイルの選択", table.filter, "", PathBase::None};
            fields.add(row(edit(table.field).chars(44).grow().enabledIf([this, i] { return i < modeRow().fields; }),
                           button(table.browse, "参照...")
                               .on([this, table, choice] { browseFileToItem(*this, table.field, choice); })
                               .enabledIf([this] { return modeRow().browses; })));
        }
        return column(group("mode", std::move(modes).oneChoice()), group("param", std::move(fields)));
    }

    Layout closingRow() override { return okCancel("OK", "キャンセル"); }

    void onClick(int id) override {
        // Clicks on other items, such as the browse buttons, leave the hint alone.
        if (std::ranges::count(radios(), id) > 0)
            hint(modeRow().note);
    }

    void show(const CgModeCall& call) override {
        check(kModes[static_cast<int>(call.mode)].radio);
        // A new line has its mode's button checked but keeps its edits empty, and it leaves before
        // the hint is set.
        if (isNewLine())
            return;
        const auto& p = call.parameters;
        switch (call.mode) {
            case Mode::Initialise:
                for (std::size_t i = 0; i < std::size(kTables); ++i)
                    setText(kTables[i].field, p[i]);
                break;
            case Mode::MakePage:
            case Mode::Setting:
                // The first parameter is a number in both modes, while the second is shown as
                // stored because it may be an expression or a list.
                setInt(kTables[0].field, parseInt(p[0]));
                setText(kTables[1].field, p[1]);
                break;
            case Mode::ShowPicture: setText(kTables[0].field, p[0]); break;
            case Mode::QueryState:
                setInt(kTables[0].field, parseInt(p[0]));
                setInt(kTables[1].field, parseInt(p[1]));
                break;
            case Mode::CleanUp: break;
        }
        hint(modeRow().note);
    }

    Refusal collect(CgModeCall& call) override {
        call.mode = mode();
        const ProjectPaths& paths = project().paths();
        for (std::size_t i = 0; i < std::size(kTables); ++i) {
            const FCString typed = text(kTables[i].field);
            // Only this mode takes files. The path is resolved against the project before the
            // test, so a relative name works.
            if (call.mode == Mode::Initialise && !fileExists(paths.toProjectPath(typed)))
                return {kTables[i].missing, kTables[i].field};
            // `numbers` has two slots and the loop makes three rounds, hence the size test. For
            // mode1, round 0 gives "objId", round 1 an unfilled slot, which is null, and round 2
            // is past the end; the last two are treated as text.
            const char* numberName = i < modeRow().numbers.size() ? modeRow().numbers[i] : nullptr;
            // An empty number gives 0; "8x" would give 8, and 2147483648 the greatest int.
            if (numberName && !typed.empty() && !isWholeInt(typed))
                return {FCString::format("「%s」には、整数を指定して下さい。", numberName), kTables[i].field};
            // Going through an int makes the stored text uniform: "007" becomes "7". Other text is
            // kept as typed, except that file names are made relative to the project.
            if (numberName)
                call.parameters[i] = FCString().appendInt(textInt(kTables[i].field));
            else
                call.parameters[i] = call.mode == Mode::Initialise ? paths.toProjectRelativePath(typed) : typed;
        }
        return {};
    }
};

}  // namespace

int runCgModeDialog(CommandEditParam& param) {
    return runDialog<CgModeDialog>(param);
}
