/*
 * Edits the two firefly commands, with one dialog for each. runDialog() builds the dialog from the
 * line's parameter; show() copies the stored command into the controls, and collect() copies them
 * back or returns a Refusal that points to what must be corrected. Both dialogs share one object
 * list and its item id. Optional values have no flag in the commands: a whole-view area, a single
 * layer and a missing start position are told by their values, which show() turns into a check box
 * and collect() turns back.
 */
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/firefly.h"
#include "editor/model/project/project.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"

namespace {

constexpr int kObjectId = 1539;
constexpr char kObjectIdHelp[] = "蛍を実行するオブジェクトのIDを指定します。";

/// The list of the effect's objects, whose index is the stored id.
void fillObjectIds(FCDialogBase& dialog, CommandType type, int selected) {
    // The list has to be filled first, because a combo box can only select an entry it already
    // holds.
    fillObjectIdList(dialog, kObjectId, type);
    dialog.setCbCurSel(kObjectId, selected);
}

class InitFireflyDialog : public CommandDialog<InitFirefly> {
public:
    explicit InitFireflyDialog(CommandEditParam& param) : CommandDialog(param, "蛍の初期化") {}

private:
    enum Item { WholeView = 1078, PickArea = 1653, Keep = 1465 };
    static constexpr RectItems kArea{1236, 1253, 1229, 1190};

    Layout layout() override {
        return column(eLineRadios(), row("objectId", combo(kObjectId).chars(6).help(kObjectIdHelp)),
                      checkBox(WholeView, "ビュー全体を表示領域にする"),
                      group("表示許可領域始点(x,y) / 領域(w,h)",
                            row(number(kArea.x), number(kArea.y), number(kArea.width), number(kArea.height)),
                            row(positionButtons(*this, kArea),
                                button(PickArea, "参照").on([this] { editRectFields(*this, kArea); }),
                                group("領域参照", button(Keep, "保存").on([this] { keepArea(); }))))
                          .disabledBy(WholeView)
                          .help("蛍が飛ぶ有効な領域を指定します。この領域から、各蛍の左上の座標がはみ出すとその蛍は削除"
                                "され、新たな蛍が作られます"));
    }

    // Adds the typed area to the project straight from the controls, without waiting for the
    // dialog to be accepted. An incomplete area, or one with a width or height of 0 or less, is
    // passed over without a message.
    void keepArea() {
        const StoredArea area = kArea.read(*this);
        if (!hasTexts(kArea.ids()) || area.width <= 0 || area.height <= 0)
            return;
        addUserArea(project(), area);
        infoBox(hwnd, "転送元領域を領域参照に保存しました");
    }

    // An area counts as the whole view when it starts at 0,0 and each side is either kWholeView or
    // exactly the view's size. With a view of 640 by 480, the area 0,0,640,480 qualifies and
    // 0,0,640,400 does not; a mix such as kWholeView by 480 qualifies too.
    bool coversView(const StoredArea& area) const {
        const ProjectSettings& settings = project().settings();
        const auto whole = [](int size, int view) { return size == InitFirefly::kWholeView || size == view; };
        return area.x == 0 && area.y == 0 && whole(area.width, settings.viewWidth) &&
               whole(area.height, settings.viewHeight);
    }

    void show(const InitFirefly& command) override {
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        fillObjectIds(*this, command.kType, command.objectId);
        kArea.write(*this, command.area);
        check(WholeView, coversView(command.area));
    }

    Refusal collect(InitFirefly& command) override {
        if (!hasText(kObjectId))
            return {"オブジェクトＩＤ（０－１）を指定してください", kObjectId};
        command.eLine = readPositionRadios(*this);
        if (command.eLine == kNoELine)
            return "e-line を設定してください。";
        command.objectId = cbCurSel(kObjectId);
        // A checked box stores the default area of a new InitFirefly, not the typed numbers. A
        // line that held the view's size in plain numbers therefore opens with the box checked and
        // is saved with that default instead.
        command.area = isChecked(WholeView) ? InitFirefly().area : kArea.read(*this);
        return {};
    }
};

// Indexed by the stored opacity, 0 to 16. The captions at the quarters add a percentage: index 4
// reads "4.25%", meaning 4 of 16, or 25 percent, and not 4.25. Each caption must begin with its
// own index, since show() selects by index while collect() reads the entry with intCbSel().
constexpr const char* kFades[] = {"0.0%", "1",  "2",  "3",      "4.25%", "5",  "6",  "7",      "8.50%",
                                  "9",    "10", "11", "12.75%", "13",    "14", "15", "16.100%"};

class PrepareFireflyDialog : public CommandDialog<PrepareFirefly> {
public:
    explicit PrepareFireflyDialog(CommandEditParam& param) : CommandDialog(param, "蛍の初期化") {}

private:
    enum Item {
        Kind = 1468,
        FirstLayer = 1478,
        PickFirstLayer = 1625,
        LastLayer = 1479,
        PickLastLayer = 1646,
        HasRange = 1080,
        Additive = 1079,
        HasStart = 1078,
        StartX = 1272,
        StartY = 1273,
        FrameTime = 1274,
        Step = 1275,
        Fade = 1417,
        FadeIn = 1270,
        FadeOut = 1271,
        PatternCount = 1278,
        Pattern = 1276,
        PickPattern = 1636,
        Sequence = 1277,
    };

    Layout layout() override {
        acceptOnlyFileNames(*this, {Pattern}, "zup", "zupファイル以外はドロップできません");
        return column(
            row("objectId", combo(kObjectId).chars(6).help(kObjectIdHelp), "効果の種類", combo(Kind).chars(10)),
            group("利用レイヤーID", row(layerField(*this, FirstLayer, PickFirstLayer, &view()), "～",
                                        layerField(*this, LastLayer, PickLastLayer, &view()).enabledBy(HasRange),
                                        checkBox(HasRange, "範囲指定"), checkBox(Additive, "加算合成"))),
            row(optionalField(HasStart, "表示開始位置", row(number(StartX), number(StartY))), "単位時間",
                number(FrameTime), "移動量", number(Step)),
            row("fade", combo(Fade).chars(10), "F/I時間", number(FadeIn), "F/O時間", number(FadeOut)),
            form("パターン定義画像ファイル",
                 fileField(*this, Pattern, PickPattern,
                           {"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\"}),
                 "パターン数", number(PatternCount), "シーケンス文字列", edit(Sequence).grow()));
    }

    void show(const PrepareFirefly& command) override {
        fillObjectIds(*this, command.kType, command.objectId);
        addCbString(Kind, "0.蛍");
        setCbCurSel(Kind, command.kind);
        for (const char* fade : kFades)
            addCbString(Fade, fade);
        setCbCurSel(Fade, command.opacity);
        check(Additive, command.additive);
        setInt(FrameTime, command.frameTime);
        setInt(Step, command.step);
        setInt(FadeIn, command.fadeInTime);
        setInt(FadeOut, command.fadeOutTime);
        // A new line stops here: the fields above show the command's defaults, while layers,
        // start, pattern file, count and sequence stay empty. collect() insists on the file and
        // the count.
        if (isNewLine())
            return;
        setInt(FirstLayer, command.firstLayer);
        // A range exists when the last layer differs from the first. Layers 5 and 5 leave the box
        // clear and the last field empty; layers 5 and 8 check it and show 8.
        check(HasRange, command.lastLayer != command.firstLayer);
        if (command.lastLayer != command.firstLayer)
            setInt(LastLayer, command.lastLayer);
        // One coordinate other than kNoStart is enough to count as a start position; both must be
        // kNoStart for there to be none.
        const bool hasStart =
            command.start.x != PrepareFirefly::kNoStart || command.start.y != PrepareFirefly::kNoStart;
        check(HasStart, hasStart);
        if (hasStart) {
            setInt(StartX, command.start.x);
            setInt(StartY, command.start.y);
        }
        setText(Pattern, project().paths().toGamePath(command.patternFile));
        setText(Sequence, command.sequence);
        setInt(PatternCount, command.patternCount);
    }

    // Every check comes before the first assignment, so a refusal leaves the command as it was.
    Refusal collect(PrepareFirefly& command) override {
        if (!hasText(kObjectId))
            return {"objectIDを設定してください", kObjectId};
        if (!hasText(Pattern))
            return {"有効なパターン定義画像ファイルを指定して下さい。", Pattern};
        if (!hasText(PatternCount))
            return {"パターン定義画像ファイルに含まれるパターン数を指定して下さい。", PatternCount};
        // The line tells a range by a last layer other than the first.
        if (isChecked(HasRange) && textInt(LastLayer) == textInt(FirstLayer))
            return {
                "範囲の終わりが、始まりと同じレイヤーです。１つのレイヤーだけなら、「～」のチェックを外して下さい。",
                LastLayer};
        command.objectId = cbCurSel(kObjectId);
        command.kind = intCbSel(Kind);
        command.firstLayer = textInt(FirstLayer);
        // Without the range box the last layer repeats the first, which is the form show() reads
        // as a single layer.
        command.lastLayer = isChecked(HasRange) ? textInt(LastLayer) : command.firstLayer;
        command.additive = isChecked(Additive);
        command.patternFile = project().paths().toGameRelativePath(text(Pattern));
        command.patternCount = textInt(PatternCount);
        command.sequence = text(Sequence);
        command.frameTime = textInt(FrameTime);
        command.step = textInt(Step);
        command.start = isChecked(HasStart) ? StoredPoint{textInt(StartX), textInt(StartY)} : PrepareFirefly().start;
        command.opacity = intCbSel(Fade);
        command.fadeInTime = textInt(FadeIn);
        command.fadeOutTime = textInt(FadeOut);
        return {};
    }
};

}  // namespace

int runInitFireflyDialog(CommandEditParam& param) {
    return runDialog<InitFireflyDialog>(param);
}

int runPrepareFireflyDialog(CommandEditParam& param) {
    return runDialog<PrepareFireflyDialog>(param);
}
