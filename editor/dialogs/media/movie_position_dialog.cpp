/*
 * Lets the author step through a movie and pick one time, or a start and a stop, by eye.
 * editMoviePosition resolves the path, opens the movie and runs the modal dialog on copies of the
 * caller's times. Buttons, wheel and trackbar work out a target and pass it to moveTo, while typed
 * times go through followTypedTime; both raise writing_ so that the boxes' change notices do not
 * start another move. The chosen times live as text in read-only boxes until onOk parses them. OK
 * and cancel both run finish, which lets go of the movie and the subclassed controls.
 */
#include <windowsx.h>

#include <commctrl.h>

#include "editor/dialogs/media/movie_position.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/playback_items.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/com.h"
#include "lib/core/text/encoding.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/view_control.h"
#include "lib/media/movie/render_movie.h"

namespace {

constexpr char kCaption[] = "ムービーの位置設定";

// Steps count units of 100 ns, so a second is 10,000,000 and fractions are cut: 1/60 is 166666.67,
// kept as 166666. Sixty such steps end 40 units short of a full second.
struct StepPreset {
    const char* text;
    MediaTime step;
};
constexpr StepPreset kSteps[] = {{"1/100", 100000}, {"1/60", 166666}, {"1/30", 333333}, {"1/15", 666666},
                                 {"1/24", 416666},  {"1/12", 833333}, {"1/500", 20000}, {"1/1000", 10000}};
constexpr MediaTime kDefaultStep = 100000;
constexpr MediaTime kShiftStep = kMediaSecond;
constexpr int kTickSpacing = 64;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 240;

class MoviePositionDialog : public EditorDialog {
public:
    MoviePositionDialog(EditorHost& host, UxRenderMovieOnStaticControl& movie, MediaTime& start, MediaTime& stop)
        : EditorDialog(host, "ムービーの再生位置設定"), movie_(movie), start_(start), stop_(stop) {}

private:
    using Items = MovieFrameItems;
    enum Item {
        Picture = 1528,
        Back = 1052,
        Forward = 1053,
        UsesStep = 1079,
        Step = 1146,
        Play = 1054,
        StartText = 1275,
        GoToStart = 1055,
        SetStart = 1056,
        StopText = 1276,
        GoToStop = 1057,
        SetStop = 1058,
        Test = 1059,
        StartGroup = 1730,
        StopGroup = 1731,
    };
    // PLAY leads to Playing and TEST to TestPlaying. Each button is disabled while the other's
    // playback runs, so a state other than Idle in either toggle method means its own playback.
    enum class PlayState { Idle, Playing, TestPlaying };

    Layout layout() override {
        const auto timeItem = [this](const char* caption, int id) {
            return group(caption, number(id).chars(6).on([this] { followTypedTime(); }));
        };
        // The list keeps the order of kSteps, because currentStep uses the chosen index as its
        // subscript.
        std::vector<std::string> steps;
        for (const StepPreset& step : kSteps)
            steps.emplace_back(step.text);
        return column(
            canvas(Picture, kPictureWidth, kPictureHeight).grow(),
            row(button(Back, "<").on([this] { stepBy(-1); }),
                slider(Items::Trackbar, 0, Items::kTrackbarRange).grow().on([this] { followTrackbar(); }),
                button(Forward, ">").on([this] { stepBy(1); })),
            row(checkBox(UsesStep, "コマ送り時間(秒)"), combo(Step, std::move(steps)).chars(8).enabledBy(UsesStep),
                timeItem("分", Items::Minutes), timeItem("秒", Items::Seconds), timeItem("ミリ秒", Items::Milliseconds),
                timeItem("μ秒", Items::Microseconds), button(Play, "PLAY").chars(6).on([this] { togglePlay(); })),
            row(group(StartGroup, "始点",
                      row(edit(StartText).readOnly().chars(14),
                          button(GoToStart, "↑再編集").on([this] { goToText(StartText); }),
                          button(SetStart, "↓設定 ").on([this] { takePosition(StartText); }))),
                group(StopGroup, "終点",
                      row(edit(StopText).readOnly().chars(14),
                          button(GoToStop, "↑再編集").on([this] { goToText(StopText); }),
                          button(SetStop, "↓設定").on([this] { takePosition(StopText); }))),
                button(Test, "TEST").chars(6).on([this] { toggleTest(); })));
    }
    // The help spells out 1/100 second and one second in words, so it has to change together with
    // kDefaultStep and kShiftStep.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Picture, Items::Trackbar, Back, Forward, UsesStep, Step, Items::Minutes, Items::Seconds,
              Items::Milliseconds, Items::Microseconds, Play, Test, GoToStart, SetStart, GoToStop, SetStop},
             paneHelp("ムービー画面の上でマウスホイールを回すとコマ送りします。手前に回すと進み、奥に回すと戻ります。\n"
                      "SHIFTを押しながら回すと１秒ずつ送ります。\n"
                      "コマ送りの時間は、「コマ送り時間」をチェックしない間は1/100秒です。\n"
                      "「<」「>」でも、スライダーでも位置を変えられます。時間を直接入力しても移動します。\n"
                      "「↓設定」で今の位置を始点や終点にし、「↑再編集」でその位置に戻ります。\n"
                      "「PLAY」で再生し、「TEST」で始点から終点までを繰り返し再生します。")}};
    }
    int hintLines() const override { return 2; }

    void onInit() override {
        hint("ムービー画面の上でマウスホイールを回すことでコマ送りできます。+SHIFTで１秒送りになります。");
        setCbCurSel(Step, 0);
        // Windows sends the wheel to the control that has the focus, not to the one under the
        // cursor. Without these hooks the trackbar or the step list would take turns meant for the
        // picture. Slot 0 is the trackbar, slot 1 the list.
        for (const int id : {static_cast<int>(Items::Trackbar), static_cast<int>(Step)})
            wheelForwarders_[id == Step].subclass(hwnd, id, [this, id](HWND window, UINT message, WPARAM w, LPARAM l) {
                return moviePositionWheelProc(id == Step, window, message, w, l);
            });
        sendItem(Items::Trackbar, TBM_SETTICFREQ, kTickSpacing);
        setText(StartText, formatReferenceTime(start_));
        if (isPositionOnly()) {
            setTitle(kCaption);
            setText(StartGroup, "指定位置");
            setText(StopGroup, "未使用");
            enableItems({GoToStop, SetStop, Test, StopText}, false);
        } else {
            setText(StopText, formatReferenceTime(stop_));
        }
        // The picture control is handed over before the thread starts and before moveTo asks for
        // the start time, so the first position already has a window to appear in.
        movie_.setTargetWindow(item(Picture));
        movie_.startThread();
        moveTo(start_);
        writing_ = false;
    }

    bool isPositionOnly() const { return stop_ == kPositionOnly; }

    // A wheel turn stays with the control while the cursor is over it. Elsewhere it goes to the
    // dialog, where onOtherMessage steps the movie if the cursor is over the picture. Other
    // messages go straight to the saved procedure.
    LRESULT moviePositionWheelProc(bool isStep, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_MOUSEWHEEL) {
            // Wheel messages carry screen coordinates, which are negative on a monitor left of or
            // above the primary one. These macros keep the sign, where LOWORD would turn -10 into
            // 65526.
            POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            RECT area;
            GetWindowRect(window, &area);
            if (!PtInRect(&area, cursor))
                return SendMessageA(hwnd, message, wParam, lParam);
        }
        return wheelForwarders_[isStep].callSavedProc(window, message, wParam, lParam);
    }

    std::optional<LRESULT> onOtherMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HSCROLL && reinterpret_cast<HWND>(lParam) == item(Items::Trackbar)) {
            // A wheel that turns over the picture steps the movie itself.
            if (POINT cursor; GetCursorPos(&cursor) && isOverPicture(MAKELPARAM(cursor.x, cursor.y)))
                return 0;
            const int code = LOWORD(wParam);
            // Arrow keys on the trackbar arrive as these codes. They move by the chosen step from
            // the stored position, which can be finer than one mark of the trackbar.
            if (code == TB_LINEUP || code == TB_LINEDOWN) {
                moveTo(movie_.storedPosition() + (code == TB_LINEDOWN ? currentStep() : -currentStep()));
                return 0;
            }
        }
        if (message == WM_MOUSEWHEEL && isOverPicture(lParam)) {
            // A turn towards the user has a negative delta and moves forward in time. Only the
            // sign counts: deltas of -120 and -240 both move one step.
            const bool towardsUser = GET_WHEEL_DELTA_WPARAM(wParam) < 0;
            const MediaTime step = (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) ? kShiftStep : currentStep();
            moveTo(movie_.storedPosition() + (towardsUser ? step : -step));
            return 0;
        }
        return std::nullopt;
    }

    bool isOverPicture(LPARAM lParam) const {
        POINT cursor{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT area;
        return GetWindowRect(item(Picture), &area) && PtInRect(&area, cursor);
    }

    void onDrawItem(const DRAWITEMSTRUCT& draw) override {
        if (draw.CtlID == Picture)
            movie_.drawTo(draw.hDC, 0, 0, draw.rcItem.right, draw.rcItem.bottom);
    }

    MediaTime currentStep() const {
        // The index is negative when nothing is selected, so the range check falls back to 1/100
        // second, as an unticked box does.
        const int chosen = cbCurSel(Step);
        return isChecked(UsesStep) && chosen >= 0 && chosen < std::ssize(kSteps) ? kSteps[chosen].step : kDefaultStep;
    }

    void moveTo(MediaTime position) {
        // Setting a box raises a change notice at once. Going from 0 min 59 s to 1 min 0 s,
        // followTypedTime would otherwise read the first box written together with the old value
        // of the other, as 1 min 59 s or 0 min 0 s.
        writing_ = true;
        updateMovieFrameControls(*this, movie_, position);
        writing_ = false;
    }

    // Counts from the time in the boxes, whereas the wheel counts from the stored position. At 2 s
    // with the default step, "<" gives 20,000,000 - 100,000 = 19,900,000.
    void stepBy(int direction) { moveTo(typedMovieTime(*this) + direction * currentStep()); }

    void followTypedTime() {
        if (writing_)
            return;
        writing_ = true;
        applyTypedMovieTime(*this, movie_);
        writing_ = false;
    }

    void followTrackbar() {
        const int mark = sliderPos(Items::Trackbar);
        // Many positions share one mark. When the mark already fits the stored position, moving to
        // positionAt would replace an exact time with the mark's rounded one.
        if (mark == scaleMoviePosition(movie_.whole(), movie_.storedPosition(), Items::kTrackbarRange))
            return;
        if (const auto position = movie_.whole().positionAt(mark, Items::kTrackbarRange))
            moveTo(*position);
    }

    void goToText(int item) { moveTo(parseReferenceTime(text(item).c_str())); }
    void takePosition(int item) { setText(item, formatReferenceTime(movie_.storedPosition())); }

    void togglePlay() {
        if (state_ == PlayState::Idle) {
            movie_.play();
            setText(Play, "STOP");
            enableItem(Test, false);
            state_ = PlayState::Playing;
            return;
        }
        movie_.pause();
        setText(Play, "PLAY");
        takeMoviePosition();
        // With a single position there is no stop to play to, so TEST stays disabled as onInit
        // left it.
        enableItem(Test, !isPositionOnly());
    }

    void toggleTest() {
        if (state_ == PlayState::Idle) {
            // The range comes from the boxes, since start_ and stop_ keep the opening times until
            // OK. TEST therefore plays points that have been set but not yet confirmed.
            UxMovieRange range;
            range.setTimes(text(StartText).c_str(), text(StopText).c_str());
            range.setRepeat(UxMovieRange::kEndless);
            movie_.pause();
            movie_.request(range, true);
            movie_.play();
            setText(Test, "STOP");
            enableItem(Play, false);
            state_ = PlayState::TestPlaying;
            return;
        }
        movie_.stopPlay();
        setText(Test, "TEST");
        enableItem(Play, true);
        takeMoviePosition();
    }

    // Ends either playback: back to Idle, then moveTo the position the movie reports, so that the
    // next step counts from where playback stopped.
    void takeMoviePosition() {
        state_ = PlayState::Idle;
        movie_.storePosition(-1);
        moveTo(movie_.getPosition());
    }

    bool onOk() override {
        if (isPositionOnly() ? !hasText(StartText) : !hasText(StartText) || !hasText(StopText)) {
            hint(isPositionOnly() ? "位置情報が入力されていません。位置情報を設定して下さい。"
                                  : "始点または終点情報が入力されていません。始点と終点を設定して下さい。");
            return false;
        }
        // Written after the checks, so a refusal leaves both times alone. In position-only use
        // stop_ keeps kPositionOnly, which isPositionOnly reads.
        start_ = parseReferenceTime(text(StartText).c_str());
        if (!isPositionOnly())
            stop_ = parseReferenceTime(text(StopText).c_str());
        finish();
        return true;
    }
    bool onCancel() override {
        finish();
        return true;
    }
    // Runs while the controls still exist. The movie quits before it loses its target window, and
    // the hooks, whose lambdas hold this, are released before the dialog goes.
    void finish() {
        movie_.quit();
        movie_.setTargetWindow(nullptr);
        for (UxSubclassContainer& forwarder : wheelForwarders_)
            forwarder.release();
    }

    UxRenderMovieOnStaticControl& movie_;
    MediaTime& start_;
    MediaTime& stop_;
    PlayState state_ = PlayState::Idle;
    // Starts true so that notices raised while the window is being built and filled are not taken
    // for typing; onInit clears it at its end.
    bool writing_ = true;  ///< while the dialog writes the time items itself
    UxSubclassContainer wheelForwarders_[2];
};

/// The file of the object's movie, or of one that the author chooses.
std::optional<FCString> findMovie(CommandDialogBase& dialog, int objectId) {
    // The movie at the dialog's row comes first. An empty result means that the author declined or
    // chose no file, and editMoviePosition then ends without a further message.
    if (auto entered = moviePathAt(dialog.project(), dialog.sceneLines(), objectId, dialog.lineIndex()))
        return entered;
    if (!askYesNo(dialog.hwnd, "編集対象のムービーファイルを見つけられません。直接ファイルで指定しますか？", kCaption))
        return std::nullopt;
    return browseGameResFile(
        dialog.hwnd, dialog.project().paths(),
        {"ムービーファイルの選択", "QuilletMovieFile,*.mpg;*.wmv;*.avi,全てのファイル,*.*", "g\\ev\\"});
}

}  // namespace

bool editMoviePosition(CommandDialogBase& dialog, int objectId, MediaTime& start, MediaTime& stop) {
    const std::optional<FCString> found = findMovie(dialog, objectId);
    if (!found)
        return false;
    const FCString path = dialog.project().paths().toGamePath(*found);
    if (!isFile(path.c_str())) {
        infoBox(dialog.hwnd, concatenate("指定されたムービーファイル\n", path, "\nがありません。処理を中止します。"),
                kCaption);
        return false;
    }
    // Declared before the movie, so it is destroyed after it and COM outlives the movie's use of
    // it.
    const ComScope com;
    UxRenderMovieOnStaticControl movie;
    movie.storePosition(-1);
    if (const int opened = movie.open(toWide(path).c_str()); opened < 0) {
        constexpr int kNoSourceFilter = -1;
        const FCString why =
            opened == kNoSourceFilter
                ? FCString(
                      "\nを再生するためのソースフィルタを生成できませんでした。"
                      "対象データのフォーマットを変更するか、再生用のDirectShowフィルタをインストールして下さい。")
                : FCString("\nが再生できません。");
        infoBox(dialog.hwnd, concatenate("指定されたファイル\n", path, why), kCaption);
        return false;
    }
    // The dialog writes through references. Copies keep the caller's times unchanged unless it
    // closes with IDOK.
    MediaTime chosenStart = start;
    MediaTime chosenStop = stop;
    if (MoviePositionDialog(dialog.host(), movie, chosenStart, chosenStop).doModal(dialog.hwnd) != IDOK)
        return false;
    start = chosenStart;
    stop = chosenStop;
    return true;
}
