#include "lib/core/text/fields.h"

#include "lib/core/text/shift_jis.h"

int splitText(const FCString& source, FCString* fields, int maxFields, TextView separators, bool restToLast) {
    return FCString(source).split(fields, maxFields, separators, restToLast, true);
}

int splitTextByChar(const FCString& source, FCString* fields, int maxFields, char separator, bool restToLast) {
    FCString text = source;
    int count = 0;
    for (; count < maxFields; ++count) {
        if (restToLast && count == maxFields - 1)
            fields[count] = text.rest();
        else if (text.copyUntilChar(fields[count], separator))
            text.next();
        else
            return fields[count].empty() ? count : count + 1;
    }
    return count;
}

Fields::Fields(FCString text, TextView separators, int maxFields, TextView skipSet)
    : text_(std::move(text)), fields_(sjis::split(text_, separators, maxFields < 0 ? sjis::npos : maxFields)) {
    if (skipSet.empty())
        return;
    for (std::string_view& field : fields_)
        field = sjis::trimLeft(field, skipSet);
}
