// One dialog for the many small commands that start, change and end an effect: an object id, a few numbers and boxes,
// perhaps an e-line. Each command is a form, a table of its items.
#pragma once

#include <span>

#include "editor/model/commands/object_ids.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

/// How a form offers the object id, in item 1539, or in 1270 where it is fixed.
enum class ObjectIdChoice {
    None,
    Typed,   ///< the usual ids, and any other typed
    Listed,  ///< only the usual ids; a line with another selects none, which stores 0
    Camera,  ///< 0 to 7, by index
    Fixed,   ///< shown, always 0
    Shown,   ///< shown, and stored as it was read
};

// Decides which control itemLayout builds and how showItem and collectItem convert the value. A
// new kind needs a branch in itemLayout, and in the other two if it is not a plain number.
enum class FormItemKind { Number, Layer, Colour, Interpolation, Check };

// One control of a form, tied to the record through a member pointer. A Check uses flag and the
// other kinds use value; an entry with neither is built disabled.
template <class Record>
struct FormItem {
    FormItemKind kind;
    int item;
    const char* caption;
    int Record::*value = nullptr;  ///< none: shown disabled, and never stored
    bool Record::*flag = nullptr;  ///< of a Check
    // The message when the item is left blank; null means that a blank item is not refused.
    const char* whenEmpty = nullptr;
    int button = kNoItem;  ///< of a Layer or Colour
    // Ids of the check boxes that switch this item on or off; kNoItem means no dependence.
    int enabledBy = kNoItem;
    int disabledBy = kNoItem;
    const char* help = nullptr;         ///< into the hint strip; "" for none
    const char* paneHelp = nullptr;     ///< into the help pane
    const char* whenChecked = nullptr;  ///< a Check's warning in the hint strip while it is checked
    /// Checked after the e-line, as the value must be at least this.
    std::optional<int> least = std::nullopt;
    // Goes with least: it is the refusal text when the number is smaller.
    const char* belowLeast = nullptr;
    const char* fixedText = nullptr;  ///< what an item without a value shows
    // Leaves a Number or Layer blank on a new line instead of showing the record's initial value.
    // A Colour is blank on a new line regardless of this.
    bool emptyWhenNew = false;
};

enum class ELineChoice { None, Required, Optional };

// The description of one dialog. It is passed as a template argument by reference, so a form must
// be an object with static storage, and items must view a table that lives as long.
template <class Record>
struct EffectForm {
    const char* title;
    ObjectIdChoice objectId;
    std::span<const FormItem<Record>> items;
    ELineChoice eLine = ELineChoice::None;
    const char* hint = "";
    std::string_view objectIdHelp = {};
    bool objectIdHelpInPane = true;
    const char* eLineMissing = "e-line を設定してください。";
    const char* objectIdCaption = "objectID";
    const char* cancel = "キャンセル";
};

// The id controls have fixed numbers, which itemHelp lists together. A table whose form shows one
// of them must not reuse its number: with a Fixed object id, for example, 1270 is taken.
inline constexpr int kObjectIdItem = 1539;
inline constexpr int kFixedObjectIdItem = 1270;
inline constexpr int kCameraIdItem = 1406;
inline constexpr int kCameraCount = 8;
inline constexpr char kObjectIdMissing[] = "オブジェクトＩＤ（０－１）を入力してください。";

/// A command names its form: `using ExecRasterDialog = EffectFormDialog<ExecRaster, kExec>;`.
template <class Record, const EffectForm<Record>& kForm>
class EffectFormDialog : public CommandDialog<Record> {
    using Base = CommandDialog<Record>;

public:
    explicit EffectFormDialog(CommandEditParam& param) : Base(param, kForm.title) {}

private:
    using Item = FormItem<Record>;
    using enum FormItemKind;

    // Check boxes are gathered in a column of their own, so they end up below the other items
    // wherever they stand in the table. The e-line radios come last, if the form has them.
    Layout layout() override {
        Layout fields = column();
        // With ObjectIdChoice::None the field is an empty layout, and no caption row is added for
        // it.
        if (Layout id = objectIdField(); !id.isEmpty())
            fields.add(
                row(kForm.objectId == ObjectIdChoice::Camera ? "cameraID" : kForm.objectIdCaption, std::move(id)));
        Layout boxes = column();
        for (const Item& entry : kForm.items)
            (entry.kind == Check ? boxes : fields).add(itemLayout(entry));
        Layout content = column(std::move(fields), std::move(boxes));
        if (kForm.eLine != ELineChoice::None)
            content.add(eLineRadios());
        return content;
    }

    Layout objectIdField() {
        switch (kForm.objectId) {
            // The leading :: is needed because this member has the same name as the free function
            // and hides it.
            case ObjectIdChoice::Typed: return ::objectIdField(kObjectIdItem, kind());
            case ObjectIdChoice::Listed: return combo(kObjectIdItem, idTexts()).chars(kIdChars);
            case ObjectIdChoice::Camera: return combo(kCameraIdItem);
            case ObjectIdChoice::Fixed: return number(kFixedObjectIdItem).disabled().chars(kIdChars);
            case ObjectIdChoice::Shown: return number(kObjectIdItem).disabled().chars(kIdChars);
            case ObjectIdChoice::None: break;
        }
        return Layout();
    }

    CommandType kind() const { return this->param().kind; }
    Layout closingRow() override { return okCancel("OK", kForm.cancel); }

    std::vector<std::string> idTexts() const {
        std::vector<std::string> ids;
        for (const int id : standardObjectIds(kind()))
            ids.push_back(std::to_string(id));
        return ids;
    }

    // Builds the control first, then applies the dependences and the help, which are the same for
    // all kinds. The handlers keep a reference to the entry, which works because the entries lie
    // in the form's static table.
    Layout itemLayout(const Item& entry) {
        Layout field;
        switch (entry.kind) {
            case Number: field = number(entry.item).chars(kNumberChars); break;
            case Layer:
                field = pickerField(number(entry.item).chars(kNumberChars), entry.button,
                                    [this, &entry] { pickLayerToItem(*this, entry.item, &this->view()); });
                break;
            case Colour: field = colourField(*this, entry.item, entry.button); break;
            case Interpolation: field = combo(entry.item); break;
            case Check:
                field = checkBox(entry.item, entry.caption);
                // The hint strip is cleared again when the box is unticked.
                if (entry.whenChecked)
                    field.on([this, &entry] { hint(this->isChecked(entry.item) ? entry.whenChecked : ""); });
                break;
        }
        if (!entry.value && !entry.flag)
            field.disabled();
        if (entry.enabledBy != kNoItem)
            field.enabledBy(entry.enabledBy);
        if (entry.disabledBy != kNoItem)
            field.disabledBy(entry.disabledBy);
        // An item's pane help wins over its strip help when both are given.
        if (entry.paneHelp)
            field.help(paneHelp(entry.paneHelp));
        else if (entry.help)
            field.help(entry.help);
        // A check box carries its caption itself, so it gets no caption row.
        return entry.kind == Check ? std::move(field) : row(entry.caption, std::move(field));
    }

    // The base class depends on Record, so an unqualified call to hint would not be looked up
    // there. This forwarder makes the short form work inside the template.
    void hint(TextView text) { EditorDialog::hint(text); }

    // One help text covers the three possible id controls, whichever of them the form uses.
    std::vector<ItemHelp> itemHelp() const override {
        if (kForm.objectIdHelp.empty())
            return {};
        const FCString text(kForm.objectIdHelp);
        return {{{kObjectIdItem, kFixedObjectIdItem, kCameraIdItem}, kForm.objectIdHelpInPane ? paneHelp(text) : text}};
    }

    // Several commands can share one record that has a type member; the type is then filled in
    // from the command being edited. Records without that member skip the step at compile time.
    Record initial() override {
        Record command{};
        if constexpr (requires { command.type; })
            command.type = kind();
        return command;
    }

    void show(const Record& command) override {
        hint(kForm.hint);
        showObjectId(command);
        for (const Item& entry : kForm.items)
            showItem(entry, command);
        if (kForm.eLine != ELineChoice::None) {
            initPositionRadios(*this, this->param().line);
            if constexpr (requires { command.eLine; })
                checkPositionRadio(*this, command.eLine);
        }
    }

    // Which branch is compiled depends on the record: one with objectId shows a number or a list
    // selection, one with id shows the camera combo, and one with neither can still display a
    // fixed 0.
    void showObjectId(const Record& command) {
        if constexpr (requires { command.objectId; }) {
            if (kForm.objectId == ObjectIdChoice::Listed)
                this->selectCbString(kObjectIdItem, FCString().appendInt(command.objectId));
            else if (kForm.objectId != ObjectIdChoice::None)
                this->setInt(kForm.objectId == ObjectIdChoice::Fixed ? kFixedObjectIdItem : kObjectIdItem,
                             command.objectId);
        } else if constexpr (requires { command.id; }) {
            // The combo has to be filled before an index can be selected in it.
            fillNumberCombo(*this, kCameraIdItem, 0, kCameraCount);
            selectStoredIndex(*this, kCameraIdItem, command.id);
        } else if (kForm.objectId == ObjectIdChoice::Fixed) {
            this->setInt(kFixedObjectIdItem, 0);
        }
    }

    // Null member pointers are handled here: an interpolation without a value selects index 0, a
    // check without a flag is unticked, and other items show fixedText or nothing.
    void showItem(const Item& entry, const Record& command) {
        if (entry.kind == Interpolation) {
            fillInterpolationCombo(*this, entry.item);
            selectStoredIndex(*this, entry.item, entry.value ? command.*entry.value : 0);
        } else if (entry.kind == Check) {
            this->check(entry.item, entry.flag && command.*entry.flag);
        } else if (!entry.value) {
            this->setText(entry.item, entry.fixedText ? entry.fixedText : "");
        } else if (entry.kind == Colour) {
            if (!this->isNewLine())
                setHexItemText(*this, entry.item, command.*entry.value);
        } else if (!this->isNewLine() || !entry.emptyWhenNew) {
            this->setInt(entry.item, command.*entry.value);
        }
    }

    // The checks run in a fixed order, which decides the message the author sees first: a typed
    // object id, blank items, the e-line, then the lower limits. Returning an empty Refusal
    // accepts the input.
    Refusal collect(Record& command) override {
        if (kForm.objectId == ObjectIdChoice::Typed && !this->hasText(kObjectIdItem))
            return {kObjectIdMissing, kObjectIdItem};
        for (const Item& entry : kForm.items)
            if (entry.whenEmpty && !this->hasText(entry.item))
                return {entry.whenEmpty, entry.item};
        if constexpr (requires { command.eLine; }) {
            command.eLine = readPositionRadios(*this);
            if (kForm.eLine == ELineChoice::Required && command.eLine == kNoELine)
                return kForm.eLineMissing;
        }
        for (const Item& entry : kForm.items)
            if (entry.least && this->textInt(entry.item) < *entry.least)
                return {entry.belowLeast, entry.item};
        // Nothing below refuses, so apart from the e-line the record is changed after the checks
        // have passed.
        collectObjectId(command);
        for (const Item& entry : kForm.items)
            collectItem(entry, command);
        return {};
    }

    void collectObjectId(Record& command) const {
        if constexpr (requires { command.objectId; }) {
            command.objectId = kForm.objectId == ObjectIdChoice::Listed  ? this->intCbSel(kObjectIdItem)
                               : kForm.objectId == ObjectIdChoice::Fixed ? 0
                                                                         : this->textInt(kObjectIdItem);
        } else if constexpr (requires { command.id; }) {
            // With nothing selected the index is negative, and 0 is stored instead.
            command.id = std::max(this->cbCurSel(kCameraIdItem), 0);
        }
    }

    // A disabled check box is stored as false even if its tick is still there. The other kinds are
    // stored from their control whether it is enabled or not, and entries without a member are
    // skipped.
    void collectItem(const Item& entry, Record& command) const {
        const bool enabled = this->isItemEnabled(entry.item);
        if (entry.kind == Check) {
            if (entry.flag)
                command.*entry.flag = enabled && this->isChecked(entry.item);
        } else if (entry.value) {
            // An interpolation is stored as its combo index. A colour is typed as bare hex digits,
            // so 0x is put in front before parsing: FF8000 is read as 0xFF8000.
            command.*entry.value = entry.kind == Interpolation ? std::max(this->cbCurSel(entry.item), 0)
                                   : entry.kind == Colour      ? parseInt(concatenate("0x", this->text(entry.item)))
                                                               : this->textInt(entry.item);
        }
    }

    static constexpr int kIdChars = 6;
    static constexpr int kNumberChars = 8;
};
