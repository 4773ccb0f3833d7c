/*
 * Builds and runs the editing dialogs for two scene commands, conditional blocks and subroutines.
 * Each dialog describes its controls in layout(), fills them from the command in show() and writes
 * them back in collect(), which answers with a filled Refusal when the input can't be stored.
 * These functions are tied together by numeric item ids alone, so they have to agree on them. The
 * two run functions at the end are the way in from outside; the rest is local to the file.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/condition_editor.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"

namespace {

constexpr char kDescriptionCaption[] = "ブロックの説明（編集時のみに利用するコメントです）";
constexpr char kWrongBlockOperator[] =
    "実行条件に、誤った演算子が使用されています。\n使用可能な演算子はCに準じる、"
    "【0xFF0000】==,!=,<=,>=,<,>【-1】 および、全角の【0xFF0000】＝,≠,≧,≦,＞,＜【-1】 です。";

// Several values are a check box with a field, such as HasId with Id. An unticked box stands for a
// reserved value in the Block, for instance kNoBackColour, so show() and collect() have to
// translate with the same one.
class BlockDialog : public CommandDialog<Block> {
public:
    explicit BlockDialog(CommandEditParam& param) : CommandDialog(param, "条件付きブロックの設定") {}

private:
    // Ids need to be unique within one dialog only: 1270 is the colour here and the block number
    // in SubroutineDialog.
    enum Item {
        HasId = 1083,
        Id = 1049,
        Temporary = 1084,
        Mosaic = 1088,
        Otherwise = 1537,
        PickOtherwise = 1649,
        HasColour = 1087,
        Colour = 1270,
        PickColour = 1650,
        ShowsFrame = 1086,
        FrameId = 1273,
        FadeTime = 1274,
        Description = 1271,
        CountOn = 1053,
        HasComment = 1085,
        Comment = 1272,
        Quote = 1052,
    };
    // Layout, display and reading of the five condition rows all go through this one constant, so
    // a change of the ids or the row count reaches all three.
    static constexpr AlternativeRows kConditions{.count = 5, .firstText = 1275, .keepsEmptyRows = true};

    Layout layout() override {
        return column(
            form(checkBox(HasId, "ブロック番号指定"),
                 row(number(Id).enabledBy(HasId), checkBox(Temporary, "テンポラリブロック")),
                 checkBox(ShowsFrame, "フレームがオフなら表示する"),
                 row("フレームID", number(FrameId), "F/I時間 ms", number(FadeTime)).enabledBy(ShowsFrame),
                 checkBox(HasColour, "行の背景色を変える"),
                 pickerField(
                     number(Colour), PickColour, [this] { pickColorToItem(*this, Colour); }, "参照")
                     .enabledBy(HasColour)),
            checkBox(Mosaic, "このブロックのサムネール出力にモザイク").disabledBy(Temporary),
            group(kDescriptionCaption,
                  pickerField(
                      edit(Description).grow().focused(), CountOn, [this] { countOn(); }, "自動設定")),
            group("セーブコメント（セーブデータのコメントになります）の設定",
                  optionalField(HasComment, "",
                                pickerField(
                                    edit(Comment).grow(), Quote, [this] { quote(); }, "説明引用"))),
            kConditions.layout([this] { apologize(); }),
            row("条件を満たさないときの移動先ブロック",
                pickerField(
                    number(Otherwise), PickOtherwise, [this] { pickBlockToItem(*this, Otherwise); }, "参照")));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Id}, "このブロックのＩＤを指定します。省略すると現在のブロックＩＤ＋１の値になります。"},
            {{HasId},
             paneHelp("ブロックIDを明示的に指定したい場合にチェックします。\n"
                      "明示的に指定しない場合、このブロックのIDは、現在のブロックID＋１の値になります。")},
            {{Temporary},
             paneHelp("セーブの対象にならない、単なるラベルにします。\n"
                      "サブルーチンの中など、通常のブロックを置けない場所にも置けます。\n"
                      "これに続く通常のブロックには、IDを明示的に指定して下さい。")},
            {{Otherwise},
             "実行条件を満たさない場合のジャンプ先ブロックを指定します。"
             "省略すると現在のブロックＩＤ＋１の値になります。"},
            {{PickOtherwise}, "実行条件を満たさない場合のジャンプ先ブロックＩＤを一覧から選択します。"},
            {{Mosaic}, paneHelp("ここから次のブロックまで、セーブのサムネールに6x6のモザイクをかけます。")},
            {{HasColour, Colour, PickColour},
             paneHelp("一覧を読みやすくするために、この行の背景色を RRGGBB で指定します。\n"
                      "ブロックだけにある暫定の機能で、SCEには影響しません。")},
            {{ShowsFrame, FrameId, FadeTime},
             paneHelp("フレームが消えていれば表示し、表示中なら何もしません。\n"
                      "フレームを引き継いで始まるシーンで使います。\n"
                      "実行条件の成否にかかわらず実行されます。")},
            {{Description}, "このブロックの説明を記します。derare上でだけ有効な値で、Stagoraには渡されません。"},
            {{CountOn},
             paneHelp("直前にあるブロックの説明を引用し、最後にある[n]のnをn+1に置き換えます。\n"
                      "例：戦いの前 [4] → 戦いの前 [5]\n直前にブロックがない場合は、なにもしません。")},
            {{HasComment},
             "このブロックでセーブされた時、セーブデータの解説になる文字列を指定したい場合にチェックします。"},
            {{Comment},
             "このブロックでセーブされた時、セーブデータの解説になる文字列を指定します。全角で２５文字程度です。"},
            {{Quote}, "説明引用ボタンを押すと、ブロックの説明をセーブコメントに引用します。"},
        };
    }

    void show(const Block& block) override {
        // Any id below kNextId is raised to it, so showOptional() gets a single value for "the id
        // after the current block" instead of various negative numbers.
        showOptional(*this, HasId, Id, std::max(block.id, Block::kNextId));
        check(Temporary, block.temporary);
        // A temporary block is no target for saving, so a mosaic flag left on one is shown
        // unticked, in step with layout(), where Temporary disables the box.
        check(Mosaic, block.mosaic && !block.temporary);
        // The numbers are shown only when in use, so a block without a frame opens with both
        // fields blank rather than with leftovers.
        if (block.showsFrame) {
            check(ShowsFrame);
            setInt(FrameId, block.frameId);
            setInt(FadeTime, block.frameFadeTime);
        }
        // kNoBackColour is a marker and not a colour, so it must not reach hexText() and appear as
        // digits.
        if (block.backColour != UxQuilletEditData::kNoBackColour)
            showOptional(*this, HasColour, Colour, hexText(block.backColour));
        setText(Description, block.description);
        showOptional(*this, HasComment, Comment, block.saveComment);
        kConditions.show(*this, block.condition);
        setInt(Otherwise, block.otherwise);
    }

    // Stops at the first item refused. The two checks at the top leave the block untouched, but a
    // refusal over the comment or a condition comes after members have been written, so the block
    // is complete only when the returned Refusal is empty.
    Refusal collect(Block& block) override {
        // A negative id is read back as the one after the block before.
        if (const Refusal below = atLeast(Id, 0, isChecked(HasId)))
            return below;
        // The line list shows the colour again as its last six digits.
        if (!showsAgainAsColour(*this, Colour))
            return {kColourRefusal, Colour};
        // The read goes by way of HasId, so that a number left in the disabled field doesn't count
        // as an explicit id.
        block.id = optionalInt(*this, HasId, Id);
        block.temporary = isChecked(Temporary);
        block.mosaic = isChecked(Mosaic);
        block.showsFrame = isChecked(ShowsFrame);
        // Read even when ShowsFrame is unticked, so the id and the fade time mean something only
        // together with showsFrame, and show() goes by that flag.
        block.frameId = textInt(FrameId);
        block.frameFadeTime = textInt(FadeTime);
        // The digits are hexadecimal in the order RRGGBB, as hexText() wrote them in show():
        // FF8000 is red 255, green 128, blue 0.
        block.backColour = isChecked(HasColour) ? parseHex(text(Colour)) : UxQuilletEditData::kNoBackColour;
        block.description = text(Description);
        block.saveComment = optionalText(*this, HasComment, Comment);
        // The line stores no comment as "*".
        if (isChecked(HasComment) && (block.saveComment.empty() || block.saveComment == field::kNone))
            return {"セーブコメントを入力して下さい。「*」は、コメントなしと読まれます。", Comment};
        // An empty field means the block that follows, so it is stored as kNextId and not as 0,
        // which is a valid block id.
        block.otherwise = intOr(*this, Otherwise, Block::kNextId);
        // The conditions come last, and their Refusal, empty or not, is the answer of the whole
        // dialog.
        return kConditions.collect(*this, block.condition, kWrongBlockOperator);
    }

    // Takes over the description of the block before this line with its counter raised, so "戦いの前
    // [4]" gives "戦いの前 [5]". Without such a block there is no value, and what the user typed
    // stays.
    void countOn() {
        if (const auto description = nextBlockDescription(sceneLines(), lineIndex()))
            setText(Description, *description);
    }

    // An empty description is not copied, as it would wipe a comment already typed and collect()
    // refuses an empty one while HasComment is ticked.
    void quote() {
        if (hasText(Description))
            setText(Comment, text(Description));
    }

    void apologize() {
        MessageBeep(MB_ICONWARNING);
        hint("まだ【0xFF0000】実装されていません【-1】。手作業で入力してください。");
    }
};

// The RestoresLoad box has no member of its own in Subroutine. It follows from the id: show()
// ticks it when the id is kLoadRestoreId, and collect() insists that the two still agree.
class SubroutineDialog : public CommandDialog<Subroutine> {
public:
    explicit SubroutineDialog(CommandEditParam& param) : CommandDialog(param, "サブルーチン作成") {}

private:
    enum Item { Id = 1270, Description = 1271, RestoresLoad = 1078, Exported = 1079 };
    static constexpr char kUniqueId[] = "ブロック番号は、通常のブロックとも一意に識別できる必要があります。";

    Layout layout() override {
        return column(row("ブロック番号", number(Id).style(ES_NUMBER),
                          checkBox(RestoresLoad, "ロード復帰用ブロックの作成").on([this] { switchPurpose(); })),
                      group(kDescriptionCaption, edit(Description).grow()),
                      checkBox(Exported, "エクスポートする（サブルーチン選択時の一覧に表示されます）"), eLineRadios());
    }
    Layout closingRow() override { return okCancel("決定", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Id}, "作成するサブルーチンのIDを指定します。"},
            {{RestoresLoad},
             paneHelp("IDが999999のサブルーチンは、セーブデータをロードしたときに実行されます。\n"
                      "そのとき通常レジスタ3には、ロードされるブロックの番号が入っています。")},
            {{Description},
             "サブルーチンの説明を記述します。この説明はderare上で使用されるだけで、SCEには渡されません。"},
            {{Exported},
             "チェックすると、サブルーチン一覧からエントリーを選択する際一覧内に表示されます。"
             "サブルーチンからのみ呼び出されるローカルなサブルーチンはチェックを外しておくと良いでしょう。"},
        };
    }

    void show(const Subroutine& subroutine) override {
        hint(kUniqueId);
        initPositionRadios(*this, param().line);
        // On a new line the number stays blank, so collect() makes the user enter one instead of
        // storing a default unnoticed.
        if (!isNewLine())
            showName(subroutine);
        check(RestoresLoad, subroutine.id == Subroutine::kLoadRestoreId);
        check(Exported, subroutine.exported);
    }

    Refusal collect(Subroutine& subroutine) override {
        if (!hasText(Id))
            return {FCString("ブロック番号を指定してください。\n") + kUniqueId, Id};
        subroutine = entered();
        // The box stands for the id, and would reopen unticked with another.
        if (isChecked(RestoresLoad) && subroutine.id != Subroutine::kLoadRestoreId)
            return {FCString::format("ロード復帰用ブロックのブロック番号は、%d です。", Subroutine::kLoadRestoreId),
                    Id};
        return subroutine.eLine == kNoELine ? Refusal(kNoELineMessage) : Refusal();
    }

    // The braces fill Subroutine by position: id, exported, eLine, description. A change in the
    // order of its members has to be followed here.
    Subroutine entered() const {
        return {textInt(Id), isChecked(Exported), readPositionRadios(*this), text(Description)};
    }

    void showName(const Subroutine& subroutine) {
        setInt(Id, subroutine.id);
        setText(Description, subroutine.description);
    }

    // Swaps the number and description when the box changes. On ticking, the entries must be kept
    // in ordinary_ before the fixed ones overwrite them: 120 becomes 999999, and unticking brings
    // 120 back. Whatever was typed while the box was ticked is dropped. The export box and the
    // position stay as they are, because showName() writes two fields only.
    void switchPurpose() {
        if (!isChecked(RestoresLoad))
            return showName(ordinary_);
        ordinary_ = entered();
        showName({.id = Subroutine::kLoadRestoreId, .description = "ロード時の状態復帰用ブロック"});
    }

    Subroutine ordinary_;  ///< what was entered before "ロード復帰用" was checked
};

}  // namespace

int runBlockDialog(CommandEditParam& param) {
    return BlockDialog(param).run();
}

int runSubroutineDialog(CommandEditParam& param) {
    return SubroutineDialog(param).run();
}
