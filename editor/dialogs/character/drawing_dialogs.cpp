/*
 * Edits the three lines that work on a numbered drawing object: giving it its layers, drawing a
 * character with it and clearing it again. The object number ties the lines together, and
 * objectField offers the same numbers in all three dialogs. Entrance and exit methods are shown as
 * texts but stored as numbers, and the project's mode tables translate in both directions, so
 * show() looks up by number and collect() by text. What a chosen method makes of the other items
 * is decided by small tables of texts or numbers near the top of each dialog.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/dialogs/character/leave_directions.h"
#include "editor/model/commands/character/drawing.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/definition_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/position_pictures.h"
#include "lib/media/controls/picture_control.h"

namespace {

/// A drawing object's number, of kObjectCount.
constexpr int kObjectItem = 1146;
// Gives the numbers 0 to 7.
constexpr int kObjectCount = 8;

// Defining and drawing use the editable form and read the text as a number. Clearing uses the
// fixed list and takes the index of the chosen entry, which works because entry 0 is "0", entry 1
// is "1" and so on; a list in another order would clear the wrong object.
Layout objectField(bool editable) {
    std::vector<std::string> ids;
    for (int id = 0; id < kObjectCount; ++id)
        ids.push_back(std::to_string(id));
    // Just one arm of the choice runs, so the list is moved from once.
    return (editable ? editCombo(kObjectItem, std::move(ids)) : combo(kObjectItem, std::move(ids))).chars(6);
}

// The author gives the first layer. The second follows from it through
// DefineDrawCharacter::secondLayer and is shown for information, so the command has no place where
// the two could disagree.
class DefDrawCharacterDialog : public CommandDialog<DefineDrawCharacter> {
public:
    explicit DefDrawCharacterDialog(CommandEditParam& param) : CommandDialog(param, "立ち絵描画設定") {}

private:
    enum Item { FirstLayer = 1270, SecondLayer = 1271, PickLayer = 1625 };

    Layout layout() override {
        return form("objectID", objectField(true), "開始LID",
                    pickerField(number(FirstLayer), PickLayer,
                                [this] { pickLayerToItem(*this, FirstLayer, &view(), kCurrentLayers); }),
                    "次のLID", edit(SecondLayer).chars(8).readOnly());
    }

    // Keeps the second layer in step with the first while the author edits it.
    void onChange(int id) override {
        if (id == FirstLayer)
            showSecondLayer(textInt(FirstLayer));
    }

    void showSecondLayer(int first) {
        setText(SecondLayer, FCString().appendInt64(DefineDrawCharacter::secondLayer(first)));
    }

    void show(const DefineDrawCharacter& command) override {
        setInt(kObjectItem, command.objectId);
        // Without a first layer there is nothing to derive, so both boxes stay empty and collect
        // refuses the line until one is given.
        if (isNewLine())
            return;
        setInt(FirstLayer, command.firstLayer);
        // Called here so that the second box does not depend on a change being reported for the
        // first.
        showSecondLayer(command.firstLayer);
    }

    Refusal collect(DefineDrawCharacter& command) override {
        if (!hasText(FirstLayer))
            return {"開始LIDを入力してください。", FirstLayer};
        command = {textInt(kObjectItem), textInt(FirstLayer)};
        return {};
    }
};

// Shown for a negative time. fadeTime compares with this exact text to get -1 back, so both
// directions have to use the constant.
constexpr char kStandardTime[] = "標準";
// Shown for a position of kNotGiven and matched as text by collectPosition before anything is read
// as a number.
constexpr char kAutomatic[] = "n/a";
// Used twice: as a hint when such a method is chosen and as the refusal when the line is accepted
// with it.
constexpr char kMovesRefused[] =
    "移動系の登場は、現在【0xD00000】サポートされていません【-1】。他の登場方法を選択して下さい。";

/// What choosing an entrance method does to its time.
struct MethodTime {
    const char* text;
    // Whether the time box can be edited while this method is chosen.
    bool takesTime;
    // Null when choosing the method needs no remark.
    const char* hint;
};
// Matched against the text shown in the combo, so an entry takes effect only where the project's
// entrance modes use exactly this wording. For the moves the table just warns; the refusal comes
// from isMove, which goes by number.
constexpr MethodTime kMethodTimes[] = {
    {"FadeIn-標準", true, nullptr},
    {"フェードイン(標準)", true, nullptr},
    {"移動＋フェード", false,
     "移動＋フェードは【0xD00000】サポートされていません【-1】。他の登場方法を選択して下さい。"},
    {"画面左外へ移動", false, kMovesRefused},
    {"画面右外へ移動", false, kMovesRefused},
    {"画面下外へ移動", false, kMovesRefused},
    {"更新しない", false, nullptr},
    {"カットイン", false, nullptr},
    {"不透明度０で配置", false, nullptr},
};

// True for 26 to 37, both ends included, and for 252; 25 and 38 are not moves. Testing the number
// also catches a move whose text kMethodTimes does not list.
bool isMove(int method) {
    constexpr int kFirstMove = 26;
    constexpr int kLastMove = 37;
    constexpr int kMoveAndFade = 252;
    return (method >= kFirstMove && method <= kLastMove) || method == kMoveAndFade;
}

// A character is placed either by a position code or by coordinates, chosen with two radio
// buttons. The line has one field for both: the value kAtPoint in position says that point holds
// the place, and any other value is the code itself.
class DrawCharacterDialog : public CommandDialog<DrawCharacter> {
public:
    explicit DrawCharacterDialog(CommandEditParam& param) : CommandDialog(param, "立ち絵描画") {}

private:
    enum Item {
        Body = 1270,
        Face = 1271,
        PickBody = 1624,
        Method = 1071,
        Time = 1272,
        ByCode = 1585,
        AtPoint = 1596,
        Position = 1273,
        PickPosition = 1636,
        PositionText = 1568,
        X = 1236,
        Y = 1253,
    };
    static constexpr CharacterChoice kCharacter{};
    // The fields, the position buttons, show and collect all go through this one pair, so they
    // agree on which boxes hold the point.
    static constexpr RectItems kPoint{X, Y};

    Layout layout() override {
        return column(
            form("objectID", objectField(true)),
            group("キャラ", characterChoice(*this, kCharacter),
                  row("bodyID", number(Body), "faceID", number(Face), button(PickBody, "参照...").on([this] {
                      pickBodyOfNamedCharacter(*this, kCharacterCombo, Body, Face);
                  }))),
            group("登場方法", row(combo(Method, {"DRAW_TRANSLUCENT"}).chars(24).on([this] { followMethod(); }), "時間",
                                  // A number, or the standard time, which is not read as one.
                                  edit(Time).chars(8), "ms")),
            group("表示位置",
                  row(radio(ByCode, "仮想指定"),
                      row(pickerField(edit(Position).chars(10), PickPosition,
                                      [this] { pickCharaPositionToItem(*this, Position, true, PositionText); }),
                          edit(PositionText).readOnly().grow())
                          .enabledBy(ByCode)),
                  row(radio(AtPoint, "座標指定"),
                      row(rectFields(kPoint), positionButtons(*this, kPoint, [this] { sendPose(); }))
                          .enabledBy(AtPoint))));
    }

    // Handed to the position buttons as their action. It needs a known character and a body, but
    // no face; if one is missing, the author gets a hint and nothing else happens.
    void sendPose() {
        const auto* character = project().definitions().characters.findCharacterByName(text(kCharacterCombo));
        if (!character)
            hint("WARN:【0xC00000】キャラが指定されていません【-1】。先にキャラを指定して下さい。");
        else if (!hasText(Body))
            hint("WARN:【0xC00000】bodyが指定されていません【-1】。bodyを先に指定して下さい。");
        else
            ruzedWithCharacterBody(*this, kPoint, character->id, textInt(Body));
    }

    void followMethod() {
        const FCString chosen = text(Method);
        const auto* known =
            std::ranges::find_if(kMethodTimes, [&](const MethodTime& each) { return chosen == each.text; });
        // A text outside the table leaves the time box as it was, enabled or not.
        if (known == std::end(kMethodTimes))
            return;
        enableItem(Time, known->takesTime);
        // An empty box would be stored as the standard time too; writing the word makes that
        // visible. A time already typed is kept.
        if (known->takesTime && !hasText(Time))
            setText(Time, kStandardTime);
        if (known->hint)
            hint(known->hint);
    }

    void show(const DrawCharacter& command) override {
        setInt(kObjectItem, command.objectId);
        setInt(Body, command.body);
        setInt(Face, command.face);
        // Has to come before the selections below, which look for their text in the filled list.
        fillEnterModeCombo(*this, Method);
        if (isNewLine()) {
            fillCharacterComboSelecting(*this, kCharacter, -1);
            hint("全キャラを一覧したい場合は「キャラ」のチェックを外して下さい。");
            selectCbString(Method, "フェードイン(標準)");
        } else {
            fillCharacterComboSelecting(*this, kCharacter, command.characterId);
            // A number that the project does not know selects nothing here, and collect stores the
            // fade when the text matches no mode.
            if (const auto* mode = project().definitions().enterModes.findByNumber(command.method))
                selectCbString(Method, mode->text);
            // Decided by number for a stored line; when the author changes the method,
            // followMethod decides by its text.
            enableItem(Time, command.method == DrawCharacter::kFadeIn);
        }
        if (command.time < 0)
            setText(Time, kStandardTime);
        else
            setInt(Time, command.time);
        // With coordinates the code boxes stay empty, as position then holds a mark and not a code
        // that could be shown.
        if (command.position == DrawCharacter::kAtPoint) {
            check(AtPoint);
            kPoint.write(*this, {command.point.x, command.point.y});
            return;
        }
        check(ByCode);
        setText(PositionText, project().definitions().characters.positionCodeText(command.position));
        if (command.position == kNotGiven)
            setText(Position, kAutomatic);
        else
            setInt(Position, command.position);
    }

    Refusal collect(DrawCharacter& command) override {
        if (!hasText(kCharacterCombo))
            return {"キャラを指定してください", kCharacterCombo};
        if (!hasText(Body))
            return {"bodyIDを設定してください", Body};
        if (!hasText(Face))
            return {"faceIDを設定してください", Face};
        const auto* character = project().definitions().characters.findCharacterByName(text(kCharacterCombo));
        if (!character)
            return Refusal::field(kCharacterCombo);
        const UxQuilletResData3* mode = project().definitions().enterModes.findByText(text(Method));
        // A text that matches no mode counts as the fade.
        const int method = mode ? mode->number : DrawCharacter::kFadeIn;
        if (isMove(method))
            return {kMovesRefused, Method};
        // A time below -1 shows again as the standard one.
        if (method == DrawCharacter::kFadeIn && fadeTime() < -1)
            return Refusal::below(-1, Time);

        // The refusals all lie above this line, so a refused form leaves the command as it was.
        command.objectId = textInt(kObjectItem);
        command.characterId = character->id;
        command.characterName = character->viewName;
        command.body = textInt(Body);
        command.face = textInt(Face);
        command.method = method;
        // Methods other than the fade store 0, whatever the disabled box still shows.
        command.time = method == DrawCharacter::kFadeIn ? fadeTime() : 0;
        collectPosition(command);
        return {};
    }

    // An empty box and the standard's name both give -1, the stored form of the standard time; a
    // typed 300 gives 300. Both the range check and the stored value in collect come from here.
    int fadeTime() const {
        const FCString time = text(Time);
        return time.empty() || time == kStandardTime ? -1 : textInt(Time);
    }

    void collectPosition(DrawCharacter& command) {
        if (isChecked(AtPoint)) {
            command.position = DrawCharacter::kAtPoint;
            const StoredArea point = kPoint.read(*this);
            command.point = {point.x, point.y};
            return;
        }
        // An empty code is the number 0, as any other typed code; only "n/a" and the coordinates' mark are automatic.
        const int code = text(Position) == kAutomatic ? kNotGiven : textInt(Position);
        // kAtPoint typed as a code would make the line open again as coordinates, so it is stored
        // as automatic.
        command.position = code == DrawCharacter::kAtPoint ? kNotGiven : code;
        // Cleared so that coordinates from an earlier state of the line do not stay behind a code.
        command.point = {};
        command.positionText = project().definitions().characters.positionCodeText(command.position);
    }
};

// These three lists say what each exit takes, and both layout() and collect() read them, so an
// item is enabled and stored by the same rule. They nest: the sliding exits are among the
// interpolated ones, and those among the timed ones. A transition thus takes a time and an
// interpolation but no direction, a fade-out just a time.
constexpr int kMethodsWithTime[] = {LeaveCharacter::kFadeOut, LeaveCharacter::kSlideOut, LeaveCharacter::kMoveFade,
                                    LeaveCharacter::kTransition};
constexpr int kSlidingMethods[] = {LeaveCharacter::kSlideOut, LeaveCharacter::kMoveFade};
constexpr int kInterpolatedMethods[] = {LeaveCharacter::kSlideOut, LeaveCharacter::kMoveFade,
                                        LeaveCharacter::kTransition};

// For the sliding exits the line's method holds the direction and not the exit's code. show
// therefore asks the command's methodCode() for the exit, while collect also stores an option and
// a move amount that differ between a plain slide and one that fades.
class ClearCharacterDialog : public CommandDialog<ClearCharacter> {
public:
    explicit ClearCharacterDialog(CommandEditParam& param) : CommandDialog(param, "立ち絵消去") {}

private:
    enum Item {
        ExitMethod = 1147,
        HasTime = 1079,
        Time = 1770,
        Interpolation = 1068,
        Image = 1505,
        PickImage = 1624,
        Stretch = 1612,
        Tile = 1613,
        Preview = 1077,
        Facts = 1458,
    };
    static constexpr FileChoice kImageChoice{"画像ファイルの選択",
                                             "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\gn\\m\\"};

    Layout layout() override {
        // A drop is taken only while the image box is enabled, which means for a transition, and
        // only if it yields a file name; otherwise it is reported as not handled.
        whenDropped([this](const DroppedFiles& drop) {
            if (!isItemEnabled(Image) || dropFileNameToItems(*this, drop, {Image}, "zup") == 0)
                return false;
            showPicture();
            return true;
        });
        // Gives a condition to be asked later, not an answer: the inner function looks at the
        // chosen exit when it runs. It holds a span and no copy, so the list passed in has to
        // outlive the layout, as the constants above do.
        const auto uses = [this](std::span<const int> codes) {
            return [this, codes] { return std::ranges::count(codes, methodCode()) > 0; };
        };
        return column(
            form("objectID", objectField(false)),
            group("退場方法", combo(ExitMethod).chars(24).on([this] { followMethod(); }),
                  row(column(optionalField(HasTime, "時間を指定する", row(number(Time), "ms"))
                                 .enabledIf(uses(kMethodsWithTime)),
                             row("補間", combo(Interpolation).chars(16)).enabledIf(uses(kInterpolatedMethods))),
                      group("方向", directionCross()).enabledIf(uses(kSlidingMethods)))),
            group("トランジション",
                  row(pictureBox(Preview, 96, 72),
                      column(pickerField(edit(Image).chars(32).grow(), PickImage,
                                         [this] {
                                             if (pickImageWithTool(*this, Image, kImageChoice))
                                                 showPicture();
                                         }),
                             label(Facts).chars(40),
                             row(radio(Stretch, "サイズ違いは変形"), radio(Tile, "タイルに敷き詰める"))))
                      .enabledIf([this] { return methodCode() == LeaveCharacter::kTransition; })));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void onDestroy() override { preview_.detach(); }
    void onChange(int id) override {
        if (id == Image)
            showPicture();
    }
    // Updates the facts and the preview together from the name in the image box. Picking, dropping
    // and typing a name all end here.
    void showPicture() { showImageInfo(*this, ImageSource::File, Image, {Facts, &preview_}); }

    void show(const ClearCharacter& command) override {
        // Comes first because showPicture, used further down for a transition, draws into the
        // preview.
        preview_.attach(hwnd, Preview);
        fillLeaveModeCombo(*this, ExitMethod);
        fillInterpolationCombo(*this, Interpolation);
        // Gives the direction a default, so that a new line or one without a direction has one
        // checked as soon as a slide is chosen.
        check(kRightRadio.id);
        check(command.options & ClearCharacter::kTileImage ? Tile : Stretch);
        if (isNewLine()) {
            setCbCurSel(kObjectItem, 0);
            setCbCurSel(ExitMethod, 0);
            setCbCurSel(Interpolation, 0);
            return;
        }
        // The object number is used as the list index, the reverse of what collect does.
        setCbCurSel(kObjectItem, command.objectId);
        // Any negative time is passed on as -1, the value collect stores when no time is given.
        showOptional(*this, HasTime, Time, command.time >= 0 ? command.time : -1);
        setCbCurSel(Interpolation, command.interpolation);
        checkDirection(*this, command.method);
        if (command.method == LeaveCharacter::kTransition) {
            setText(Image, command.transitionImage);
            showPicture();
        }
        if (const auto* mode = project().definitions().leaveModes.findByNumber(command.methodCode()))
            selectCbString(ExitMethod, mode->text);
    }

    Refusal collect(ClearCharacter& command) override {
        if (!hasText(kObjectItem))
            return {"オブジェクトＩＤを指定してください", kObjectItem};
        if (!hasText(ExitMethod))
            return {"退場方法を指定してください", ExitMethod};
        const UxQuilletResData3* mode = findLeaveMode();
        // Text in both boxes is not enough: the object must be an entry of the list and the exit
        // must be known to the project. If both fail, the object is pointed at.
        if (cbCurSel(kObjectItem) < 0 || !mode)
            return Refusal::field(cbCurSel(kObjectItem) < 0 ? kObjectItem : ExitMethod);

        const int code = mode->number;
        const auto uses = [code](std::span<const int> codes) { return std::ranges::count(codes, code) > 0; };
        // Built fresh and assigned at the end. What the chosen exit does not use keeps its
        // default, so an image or option from the line's former exit does not survive, and a
        // refusal leaves the command untouched.
        ClearCharacter clear{cbCurSel(kObjectItem)};
        clear.methodName = mode->name;
        // The exit's own code is replaced by the direction for the two sliding exits.
        clear.method = uses(kSlidingMethods) ? checkedDirection(*this) : code;
        if (code == LeaveCharacter::kMoveFade)
            clear.options = ClearCharacter::kFadeWhileSliding;
        else if (code == LeaveCharacter::kTransition && isChecked(Tile))
            clear.options = ClearCharacter::kTileImage;
        // The box can still be ticked after the author changes to an exit without a time. A ticked
        // 500 ms is then stored as -1.
        const bool timed = isChecked(HasTime) && uses(kMethodsWithTime);
        clear.time = timed ? textInt(Time) : -1;
        // A negative time, -1 too, shows again as none.
        if (const Refusal below = atLeast(Time, 0, timed))
            return below;
        // A list with nothing selected gives a negative index, which is stored as the first
        // interpolation.
        clear.interpolation = uses(kInterpolatedMethods) ? std::max(cbCurSel(Interpolation), 0) : 0;
        if (code == LeaveCharacter::kSlideOut)
            clear.moveAmount = ClearCharacter::kSlideAmount;
        else if (code == LeaveCharacter::kMoveFade)
            clear.moveAmount = ClearCharacter::kMoveFadeAmount;
        if (code == LeaveCharacter::kTransition)
            clear.transitionImage = text(Image);
        command = clear;
        preview_.detach();
        return {};
    }

    const UxQuilletResData3* findLeaveMode() const {
        return project().definitions().leaveModes.findByText(text(ExitMethod));
    }
    // -1 stands for a text that matches no exit mode; the enabling conditions in layout() compare
    // this number with the lists above.
    int methodCode() const {
        const UxQuilletResData3* mode = findLeaveMode();
        return mode ? mode->number : -1;
    }

    // An interpolation already chosen is kept; the first one is filled in only where none is
    // selected and the new exit needs one.
    void followMethod() {
        if (std::ranges::count(kInterpolatedMethods, methodCode()) > 0 && cbCurSel(Interpolation) < 0)
            setCbCurSel(Interpolation, 0);
    }

    // Attached in show, and detached both when a line is accepted and when the dialog is
    // destroyed, so that closing it without accepting releases the preview too. Detaching can
    // therefore happen twice.
    FCPictureControl preview_;
};

// The object has its own text; time, interpolation, direction and image share the one on exit
// methods, since the method decides whether they count.
std::vector<ItemHelp> ClearCharacterDialog::itemHelp() const {
    return {
        {{kObjectItem},
         paneHelp("【0xFF0000】objectID【-1】は、「立ち絵表示」で利用したＩＤです。このコマンドは、その表示で使われた"
                  "レイヤーを消去して破棄します。")},
        {{Interpolation, HasTime, ExitMethod, Image, kUpRadio.id, kRightRadio.id, kDownRadio.id, kLeftRadio.id, Stretch,
          Tile, PickImage, Time},
         paneHelp("【0xFF0000】退場方法【-1】には、以下のものがあります。\n"
                  "【0x0000FF】フェードアウト（標準）【-1】は、フェードアウトします。\n"
                  "【0x0000FF】カットアウト【-1】は、エフェクトなしで消去します。\n"
                  "【0x0000FF】画面外へ移動【-1】は、指定方向へスライドして画面外で破棄します。\n"
                  "【0x0000FF】移動＋フェード【-1】は、指定方向へ移動しながらフェードアウトします。\n"
                  "【0x0000FF】トランジション利用【-1】は、トランジション用画像を使って消去します。サイズが異なる"
                  "場合、変形するか敷き詰めるかを選べます。\n"
                  "【0x0000FF】更新しない【-1】は、破棄した後描画更新を行いません。\n"
                  "【0x0000FF】イベント画面と合成【-1】は、イベント画面にコピーしてから削除します。\n"
                  "時間が指定されない場合、標準の時間が適用されます。")},
    };
}

}  // namespace

int runDefineDrawCharacterDialog(CommandEditParam& param) {
    return runDialog<DefDrawCharacterDialog>(param);
}

int runDrawCharacterDialog(CommandEditParam& param) {
    return runDialog<DrawCharacterDialog>(param);
}

// Like the two functions above, it just names the dialog class and returns runDialog's result;
// what is particular to the line lies in the class.
int runClearCharacterDialog(CommandEditParam& param) {
    return runDialog<ClearCharacterDialog>(param);
}
