/*
 * Lets the author edit the four movie commands of a line: play a movie, show one as an object,
 * stop it and control its playback. `runMovieDialog` picks the dialog class by the kind of the
 * line. In each class `layout` builds the items, `show` fills them from the command, and `collect`
 * checks them and writes them back or returns a refusal that names the item to correct. Many
 * refusals exist because `show` would read the stored value as another choice. Two dialogs share
 * the area items, and three share the combo box of movie objects.
 */
#include <windowsx.h>

#include <commctrl.h>

#include <cstdlib>

#include "editor/dialogs/media/media_dialogs.h"
#include "editor/dialogs/media/movie_position.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/media/movie.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/com.h"
#include "lib/core/text/encoding.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "lib/media/movie/movie_graph.h"

namespace {

// Object ids run from 0 to 3. The position selected in the combo box is itself the id, so the list
// must start at 0 and have no gaps.
constexpr int kMovieObjects = 4;
constexpr int kObjectCombo = 1539;
constexpr char kNoObject[] = "オブジェクトIDを選択して下さい。";
constexpr FileChoice kMovieChoice{"mpgファイルの選択", "QuilletMovieFile,*.mpg,全てのファイル,*.*", "g\\ev\\"};
constexpr FileChoice kImageChoice{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                  "g\\ev\\"};

/// The combo box of the four movie objects.
Layout objectCombo() {
    return form("ObjectID", combo(kObjectCombo).chars(6));
}
// An id outside 0 to 3 selects nothing: 5 becomes -1. The `collect` methods refuse an empty
// selection, so such a line cannot be stored until the author chooses an object.
void showObject(FCDialogBase& dialog, int objectId) {
    fillNumberCombo(dialog, kObjectCombo, 0, kMovieObjects);
    dialog.setCbCurSel(kObjectCombo, objectId >= 0 && objectId < kMovieObjects ? objectId : -1);
}

/// The movie's number, from the start of the name of a file that the author chooses.
bool chooseMovieNumberToItem(EditorDialog& dialog, int item) {
    // When the author cancels, the item keeps what it had and the result is false. For a file
    // named 12.mpg the item gets 12; the folder plays no part, as only the file name is parsed.
    const auto chosen = browseGameResFile(dialog.hwnd, dialog.project().paths(), kMovieChoice);
    if (!chosen)
        return false;
    dialog.setInt(item, parseInt(FCPathName(*chosen).getFileName()));
    return true;
}

/// The size of the movie's pictures; nothing when the file cannot be decoded.
std::optional<FCSize> movieSize(const FCString& path) {
    if (!isFile(path))
        return std::nullopt;
    // Declared before the graph so that it is destroyed after it: the graph must let go of its COM
    // objects while COM is still initialised on this thread.
    const ComScope com;
    // The graph alone tells it: a movie opened to be shown would first take its pictures out of a program stream.
    const std::unique_ptr<MovieGraph> graph =
        MovieGraph::open(toWide(path).c_str(), [](int, double, std::span<const std::uint8_t>) {});
    if (!graph)
        return std::nullopt;
    // A bitmap header gives a negative height when its rows run from top to bottom, so -480 has to
    // become 480 before it can serve as a size.
    return FCSize{graph->frameFormat().biWidth, std::abs(graph->frameFormat().biHeight)};
}

// Used by both `PlayVideoDialog` and `EnterMovieDialog`, so no other item of either may take one
// of these four numbers.
constexpr RectItems kArea{1236, 1253, 1229, 1190};

// Plays a movie, named by id or by file, with an optional volume, skip guard, area and end image.
// The line has no separate flags for most of these options: a special value means that the option
// is off, and `show`, `collect` and `refuseUnshown` must agree on those values.
class PlayVideoDialog : public CommandDialog<PlayVideo> {
public:
    explicit PlayVideoDialog(CommandEditParam& param) : CommandDialog(param, "ムービー(MPEG1)の設定") {}

private:
    // Item numbers need to be unique within one dialog only. The same number has other meanings in
    // the classes below: 1270 is a file here, a fade time in `LeaveMovieDialog` and a loop count
    // in `ControlMovieDialog`.
    enum Item {
        MovieId = 1274,
        PickId = 1636,
        ByFile = 1078,
        File = 1270,
        PickFile = 1625,
        HasVolume = 1080,
        Volume = 1272,
        HasArea = 1081,
        EditArea = 1653,
        GuardsSkip = 1079,
        Guard = 1271,
        HasEndImage = 1082,
        EndImage = 1273,
        PickEndImage = 1647,
        ShowsCg = 1585,
        FillsColour = 1596,
        EndOnLayer = 1083,
        EndLayer = 1275,
        PickEndLayer = 1648,
    };

    Layout layout() override {
        // A dropped file fills whichever way of naming the movie is active: its name goes to
        // `File` when `ByFile` is ticked, otherwise its number goes to `MovieId`.
        whenDropped([this](const DroppedFiles& drop) {
            return isChecked(ByFile) ? dropFileNameToItems(*this, drop, {File}) != 0
                                     : dropFileNumberToItem(*this, drop, MovieId, {});
        });
        return column(
            group("再生するmpegID",
                  pickerField(number(MovieId).chars(8), PickId, [this] { chooseMovieNumberToItem(*this, MovieId); })
                      .disabledBy(ByFile)),
            checkBox(ByFile, "ファイル名で指定する"),
            group("再生するMPGファイル",
                  pickerField(edit(File).grow(), PickFile, [this] { chooseGameFileToItem(*this, File, kMovieChoice); })
                      .enabledBy(ByFile)),
            row(optionalField(HasVolume, "音量指定", group("再生音量(0-256)", number(Volume).chars(6))),
                optionalField(GuardsSkip, "スキップガードする",
                              group("スキップガード時間 (ms)", number(Guard).chars(8)))),
            checkBox(HasArea, "表示領域を指定する"),
            row(rectFields(kArea), button(EditArea, "参照").on([this] { editRectFields(*this, kArea); }),
                positionButtons(*this, kArea))
                .enabledBy(HasArea),
            checkBox(HasEndImage, "終了画像処理を行う"),
            column(row(radio(ShowsCg, "ＣＧ表示"), radio(FillsColour, "塗り潰し"), number(EndImage).chars(10),
                       button(PickEndImage, "参照").on([this] { pickEndImage(); })),
                   checkBox(EndOnLayer, "終了画像をレイヤーに出力"),
                   row(number(EndLayer).chars(6), button(PickEndLayer, "参照")).enabledIf([this] {
                       // The layer depends on two boxes, so this row tests both, while the column
                       // around it depends on `HasEndImage` alone.
                       return isChecked(HasEndImage) && isChecked(EndOnLayer);
                   }))
                .indent()
                .enabledBy(HasEndImage));
    }
    int hintLines() const override { return 2; }

    // `EndImage` holds either a hexadecimal colour or the decimal id of a CG. The radio buttons
    // alone tell which, so the picker, `show` and `collect` all have to ask them or the command's
    // flag first.
    void pickEndImage() {
        if (isChecked(FillsColour))
            pickColorToItem(*this, EndImage);
        else
            pickCgFromThumbnails(*this, EndImage);
    }

    void show(const PlayVideo& command) override {
        // A new line opens with the choice by id even if its command starts with a negative id,
        // which in an existing line means a movie named by file.
        check(ByFile, command.movieId < 0 && !isNewLine());
        if (command.movieId < 0)
            setText(File, command.file);
        else
            setInt(MovieId, command.movieId);
        // Two values can each mean that there is no end image: the layer mark `kNoEndImage` and an
        // image of 0. Either one leaves the box unticked.
        const bool endImage = command.endLayer != PlayVideo::kNoEndImage && command.endImage != 0;
        check(HasEndImage, endImage);
        // One of the two radio buttons is set even without an end image, so that a choice is in
        // place when the author ticks the box later.
        check(command.fillsColour() ? FillsColour : ShowsCg);
        // The mask removes the flag that marks the value as a colour, and the padding keeps six
        // digits: a stored colour of 0x00ff00 is shown as 00ff00, not ff00.
        if (endImage && command.fillsColour())
            setText(EndImage,
                    FCString::format("%06x", static_cast<unsigned>(command.endImage) & PlayVideo::kColourBits));
        else if (endImage)
            setInt(EndImage, command.endImage);
        showOptional(*this, EndOnLayer, EndLayer, endImage ? command.endLayer : -1, -1);
        // Any negative guard is raised to 0, the value that stands for no guard, so -20 and 0 both
        // open with the box unticked.
        showOptional(*this, GuardsSkip, Guard, std::max(command.skipGuard, 0), 0);
        showOptional(*this, HasVolume, Volume, command.volume);
        // The width alone decides whether the line has an area. `refuseUnshown` therefore tests
        // the width and not the height.
        check(HasArea, command.area.width > 0);
        if (command.area.width > 0)
            kArea.write(*this, command.area);
    }

    Refusal collect(PlayVideo& command) override {
        const bool byFile = isChecked(ByFile);
        // A typed negative id counts as naming the movie by file even when `ByFile` is not ticked.
        // With -5 and the file a.mpg, the line stores `kMovieByFileName` and a.mpg; with -5 and no
        // file, the refusal points at `File`.
        const bool negativeId = hasText(MovieId) && textInt(MovieId) < 0;
        if ((byFile || negativeId) && !hasText(File))
            return {"再生するMPGファイルを入力してください", File};
        if (!byFile && !hasText(MovieId))
            return {"再生するmpegIDを入力してください", MovieId};
        if (const Refusal refused = refuseUnshown())
            return refused;
        // A negative id names the movie by its file, as the line reads it back.
        command.movieId = byFile || negativeId ? kMovieByFileName : textInt(MovieId);
        // The file is stored only for a movie named by file. A name left in the disabled item is
        // dropped when an id is used.
        command.file = command.movieId < 0 ? text(File) : FCString();
        const bool endImage = isChecked(HasEndImage);
        command.endImage = 0;
        // The text is read as hexadecimal and masked before the flag is added, so the digits alone
        // cannot set bits outside the colour: ff8000 gives 0xff8000 combined with `kFillsColour`.
        // This relies on `refuseUnshown` having already turned away text that is no colour.
        if (endImage && isChecked(FillsColour)) {
            const unsigned colour = std::strtoul(text(EndImage).c_str(), nullptr, 16) & PlayVideo::kColourBits;
            command.endImage = static_cast<int>(PlayVideo::kFillsColour | colour);
        } else if (endImage) {
            command.endImage = textInt(EndImage);
        }
        command.skipGuard = isChecked(GuardsSkip) ? textInt(Guard) : 0;
        // -1 is the line's mark of no volume.
        if (const Refusal below = atLeast(Volume, 0, isChecked(HasVolume)))
            return below;
        command.volume = optionalInt(*this, HasVolume, Volume);
        command.area = isChecked(HasArea) ? kArea.read(*this) : StoredArea();
        // The layer also records whether there is an end image at all: `kNoEndImage` without one,
        // the typed layer when `EndOnLayer` is ticked, and otherwise `kOnEventScreen`.
        command.endLayer = !endImage               ? PlayVideo::kNoEndImage
                           : isChecked(EndOnLayer) ? textInt(EndLayer)
                                                   : PlayVideo::kOnEventScreen;
        return {};
    }

    /// Values that the line would reopen as another choice: a CG id below 1 (a colour or none), a colour that is no
    /// RRGGBB, and a guard (of 0 too), an area or a layer that it reads as none.
    Refusal refuseUnshown() const {
        // `collect` calls this before it writes to the command. A new option whose off state is a
        // special value needs its limit here or in `collect`, matching the test in `show`.
        const bool endImage = isChecked(HasEndImage);
        if (endImage && isChecked(FillsColour) && !showsAgainAsColour(*this, EndImage))
            return {kColourRefusal, EndImage};
        if (endImage && isChecked(ShowsCg) && textInt(EndImage) < 1)
            return {"表示するＣＧのIDには、1 以上を指定して下さい。", EndImage};
        // Each limit applies only while its box is ticked, and the first one broken is reported,
        // in the order guard, area, layer. A ticked guard of 0 is refused because it would be
        // stored as 0 and open again unticked.
        for (const Refusal& below :
             {atLeast(Guard, 1, isChecked(GuardsSkip)), atLeast(kArea.width, 1, isChecked(HasArea)),
              atLeast(EndLayer, 0, endImage && isChecked(EndOnLayer))}) {
            if (below)
                return below;
        }
        return {};
    }
};

// Shows a movie as one of the movie objects, on the event screen, on a layer or on the extension
// area. The output chosen decides which other items count: a layer needs its number, the extension
// area has its own image and flags, and off a layer the size comes from the movie file.
class EnterMovieDialog : public CommandDialog<EnterMovie> {
public:
    explicit EnterMovieDialog(CommandEditParam& param) : CommandDialog(param, "ムービー(MPG1)画像の設定") {}

private:
    enum Item {
        MovieId = 1273,
        PickId = 1647,
        File = 1270,
        PickFile = 1625,
        ToScreen = 1586,
        ToLayer = 1587,
        ToExtension = 1588,
        Layer = 1271,
        PickLayer = 1636,
        SyncsSound = 1078,
        Sound = 1272,
        PickSound = 1646,
        HasArea = 1080,
        AreaGroup = 1730,
        Loops = 1079,
        ByFile = 1081,
        Extension = 1274,
        PickExtension = 1648,
        Mask = 1082,
        Snapshot = 1083,
    };

    Layout layout() override {
        // The attempts run in this order and stop at the first that fills an item: an mpg as the
        // movie's file name, a zup as the extension image, then an mpg as the movie's number.
        whenDropped([this](const DroppedFiles& drop) {
            return dropFileNameToItems(*this, drop, {File}, "mpg") != 0 ||
                   dropFileNameToItems(*this, drop, {Extension}, "zup") != 0 ||
                   dropFileNumberToItems(*this, drop, {MovieId}, "mpg") != 0;
        });
        const auto onLayer = [this] { return isChecked(ToLayer); };
        // The area can be edited only off a layer and with its box ticked. It tests the layer
        // again because `HasArea` may stay ticked while the layer output disables it.
        const auto areaOn = [this] { return !isChecked(ToLayer) && isChecked(HasArea); };
        // The width and height items are permanently disabled: the author places the movie, but
        // its size is written by `show` and `sendArea` and measured again by `collect`.
        return column(
            objectCombo(),
            group("再生するmpgID",
                  pickerField(number(MovieId).chars(8), PickId, [this] { chooseMovieNumberToItem(*this, MovieId); })
                      .disabledBy(ByFile)),
            checkBox(ByFile, "再生ファイル指定"),
            group("再生するMPGファイル",
                  pickerField(edit(File).grow(), PickFile, [this] { chooseGameFileToItem(*this, File, kMovieChoice); })
                      .enabledBy(ByFile)),
            group("出力先の設定", row(radio(ToScreen, "イベント画面").on([this] { showOutput(); }),
                                      radio(ToLayer, "レイヤー").on([this] { showOutput(); }),
                                      radio(ToExtension, "イベント拡張領域").on([this] { showOutput(); }))),
            group("表示レイヤーの設定", pickerField(
                                            number(Layer).chars(6), PickLayer,
                                            [this] { pickLayerToItem(*this, Layer, &view(), kCurrentLayers); }, "参照")
                                            .enabledIf(onLayer)),
            group("同期再生効果音の指定", checkBox(SyncsSound, "効果音を同期再生"),
                  pickerField(
                      number(Sound).chars(6), PickSound, [this] { pickSoundToItem(*this, Sound); }, "参照")
                      .enabledBy(SyncsSound)),
            group(AreaGroup, "表示領域の設定(x, y, w, h)",
                  checkBox(HasArea, "表示領域を指定")
                      .on([this] {
                          if (isChecked(HasArea))
                              hint("範囲指定は行わないでください。環境によって、表示が乱れる場合があります。");
                      })
                      .enabledIf([onLayer] { return !onLayer(); }),
                  row(rectFields({kArea.x, kArea.y}).enabledIf(areaOn),
                      rectFields({kArea.width, kArea.height}).disabled(),
                      positionButtons(*this, {kArea.x, kArea.y}, [this] { sendArea(); }).enabledIf(areaOn))),
            checkBox(Loops, "ループ再生"),
            group("拡張領域作成用画像ファイル",
                  pickerField(edit(Extension).grow(), PickExtension,
                              [this] { chooseGameFileToItem(*this, Extension, kImageChoice); }),
                  row(checkBox(Mask, "MASK指定"), checkBox(Snapshot, "初期画像をsnapで作成")))
                .enabledBy(ToExtension),
            eLineRadios());
    }
    int hintLines() const override { return 2; }

    // Brings the caption of the area group and the hint in line with the chosen output. The three
    // radio buttons call it on a click, and `show` calls it once they are set. The last branch
    // must clear the hint, or the text of the previous output would stay on display.
    void showOutput() {
        const bool extension = isChecked(ToExtension);
        setText(AreaGroup, extension ? "ソース画像上の拡張領域設定(x,y,w,h)" : "表示領域の設定(x,y,w,h)");
        if (isChecked(ToLayer))
            hint("レイヤーに出力すると、フルカラーのムービーはモノトーンに減色されます。");
        else if (extension)
            hint(
                "指定された範囲（大きさは常にムービーと同じになります）は、必ずclip準備された画像上になければなりません"
                "。");
        else
            hint("");
    }

    // Built from the items as they stand now, not from the command, so that `sendArea` and
    // `collect` measure the movie the author has just chosen.
    FCString moviePath() const {
        const ProjectPaths& paths = project().paths();
        return isChecked(ByFile) ? paths.toGamePath(text(File)) : paths.getMoviePath(textInt(MovieId));
    }

    // Sends the position with the size of the movie when its file can be read, and the position
    // alone otherwise. The size items are filled first because the call that follows is handed all
    // four items.
    void sendArea() {
        if (const auto size = movieSize(moviePath())) {
            setInt(kArea.width, size->cx);
            setInt(kArea.height, size->cy);
            ruzedWithDialogItems(*this, kArea);
        } else {
            ruzedWithDialogItems(*this, {kArea.x, kArea.y});
        }
    }

    void show(const EnterMovie& command) override {
        showObject(*this, command.objectId);
        // The radio buttons are set up from the line here, before `checkPositionRadio` selects one
        // of them further down.
        initPositionRadios(*this, param().line);
        const bool byFile = command.movieId < 0 && !isNewLine();
        check(ByFile, byFile);
        // A new line gets neither a file nor an id. Both items stay empty, and `collect` refuses
        // the line until one of them is given.
        if (byFile)
            setText(File, command.file);
        else if (!isNewLine())
            setInt(MovieId, command.movieId);
        showOptional(*this, SyncsSound, Sound, command.soundEffect);
        // A layer takes precedence: with a layer of 0 or more, the extension flag in the options
        // is ignored and the extension items are left unfilled.
        const bool extension = command.layer < 0 && (command.options & EnterMovie::kOnExtensionArea);
        check(command.layer >= 0 ? ToLayer : extension ? ToExtension : ToScreen);
        if (command.layer >= 0)
            setInt(Layer, command.layer);
        if (extension) {
            setText(Extension, command.extensionImage);
            check(Mask, command.options & EnterMovie::kImageIsMask);
            check(Snapshot, command.options & EnterMovie::kStartsFromSnapshot);
        }
        check(Loops, command.options & EnterMovie::kLoops);
        const StoredArea& area = command.area;
        // A position other than 0, 0 is enough, as the size may be unknown. An area at 16, 0
        // without a width counts, and so does one at 0, 0 with a width of 640; 0, 0 without a
        // width is no area.
        const bool hasArea = area.x != 0 || area.y != 0 || area.width > 0;
        check(HasArea, hasArea);
        if (hasArea)
            kArea.write(*this, area);
        checkPositionRadio(*this, command.eLine);
        // Comes last because it reads the radio buttons that were set above.
        showOutput();
    }

    Refusal collect(EnterMovie& command) override {
        if (cbCurSel(kObjectCombo) < 0)
            return {kNoObject, kObjectCombo};
        const int eLine = readPositionRadios(*this);
        if (eLine == kNoELine)
            return kNoELineMessage;
        const bool byFile = isChecked(ByFile);
        const bool negativeId = hasText(MovieId) && textInt(MovieId) < 0;
        if ((byFile || negativeId) && !hasText(File))
            return {"再生するファイル名を指定してください。ファイル名指定した場合、既見管理は行われません。", File};
        if (!byFile && !hasText(MovieId))
            return {"再生するmpgIDを指定してください", MovieId};
        const bool onLayer = isChecked(ToLayer);
        const bool extension = isChecked(ToExtension);
        // A layer below 0 is the line's mark of a movie off the layers.
        if (const Refusal below = atLeast(Layer, 0, onLayer))
            return below;
        // Both file names are checked whatever the choice, but a refusal counts only if the name
        // will be stored. A name left over in an item not in use must not block the line.
        if (const Refusal file =
                refuseNoFileMark(*this, File, "再生ファイル名", "ファイル名を変えるか、mpgIDで指定して下さい。");
            file && (byFile || negativeId))
            return file;
        if (const Refusal image =
                refuseNoFileMark(*this, Extension, "拡張領域作成用画像ファイル名", "画像がなければ空にして下さい。");
            image && extension)
            return image;
        command.objectId = cbCurSel(kObjectCombo);
        command.eLine = eLine;
        command.movieId = byFile || negativeId ? EnterMovie::kByFileName : textInt(MovieId);
        command.file = command.movieId < 0 ? text(File) : FCString();
        // A sound below 0 is the line's mark of none.
        if (const Refusal below = atLeast(Sound, 0, isChecked(SyncsSound)))
            return below;
        command.soundEffect = optionalInt(*this, SyncsSound, Sound);
        command.layer = onLayer ? textInt(Layer) : -1;
        command.extensionImage = extension ? text(Extension) : FCString();
        // The mask flag describes the extension image, so it is stored only when there is one. The
        // snapshot flag needs the extension output but no image.
        const bool masks = extension && isChecked(Mask) && !command.extensionImage.empty();
        // The options are built anew from the boxes, not merged into the old value. A flag without
        // a box in this dialog would be lost here.
        command.options = (isChecked(Loops) ? unsigned{EnterMovie::kLoops} : 0) |
                          (extension ? unsigned{EnterMovie::kOnExtensionArea} : 0) |
                          (masks ? unsigned{EnterMovie::kImageIsMask} : 0) |
                          (extension && isChecked(Snapshot) ? unsigned{EnterMovie::kStartsFromSnapshot} : 0);
        command.area = isChecked(HasArea) ? kArea.read(*this) : StoredArea();
        // The file is opened again at this point instead of trusting the size items, which may
        // still show the size of a movie chosen earlier. If it cannot be read, both sides become
        // `kUnknownSize`, and the line can still be stored.
        if (!onLayer) {
            // Off a layer, the movie always has its own size.
            const auto size = movieSize(moviePath());
            command.area.width = size ? size->cx : EnterMovie::kUnknownSize;
            command.area.height = size ? size->cy : EnterMovie::kUnknownSize;
        }
        // The line has an area only at a place other than 0, 0 or with a size, which an unknown movie lacks.
        const StoredArea& area = command.area;
        // This mirrors the test in `show`. An unreadable movie placed at 16, 0 passes, since the
        // position marks the area; the same movie at 0, 0 is refused, since nothing would be left
        // to mark it.
        if (isChecked(HasArea) && area.x == 0 && area.y == 0 && area.width <= 0)
            return {
                "ムービーの大きさが分からないため、表示領域の位置 0, 0 は領域なしと読まれます。位置を指定して下さい。",
                kArea.x};
        return {};
    }
};

// Stops a movie object, with an optional fade of its sound and an optional wait for the movie to
// end.
class LeaveMovieDialog : public CommandDialog<LeaveMovie> {
public:
    explicit LeaveMovieDialog(CommandEditParam& param) : CommandDialog(param, "ムービーの停止") {}

private:
    enum Item { UsesFade = 1078, Fade = 1270, Waits = 1079 };

    Layout layout() override {
        return column(objectCombo(),
                      optionalField(UsesFade, "効果音のF/Oを使用する", group("効果音F/O時間", number(Fade).chars(8))),
                      checkBox(Waits, "ムービーの終了を待つ"));
    }
    int hintLines() const override { return 1; }

    void show(const LeaveMovie& command) override {
        showObject(*this, command.objectId);
        // All negative fades are shown alike as -1, so a stored -3 opens as no fade.
        showOptional(*this, UsesFade, Fade, command.soundFade < 0 ? -1 : command.soundFade);
        check(Waits, command.waits);
    }

    Refusal collect(LeaveMovie& command) override {
        if (cbCurSel(kObjectCombo) < 0)
            return {kNoObject, kObjectCombo};
        // A negative fade reads back as none.
        if (const Refusal below = atLeast(Fade, 0, isChecked(UsesFade)))
            return below;
        // The whole command is replaced, and the values go in by position: object, wait, fade.
        // They have to follow the order of the members of `LeaveMovie`.
        command = {cbCurSel(kObjectCombo), isChecked(Waits), optionalInt(*this, UsesFade, Fade)};
        return {};
    }
};

/// The four items of a movie time: minutes, seconds, milliseconds and microseconds.
struct MovieTimeItems {
    int minutes;
    int seconds;
    int milliseconds;
    int microseconds;

    // The order of minutes, seconds, milliseconds and microseconds is also that of the parts in
    // the text of a time, so it must be the same here and in the two functions below.
    ItemIds ids() const { return {minutes, seconds, milliseconds, microseconds}; }
    Layout layout() const {
        return row(number(minutes).chars(4), number(seconds).chars(4), number(milliseconds).chars(5),
                   number(microseconds).chars(5));
    }
};

void setMovieTimeItems(TextView time, FCDialogBase& dialog, const MovieTimeItems& items) {
    int parts[4] = {};
    FieldReader(time, '.')(parts);
    const int ids[] = {items.minutes, items.seconds, items.milliseconds, items.microseconds};
    for (int index = 0; index < 4; ++index)
        dialog.setInt(ids[index], parts[index]);
}

// Joins the items as numbers, not as typed, so 01 and 1 give the same text. That lets `collect`
// and `loopsFromAPoint` compare times as strings; two times are equal there only when all four
// parts are.
FCString readMovieTimeItems(const FCDialogBase& dialog, const MovieTimeItems& items) {
    return concatenate(dialog.textInt(items.minutes), ".", dialog.textInt(items.seconds), ".",
                       dialog.textInt(items.milliseconds), ".", dialog.textInt(items.microseconds));
}

// Goes through the text form, so the items and the times stored in the line are turned into a
// `MediaTime` by the same parser.
MediaTime movieTimeOf(const FCDialogBase& dialog, const MovieTimeItems& items) {
    return parseReferenceTime(readMovieTimeItems(dialog, items).c_str());
}

// The first pair bounds the stretch to be played, the second the part to be repeated. Numbers are
// listed in the order of the members: minutes, seconds, milliseconds, microseconds.
constexpr MovieTimeItems kStart{1524, 1694, 1520, 1509};
constexpr MovieTimeItems kEnd{1525, 1695, 1521, 1510};
constexpr MovieTimeItems kLoopStart{1526, 1696, 1522, 1511};
constexpr MovieTimeItems kLoopEnd{1527, 1697, 1523, 1512};

// Controls the playback of a movie object: the stretch or still picture, a loop, a proxy image,
// the conditions for starting and a set of connect points. Times stay as text in the items and the
// command, and become `MediaTime` only for `editMoviePosition`. The connect points are edited in
// `points_`, and the command receives them only in `collect`.
class ControlMovieDialog : public CommandDialog<ControlMovie> {
public:
    explicit ControlMovieDialog(CommandEditParam& param) : CommandDialog(param, "ムービーの操作") {}

private:
    using Option = ControlMovie::Option;
    enum Item {
        PickTimes = 1625,
        Still = 1085,
        CopyDown = 1052,
        Loops = 1078,
        PickLoop = 1636,
        LoopCount = 1270,
        HasProxy = 1081,
        Proxy = 1272,
        PickProxy = 1648,
        ProxyWhilePaused = 1082,
        ProxyWhenSkipped = 1083,
        AfterLoopEnd = 1079,
        AfterConnectPoint = 1088,
        AfterPause = 1084,
        WithMask = 1080,
        EndPauses = 1086,
        HasPoints = 1087,
        Points = 1490,
        AddPoint = 1053,
        EditPoint = 1054,
        DeletePoint = 1055,
    };
    // `show` and `collect` both walk this table, so a further plain option needs an entry here and
    // a check box in `layout`, but no code of its own in either.
    static constexpr FlagItem kOptions[] = {{Option::kAfterLoopEnd, AfterLoopEnd},
                                            {Option::kAfterConnectPoint, AfterConnectPoint},
                                            {Option::kAfterPause, AfterPause},
                                            {Option::kWithMask, WithMask},
                                            {Option::kEndPauses, EndPauses}};
    // Kept apart from the other options because these boxes count only while `HasProxy` is ticked;
    // otherwise `collect` leaves their bits out.
    static constexpr FlagItem kProxyOptions[] = {{Option::kProxyWhilePaused, ProxyWhilePaused},
                                                 {Option::kProxyWhenSkipped, ProxyWhenSkipped}};
    // Must cover the same flags as `kProxyOptions`: `show` and `collect` use it to tell whether a
    // proxy has any occasion.
    static constexpr unsigned kProxyBits = Option::kProxyWhilePaused | Option::kProxyWhenSkipped;
    /// The options stand in two columns, which keeps the dialog within a small screen's height.
    static constexpr int kOptionColumns = 2;

    Layout layout() override {
        const auto moving = [this] { return !isChecked(Still); };
        // `Still` is tested as well because `Loops` may remain ticked while a still picture
        // disables it.
        const auto looping = [this] { return !isChecked(Still) && isChecked(Loops); };
        return column(
            objectCombo(),
            row(group("開始時間 (分:秒:ms:μs)", kStart.layout()),
                button(PickTimes, "参照...").on([this] { pickMovieTimes(PickTimes); }), checkBox(Still, "静止画")),
            row(group("終了時間  (分:秒:ms:μs)", kEnd.layout()).enabledIf(moving),
                button(CopyDown, "↓copy").on([this] { copyDown(); }).enabledIf(looping)),
            group("ループ", checkBox(Loops, "ループ再生する").on([this] { startLoop(); }).enabledIf(moving),
                  form("ループ開始時間", kLoopStart.layout(), "ループ終了時間", kLoopEnd.layout(), "回数",
                       row(number(LoopCount).chars(6),
                           button(PickLoop, "参照...").on([this] { pickMovieTimes(PickLoop); })))
                      .enabledIf(looping)),
            group("プロキシ指定 (未実装)", checkBox(HasProxy, "プロキシ画像を使う"),
                  column(pickerField(edit(Proxy).grow(), PickProxy,
                                     [this] { chooseGameFileToItem(*this, Proxy, kImageChoice); }),
                         row(checkBox(ProxyWhilePaused, "ポーズ時に表示する"),
                             checkBox(ProxyWhenSkipped, "スキップ時に表示する")))
                      .enabledBy(HasProxy)),
            inColumns(kOptionColumns,
                      column(checkBox(AfterLoopEnd, "直前のループ終点を待って開始"),
                             checkBox(AfterConnectPoint, "直前の接続点を待って開始"),
                             checkBox(AfterPause, "直前のポーズを待って開始"), checkBox(WithMask, "マスク付き動画"),
                             checkBox(EndPauses, "自然終了時ポーズ扱いにする"))),
            group("接続点指定", checkBox(HasPoints, "接続点を使う"),
                  row(listView(Points).lines(5).chars(30),
                      column(button(AddPoint, "追加").on([this] { editConnectPoint(true); }),
                             button(EditPoint, "編集").on([this] { editConnectPoint(false); }),
                             button(DeletePoint, "削除").on([this] { deleteSelectedConnectPoints(); })))
                      .enabledBy(HasPoints)));
    }
    int hintLines() const override { return 2; }

    // Overwrites the loop times with the times of the whole stretch. The button does this on
    // request, and `startLoop` does it when there are no loop times yet.
    void copyDown() {
        setMovieTimeItems(readMovieTimeItems(*this, kStart), *this, kLoopStart);
        setMovieTimeItems(readMovieTimeItems(*this, kEnd), *this, kLoopEnd);
    }

    // Fills in starting values when the loop is switched on, and only where the items are empty.
    // Unticking and ticking the box again therefore keeps the count and the times that the author
    // typed.
    void startLoop() {
        if (!isChecked(Loops))
            return;
        if (!hasText(LoopCount))
            setInt(LoopCount, ControlMovie::kEndless);
        // The minutes stand for all eight loop items, since `setMovieTimeItems` never fills just
        // some of the four in a group.
        if (!hasText(kLoopStart.minutes))
            copyDown();
    }

    // Serves both picker buttons: `PickTimes` works on the stretch and any other button on the
    // loop. The items change only after `editMoviePosition` succeeds.
    void pickMovieTimes(int button) {
        const bool still = isChecked(Still);
        const MovieTimeItems& first = button == PickTimes ? kStart : kLoopStart;
        const MovieTimeItems& second = button == PickTimes ? kEnd : kLoopEnd;
        const bool single = button == PickTimes && still;
        MediaTime start = movieTimeOf(*this, first);
        // A still picture has one time only. `kPositionOnly` takes the place of the second, and
        // the end items are then left as they were.
        MediaTime stop = single ? kPositionOnly : movieTimeOf(*this, second);
        if (!editMoviePosition(*this, cbCurSel(kObjectCombo), start, stop))
            return;
        setMovieTimeItems(formatReferenceTime(start), *this, first);
        if (!single)
            setMovieTimeItems(formatReferenceTime(stop), *this, second);
    }

    // Rebuilds the list from the set after each change. The other methods take the text of column
    // 0 as the key into `points_`, so the rows must show the times exactly as they are stored.
    void showConnectPoints() {
        const std::vector<FCString> times(points_.begin(), points_.end());
        fillTimeList(list_, times);
    }

    void editConnectPoint(bool adding) {
        const int selected = list_.nextSelected();
        // Return or a double click can arrive with no row selected; there is then nothing to edit.
        if (!adding && selected < 0)
            return;
        const FCString old = adding ? FCString() : list_.itemText(selected, 0);
        MediaTime position = adding ? 0 : parseReferenceTime(old.c_str());
        MediaTime unused = kPositionOnly;
        if (!editMoviePosition(*this, cbCurSel(kObjectCombo), position, unused))
            return;
        // The old time is removed only after the new one is accepted, so cancelling loses nothing.
        // As the points are a set, moving one onto the time of another leaves a single point.
        if (!adding)
            points_.erase(old);
        points_.insert(formatReferenceTime(position));
        showConnectPoints();
    }

    void deleteSelectedConnectPoints() {
        // The list itself is left alone until the loop is over. Refilling it inside the loop would
        // shift the rows, and the remaining row numbers would point at other times.
        for (const int row : list_.selectedItems())
            points_.erase(list_.itemText(row, 0));
        showConnectPoints();
    }

    // Gives the list its shortcuts: a double click or Return edits the selected point, and Delete
    // removes the selected ones. A double click ends here, while key presses also go on to the
    // base class.
    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        if (notification.idFrom == Points && notification.code == NM_DBLCLK) {
            editConnectPoint(false);
            return 0;
        }
        if (notification.idFrom == Points && notification.code == LVN_KEYDOWN) {
            // The cast is valid only after the code has been checked: for `LVN_KEYDOWN` the header
            // is the first member of a larger `NMLVKEYDOWN`.
            const WORD key = reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey;
            if (key == VK_DELETE)
                deleteSelectedConnectPoints();
            else if (key == VK_RETURN)
                editConnectPoint(false);
        }
        return CommandDialog::onNotify(notification);
    }

    void show(const ControlMovie& command) override {
        showObject(*this, command.objectId);
        // The list must be attached before `showConnectPoints` fills it, and this must happen for
        // a new line too, ahead of the early return below.
        list_.attach(hwnd, Points);
        list_.enableGridLines();
        list_.addExtendedStyle(LVS_EX_FULLROWSELECT);
        points_ = command.connectPoints;
        showConnectPoints();
        // A new line keeps its time items empty instead of showing zeros, and `startLoop` relies
        // on this to know that it may fill in the loop times.
        if (isNewLine())
            return;
        setMovieTimeItems(command.start, *this, kStart);
        setMovieTimeItems(command.end, *this, kEnd);
        check(Still, command.isStill());
        // A count of 0 means no loop. For a still picture or a line without a loop, the loop items
        // stay empty.
        if (!command.isStill() && command.loopCount != 0) {
            check(Loops);
            setMovieTimeItems(command.loopStart, *this, kLoopStart);
            setMovieTimeItems(command.loopEnd, *this, kLoopEnd);
            setInt(LoopCount, command.loopCount);
        }
        showFlags(*this, kOptions, command.options);
        // A proxy file is kept even when neither of its occasions is chosen.
        const bool proxy = command.options & kProxyBits || !command.proxy.empty();
        check(HasProxy, proxy);
        if (proxy) {
            showFlags(*this, kProxyOptions, command.options);
            setText(Proxy, command.proxy);
        }
        check(HasPoints, !points_.empty());
    }

    Refusal collect(ControlMovie& command) override {
        if (cbCurSel(kObjectCombo) < 0)
            return {kNoObject, kObjectCombo};
        // Has to come before the still picture is settled further down. There the equal start and
        // end would turn the line into a still picture and drop the loop without telling the
        // author.
        if (loopsFromAPoint())
            return {
                "ループ再生するには、「終了時間」を開始時間と違う時間にして下さい。静止画なら「静止画」をチェックして下"
                "さい。",
                kEnd.minutes};
        command.objectId = cbCurSel(kObjectCombo);
        command.start = readMovieTimeItems(*this, kStart);
        command.end = readMovieTimeItems(*this, kEnd);
        command.options = checkedFlags(*this, kOptions);
        // Waiting for a pause wins over waiting for the end of a loop: with both boxes ticked,
        // only `kAfterPause` is stored.
        if (command.options & Option::kAfterPause)
            command.options &= ~unsigned{Option::kAfterLoopEnd};
        const bool proxy = isChecked(HasProxy);
        if (proxy)
            command.options |= checkedFlags(*this, kProxyOptions);
        // The line keeps no blanks around its fields.
        command.proxy = proxy ? FCString(sjis::trim(text(Proxy))) : FCString();
        // A proxy with neither a file nor an occasion leaves nothing in the line, which opens without it.
        if (proxy && command.proxy.empty() && !(command.options & kProxyBits))
            return {
                "プロキシファイルを指定するか、ポーズ時かスキップ時の表示を選んで下さい。"
                "使わない場合は、「プロキシ画像を使う」のチェックを外して下さい。",
                Proxy};
        // Cleared first, so that a line whose loop is switched off, or has no length, keeps
        // nothing of an earlier loop.
        command.loopStart.clear();
        command.loopEnd.clear();
        command.loopCount = 0;
        if (isChecked(Loops)) {
            const FCString loopStart = readMovieTimeItems(*this, kLoopStart);
            const FCString loopEnd = readMovieTimeItems(*this, kLoopEnd);
            if (loopStart != loopEnd) {
                command.loopStart = loopStart;
                command.loopEnd = loopEnd;
                // -1, or no count, loops endlessly; any other count below 1 would open again as -1.
                const int count = hasText(LoopCount) ? textInt(LoopCount) : ControlMovie::kEndless;
                if (count != ControlMovie::kEndless && count < 1)
                    return {"「回数」には、1 以上か、繰り返し続ける -1 を指定して下さい。", LoopCount};
                command.loopCount = count;
            }
        }
        // A stretch that ends where it starts is a still picture, and reopens as one.
        if (isChecked(Still) || command.isStill()) {
            command.end = command.loopStart = command.loopEnd = command.start;
            command.loopCount = 0;
        }
        // A ticked box with no point stores none, and opens again unticked.
        if (isChecked(HasPoints) && points_.empty())
            return {"接続点を「追加」するか、使わない場合は「接続点を使う」のチェックを外して下さい。", AddPoint};
        command.connectPoints = isChecked(HasPoints) ? points_ : std::set<FCString>();
        return {};
    }

    /// A loop asked of a stretch that ends where it starts, which the movie would only pause on.
    bool loopsFromAPoint() const {
        return !isChecked(Still) && isChecked(Loops) &&
               readMovieTimeItems(*this, kStart) == readMovieTimeItems(*this, kEnd) &&
               readMovieTimeItems(*this, kLoopStart) != readMovieTimeItems(*this, kLoopEnd);
    }

    // Usable only once `show` has attached it to the window's list view.
    UxListViewControl list_;
    // The edited points, of which the list is just a view. The set drops duplicates, and unticking
    // `HasPoints` does not empty it, so ticking the box again brings the points back into use.
    std::set<FCString> points_;
};

}  // namespace

// Any kind without a case of its own opens `EnterMovieDialog`, so a further movie command sent
// here needs its own case, or it would be edited as an `EnterMovie`.
int runMovieDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_PLAYVIDEO: return runDialog<PlayVideoDialog>(param);
        case CMD_LEAVEMOVIE: return runDialog<LeaveMovieDialog>(param);
        case CMD_CTRLMOVIE: return runDialog<ControlMovieDialog>(param);
        default: return runDialog<EnterMovieDialog>(param);
    }
}
