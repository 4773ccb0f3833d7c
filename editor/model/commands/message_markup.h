// The commands in "《" and "》" that a message text can hold.
#pragma once

#include "lib/core/text/string.h"

/// Each is its command's letter. The value 0 returns to the normal style.
enum class MessageStyle : char { Colour = 'C', Size = 'S', Weight = 'W', Italic = 'I', Decoration = 'E' };

enum class MessageLinkKind { Jump, Call, Url };

FCString withRuby(TextView base, TextView ruby);
FCString withStyle(TextView text, MessageStyle style, int value);
FCString withLink(TextView text, MessageLinkKind kind, int linkId, TextView target);

bool hasMessageMarkup(TextView text);
/// Styles vanish; a link leaves its text, and a ruby its base.
FCString stripMessageMarkup(TextView text);
/// For those who read a message aloud: as `stripMessageMarkup`, but a ruby is spelled out.
FCString spellOutMessageMarkup(TextView text);
