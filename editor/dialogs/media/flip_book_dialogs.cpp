/*
 * Four dialogs edit the flip-book commands: they set an object up, register one pattern or a run
 * of them, and steer the playback. In each, show fills the items from the command; collect tests
 * them in order, returns the first refusal, and writes the command after the last test has passed,
 * so a refused line leaves it untouched. The three setup dialogs share the row of ids with its
 * help, its checks and its item numbers, and the two that register patterns also share the fields
 * for the source picture. Item numbers are unique within a dialog but are used again in others.
 */
#include "editor/dialogs/media/animation_fields.h"
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

namespace {

// The items that the flip-book dialogs share.
enum Shared { ObjectId = 1539, AnimeId = 1271, Layer = 1478, PickLayer = 1625, Width = 1229, Height = 1190 };

constexpr const char* kObjectHint = "objectIDには０または１が指定できます。";

// Built afresh on each call, so the caller can append its own entries to the result.
std::vector<ItemHelp> idHelp() {
    return {
        {{ObjectId, AnimeId},
         paneHelp("【0xFF0000】objectID【-1】は 0 か 1 です。\n"
                  "ひとつのオブジェクトは複数のアニメを持てます。【0xFF0000】animeID【-1】がそれを区別し、"
                  "番号が小さい方が奥に描かれます。ひとつだけなら 0 です。")},
        {{Layer, PickLayer}, "アニメを表示するレイヤーです。-1でフルカラーのイベント画面に描きます。"},
    };
}

void appendHelp(std::vector<ItemHelp>& help, std::initializer_list<ItemHelp> more) {
    help.insert(help.end(), more);
}

/// The checks that all three setup dialogs begin with.
Refusal refuseMissingIds(const CommandDialogBase& dialog) {
    if (!dialog.hasText(ObjectId))
        return {"オブジェクトＩＤ(0～1)を指定してください。", ObjectId};
    if (!dialog.hasText(AnimeId))
        return {
            "AnimeID(０～）を指定してください。番号が小さい方が奥に書かれます。初めて作られるデータは0を指定してく"
            "ださい。",
            AnimeId};
    if (!dialog.hasText(Layer))
        return {"レイヤーIDを指定してください。フルカラーレイヤーに描画する場合は、-1を指定します。", Layer};
    // An empty refusal tests false, which lets the caller go on to its own checks.
    return {};
}

// The fields use the shared item numbers that refuseMissingIds tests, so a dialog that shows this
// row can call that check with nothing but itself.
Layout idFields(CommandDialogBase& dialog, CommandType type) {
    return row(group("objectID", objectIdField(ObjectId, type)), group("animeID", number(AnimeId)),
               group("LayerID", layerField(dialog, Layer, PickLayer, &dialog.view())));
}

// Two boxes decide which fields count. FromFile swaps the typed pattern size for a picture file,
// and AddsAnimeId takes the unit time and the e-line away. The checks in collect follow the same
// two boxes, so a change to what a box disables needs a matching change there.
class InitFlipBookDialog : public CommandDialog<InitFlipBook> {
public:
    explicit InitFlipBookDialog(CommandEditParam& param) : CommandDialog(param, "ぱらぱらアニメの初期化") {}

private:
    enum Item {
        UnitTime = 1272,
        PatternCount = 1274,
        Transparent = 1275,
        InitialPattern = 1276,
        Sequence = 1277,
        FromFile = 1078,
        File = 1273,
        PickFile = 1636,
        FullColour = 1079,
        AddsAnimeId = 1080,
        EditArea = 1646,
    };
    // Takes the shared Width and Height as its size, so the area and the separate checks in
    // collect look at the same two fields.
    static constexpr RectItems kArea{1236, 1253, Width, Height};

    // dx and dy lie outside the inner row, so they stay usable when FromFile disables the size,
    // its area button and the position buttons.
    Layout layout() override {
        return column(
            idFields(*this, CMD_PREPAREPARAx2),
            row(group("単位時間", number(UnitTime)).disabledBy(AddsAnimeId), group("パターン数", number(PatternCount)),
                group("透明色", number(Transparent)), group("初期パターン", number(InitialPattern))),
            group("配置(dx, dy)と１パターンの大きさ(dw, dh)",
                  row("dx, dy", number(kArea.x), number(kArea.y), blank(2),
                      row("dw, dh", number(Width), number(Height),
                          button(EditArea, "参照").on([this] { editRectFields(*this, kArea); }),
                          positionButtons(*this, kArea))
                          .disabledBy(FromFile))),
            row(checkBox(FromFile, "ファイルから作成する"),
                fileField(*this, File, PickFile, kImageChoice).grow().enabledBy(FromFile)),
            row(checkBox(FullColour, "フルカラーデータとして扱う"),
                checkBox(AddsAnimeId, "animeIDの追加と見なす").on([this] { switchAdding(); })),
            group("シーケンス", edit(Sequence).grow()), eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help = idHelp();
        appendHelp(
            help,
            {
                {{FromFile, FullColour, AddsAnimeId, File, PickFile},
                 paneHelp(
                     "【0xFF0000】ファイルから作成する【-1】と、パターンが左から横に並んだ画像から作ります。\n"
                     "【0xFF0000】フルカラー【-1】では画像をフルカラーとして扱い、しないと8bitカラーのパターンです。"
                     "\n【0xFF0000】animeIDの追加【-1】では、あるオブジェクトにアニメを加えます。e-"
                     "lineは要りません。")},
                {{kArea.x, kArea.y, Width, Height, EditArea, PositionButtons().take, PositionButtons().send},
                 "dx, dy は表示位置、dw, dh は１パターンの大きさです。"},
                {{UnitTime}, "シーケンス文字１つあたりの時間(ms)です。"},
                {{PatternCount}, "このanimeIDのパターンの数です。"},
                {{Transparent}, "透明色です。-2でなし。イベント画面では無視されます。"},
                {{InitialPattern}, "このパターンを表示して止まった状態で始めます。-1ですぐに再生します。"},
                {{Sequence},
                 paneHelp("A～Z がパターン0～25を、ピリオドがウェイトを表します。一文字が単位時間だけ続きます。")},
            });
        return help;
    }

    void show(const InitFlipBook& command) override {
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        hint("objectIDには０または１が指定できます。アニメIDは、同一のアニメの中に含まれるレイヤーを識別します。");
        setInt(ObjectId, command.objectId);
        setInt(AnimeId, command.animeId);
        setInt(Layer, command.layer);
        setInt(UnitTime, command.unitTime);
        kArea.write(*this, {command.position.x, command.position.y, command.patternWidth, command.patternHeight});
        check(FromFile, command.fromFile);
        setText(File, command.file);
        setInt(PatternCount, command.patternCount);
        check(FullColour, command.fullColour);
        // The radios follow the box, so switchAdding runs once the box has its loaded state, just
        // as it does on a click.
        check(AddsAnimeId, command.addsAnimeId);
        switchAdding();
        setText(Sequence, command.sequence);
        setInt(Transparent, command.transparentColour);
        setInt(InitialPattern, command.initialPattern);
    }

    /// An anime id that is added to an object that exists needs no e-line and no unit time, and its line keeps none:
    /// they are disabled then, so that nothing is chosen that would not be stored.
    void switchAdding() {
        const bool adds = isChecked(AddsAnimeId);
        // Disabling alone could leave an old tick for readPositionRadios to find in collect, so
        // the tick is taken away too.
        for (const int radio : kELineRadios) {
            enableItem(radio, !adds);
            if (adds)
                check(radio, false);
        }
        // Comes after the loop has enabled the radios, so what it sets for this line is not
        // overwritten.
        if (!adds)
            initPositionRadios(*this, param().line);
    }

    Refusal collect(InitFlipBook& command) override {
        if (Refusal refusal = refuseMissingIds(*this))
            return refusal;
        const bool fromFile = isChecked(FromFile);
        // The conditions and refusals are built before any is looked at, and the loop below
        // reports the first that failed. With PatternCount and Sequence both empty, the author
        // hears of PatternCount. Either the file or the width and height are asked for, depending
        // on fromFile.
        const std::pair<bool, Refusal> checks[] = {
            {!isChecked(AddsAnimeId) && !hasText(UnitTime),
             {"単位時間(unitTime)をミリ秒単位で指定してください。単位時間とは、シーケンス文字１つあたりの実行にかかる時"
              "間のことです。",
              UnitTime}},
            {!hasText(PatternCount), {"パターン数を指定してください。アニメパターンの個数です。", PatternCount}},
            {!hasText(Transparent), {"透明色の指定が必要です。不要の場合は、-2を指定します。", Transparent}},
            {!hasText(InitialPattern),
             {"シーケンスの初期位置を指定してください。よくわからない場合は、-1を指定してください。", InitialPattern}},
            {fromFile && !hasText(File),
             {"アニメーションファイル名を指定してください。アニメパターンが横に並んだ画像データです。", File}},
            {!fromFile && !hasText(Width), {"１パターンの幅を入力してください。", Width}},
            {!fromFile && !hasText(Height), {"１パターンの高さを入力してください。", Height}},
            {!hasText(Sequence),
             {"シーケンスデータを入力してください。基本は、A～Zでパターン番号を、ピリオドでウェイトを表します。",
              Sequence}},
        };
        for (const auto& [failed, refusal] : checks) {
            if (failed)
                return refusal;
        }
        const bool adds = isChecked(AddsAnimeId);
        // While an anime id is being added the radios are cleared and disabled by switchAdding, so
        // a missing e-line is refused only without that box.
        const int eLine = readPositionRadios(*this);
        if (!adds && eLine == kNoELine)
            return "e-line を設定してください。";
        // A unit time of 0 passes and -1 does not; when adding, the disabled field is not checked.
        if (!adds && textInt(UnitTime) < 0)
            return {"単位時間の設定がただしくありません。", UnitTime};
        // A width of 0 is the line's mark of patterns that come from a file.
        if (const Refusal below = atLeast(Width, 1, !fromFile))
            return below;
        const StoredArea area = kArea.read(*this);
        command.objectId = textInt(ObjectId);
        command.animeId = textInt(AnimeId);
        command.layer = textInt(Layer);
        command.unitTime = textInt(UnitTime);
        command.position = {area.x, area.y};
        command.fromFile = fromFile;
        command.patternWidth = area.width;
        command.patternHeight = area.height;
        command.file = text(File);
        command.patternCount = textInt(PatternCount);
        command.fullColour = isChecked(FullColour);
        command.sequence = text(Sequence);
        command.transparentColour = textInt(Transparent);
        command.initialPattern = textInt(InitialPattern);
        command.addsAnimeId = adds;
        command.eLine = eLine;
        return {};
    }
};

// The source of patterns: a file, or the picture in the zoom work area.
enum Source { FromScreen = 1078, File = 1273, PickFile = 1636 };

// Ticking the box disables the file, and the collect methods ask for a file name under the
// opposite condition, so the two must stay in step.
Layout sourceFields(EditorDialog& dialog, const char* caption) {
    return column(checkBox(FromScreen, caption),
                  group("元画像ファイル指定", fileField(dialog, File, PickFile, kImageChoice).disabledBy(FromScreen)));
}

constexpr const char* kSourceHelp =
    "パターンを切り取る元の画像です。ファイルか、ズーム作業領域の画像(表示画像)を使えます。\n"
    "切り取る領域の大きさがパターンと違うときは拡大縮小されます。";
constexpr const char* kSizeHelp = "パターンの大きさです。ぱらぱらアニメの初期化で設定した大きさにしてください。";

void showSource(CommandDialogBase& dialog, bool fromScreen, const FCString& file) {
    dialog.check(FromScreen, fromScreen);
    dialog.setText(File, file);
}

// Registers one pattern: a rectangle cut from the source picture, given together with the size
// that the pattern is to have. The cut and that size are separate fields, as they may differ.
class PrepareFlipBookPatternDialog : public CommandDialog<PrepareFlipBookPattern> {
public:
    explicit PrepareFlipBookPatternDialog(CommandEditParam& param)
        : CommandDialog(param, "ぱらぱらアニメのパターン設定") {}

private:
    enum Item { PatternId = 1272, EditCut = 1646 };
    static constexpr RectItems kCut{1743, 1755, 1740, 1698};
    static constexpr const char* kPatternRefusal =
        "パターンIDを指定してください。０～アニメパターン数-1で、設定するパターンを識別します。";

    Layout layout() override {
        return column(idFields(*this, CMD_PREPAREPARAx2), row(group("パターンID", number(PatternId))),
                      sourceFields(*this, "表示画像をソースにする"),
                      group("元画像の切り取り領域",
                            row(rectFields(kCut), button(EditCut, "参照").on([this] { editRectFields(*this, kCut); }),
                                positionButtons(*this, kCut))),
                      group("パターンの大きさ(w, h)", row(number(Width), number(Height))));
    }
    int hintLines() const override { return 2; }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help = idHelp();
        appendHelp(
            help,
            {
                {{FromScreen, File, PickFile}, paneHelp(kSourceHelp)},
                {{Width, Height, PatternId},
                 paneHelp(concatenate("パターンIDは 0 からパターン数-1 までです。\n", kSizeHelp))},
                {{kCut.x, kCut.y, kCut.width, kCut.height, EditCut, PositionButtons().take, PositionButtons().send},
                 "元になる画像から切り取る領域です。"},
            });
        return help;
    }

    void show(const PrepareFlipBookPattern& command) override {
        hint(kObjectHint);
        setInt(ObjectId, command.objectId);
        setInt(AnimeId, command.animeId);
        setInt(Layer, command.layer);
        setInt(PatternId, command.patternId);
        showSource(*this, command.fromScreen, command.file);
        // A new line leaves the cut empty, and collect then refuses the line until the four fields
        // are filled.
        if (!isNewLine())
            kCut.write(*this, command.cut);
        setInt(Width, command.patternWidth);
        setInt(Height, command.patternHeight);
    }

    Refusal collect(PrepareFlipBookPattern& command) override {
        if (Refusal refusal = refuseMissingIds(*this))
            return refusal;
        // A negative id would make the line one of the batch form, which reads the fields otherwise.
        if (!hasText(PatternId) || textInt(PatternId) < 0)
            return {kPatternRefusal, PatternId};
        if (!isChecked(FromScreen) && !hasText(File))
            return {"元になる画像ファイルを指定してください。", File};
        // Without the box ticked, a file text that converts to kFlipBookScreenSource is refused,
        // so that a file cannot be confused with the value for the screen.
        if (!isChecked(FromScreen) && text(File).toInt() == kFlipBookScreenSource)
            return Refusal::field(File);
        if (!hasText(Width))
            return {"パターンの幅を指定してください。", Width};
        if (!hasText(Height))
            return {"パターンの高さを指定してください。", Height};
        // Any of the four fields may be the empty one, but the refusal names x, the first of them.
        if (!std::ranges::all_of(kCut.ids(), [this](int item) { return hasText(item); }))
            return {"元になる画像を切り取る領域を指定してください。", kCut.x};
        // Filled by position: the source flag and the file come before the cut, and the pattern
        // size comes last.
        command = {textInt(ObjectId), textInt(AnimeId), textInt(Layer), textInt(PatternId), isChecked(FromScreen),
                   text(File),        kCut.read(*this), textInt(Width), textInt(Height)};
        return {};
    }
};

// Registers a run of patterns from two rectangles. The author gives the first and the last id with
// an area each, and a slider places each pattern in between on the way from one to the other. Ten
// boxes, one for each possible pattern, leave patterns out of the registration.
class PrepareFlipBookBatchDialog : public CommandDialog<PrepareFlipBookBatch> {
public:
    explicit PrepareFlipBookBatchDialog(CommandEditParam& param)
        : CommandDialog(param, "ぱらぱらアニメのパターン設定") {}

private:
    enum Item { First = 1272, Last = 1282, Forced = 1079, EditSize = 1648 };
    static constexpr int kSteps = PrepareFlipBookBatch::kIntermediates;
    // Has no position items, so the area button beside it works on the size fields alone.
    static constexpr RectItems kSize{kNoItem, kNoItem, Width, Height};
    static constexpr RectItems kStart{1743, 1755, 1740, 1698};
    static constexpr RectItems kEnd{1318, 1321, 1317, 1315};
    // The end row needs item numbers of its own, because the start row uses those of a default
    // PositionButtons.
    static constexpr PositionButtons kEndButtons{1437, 1670, 1};
    static constexpr int kEditStart = 1646, kEditEnd = 1647;
    // The rows of the patterns in between, 1 to 8.
    static constexpr int kFirstStepEdit = 1273, kFirstSlider = 1703;
    // "非登録": the first pattern, those in between and the last.
    static constexpr int kFirstUnregistered = 1080;
    // 1080 + 8 + 1 = 1089: the first pattern has box 1080, those in between 1081 to 1088, and the
    // last 1089.
    static constexpr int kLastUnregistered = kFirstUnregistered + kSteps + 1;

    /// The number of patterns from the first to the last typed id.
    std::int64_t typedCount() const { return std::int64_t{textInt(Last)} - textInt(First) + 1; }

    /// Typing ids offers the rows that a batch of 3 to 10 patterns needs; any other count leaves the rows as they are.
    void followIds() {
        constexpr int kLeast = 3, kMost = kSteps + 2;
        // typedCount works in 64 bits, so ids far apart cannot overflow, and the cast to int comes
        // after the range test. Ids 5 to 9 make 5 patterns and offer 3 rows; ids 5 to 6 make 2 and
        // change nothing.
        if (const std::int64_t count = typedCount(); count >= kLeast && count <= kMost)
            offeredSteps_ = static_cast<int>(count) - 2;
    }

    Layout layout() override {
        Layout areas = grid(row(blank(), "パターンID", "元画像上の領域(x, y, w, h)", blank(), "非登録"),
                            areaRow("始点", First, kStart, kEditStart, {}));
        for (int step = 1; step <= kSteps; ++step)
            areas.add(stepRow(step));
        areas.add(areaRow("終点", Last, kEnd, kEditEnd, kEndButtons));
        return column(
            idFields(*this, CMD_PREPAREPARAx2),
            row(group("パターンの大きさ(w, h)", row(number(Width), number(Height), button(EditSize, "参照").on([this] {
                          editRectFields(*this, kSize);
                      }))),
                group("オプション", checkBox(FromScreen, "表示画像をソース利用"),
                      checkBox(Forced, "強制登録").on([this] {
                          hint(
                              "通常、パターン番号とサイズが同じデータは登録されませんが、強制登録をチェックすると登録"
                              "されるようになります");
                      }))),
            group("元画像ファイル指定", fileField(*this, File, PickFile, kImageChoice).disabledBy(FromScreen)),
            std::move(areas));
    }

    /// A pattern in between: where its area lies from the start (0) to the end (256).
    Layout stepRow(int step) {
        // Step 1 gives slider 1704 and field 1274, step 8 gives 1711 and 1281. Steps have to count
        // from 1, because the base 1273 is itself the item of File.
        const int slider = kFirstSlider + step, edit = kFirstStepEdit + step;
        // The local slider hides the layout function of that name, hence ::slider. The field is
        // read-only and mirrors the slider when it is moved.
        return row(label(concatenate("中間", step)), number(edit).readOnly(),
                   ::slider(slider, 0, PrepareFlipBookBatch::kFullWeight).grow().on([this, slider, edit] {
                       setInt(edit, sliderPos(slider));
                   }),
                   blank(), checkBox(kFirstUnregistered + step, ""))
            .enabledIf([this, step] { return offeredSteps_ >= step; });
    }

    Layout areaRow(const char* caption, int id, const RectItems& area, int edit, const PositionButtons& buttons) {
        // The id tells the two rows apart: First gets the first box, and any other id gets the
        // last one.
        const int unregistered = id == First ? kFirstUnregistered : kLastUnregistered;
        // Both ends call followIds, as changing either id changes the count.
        return row(caption, number(id).on([this] { followIds(); }),
                   row(number(area.x), number(area.y), number(area.width), number(area.height)),
                   row(button(edit, "参照").on([this, area] { editRectFields(*this, area); }),
                       positionButtons(*this, area, {}, buttons)),
                   checkBox(unregistered, ""));
    }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help = idHelp();
        // This entry and the next start without items; the loops below fill them with the numbers
        // computed from the row bases.
        ItemHelp steps{{}, "始点から終点までの途中のパターンの位置です。左端が始点、右端が終点です。"};
        ItemHelp unregistered{{},
                              "チェックしたパターンは登録されません。前の一括設定が終わったところから始めるときに使い"
                              "ます。"};
        for (int step = 1; step <= kSteps; ++step) {
            steps.items.push_back(kFirstStepEdit + step);
            steps.items.push_back(kFirstSlider + step);
        }
        for (int id = kFirstUnregistered; id <= kLastUnregistered; ++id)
            unregistered.items.push_back(id);
        appendHelp(
            help, {steps,
                   unregistered,
                   {{FromScreen, File, PickFile}, paneHelp(kSourceHelp)},
                   {{Forced},
                    "切り取る領域の大きさが登録済みのパターンと同じなら普通は登録しませんが、強制登録では登録します。"},
                   {{Width, Height, EditSize}, kSizeHelp},
                   {{First, kStart.x, kStart.y, kStart.width, kStart.height, kEditStart, PositionButtons().take,
                     PositionButtons().send},
                    "最初のパターンのIDと、それを元画像から切り取る領域です。"},
                   {{Last, kEnd.x, kEnd.y, kEnd.width, kEnd.height, kEditEnd, kEndButtons.take, kEndButtons.send},
                    "最後のパターンのIDと、それを元画像から切り取る領域です。"}});
        return help;
    }

    void show(const PrepareFlipBookBatch& command) override {
        hint("始点と終点のパターンIDを指定すると、必要な項目が有効になります。");
        setInt(ObjectId, command.objectId);
        setInt(AnimeId, command.animeId);
        setInt(Layer, command.layer);
        setInt(Width, command.patternWidth);
        setInt(Height, command.patternHeight);
        showSource(*this, command.fromScreen, command.file);
        setInt(First, command.firstPattern);
        check(Forced, command.forced);
        // Bit 0 is the first pattern, bits 1 to 8 are those in between and bit 9 is the last, in
        // the order of the boxes. A value of 513, which is 512 + 1, ticks the first and the last.
        // The shift binds tighter than &, so the expression takes one bit.
        for (int bit = 0; bit <= kSteps + 1; ++bit)
            check(kFirstUnregistered + bit, command.unregistered >> bit & 1);
        // A new line stops here: the last id, the two areas and the sliders are not set, and the
        // rows in between wait for followIds to offer them.
        if (isNewLine())
            return;
        setInt(Last, command.lastPattern);
        // Taken from the command rather than from followIds, which keeps the old number for a
        // count outside 3 to 10.
        offeredSteps_ = command.intermediates();
        kStart.write(*this, command.start);
        kEnd.write(*this, command.end);
        // Steps count from 1 and weights from 0: step 1 shows weights[0], step 8 shows weights[7].
        for (int step = 1; step <= kSteps; ++step)
            setSliderPos(kFirstSlider + step, command.weights[step - 1]);
    }

    Refusal collect(PrepareFlipBookBatch& command) override {
        if (Refusal refusal = refuseMissingIds(*this))
            return refusal;
        if (!hasText(First))
            return {"開始パターンIDを指定してください。", First};
        if (!hasText(Last))
            return {"終了パターンIDを指定してください。", Last};
        if (!isChecked(FromScreen) && !hasText(File))
            return {"元になる画像ファイルを指定してください。", File};
        if (!isChecked(FromScreen) && text(File).toInt() == kFlipBookScreenSource)
            return Refusal::field(File);
        if (!hasText(Width))
            return {"パターンの幅を指定してください。", Width};
        if (!hasText(Height))
            return {"パターンの高さを指定してください。", Height};
        const auto complete = [this](const RectItems& area) {
            return std::ranges::all_of(area.ids(), [this](int item) { return hasText(item); });
        };
        if (!complete(kStart))
            return {"開始パターンの、元画像上の領域を指定してください。", kStart.x};
        if (!complete(kEnd))
            return {"終了パターンの、元画像上の領域を指定してください。", kEnd.x};
        command.objectId = textInt(ObjectId);
        command.animeId = textInt(AnimeId);
        command.layer = textInt(Layer);
        command.firstPattern = textInt(First);
        command.lastPattern = textInt(Last);
        command.fromScreen = isChecked(FromScreen);
        command.file = text(File);
        command.patternWidth = textInt(Width);
        command.patternHeight = textInt(Height);
        command.start = kStart.read(*this);
        command.end = kEnd.read(*this);
        // The eight sliders are stored whether or not their rows are enabled.
        for (int step = 1; step <= kSteps; ++step)
            command.weights[step - 1] = sliderPos(kFirstSlider + step);
        // Cleared first because the loop only sets bits, and one already in the command would
        // otherwise survive an unticked box.
        command.unregistered = 0;
        // The reverse of the loop in show: ticks for the first pattern and the second in between
        // give 1 + 4 = 5.
        for (int bit = 0; bit <= kSteps + 1; ++bit)
            command.unregistered |= isChecked(kFirstUnregistered + bit) ? 1u << bit : 0;
        command.forced = isChecked(Forced);
        return {};
    }

    // followIds and show write it, and the condition in stepRow reads it: 3 enables steps 1 to 3,
    // and 0 enables none.
    int offeredSteps_ = 0;  ///< the rows of patterns in between that are enabled
};

// One of seven modes is chosen, and the mode decides which fields are enabled. collect passes on
// the fields of the other modes as well, with the mode beside them, whereas show fills in just
// those that belong to the stored mode.
class ControlFlipBookDialog : public CommandDialog<ControlFlipBook> {
public:
    explicit ControlFlipBookDialog(CommandEditParam& param) : CommandDialog(param, "ぱらぱらコントロール") {}

private:
    using Mode = ControlFlipBook::Mode;
    enum Item {
        // Kept apart from the shared AnimeId, whose number 1271 belongs to WaitPattern in this
        // dialog.
        ControlledAnime = 1270,
        Restores = 1078,
        Loops = 1079,
        WaitsForPattern = 1080,
        WaitPattern = 1271,
        Sequence = 1272,
        UnitTime = 1273,
        Pattern = 1274,
    };
    // The order is that of Mode: show uses a mode as index here, and mode() turns the index of the
    // ticked button back into a mode. Inserting or moving a button changes what is stored unless
    // the enum moves with it.
    static constexpr int kModes[] = {1585, 1596, 1607, 1611, 1612, 1613, 1614};

    Mode mode() const { return static_cast<Mode>(checkedIndex(kModes)); }
    // The returned condition runs after this call, when the array behind the initializer list may
    // be gone, so it holds its own copy in a vector.
    std::function<bool()> inMode(std::initializer_list<Mode> modes) const {
        return [this, modes = std::vector<Mode>(modes)] { return std::ranges::count(modes, mode()) > 0; };
    }

    Layout layout() override {
        // The anime id counts for neither of these two modes, and show leaves it unset for them
        // too.
        const auto hasAnime = [this] { return mode() != Mode::None && mode() != Mode::UnitTime; };
        return column(
            row(group("objectID", objectIdField(ObjectId, CMD_CTRLPARAx2)),
                group("animeID", number(ControlledAnime)).enabledIf(hasAnime)),
            row(column(radio(kModes[0], "単位時間の設定"), radio(kModes[1], "シーケンスの設定"),
                       radio(kModes[2], "一時停止"), radio(kModes[3], "再生再開"), radio(kModes[4], "一時消去"),
                       radio(kModes[5], "表示再開"), radio(kModes[6], "表示待ち")),
                column(group("単位時間", number(UnitTime)).enabledIf(inMode({Mode::UnitTime})),
                       column(checkBox(Restores, "ひとつ前のシーケンスに戻す"),
                              checkBox(Loops, "ループシーケンスを作成する"),
                              checkBox(WaitsForPattern, "パターンの表示を待って適用する"),
                              group("待ちパターンID", edit(WaitPattern)).enabledBy(WaitsForPattern),
                              group("シーケンス指定", edit(Sequence).chars(40).grow()))
                           .enabledIf(inMode({Mode::Sequence})),
                       group("ﾊﾟﾀｰﾝID", edit(Pattern)).enabledIf(inMode({Mode::AwaitPattern})))
                    .grow()));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Restores, Loops, WaitsForPattern, WaitPattern, Sequence, kModes[1]},
             paneHelp("新しいシーケンスを設定します。\n【0xFF0000】ひとつ前に戻す【-1】と、与えたシーケンスは使わず、"
                      "その前に設定されていたシーケンスに戻します。\n【0xFF0000】ループ【-1】ではシーケンス全体を繰り"
                      "返します。\n【0xFF0000】待ちパターン【-1】を指定すると、そのパターンが表示された直後に新しい"
                      "シーケンスになります。パターンは番号か、A～Zの文字で書きます。")},
            {{ControlledAnime, ObjectId}, "操作するオブジェクトとanimeIDです。"},
            {{UnitTime, kModes[0]}, "シーケンス文字１つあたりの時間(ms)を変えます。"},
            {{kModes[2], kModes[3], kModes[4], kModes[5]},
             "一時停止は今のパターンのまま止め、一時消去は表示を禁止してパターンを消します。"},
            {{kModes[6], Pattern}, "指定したパターンが表示されるまで待ちます。"},
        };
    }

    void show(const ControlFlipBook& command) override {
        setInt(ObjectId, command.objectId);
        // None has no button, so it has to leave before the mode is used as an index.
        if (command.mode == Mode::None)
            return;
        check(kModes[static_cast<int>(command.mode)]);
        switch (command.mode) {
            // Returns rather than breaks, and so skips the anime id that the other modes set after
            // the switch.
            case Mode::UnitTime: return setInt(UnitTime, command.unitTime);
            case Mode::Sequence:
                check(Restores, command.restores);
                check(Loops, command.loops);
                // The stored mark of no pattern becomes an empty text, so the field does not show
                // it; collect turns an empty text back into the mark.
                showOptional(*this, WaitsForPattern, WaitPattern,
                             command.waitPattern == ControlFlipBook::kNoPattern ? FCString() : command.waitPattern);
                setText(Sequence, command.sequence);
                break;
            case Mode::AwaitPattern: setText(Pattern, command.pattern); break;
            default: break;
        }
        setInt(ControlledAnime, command.animeId);
    }

    Refusal collect(ControlFlipBook& command) override {
        if (!hasText(ObjectId))
            return {"オブジェクトＩＤを指定してください", ObjectId};
        // The box counts only while it is enabled: ticked in Sequence mode with no pattern, it no
        // longer blocks the line once another mode is chosen.
        const FCString wait = optionalText(*this, WaitsForPattern, WaitPattern);
        // The line stores no pattern as -1, which would reopen unticked.
        if (isItemEnabled(WaitsForPattern) && isChecked(WaitsForPattern) &&
            (wait.empty() || wait == ControlFlipBook::kNoPattern))
            return {"待ちパターンIDを指定して下さい。-1 は、待たない印と読まれます。", WaitPattern};
        // Filled by position; the last three are texts, in the order wait pattern, sequence,
        // awaited pattern, which are easy to swap unnoticed.
        command = {textInt(ObjectId),
                   mode(),
                   textInt(UnitTime),
                   textInt(ControlledAnime),
                   isChecked(Restores),
                   isChecked(Loops),
                   wait.empty() ? FCString(ControlFlipBook::kNoPattern) : wait,
                   text(Sequence),
                   text(Pattern)};
        return {};
    }
};

}  // namespace

int runInitFlipBookDialog(CommandEditParam& param) {
    return runDialog<InitFlipBookDialog>(param);
}

int runPrepareFlipBookPatternDialog(CommandEditParam& param) {
    return runDialog<PrepareFlipBookPatternDialog>(param);
}

int runPrepareFlipBookBatchDialog(CommandEditParam& param) {
    return runDialog<PrepareFlipBookBatchDialog>(param);
}

int runControlFlipBookDialog(CommandEditParam& param) {
    return runDialog<ControlFlipBookDialog>(param);
}
