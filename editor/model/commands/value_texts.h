// The forms in which authors type and read registers, times, colours and numbers.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/core/text/string.h"

/// A number that may name a register holds the register's kind in its range.
enum IdBase { kPlainNumberBase = 0, kRegisterBase = 100000000, kSystemRegisterBase = 200000000 };

struct SplitId {
    IdBase base;
    int rest;
};
SplitId splitIdBase(int id);
/// "12", "R12" or "S12"; anything else is 0.
int parseIdText(TextView text);
/// Whether the text reads back as the register it names: a number not below 0, with nothing after it, that stays within
/// the range of its letter ("R100000000" would be S0) and of an int.
bool namesItsRegister(TextView text);
FCString idText(int id);

/// Milliseconds, or "minutes'seconds'milliseconds".
int parseTimeText(TextView text);
/// Whether `parseTimeText` reads the text as the time that it is: empty, or whole numbers within an int, at most
/// three, and a sum that is one too. "a;b" and "8x" read as 0 and 8, "35791'23'648" wraps round.
bool isTimeText(TextView text);
/// "1'2'3".
FCString timeFieldText(int milliseconds);
/// "1分2秒3".
FCString timeText(int milliseconds);

/// Hexadecimal digits without "0x".
int parseHex(TextView text);
/// The last six hexadecimal digits.
FCString hexText(int value);
/// One to six hexadecimal digits, as RRGGBB is typed.
bool isColourText(TextView text);
/// The colour text that a summary holds after the last `label`, up to a "," or its end, when a colour field takes it
/// (one to six hexadecimal digits, or nothing): how the author typed the colour that the line stores.
std::optional<FCString> colourTextAfter(TextView summary, TextView label);
/// These two convert between RRGGBB and a COLORREF.
FCString colorToHexText(std::uint32_t colour);
std::uint32_t hexTextToColor(TextView text);

/// "加速:x^2" and the like; empty for an unknown kind.
const char* accelName(int kind);
/// The same with a full-width colon, "加速：x^2", as the summaries of pans and clips have it.
const char* wideAccelName(int kind);

/// Puts the number in the place of every "*". A `width` above 0 pads it, or keeps its last digits.
FCString numberedPath(TextView pattern, int number, int width = 0, char pad = '0');

/// Integers and + - * /, strictly from left to right. A division by 0 ends the evaluation.
int evaluateExpression(TextView text);

/// The number that a file's name begins with; nothing when an extension (without its dot) is asked for and differs.
std::optional<int> fileNumber(TextView path, TextView extension = {});
