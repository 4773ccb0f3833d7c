// Where a line of text is broken.
#pragma once

#include <functional>
#include <string_view>

/// The width of a text in pixels.
using TextMeasurer = std::function<int(std::string_view text)>;

/// The longest start of the text that is at most `room` wide, in whole characters.
std::string_view fittingPart(std::string_view text, int room, const TextMeasurer& measure);

/// Moves a break back until the character behind it may begin a line. It stays when there is no such place.
std::size_t breakBefore(std::string_view text, std::size_t position, std::string_view noLineStartChars);
