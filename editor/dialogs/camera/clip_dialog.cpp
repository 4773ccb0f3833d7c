/*
 * Edits a Clip, a zoom of a rectangle to the whole screen that is either waited for or runs on an
 * e-line. Initial sets the kind of a new line, show fills the items, and collect writes them back,
 * with the box Async as the inverse of waits. Typed sizes and rectangles from the layout editor
 * pass through keepAspect and then keepEyeLevel, in that order, because the second reads the
 * height that the first may have changed. The rules write into the very fields that onChange
 * watches, so adjusting_ is set around them to keep them from starting each other again.
 */
#include "editor/dialogs/camera/camera_dialogs.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/model/project/project.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/text/fields.h"

namespace {

/// The zoom clip, synchronous or on an e-line; the box 非同期 turns one into the other.
class ClipDialog : public CommandDialog<Clip> {
public:
    explicit ClipDialog(CommandEditParam& param) : CommandDialog(param, "拡大縮小の設定") {}

private:
    enum Item {
        X = 1236,
        Y = 1253,
        Width = 1229,
        Height = 1190,
        TakeRect = 1435,
        SendRect = 1668,
        PickRect = 1653,
        StoreRect = 1465,
        Interpolation = 1068,
        Time = 1770,
        HasTime = 1772,
        Blur = 1050,
        HasBlur = 1051,
        Async = 1043,
        HighQuality = 1078,
        TurnLeft = 1080,
        TurnRight = 1079,
        FlipVertically = 1081,
        FlipHorizontally = 1082,
        Relative = 1083,
        KeepsAspect = 1011,
        KeepsEyeLevel = 1322,
    };
    static constexpr RectItems kRect{X, Y, Width, Height};
    // Flags that show and collect handle as a group. kHighQualityEnd is not among them, and both
    // methods deal with it separately.
    static constexpr FlagItem kOptions[] = {
        {Clip::kTurnLeft, TurnLeft},
        {Clip::kTurnRight, TurnRight},
        {Clip::kFlipVertically, FlipVertically},
        {Clip::kFlipHorizontally, FlipHorizontally},
        {Clip::kRelative, Relative},
    };
    static constexpr int kRequest = 0;
    static constexpr int kNoCg = -1;
    static constexpr int kUsualBlur = 4;

    Layout layout() override {
        return column(form("終点(x, y)", row(number(X).chars(6), number(Y).chars(6)), "領域(x, y)",
                           row(number(Width).chars(6), number(Height).chars(6))),
                      row(layoutEditorButtons(
                              *this, kRect, [] { return kNoCg; }, [this](const StoredArea& area) { placeRect(area); },
                              {.take = TakeRect, .send = SendRect, .requestId = kRequest}),
                          areaPresetButtons(*this, kRect, AreaGroup::User, PickRect, StoreRect)),
                      row(checkBox(KeepsAspect, "ゲーム画面の縦横比(VAR)を保持").on([this] {
                          // Ticking the box treats the width as typed, so it is the height that
                          // gives way.
                          adjust([this] { keepAspect(Width); });
                      }),
                          checkBox(KeepsEyeLevel, "アイレベル保持").on([this] { adjust([this] { keepEyeLevel(); }); })),
                      form("計算方法", combo(Interpolation)),
                      row(checkBox(HasTime, "実行時間(ms)").on([this] { fillIfZero(Time, Clip::kUsualTime); }),
                          number(Time).chars(6).enabledBy(HasTime)),
                      row(checkBox(HasBlur, "残像を使用").on([this] { fillIfZero(Blur, kUsualBlur); }), "ブラー設定",
                          number(Blur).chars(4).enabledBy(HasBlur)),
                      group("option", checkBox(HighQuality, "終点を高品位に補正する"),
                            row(checkBox(TurnLeft, "90度反時計回り"), checkBox(TurnRight, "90度時計回り")),
                            row(checkBox(FlipVertically, "上下反転"), checkBox(FlipHorizontally, "左右反転")),
                            checkBox(Relative, "終点に相対指定を利用")),
                      checkBox(Async, "非同期").on([this] { switchAsync(); }), eLineRadios().enabledBy(Async));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{X, Y, Width, Height, TakeRect, SendRect, PickRect, StoreRect},
             paneHelp("拡大縮小ワーク上の、画面全体に表示する矩形です。-12345は現在のクリップの値を使います。\n"
                      "<LEdでレイアウトエディタから読み、>LEdで渡します。参照と保存は、領域参照を使います。")},
            {{Time, HasTime}, paneHelp("矩形が変化する時間をmsで指定します。指定しないときは500msです。")},
            {{Blur, HasBlur},
             paneHelp("変化中の残像のフレーム数を0～15で指定します。4～8が実用的で、多いほど遅くなります。")},
            {{Interpolation}, paneHelp("矩形の変化の補間方法です。")},
            {{HighQuality},
             paneHelp("変化中は高速な方法で拡大縮小し、最後のフレームだけ高品位な方法にします。\n"
                      "非同期で強制終了したときは、終了コマンドの設定に従います。")},
            {{FlipVertically}, "上下を反転して表示します。"},
            {{FlipHorizontally}, "左右を反転して表示します。"},
            {{TurnRight}, "時計回りに90度回して表示します。"},
            {{TurnLeft}, "反時計回りに90度回して表示します。"},
            {{Relative}, "終点を現在の位置からの相対値で指定します。"},
            {{KeepsAspect}, "幅と高さを、ゲーム画面の縦横比に保ちます。"},
            {{KeepsEyeLevel}, "高さを変えたとき、アイレベルが画面の同じ高さに来るようにyを決めます。"},
            {{IDOK}, "各種パラメータを決定して、ダイアログを閉じます。"},
            {{IDCANCEL}, "設定をキャンセルして、ダイアログを閉じます。"},
        };
    }

    // The dialog serves two kinds of line, and only CMD_ENTERCLIP starts out asynchronous. This is
    // just the starting state, since collect takes waits from the box and not from the kind.
    Clip initial() override {
        Clip command;
        command.waits = param().kind != CMD_ENTERCLIP;
        return command;
    }

    // Puts the stored rectangle into the fields unchanged: with adjusting_ set, the writes cannot
    // set off the aspect and eye-level rules. The earlier value is restored at the end, not a
    // plain false.
    void show(const Clip& command) override {
        const bool wasAdjusting = std::exchange(adjusting_, true);
        showValues(command);
        adjusting_ = wasAdjusting;
    }

    void showValues(const Clip& command) {
        fillInterpolationCombo(*this, Interpolation);
        selectStoredIndex(*this, Interpolation, command.interpolation);
        check(Async, !command.waits);
        // For a waiting clip the radios are not set up here; switchAsync does that when the author
        // ticks Async.
        if (!command.waits) {
            initPositionRadios(*this, param().line);
            checkPositionRadio(*this, command.eLine);
        }
        kRect.write(*this, command.area);
        if (isNewLine()) {
            // A negative default means that none is configured, and the field is then left alone.
            if (const int time = host().configuration().defaultTimes.clip; time >= 0)
                setInt(Time, time);
            // Ticking HasBlur later keeps this 8, because fillIfZero replaces only a 0.
            setInt(Blur, 8);
        } else {
            // kUsualTime and 0 are what collect stores for an unticked box, so they are passed
            // here as the values that count as not given.
            showOptional(*this, HasTime, Time, command.time, Clip::kUsualTime);
            showOptional(*this, HasBlur, Blur, command.blur, 0);
        }
        check(HighQuality, command.options & Clip::kHighQualityEnd);
        showFlags(*this, kOptions, command.options);
    }

    void switchAsync() {
        if (isChecked(Async))
            initPositionRadios(*this, param().line);
    }

    // Takes only Time or Blur as item, since anything but Time is judged by the box HasBlur. A
    // Blur of 0 becomes 4 when its box is ticked, one of 6 stays 6, and unticking changes nothing.
    void fillIfZero(int item, int value) {
        if (isChecked(item == Time ? HasTime : HasBlur) && textInt(item) == 0)
            setInt(item, value);
    }

    // A quarter turn in either direction swaps the sides of the picture. The flips keep its shape
    // and are not asked for.
    bool turned() const { return isChecked(TurnLeft) || isChecked(TurnRight); }

    /// Sets the other side of the rectangle from `typed`, so that it has the screen's shape, turned with the picture.
    void keepAspect(int typed) {
        if (!isChecked(KeepsAspect))
            return;
        // This is a copy, so the swap below does not reach the project's settings. In an 800 by
        // 600 project a turned picture has the shape 600 by 800, and a width of 300 then goes with
        // a height of 400 instead of 225.
        ProjectSettings shape = project().settings();
        if (turned())
            std::swap(shape.viewWidth, shape.viewHeight);
        // Only a typed height changes the width; any other item counts as the width and sets the
        // height.
        const bool toWidth = typed == Height;
        scaleItemByView(*this, shape, toWidth ? Width : Height, typed, toWidth);
    }

    /// The eye level, a third of the screen above its bottom, stays at the same height of the screen.
    void keepEyeLevel() {
        // On a screen 600 high, a height of 300 gives (600 - 300) * 2 / 3 = 200. Two thirds down
        // that rectangle is 200 + 200 = 400, which is also two thirds down the screen. A height of
        // 900 gives -200, so y may be negative. The 64-bit arithmetic keeps extreme typed heights
        // from overflowing before the result is brought back to an int.
        if (isChecked(KeepsEyeLevel))
            setInt(Y, saturatedInt((std::int64_t{project().settings().viewHeight} - textInt(Height)) * 2 / 3));
    }

    // Runs a rule while onChange is muted. It ends with a plain false, so calls must not be
    // nested: the rest of an outer rule would run unmuted.
    void adjust(const std::function<void()>& rule) {
        adjusting_ = true;
        rule();
        adjusting_ = false;
    }

    /// Only what the author types counts, not what these rules write themselves.
    void onChange(int id) override {
        if ((id != Width && id != Height) || adjusting_)
            return;
        adjust([this, id] {
            keepAspect(id);
            keepEyeLevel();
        });
    }

    // Takes over a rectangle from the layout editor. With KeepsAspect ticked its width is kept and
    // its height recomputed, and with KeepsEyeLevel ticked its y is replaced too.
    void placeRect(const StoredArea& area) {
        adjust([this, &area] {
            kRect.write(*this, area);
            keepAspect(Width);
            keepEyeLevel();
        });
    }

    Refusal collect(Clip& command) override {
        command.waits = !isChecked(Async);
        // A waiting clip stores no e-line, whatever the disabled radios still show.
        command.eLine = command.waits ? kNoELine : readPositionRadios(*this);
        if (!command.waits && command.eLine == kNoELine)
            return kNoELineMessage;
        command.area = kRect.read(*this);
        // An unticked box stores the usual value, not the number left in its disabled field.
        command.time = isChecked(HasTime) ? textInt(Time) : Clip::kUsualTime;
        command.blur = isChecked(HasBlur) ? textInt(Blur) : 0;
        command.interpolation = std::max(cbCurSel(Interpolation), 0);
        // The sum works like a bitwise or as long as HighQuality stays out of kOptions; listed
        // there as well, its bit would be added twice.
        command.options = checkedFlags(*this, kOptions) +
                          (isChecked(HighQuality) ? static_cast<unsigned>(Clip::kHighQualityEnd) : 0u);
        return {};
    }

    // True while show or a rule writes into the items, during which onChange returns at once.
    bool adjusting_ = false;
};

}  // namespace

int runClipDialog(CommandEditParam& param) {
    return runDialog<ClipDialog>(param);
}
