// The small commands that start, steer and end DLT and flip-book animations. Most are an object id and a few
// numbers, and share one dialog over a table of their fields.
#include <span>

#include "editor/dialogs/media/animation_fields.h"
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/flip_book.h"
#include "editor/widgets/dialog_fields.h"

namespace {

constexpr int kObjectItem = 1539;
constexpr const char* kObjectHelp = "アニメーションを再生するオブジェクトの番号です。";
constexpr const char* kDltObjectCaption = "objID(0-1)";
constexpr const char* kFlipBookObjectCaption = "objectID";
constexpr const char* kDltObjectRefusal = "オブジェクトＩＤ（０－１）を入力してください。";
constexpr const char* kFlipBookObjectRefusal = "オブジェクトＩＤ(0～1)を指定してください。";

template <class Record>
struct StepNumber {
    int item;
    const char* caption;
    int Record::*value;
    const char* refusal;  ///< when the item is empty; null: `whenEmpty` is stored
    int whenEmpty;
    const char* help;
};

template <class Record>
struct StepOption {
    int item;
    const char* caption;
    bool Record::*value;
    const char* hint;  ///< on every click
    const char* help;
};

template <class Record>
struct StepForm {
    const char* title;
    const char* objectCaption;
    const char* objectRefusal;
    std::span<const StepNumber<Record>> numbers;
    std::optional<StepOption<Record>> option;
    const char* hint = "";  ///< when the dialog opens
};

template <class Record>
class AnimationStepDialog : public CommandDialog<Record> {
public:
    AnimationStepDialog(CommandEditParam& param, const StepForm<Record>& form)
        : CommandDialog<Record>(param, form.title), form_(form) {}

private:
    Layout layout() override {
        Layout content = row(group(form_.objectCaption, objectIdField(kObjectItem, Record::kType)));
        for (const StepNumber<Record>& number : form_.numbers)
            content.add(group(number.caption, ::number(number.item)));
        if (const auto& option = form_.option)
            content.add(group("option", checkBox(option->item, option->caption).on([this, hint = option->hint] {
                if (hint)
                    this->hint(hint);
            })));
        return content;
    }
    int hintLines() const override { return 2; }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<ItemHelp> help{{{kObjectItem}, kObjectHelp}};
        for (const StepNumber<Record>& number : form_.numbers)
            help.push_back({{number.item}, number.help});
        if (form_.option)
            help.push_back({{form_.option->item}, form_.option->help});
        return help;
    }

    void show(const Record& command) override {
        this->hint(form_.hint);
        this->setInt(kObjectItem, command.objectId);
        for (const StepNumber<Record>& number : form_.numbers)
            this->setInt(number.item, command.*number.value);
        if (form_.option)
            this->check(form_.option->item, command.*form_.option->value);
    }

    Refusal collect(Record& command) override {
        if (!this->hasText(kObjectItem))
            return {form_.objectRefusal, kObjectItem};
        for (const StepNumber<Record>& number : form_.numbers) {
            if (number.refusal && !this->hasText(number.item))
                return {number.refusal, number.item};
        }
        command.objectId = this->textInt(kObjectItem);
        for (const StepNumber<Record>& number : form_.numbers)
            command.*number.value = intOr(*this, number.item, number.whenEmpty);
        if (form_.option)
            command.*form_.option->value = this->isChecked(form_.option->item);
        return {};
    }

    const StepForm<Record>& form_;
};

constexpr StepNumber<ExecAnimation> kExecNumbers[] = {
    {1271, "不透明度", &ExecAnimation::opacity, "不透明度（０－１６）を入力してください。", 0,
     "レイヤーの不透明度を0～16で指定します。-1はあるレイヤーの不透明度を変えません。"},
    {1272, "表示時間", &ExecAnimation::fadeInTime, "表示時間(ms)を入力してください。", 0,
     "フェードインの時間(ms)です。0で即時に表示します。"},
    {1273, "開始Page", &ExecAnimation::startPage, nullptr, -1,
     "このページを表示し、ポーズして開始します。-1ですぐに再生します。"},
};
const StepForm<ExecAnimation> kExecForm{
    "アニメ(DLT)の実行開始",
    kDltObjectCaption,
    kDltObjectRefusal,
    kExecNumbers,
    std::nullopt,
    "開始Pageを指定すると、そのページでポーズして開始されます。利用しない場合、-1に設定してください"};

constexpr StepNumber<PauseAnimation> kPauseNumbers[] = {
    {1271, "停止Page", &PauseAnimation::stopPage, nullptr, -1,
     "【0xFF0000】ページ【-1】はフレームの差分を数えます。画像100～107のループでは、100から101への差分がページ0です。"
     "画像100で止めるにはページ7を指定します。\nないページを指定すると、シナリオは戻りません。"},
};
const StepForm<PauseAnimation> kPauseForm{
    "アニメ(DLT)のポーズ",
    kDltObjectCaption,
    kDltObjectRefusal,
    kPauseNumbers,
    std::nullopt,
    "停止Pageを指定すると、そのページまで再生が続きます。すぐ止めたい場合は、-1を指定してください。"};

const StepForm<RestartAnimation> kRestartForm{
    "アニメ(DLT)のリスタート", kDltObjectCaption, kDltObjectRefusal, {}, std::nullopt};

constexpr StepNumber<SpeedAnimation> kSpeedNumbers[] = {
    {1271, "速度ms/p", &SpeedAnimation::frameTime, "速度(ms/page)を入力してください。-1でデータ標準値となります。", 0,
     "１枚のパターンを表示する時間(ms)です。-1でデータ標準値となります。"},
    {1272, "移行時間", &SpeedAnimation::transitionTime, nullptr, 0,
     "この時間(ms)をかけて、今の速度から新しい速度へ直線的に変わります。0で即時です。"},
};
const StepForm<SpeedAnimation> kSpeedForm{"アニメーション(DLT)の速度変更",
                                          kDltObjectCaption,
                                          kDltObjectRefusal,
                                          kSpeedNumbers,
                                          std::nullopt,
                                          "速度は、１枚のパターンを表示する時間(ms)で、-1だとデータ標準値となります。"};

constexpr StepNumber<LeaveAnimation> kLeaveNumbers[] = {
    {1271, "F/O時間", &LeaveAnimation::fadeTime, nullptr, 0,
     "フェードアウトの時間(ms)です。レイヤーはその後で破棄されます。-1ではレイヤーを消しも破棄もしません。"},
};
const StepForm<LeaveAnimation> kLeaveForm{
    "アニメーション(DLT)の停止",
    kDltObjectCaption,
    kDltObjectRefusal,
    kLeaveNumbers,
    StepOption<LeaveAnimation>{1078, "終了を待つ", &LeaveAnimation::waits,
                               "ループデータの終了を待つと、無限ループに陥ります。ご注意ください。",
                               "チェックすると、アニメーションの終了を待ちます。しないと、すぐに止めます。"},
    "レイヤーに表示されていない場合、F/O時間は無視されます"};

const StepForm<ExecFlipBook> kExecFlipBookForm{
    "ぱらぱらアニメの実行",
    kFlipBookObjectCaption,
    kFlipBookObjectRefusal,
    {},
    StepOption<ExecFlipBook>{1078, "同期的に実行する", &ExecFlipBook::synchronous, nullptr,
                             "チェックすると、アニメーションが終わるまで次の行に進みません。"}};

class NextAnimationDialog : public CommandDialog<NextAnimation> {
public:
    explicit NextAnimationDialog(CommandEditParam& param) : CommandDialog(param, "アニメーション(DLT)のループ制御") {}

private:
    enum Item { Left = 1271, PickLeft = 1625, Awaits = 1078, Awaited = 1272, PickAwaited = 1636 };

    Layout layout() override {
        return column(
            row(group(kDltObjectCaption, objectIdField(kObjectItem, NextAnimation::kType)),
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
                {{kObjectItem}, kObjectHelp}};
    }

    void show(const NextAnimation& command) override {
        hint(
            "脱出対象DLTの再生開始まで待って、そのループから脱出します。その後、開始待ちDLTが指定されていれば、その開始"
            "を"
            "待ちます。");
        setInt(kObjectItem, command.objectId);
        if (!isNewLine())
            setInt(Left, command.left);
        showOptional(*this, Awaits, Awaited, command.awaited < 0 ? -1 : command.awaited);
    }

    Refusal collect(NextAnimation& command) override {
        if (!hasText(kObjectItem))
            return {kDltObjectRefusal, kObjectItem};
        if (!hasText(Left))
            return {"脱出対象になるDLTのIDを入力してください。", Left};
        command = {textInt(kObjectItem), optionalInt(*this, Awaits, Awaited), textInt(Left)};
        return {};
    }
};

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
        command = {textInt(ObjectId), isChecked(Waits), ends ? textInt(AnimeId) : -1, ends ? textInt(PatternId) : -1};
        return {};
    }
};

template <class Record>
int runStep(CommandEditParam& param, const StepForm<Record>& form) {
    return AnimationStepDialog<Record>(param, form).run();
}

}  // namespace

int runAnimationStepDialog(CommandEditParam& param) {
    switch (param.kind) {
        case CMD_EXECANIMATION: return runStep(param, kExecForm);
        case CMD_PAUSEANIMATION: return runStep(param, kPauseForm);
        case CMD_RESTARTANIMATION: return runStep(param, kRestartForm);
        case CMD_SPEEDANIMATION: return runStep(param, kSpeedForm);
        case CMD_LEAVEANIMATION: return runStep(param, kLeaveForm);
        case CMD_NEXTANIMATION: return runDialog<NextAnimationDialog>(param);
        case CMD_EXECPARAx2: return runStep(param, kExecFlipBookForm);
        default: return runDialog<ExitFlipBookDialog>(param);
    }
}
