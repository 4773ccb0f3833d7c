// The small commands that start, steer and end DLT and flip-book animations. Most are an object id and a few
// numbers, forms of the one dialog of small commands.
#include <span>

#include "editor/dialogs/media/animation_fields.h"
#include "editor/dialogs/media/animation_forms.h"
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/form_dialog.h"

namespace {

constexpr const char* kObjectHelp = "アニメーションを再生するオブジェクトの番号です。";
constexpr const char* kDltObjectCaption = "objID(0-1)";
constexpr const char* kFlipBookObjectCaption = "objectID";
constexpr const char* kFlipBookObjectRefusal = "オブジェクトＩＤ(0～1)を指定してください。";

using enum FormItemKind;

/// What the steps share: the typed object id in a row of groups with the boxes under "option", two lines of hint.
template <class Record>
constexpr DialogForm<Record> step(const char* title, const char* objectCaption, const char* objectRefusal,
                                  std::span<const FormItem<Record>> items = {}, const char* hint = "") {
    // The form keeps just a span over its items, so the arrays passed in must outlive it; those
    // below are namespace constants, which live as long as the program.
    return {.title = title,
            .objectId = ObjectIdChoice::Typed,
            .items = items,
            .hint = hint,
            .objectIdHelp = kObjectHelp,
            .objectIdHelpInPane = false,
            .objectIdCaption = objectCaption,
            .objectIdMissing = objectRefusal,
            .shape = FormShape::Groups,
            .boxesCaption = "option",
            .hintLines = 2};
}

template <class Record>
constexpr DialogForm<Record> dltStep(const char* title, std::span<const FormItem<Record>> items = {},
                                     const char* hint = "") {
    return step<Record>(title, kDltObjectCaption, kObjectIdMissing, items, hint);
}

// A blank startPage stands for -1, which plays at once, whereas opacity and fade-in time have a
// refusal for an empty field. Item numbers need to be unique within one form, not across forms, so
// 1271 returns in the tables below.
constexpr FormItem<ExecAnimation> kExecItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "不透明度",
     .value = &ExecAnimation::opacity,
     .whenEmpty = "不透明度（０－１６）を入力してください。",
     .help = "レイヤーの不透明度を0～16で指定します。-1はあるレイヤーの不透明度を変えません。"},
    {.kind = Number,
     .item = 1272,
     .caption = "表示時間",
     .value = &ExecAnimation::fadeInTime,
     .whenEmpty = "表示時間(ms)を入力してください。",
     .help = "フェードインの時間(ms)です。0で即時に表示します。"},
    {.kind = Number,
     .item = 1273,
     .caption = "開始Page",
     .value = &ExecAnimation::startPage,
     .help = "このページを表示し、ポーズして開始します。-1ですぐに再生します。",
     .whenBlank = -1},
};

// Pages count the steps between images, not the images. In a loop of 100 to 107, page 0 is the
// step from 100 to 101 and page 6 the one from 106 to 107, so page 7 is the step from 107 back to
// 100, the one that ends on image 100.
constexpr FormItem<PauseAnimation> kPauseItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "停止Page",
     .value = &PauseAnimation::stopPage,
     .help = "【0xFF0000】ページ【-1】はフレームの差分を数えます。画像100～107のループでは、100から101への差分がページ0"
             "です。画像100で止めるにはページ7を指定します。\nないページを指定すると、シナリオは戻りません。",
     .whenBlank = -1},
};

constexpr FormItem<SpeedAnimation> kSpeedItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "速度ms/p",
     .value = &SpeedAnimation::frameTime,
     .whenEmpty = "速度(ms/page)を入力してください。-1でデータ標準値となります。",
     .help = "１枚のパターンを表示する時間(ms)です。-1でデータ標準値となります。"},
    {.kind = Number,
     .item = 1272,
     .caption = "移行時間",
     .value = &SpeedAnimation::transitionTime,
     .help = "この時間(ms)をかけて、今の速度から新しい速度へ直線的に変わります。0で即時です。"},
};

// The click text of the box warns about looping data, whose end does not come, at the moment of
// ticking and not on saving.
constexpr FormItem<LeaveAnimation> kLeaveItems[] = {
    {.kind = Number,
     .item = 1271,
     .caption = "F/O時間",
     .value = &LeaveAnimation::fadeTime,
     .help = "フェードアウトの時間(ms)です。レイヤーはその後で破棄されます。-1ではレイヤーを消しも破棄もしません。"},
    {.kind = Check,
     .item = 1078,
     .caption = "終了を待つ",
     .flag = &LeaveAnimation::waits,
     .help = "チェックすると、アニメーションの終了を待ちます。しないと、すぐに止めます。",
     .onClick = "ループデータの終了を待つと、無限ループに陥ります。ご注意ください。"},
};

constexpr FormItem<ExecFlipBook> kExecFlipBookItems[] = {
    {.kind = Check,
     .item = 1078,
     .caption = "同期的に実行する",
     .flag = &ExecFlipBook::synchronous,
     .help = "チェックすると、アニメーションが終わるまで次の行に進みません。"},
};

// Edits two DLT ids: the one whose loop is left, which is required, and one to wait for, which
// counts only while its box is ticked.
class NextAnimationDialog : public CommandDialog<NextAnimation> {
public:
    explicit NextAnimationDialog(CommandEditParam& param) : CommandDialog(param, "アニメーション(DLT)のループ制御") {}

private:
    enum Item { Left = 1271, PickLeft = 1625, Awaits = 1078, Awaited = 1272, PickAwaited = 1636 };

    // Each picker leaves the number in its own field, so a typed id and a picked file reach
    // collect in the same way.
    Layout layout() override {
        return column(
            row(group(kDltObjectCaption, objectIdField(kObjectIdItem, NextAnimation::kType)),
                group("脱出対象DLT", pickerField(number(Left), PickLeft, [this] { pickDltIdToItem(*this, Left); }))),
            row(checkBox(Awaits, "開始を待つ"),
                group("開始待ちDLT",
                      pickerField(number(Awaited), PickAwaited, [this] { pickDltIdToItem(*this, Awaited); }))
                    .enabledBy(Awaits)));
    }
    int hintLines() const override { return 2; }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{Left, Awaits, Awaited, PickLeft, PickAwaited},
                 paneHelp("脱出対象DLTが再生されていれば、そのループの終わりでループから抜けます。\n"
                          "開始待ちDLTを指定すると、そのDLTの再生が始まるまで待ちます。")},
                {{kObjectIdItem}, kObjectHelp}};
    }

    void show(const NextAnimation& command) override {
        hint(
            "脱出対象DLTの再生開始まで待って、そのループから脱出します。その後、開始待ちDLTが指定されていれば、その開始"
            "を"
            "待ちます。");
        setInt(kObjectIdItem, command.objectId);
        // A new line leaves the field unset, so that the author has to give an id; collect refuses
        // an empty one.
        if (!isNewLine())
            setInt(Left, command.left);
        // Folds any negative id into -1, so that -5 and -1 both reach showOptional as the same
        // mark of no awaited DLT.
        showOptional(*this, Awaits, Awaited, command.awaited < 0 ? -1 : command.awaited);
    }

    Refusal collect(NextAnimation& command) override {
        if (!hasText(kObjectIdItem))
            return {kObjectIdMissing, kObjectIdItem};
        if (!hasText(Left))
            return {"脱出対象になるDLTのIDを入力してください。", Left};
        // An awaited DLT below 0 is the line's mark of none.
        if (const Refusal below = atLeast(Awaited, 0, isChecked(Awaits)))
            return below;
        // The values go in by position: object, awaited DLT, then the DLT to leave, which is not
        // the order on screen.
        command = {textInt(kObjectIdItem), optionalInt(*this, Awaits, Awaited), textInt(Left)};
        return {};
    }
};

// Edits the end of a flip-book, optionally at a chosen pattern. The two ids of that pattern go
// together: both are shown and stored, or neither.
class ExitFlipBookDialog : public CommandDialog<ExitFlipBook> {
public:
    explicit ExitFlipBookDialog(CommandEditParam& param) : CommandDialog(param, "ぱらぱらアニメの終了") {}

private:
    enum Item { ObjectId = 1270, Waits = 1078, HasEndPattern = 1079, AnimeId = 1271, PatternId = 1272 };

    Layout layout() override {
        return column(row("objectID", number(ObjectId)), checkBox(HasEndPattern, "終了パターンを指定する").on([this] {
            hint("animeIDとpatternIDを指定するとそのパターンが表示されるまで再生を続けます");
        }),
                      group("animeID, patternID", row(number(AnimeId), number(PatternId))).enabledBy(HasEndPattern),
                      group("option", checkBox(Waits, "終了を待つ")));
    }
    int hintLines() const override { return 2; }

    void show(const ExitFlipBook& command) override {
        setInt(ObjectId, command.objectId);
        check(Waits, command.waits);
        // Without an end pattern both id fields stay unset, so the -1 marks of the line are not
        // put on screen.
        if (command.hasEndPattern()) {
            check(HasEndPattern);
            setInt(AnimeId, command.animeId);
            setInt(PatternId, command.patternId);
        }
    }

    Refusal collect(ExitFlipBook& command) override {
        if (!hasText(ObjectId))
            return {kFlipBookObjectRefusal, ObjectId};
        const bool ends = isChecked(HasEndPattern);
        // The line keeps an end pattern only where both ids are 0 or more.
        for (const int id : {AnimeId, PatternId}) {
            if (const Refusal below = atLeast(id, 0, ends))
                return below;
        }
        // Unticked, both ids are stored as -1 whatever the disabled fields still hold; ticked with
        // 0 and 3, they are stored as 0 and 3.
        command = {textInt(ObjectId), isChecked(Waits), ends ? textInt(AnimeId) : -1, ends ? textInt(PatternId) : -1};
        return {};
    }
};

}  // namespace

// The extern declaration in animation_forms.h gives this constant external linkage. Without it a
// constexpr object would be local to this file, and the dialog type that takes the form as
// template argument could not link to it. The same holds for the five forms below.
constexpr DialogForm<ExecAnimation> kExecAnimationForm = dltStep<ExecAnimation>(
    "アニメ(DLT)の実行開始", kExecItems,
    "開始Pageを指定すると、そのページでポーズして開始されます。利用しない場合、-1に設定してください");

constexpr DialogForm<PauseAnimation> kPauseAnimationForm = dltStep<PauseAnimation>(
    "アニメ(DLT)のポーズ", kPauseItems,
    "停止Pageを指定すると、そのページまで再生が続きます。すぐ止めたい場合は、-1を指定してください。");

constexpr DialogForm<RestartAnimation> kRestartAnimationForm = dltStep<RestartAnimation>("アニメ(DLT)のリスタート");

constexpr DialogForm<SpeedAnimation> kSpeedAnimationForm =
    dltStep<SpeedAnimation>("アニメーション(DLT)の速度変更", kSpeedItems,
                            "速度は、１枚のパターンを表示する時間(ms)で、-1だとデータ標準値となります。");

constexpr DialogForm<LeaveAnimation> kLeaveAnimationForm = dltStep<LeaveAnimation>(
    "アニメーション(DLT)の停止", kLeaveItems, "レイヤーに表示されていない場合、F/O時間は無視されます");

// Built with step, not dltStep, because the flip-book command has its own caption and refusal for
// the object id.
constexpr DialogForm<ExecFlipBook> kExecFlipBookForm =
    step<ExecFlipBook>("ぱらぱらアニメの実行", kFlipBookObjectCaption, kFlipBookObjectRefusal, kExecFlipBookItems);

// Any kind but CMD_NEXTANIMATION opens the dialog that ends a flip-book, so another kind routed
// here needs a case of its own.
int runAnimationStepDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_NEXTANIMATION: return runDialog<NextAnimationDialog>(param);
        default: return runDialog<ExitFlipBookDialog>(param);
    }
}
