// Snapshots of the screen: one saved as a zup picture, and one blurred away from a centre on a layer.
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/snapshot.h"
#include "editor/model/commands/value_texts.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr int kNumberChars = 6;

// Edits a line that saves the screen as a picture. Whether an item is enabled matters as much as
// whether it is checked: show() and the follow methods enable only what the present choice uses,
// and collect() ignores a box that is checked but disabled. An old tick can therefore stay visible
// without reaching the line.
class SnapshotDialog : public CommandDialog<Snapshot> {
public:
    explicit SnapshotDialog(CommandEditParam& param) : CommandDialog(param, "スナップショットの作成") {}

private:
    enum Item {
        OfView = 1585,
        OfEventScreen = 1596,
        OfBoundary = 1607,
        InFront = 1611,
        Behind = 1612,
        Layer = 1270,
        PickLayer = 1625,
        Width = 1271,
        Height = 1272,
        Background = 1273,
        PickBackground = 1636,
        Folder = 1274,
        PickFolder = 1646,
        File = 1275,
        WithBoundary = 1078,
        WithEventScreen = 1079,
        Resizes = 1080,
        KeepsAspect = 1081,
        FileIsRegister = 1082,
        CreatesFolder = 1083,
    };
    /// The target radios, and the range of a boundary layer that each stands for.
    struct TargetRadio {
        int radio;
        int target;  ///< a Snapshot::Target, or 0 for the layer of the edit
        unsigned side;
    };
    // The order must be that of kTargetRadios, because the index of the checked radio is looked up
    // here.
    static constexpr TargetRadio kTargets[] = {
        {OfView, Snapshot::kView, 0},   {OfEventScreen, Snapshot::kEventScreen, 0},
        {OfBoundary, 0, kBoundaryOnly}, {InFront, 0, kInFrontOfBoundary},
        {Behind, 0, kBehindBoundary},
    };
    // The boxes that map straight to a bit of the command's word. Resizes is missing because the
    // line keeps it only as a width and a height.
    static constexpr FlagItem kOptions[] = {
        {kWithBoundary, WithBoundary},
        {kWithEventScreen, WithEventScreen},
        {Snapshot::kKeepsAspect, KeepsAspect},
        {Snapshot::kFileIsRegister, FileIsRegister},
        {Snapshot::kCreatesFolder, CreatesFolder},
    };
    // The same radios as in kTargets, as a plain list for checkedIndex().
    static constexpr int kTargetRadios[] = {OfView, OfEventScreen, OfBoundary, InFront, Behind};
    // What has no meaning for the view or the event screen, where no boundary layer divides the
    // picture.
    static constexpr int kRangeItems[] = {Layer, PickLayer, WithBoundary, WithEventScreen};

    // The size, aspect and colour items start disabled, which fits a line that is not resized;
    // show() enables them for one that is.
    Layout layout() override {
        return column(
            group("対象",
                  row(radio(OfView, "ビュー"), radio(OfEventScreen, "イベント画面"), radio(OfBoundary, "境界レイヤー"),
                      radio(InFront, "境界レイヤー↑"), radio(Behind, "境界レイヤー↓"))
                      .on([this] { followTarget(); })),
            row(group("境界レイヤー", layerField(*this, Layer, PickLayer, &view())),
                column(checkBox(WithBoundary, "境界レイヤーを含む"), checkBox(WithEventScreen, "イベント画面を含む"))),
            row(column(checkBox(Resizes, "サイズを変更する").on([this] { followResize(); }),
                       checkBox(KeepsAspect, "縦横比を維持").disabled().on([this] { followAspect(); })),
                group("サイズ（幅・高さ）",
                      row(number(Width).chars(kNumberChars).disabled(), number(Height).chars(kNumberChars).disabled())),
                group("背景色(RRGGBB形式)", colourField(*this, Background, PickBackground).disabled())),
            group("出力フォルダ名",
                  pickerField(edit(Folder).grow(), PickFolder,
                              [this] { browseFolderToItem(*this, Folder, false, true); }),
                  checkBox(CreatesFolder, "フォルダを作成する")),
            group("出力ファイル名", row(edit(File).grow(), checkBox(FileIsRegister, "レジスタ指定"))));
    }

    // The whole pane shares one text, so a new item has to be added to this list to bring up the
    // help.
    std::vector<ItemHelp> itemHelp() const override {
        return {{{WithBoundary, WithEventScreen, Resizes,    KeepsAspect, FileIsRegister, CreatesFolder, Layer,
                  Width,        Height,          Background, Folder,      File,           OfView,        OfEventScreen,
                  OfBoundary,   InFront,         Behind,     PickLayer,   PickBackground, PickFolder},
                 paneHelp(kHelp)}};
    }

    static constexpr char kHelp[] =
        "画面のスナップショットを撮り、zup形式の画像ファイルとして保存します。\n"
        "【0xFF0000】対象【-1】：ビューは表示されている画面、イベント画面は一番奥のフルカラーレイヤーです。"
        "境界レイヤーを選ぶと、そのレイヤーだけ、またはその手前(↑)か奧(↓)のレイヤーを撮ります。"
        "境界レイヤーを含むかどうか、イベント画面を含むかどうかも選べます。\n"
        "【0xFF0000】出力フォルダ名・ファイル名【-1】：フォルダはゲームフォルダからの相対位置で、省略できません。"
        "ファイル名には拡張子 .zup を付けて下さい。同名のファイルは上書きされます。"
        "レジスタ指定では R1300 のようにレジスタ名を書き、その値を８桁の16進数にした名前に .zup "
        "を付けたファイルになります。\n"
        "【0xFF0000】サイズ【-1】：-1 を指定するとビューの幅または高さになります。"
        "縦横比を維持すると、画像は指定サイズに収まるように縮小されて中央に置かれ、余白は背景色で塗られます。";

    // A target of 0 is a layer number, neither the view nor the event screen, so a new line opens
    // on the radio for what lies behind the boundary.
    Snapshot initial() override {
        Snapshot command;
        command.target = 0;
        command.word = kBehindBoundary | kWithEventScreen;
        command.folder = "";
        return command;
    }

    void show(const Snapshot& command) override {
        setText(Folder, command.folder);
        setText(File, command.file);
        // The boundary's box goes with the target; keeping the aspect only with a size.
        showFlags(*this, kOptions, command.word & ~(unsigned{kWithBoundary} | Snapshot::kKeepsAspect));
        // Has to handle the boundary's box itself, as the flags above were shown without it.
        showTarget(command);
        // One side above 0 is enough to count as resized: 320 by -1 goes on and shows both
        // numbers, while -1 by -1 stops here with the size items still disabled.
        if (command.width <= 0 && command.height <= 0)
            return;
        check(Resizes);
        // The follow methods are not called from here, so the items are enabled directly.
        enableItems({KeepsAspect, Width, Height});
        setInt(Width, command.width);
        setInt(Height, command.height);
        if (command.word & Snapshot::kKeepsAspect) {
            check(KeepsAspect);
            // The colour fills the margins that appear when the aspect is kept, so it is shown and
            // enabled only then.
            enableItems({Background, PickBackground});
            setText(Background, colorToHexText(command.background));
        }
    }

    void showTarget(const Snapshot& command) {
        // These two targets are reserved values and not layer numbers, so they must not reach the
        // layer's edit.
        if (command.target == Snapshot::kView || command.target == Snapshot::kEventScreen) {
            check(command.target == Snapshot::kView ? OfView : OfEventScreen);
            disableItems(kRangeItems);
            return;
        }
        // The 0 of a new line comes from initial() and not from the author, so the edit stays
        // empty.
        if (!isNewLine())
            setInt(Layer, command.target);
        const unsigned side = command.word & kRangeSide;
        // Any side that is neither in front nor behind is shown as the boundary layer alone.
        check(side == kInFrontOfBoundary ? InFront : side == kBehindBoundary ? Behind : OfBoundary);
        // A picture of the boundary layer alone contains it anyway. The box is disabled, which
        // also keeps its bit out of the collected word.
        if (side == kBoundaryOnly)
            disableItem(WithBoundary);
        else
            check(WithBoundary, (command.word & kWithBoundary) != 0);
    }

    // Runs when the author picks another target and enables the items that go with it.
    void followTarget() {
        const int index = checkedIndex(kTargetRadios);
        if (index < 0)
            return;
        const TargetRadio& chosen = kTargets[index];
        // In the table 0 means that the target is the layer typed in the edit. For the boundary
        // layer alone that edit is enabled while both boxes below are not; for the layers behind
        // it, all are.
        const bool hasLayer = chosen.target == 0;
        enableItems({Layer, PickLayer}, hasLayer);
        enableItems({WithBoundary, WithEventScreen}, hasLayer && chosen.side != kBoundaryOnly);
    }

    void followResize() {
        enableByCheck(Resizes, {KeepsAspect, Width, Height});
        // The colour depends on the aspect box, which itself depends on the resize box, so the
        // chain is followed to its end.
        followAspect();
    }
    void followAspect() { enableByCheck(KeepsAspect, {Background, PickBackground}); }

    bool counts(int box) const { return isEnabledAndChecked(*this, box); }

    /// Under the game's folder, ending with a backslash; the game's folder itself is ".\".
    FCString gameFolder(TextView typed) const {
        const ProjectPaths& paths = project().paths();
        // The typed folder is first made a full path and then cut back to the game's folder, so
        // both ways of typing it are stored alike. The backslash goes on before the cut, so "pic"
        // ends up as "pic\".
        FCPathName folder(paths.toGamePath(typed));
        folder.addBackslash();
        const FCString relative = paths.toGameRelativePath(folder.path());
        return relative.empty() ? FCString(Snapshot::kGameFolder) : relative;
    }

    /// What the line would not bring back: a boundary layer that reads as the view or the event screen, a colour that
    /// reads as another text.
    Refusal checkReadBack() const {
        const int index = checkedIndex(kTargetRadios);
        // Values below 0 would collide with the view and the event screen, but only where a layer
        // is the target; with the other radios the edit is not checked.
        if (const Refusal below = atLeast(Layer, 0, index >= 0 && kTargets[index].target == 0))
            return below;
        if (!showsAgainAsColour(*this, Background))
            return {kColourRefusal, Background};
        return {};
    }

    // Texts and read-back are checked before anything is written. The size check needs the
    // finished command, so it comes last and may refuse one that is already filled.
    Refusal collect(Snapshot& command) override {
        if (!hasTexts({Folder, File}))
            return "出力フォルダ名とファイル名を省略することは出来ません。";
        if (const Refusal refused = checkReadBack())
            return refused;
        // The colour field is enabled only while the aspect is kept, so this also tells whether a
        // colour belongs to the line.
        const bool coloured = isItemEnabled(Background);
        const FCString typed = coloured ? text(Background) : FCString();
        // A colour left as shown keeps the text that the author typed, which the summary holds.
        if (!coloured || typed != colorToHexText(command.background))
            command.backgroundText = typed;
        // Must follow the comparison above, which still needs the colour that the line was opened
        // with.
        command.background = coloured ? hexTextToColor(typed) : 0;
        command.folder = gameFolder(text(Folder));
        command.file = text(File);
        // Assigned and not added, so that old bits go away; the side of the boundary is put in
        // further down.
        command.word = enabledCheckedFlags(*this, kOptions);
        const bool resizes = counts(Resizes);
        // Without resizing both sides are stored as the view's size, and a side without a number
        // falls back to it too.
        command.width = resizes ? intOr(*this, Width, Snapshot::kViewSize) : Snapshot::kViewSize;
        command.height = resizes ? intOr(*this, Height, Snapshot::kViewSize) : Snapshot::kViewSize;
        const int index = checkedIndex(kTargetRadios);
        // With no radio checked the first entry is used, which is the view.
        const TargetRadio& chosen = kTargets[index < 0 ? 0 : index];
        command.target = chosen.target == 0 ? textInt(Layer) : chosen.target;
        // The side is 0 for the view and the event screen, so nothing is added for them.
        command.word |= chosen.side;
        // Without a width or a height above 0 the line reads as not resized, and without keeping the aspect.
        const bool sized = command.width > 0 || command.height > 0;
        // The last argument says when the check applies. Keeping the aspect with 0 by 0 leaves
        // `sized` false, and the width is refused as below 1; 0 by 200 is sized and passes.
        return atLeast(Width, 1, !sized && (command.resizes() || command.word & Snapshot::kKeepsAspect));
    }
};

// Edits a line that blurs a snapshot away from a centre. The shortest blur, the frame count and
// the density each have a box that stands for "not the default". The box itself is not stored:
// collect() writes the default when it is clear, and show() checks it when the stored number
// differs. A default typed by hand therefore comes back with its box clear.
class ZoomSnapDialog : public CommandDialog<ZoomSnapshot> {
public:
    explicit ZoomSnapDialog(CommandEditParam& param) : CommandDialog(param, "ズームブラー") {}

private:
    enum Item {
        Layer = 1270,
        PickLayer = 1625,
        X = 1271,
        Y = 1272,
        Longest = 1273,
        Shortest = 1274,
        HasShortest = 1078,
        Acceleration = 1146,
        Frames = 1276,
        HasFrames = 1080,
        Density = 1277,
        HasDensity = 1081,
        FadeTime = 1278,
        Boundary = 1275,
        PickBoundary = 1636,
        WithEventScreen = 1079,
        Behind = 1585,
        BehindWith = 1596,
        Only = 1607,
        InFrontWith = 1611,
        InFront = 1612,
    };
    /// The range radios, and the range words that they stand for.
    static constexpr int kRangeRadios[] = {Behind, BehindWith, Only, InFrontWith, InFront};
    // Goes with kRangeRadios place by place. The event screen's bit is left out, because it has a
    // box of its own.
    static constexpr unsigned kRangeWords[] = {kBehindBoundary, kBehindBoundary | kWithBoundary, kBoundaryOnly,
                                               kInFrontOfBoundary | kWithBoundary, kInFrontOfBoundary};
    // In milliseconds, as the field's caption says, and used for new lines only.
    static constexpr int kNewFadeTime = 300;

    Layout layout() override {
        return column(row(group("結果を作るレイヤー", layerField(*this, Layer, PickLayer, &view())),
                          group("中心座標", row(number(X).chars(kNumberChars), number(Y).chars(kNumberChars))),
                          group("F/I時間(ms)", number(FadeTime).chars(kNumberChars))),
                      row(group("ブラーの長さ", row(number(Longest).chars(kNumberChars), "～",
                                                    number(Shortest).chars(kNumberChars).enabledBy(HasShortest),
                                                    checkBox(HasShortest, "最小を設定する"))),
                          group("移動加速", combo(Acceleration))),
                      row(group("精度（分割数 1～）", row(number(Frames).chars(kNumberChars).enabledBy(HasFrames),
                                                          checkBox(HasFrames, "指定する"))),
                          group("濃度(1-16)", row(number(Density).chars(kNumberChars).enabledBy(HasDensity),
                                                  checkBox(HasDensity, "指定する")))),
                      group("境界レイヤー", pickerField(number(Boundary), PickBoundary,
                                                        [this] { pickLayerToItem(*this, Boundary, &view()); })),
                      group("スナップ範囲", checkBox(WithEventScreen, "イベント画面を含める"),
                            row(radio(Behind, "境界レイヤーより奧"), radio(BehindWith, "境界レイヤー以下"),
                                radio(Only, "境界レイヤーのみ"), radio(InFrontWith, "境界レイヤー以上"),
                                radio(InFront, "境界レイヤーより手前"))));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{HasShortest, Longest, Shortest},
             "最大側の画像の横幅が、オリジナルの幅＋ブラーの長さに設定されます。大きいほど派手になりますが、精度が足り"
             "ない場合"
             "スカスカになるかもしれません。最小値を設定しないと０が利用されます。"},
            {{WithEventScreen, Boundary, Behind, BehindWith, Only, InFrontWith, InFront, PickBoundary},
             "ブラーをかける元になる画像を作り出すためのスナップショットの定義を行います。"},
            {{HasFrames, Frames},
             "精度を高くすると時間がかかります。通常は指定しません。合成フェードが16段階なので、16-"
             "32程度が適正な値で、デフォ"
             "ルトは24です。"},
            {{HasDensity, Density},
             "濃度はズームの各コマをどの程度の濃さで合成するのかを決める値で、デフォルトは１です。通常は指定しませんが"
             "、精度を"
             "低く(16未満)に取ったとき調整に使われることがあります。"},
            {{Acceleration},
             "ブラーを作成する際の精度分布を決定します。具体的には、ブラーの長さが常に一定(0)だったり段々広く(1)"
             "なっていったり"
             "段々狭くなって(2or3)いったりさせます。"},
            {{X, Y}, "ズームの中心にしたい座標を、ビュー相対座標で指定します。"},
            {{Layer, FadeTime, PickLayer},
             paneHelp("結果を作るレイヤーは、フルカラーでビューと同じ大きさのレイヤーです。"
                      "存在しない場合は作成され、F/I時間をかけてフェードインします。\n"
                      "F/"
                      "I時間に0を指定するとカットインになり、-"
                      "1を指定すると透明なレイヤーを作るだけで、表示は後のコマンドに任せます。"
                      "レイヤーが既にある場合、F/I時間は無視されます。")},
        };
    }

    ZoomSnapshot initial() override {
        ZoomSnapshot command;
        // This opens on the radio for the boundary layer and everything behind it, with the event
        // screen's box checked.
        command.range = kWithEventScreen | kBehindBoundary | kWithBoundary;
        command.fadeTime = kNewFadeTime;
        return command;
    }

    void show(const ZoomSnapshot& command) override {
        // The combo needs its entries before one of them can be selected.
        fillInterpolationCombo(*this, Acceleration);
        selectStoredIndex(*this, Acceleration, command.interpolation);
        setInt(FadeTime, command.fadeTime);
        check(WithEventScreen, (command.range & kWithEventScreen) != 0);
        showRange(command);
        // A new line shows only its fade time, acceleration and range. The other edits stay empty,
        // so that starting numbers do not pass for ones the author typed.
        if (isNewLine())
            return;
        setText(Layer, command.layer);
        setInt(X, command.centre.x);
        setInt(Y, command.centre.y);
        setInt(Longest, command.longestBlur);
        setInt(Shortest, command.shortestBlur);
        // A stored 0 is the same as no shortest blur, so the box is clear for it.
        check(HasShortest, command.shortestBlur != 0);
        setInt(Boundary, command.boundaryLayer);
        setInt(Frames, command.frameCount);
        check(HasFrames, command.frameCount != ZoomSnapshot::kDefaultFrames);
        setInt(Density, command.density);
        // A density of 3 checks the box, and 1 leaves it clear.
        check(HasDensity, command.density != 1);
    }

    void showRange(const ZoomSnapshot& command) {
        // A stored line without a boundary layer has no side worth showing, since collect() writes
        // only the event screen's bit for it. A new line goes on, so that the range from initial()
        // is shown even before a layer is given.
        if (command.boundaryLayer == ZoomSnapshot::kNoBoundary && !isNewLine()) {
            check(Only);
            return;
        }
        // The event screen's bit has to be masked out, or no entry of the table would match. The
        // range of a new line is thereby reduced to behind plus boundary, the second entry, and
        // checks BehindWith.
        const unsigned word = command.range & (kRangeSide | kWithBoundary);
        const auto found = std::ranges::find(kRangeWords, word);
        // A combination that the table does not list is shown as the boundary layer alone.
        check(found == std::end(kRangeWords) ? Only : kRangeRadios[found - std::begin(kRangeWords)]);
    }

    // Never refuses: whatever was typed is stored and then passed through correct().
    Refusal collect(ZoomSnapshot& command) override {
        command.layer = text(Layer);
        command.centre = {textInt(X), textInt(Y)};
        command.longestBlur = textInt(Longest);
        // The edit may still hold a number after its box was cleared, so the box decides and not
        // the text.
        command.shortestBlur = isChecked(HasShortest) ? textInt(Shortest) : 0;
        command.frameCount = isChecked(HasFrames) ? textInt(Frames) : ZoomSnapshot::kDefaultFrames;
        command.density = isChecked(HasDensity) ? textInt(Density) : 1;
        // With nothing selected the combo gives -1, which becomes the first entry.
        command.interpolation = std::max(cbCurSel(Acceleration), 0);
        command.boundaryLayer = textInt(Boundary);
        command.fadeTime = textInt(FadeTime);
        const int index = checkedIndex(kRangeRadios);
        // Falls back to the boundary layer alone, as showRange() does for an unknown range.
        const unsigned side = index < 0 ? unsigned{kBoundaryOnly} : kRangeWords[index];
        const unsigned withEventScreen = isChecked(WithEventScreen) ? unsigned{kWithEventScreen} : 0;
        // Without a boundary layer neither the radios nor the event screen's box counts, and the
        // range is always the event screen's bit alone.
        command.range =
            command.boundaryLayer == ZoomSnapshot::kNoBoundary ? unsigned{kWithEventScreen} : withEventScreen | side;
        // Comes last, so that it works on the complete command and nothing written later can undo
        // it.
        command.correct();
        return {};
    }
};

}  // namespace

int runSnapshotDialog(CommandEditParam& param) {
    return runDialog<SnapshotDialog>(param);
}

int runZoomSnapDialog(CommandEditParam& param) {
    return runDialog<ZoomSnapDialog>(param);
}
