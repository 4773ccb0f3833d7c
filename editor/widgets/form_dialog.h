// One dialog for the many small commands that start, change and end an effect, a camera or an animation: an object
// id, a few numbers and boxes, perhaps an e-line. Each command is a form, a table of its items.
#pragma once

#include <algorithm>
#include <span>

#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"

/// How a form offers the object id, in item 1539, or in 1270 where it is fixed.
enum class ObjectIdChoice {
    None,
    Typed,    ///< the usual ids, and any other typed
    Listed,   ///< only the usual ids; a line with another selects none, which stores 0
    Indexed,  ///< the usual ids by their place in the list; a line with another selects none, which is refused
    Camera,   ///< 0 to 7, by index
    Fixed,    ///< shown, always 0
    Shown,    ///< shown, and stored as it was read
};

enum class FormItemKind { Number, Layer, Colour, Interpolation, Check };

template <class Record>
struct FormItem {
    FormItemKind kind;
    int item;
    const char* caption;
    int Record::*value = nullptr;  ///< none: shown disabled, and never stored
    bool Record::*flag = nullptr;  ///< of a Check; none: shown disabled and never stored, unless it switches others
    const char* whenEmpty = nullptr;
    int button = kNoItem;  ///< of a Layer or Colour
    int enabledBy = kNoItem;
    int disabledBy = kNoItem;
    const char* help = nullptr;         ///< into the hint strip; "" for none
    const char* paneHelp = nullptr;     ///< into the help pane
    const char* whenChecked = nullptr;  ///< a Check's warning in the hint strip while it is checked
    /// Checked after the e-line, while the field is enabled, as the value must be at least this.
    std::optional<int> least = std::nullopt;
    const char* belowLeast = nullptr;  ///< none: the frame names the field and the least
    const char* fixedText = nullptr;   ///< what an item without a value shows
    bool emptyWhenNew = false;
    const char* unit = nullptr;     ///< after the field, as "ms"
    int whenBlank = 0;              ///< what an empty field stores
    const char* onClick = nullptr;  ///< a Check's hint on every click
    bool ticked = false;            ///< a Check without a flag is shown ticked
    /// A Check whose line keeps its tick while the box is switched off; otherwise that tick is not stored.
    bool keptWhileDisabled = false;
    /// A Check's refusal when it is ticked while switched off, as its line cannot keep the tick then.
    const char* refusedWhileDisabled = nullptr;
    /// A value stores -1 while its `enabledBy` box is unticked, and ticks it when it is 0 or more.
    bool noneWhileUnticked = false;
};

enum class ELineChoice { None, Required, Optional };

inline constexpr char kObjectIdMissing[] = "オブジェクトＩＤ（０－１）を入力してください。";

/// Fields in a column of captioned rows with the boxes below, or a row of captioned groups.
enum class FormShape { Rows, Groups };

template <class Record>
struct DialogForm {
    const char* title;
    ObjectIdChoice objectId;
    std::span<const FormItem<Record>> items;
    ELineChoice eLine = ELineChoice::None;
    const char* hint = "";
    std::string_view objectIdHelp = {};
    bool objectIdHelpInPane = true;
    const char* eLineMissing = "e-line を設定してください。";
    const char* objectIdCaption = nullptr;  ///< none: "objectID", or "cameraID" for a camera
    const char* objectIdMissing = kObjectIdMissing;
    FormShape shape = FormShape::Rows;
    const char* boxesCaption = nullptr;  ///< the group around the boxes
    const char* okCaption = nullptr;     ///< none: the usual OK and Cancel
    const char* cancelCaption = nullptr;
    int hintLines = 3;
};

inline constexpr int kObjectIdItem = 1539;
inline constexpr int kFixedObjectIdItem = 1270;
inline constexpr int kCameraIdItem = 1406;
inline constexpr int kCameraCount = 8;

/// A command's dialog is its form: `FormDialog<ExecRaster, kExecRasterForm>`.
template <class Record, const DialogForm<Record>& kForm>
class FormDialog : public CommandDialog<Record> {
    using Base = CommandDialog<Record>;

public:
    explicit FormDialog(CommandEditParam& param) : Base(param, kForm.title) {}

private:
    using Item = FormItem<Record>;
    using enum FormItemKind;

    Layout layout() override {
        Layout fields = kForm.shape == FormShape::Groups ? row() : column();
        if (Layout id = objectIdField(); !id.isEmpty())
            fields.add(captioned(objectIdCaption(), std::move(id)));
        Layout boxes = column();
        for (const Item& entry : kForm.items)
            (entry.kind == Check ? boxes : fields).add(itemLayout(entry));
        if (kForm.boxesCaption && !boxes.isEmpty())
            boxes = group(kForm.boxesCaption, std::move(boxes));
        if (kForm.shape == FormShape::Groups) {
            if (!boxes.isEmpty())
                fields.add(std::move(boxes));
            boxes = Layout();
        }
        Layout content = column(std::move(fields), std::move(boxes));
        if (kForm.eLine != ELineChoice::None)
            content.add(eLineRadios());
        return content;
    }

    Layout closingRow() override {
        return kForm.okCaption ? okCancel(kForm.okCaption, kForm.cancelCaption) : okCancel();
    }
    int hintLines() const override { return kForm.hintLines; }

    Layout captioned(const char* caption, Layout field, const char* unit = nullptr) const {
        if (kForm.shape == FormShape::Groups)
            return group(caption, std::move(field));
        return unit ? row(caption, std::move(field), unit) : row(caption, std::move(field));
    }

    const char* objectIdCaption() const {
        if (kForm.objectIdCaption)
            return kForm.objectIdCaption;
        return kForm.objectId == ObjectIdChoice::Camera ? "cameraID" : "objectID";
    }

    static int objectIdItem() {
        return kForm.objectId == ObjectIdChoice::Fixed    ? kFixedObjectIdItem
               : kForm.objectId == ObjectIdChoice::Camera ? kCameraIdItem
                                                          : kObjectIdItem;
    }

    Layout objectIdField() {
        switch (kForm.objectId) {
            case ObjectIdChoice::Typed: return ::objectIdField(kObjectIdItem, kind());
            case ObjectIdChoice::Listed: return combo(kObjectIdItem, objectIdTexts(kind())).chars(kIdChars);
            case ObjectIdChoice::Indexed: return combo(kObjectIdItem).chars(kIdChars);
            case ObjectIdChoice::Camera: return combo(kCameraIdItem);
            case ObjectIdChoice::Fixed: return number(kFixedObjectIdItem).disabled().chars(kIdChars);
            case ObjectIdChoice::Shown: return number(kObjectIdItem).disabled().chars(kIdChars);
            case ObjectIdChoice::None: break;
        }
        return Layout();
    }

    CommandType kind() const { return this->param().kind; }

    /// A box that has no value of its own still works when it switches others.
    static bool switchesOthers(const Item& box) {
        return std::ranges::any_of(kForm.items, [&box](const Item& other) {
            return other.enabledBy == box.item || other.disabledBy == box.item;
        });
    }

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
                if (entry.whenChecked)
                    field.on([this, &entry] { hint(this->isChecked(entry.item) ? entry.whenChecked : ""); });
                if (entry.onClick)
                    field.on([this, &entry] { hint(entry.onClick); });
                break;
        }
        if (!entry.value && !entry.flag && !(entry.kind == Check && switchesOthers(entry)))
            field.disabled();
        if (entry.enabledBy != kNoItem)
            field.enabledBy(entry.enabledBy);
        if (entry.disabledBy != kNoItem)
            field.disabledBy(entry.disabledBy);
        if (entry.paneHelp)
            field.help(paneHelp(entry.paneHelp));
        else if (entry.help)
            field.help(entry.help);
        return entry.kind == Check ? std::move(field) : captioned(entry.caption, std::move(field), entry.unit);
    }

    void hint(TextView text) { EditorDialog::hint(text); }

    std::vector<ItemHelp> itemHelp() const override {
        if (kForm.objectIdHelp.empty())
            return {};
        const FCString text(kForm.objectIdHelp);
        return {{{objectIdItem()}, kForm.objectIdHelpInPane ? paneHelp(text) : text}};
    }

    Record initial() override {
        if constexpr (requires { Record::initial(CommandType{}); }) {
            return Record::initial(kind());
        } else {
            Record command{};
            if constexpr (requires { command.type; })
                command.type = kind();
            return command;
        }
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

    void showObjectId(const Record& command) {
        if constexpr (requires { command.objectId; }) {
            if (kForm.objectId == ObjectIdChoice::Listed) {
                this->selectCbString(kObjectIdItem, FCString().appendInt(command.objectId));
            } else if (kForm.objectId == ObjectIdChoice::Indexed) {
                fillObjectIdList(*this, kObjectIdItem, kind());
                this->setCbCurSel(kObjectIdItem, command.objectId);
            } else if (kForm.objectId != ObjectIdChoice::None) {
                this->setInt(objectIdItem(), command.objectId);
            }
        } else if constexpr (requires { command.id; }) {
            fillNumberCombo(*this, kCameraIdItem, 0, kCameraCount);
            selectStoredIndex(*this, kCameraIdItem, command.id);
        } else if (kForm.objectId == ObjectIdChoice::Fixed) {
            this->setInt(kFixedObjectIdItem, 0);
        }
    }

    void showItem(const Item& entry, const Record& command) {
        if (entry.kind == Interpolation) {
            fillInterpolationCombo(*this, entry.item);
            selectStoredIndex(*this, entry.item, entry.value ? command.*entry.value : 0);
        } else if (entry.kind == Check) {
            // A box without a flag of its own may be ticked by the value that it switches.
            if (entry.flag || entry.ticked)
                this->check(entry.item, entry.flag ? command.*entry.flag : entry.ticked);
        } else if (!entry.value) {
            this->setText(entry.item, entry.fixedText ? entry.fixedText : "");
        } else if (entry.noneWhileUnticked) {
            this->check(entry.enabledBy, command.*entry.value >= 0);
            this->setInt(entry.item, std::max(command.*entry.value, 0));
        } else if (entry.kind == Colour) {
            if (!this->isNewLine())
                setHexItemText(*this, entry.item, command.*entry.value);
        } else if (!this->isNewLine() || !entry.emptyWhenNew) {
            this->setInt(entry.item, command.*entry.value);
        }
    }

    Refusal collect(Record& command) override {
        const bool idRequired = kForm.objectId == ObjectIdChoice::Typed || kForm.objectId == ObjectIdChoice::Indexed;
        if (idRequired && !this->hasText(kObjectIdItem))
            return {kForm.objectIdMissing, kObjectIdItem};
        for (const Item& entry : kForm.items)
            if (entry.whenEmpty && !this->hasText(entry.item))
                return {entry.whenEmpty, entry.item};
        if constexpr (requires { command.eLine; }) {
            command.eLine = readPositionRadios(*this);
            if (kForm.eLine == ELineChoice::Required && command.eLine == kNoELine)
                return kForm.eLineMissing;
        }
        // A field switched off by its box stores nothing that it could lose.
        for (const Item& entry : kForm.items)
            if (entry.least)
                if (const Refusal below = this->atLeast(entry.item, *entry.least, this->isItemEnabled(entry.item)))
                    return entry.belowLeast ? Refusal(entry.belowLeast, entry.item) : below;
        for (const Item& entry : kForm.items)
            if (entry.refusedWhileDisabled && this->isChecked(entry.item) && !this->isItemEnabled(entry.item))
                return {entry.refusedWhileDisabled, entry.disabledBy != kNoItem ? entry.disabledBy : entry.enabledBy};
        for (const Item& entry : kForm.items)
            if (entry.kind == Colour && !showsAgainAsColour(*this, entry.item))
                return {kColourRefusal, entry.item};
        // A value ticked below 0 would read back as none.
        for (const Item& entry : kForm.items)
            if (entry.noneWhileUnticked)
                if (const Refusal below = this->atLeast(entry.item, 0, this->isChecked(entry.enabledBy)))
                    return below;
        collectObjectId(command);
        for (const Item& entry : kForm.items)
            collectItem(entry, command);
        return {};
    }

    void collectObjectId(Record& command) const {
        if constexpr (requires { command.objectId; }) {
            switch (kForm.objectId) {
                case ObjectIdChoice::Listed: command.objectId = this->intCbSel(kObjectIdItem); break;
                case ObjectIdChoice::Indexed: command.objectId = this->cbCurSel(kObjectIdItem); break;
                case ObjectIdChoice::Fixed: command.objectId = 0; break;
                default: command.objectId = this->textInt(kObjectIdItem); break;
            }
        } else if constexpr (requires { command.id; }) {
            command.id = std::max(this->cbCurSel(kCameraIdItem), 0);
        }
    }

    void collectItem(const Item& entry, Record& command) const {
        if (entry.kind == Check) {
            if (entry.flag)
                command.*entry.flag =
                    (entry.keptWhileDisabled || this->isItemEnabled(entry.item)) && this->isChecked(entry.item);
        } else if (entry.value) {
            command.*entry.value = valueOf(entry);
        }
    }

    int valueOf(const Item& entry) const {
        if (entry.noneWhileUnticked)
            return optionalInt(*this, entry.enabledBy, entry.item);
        switch (entry.kind) {
            case Interpolation: return std::max(this->cbCurSel(entry.item), 0);
            case Colour: return parseInt(concatenate("0x", this->text(entry.item)));
            default: return intOr(*this, entry.item, entry.whenBlank);
        }
    }

    static constexpr int kIdChars = 6;
    static constexpr int kNumberChars = 8;
};
