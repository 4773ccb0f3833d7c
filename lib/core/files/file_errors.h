// The boxes that put a failed file operation to the user.
#pragma once

#include <windows.h>

#include "lib/core/text/string.h"

/// Each returns when the user wants to retry, and throws the operation's exception on Cancel.
void offerOpenRetry(const FCString& path, DWORD error);
void offerReadRetry(const FCString& name, DWORD error, HANDLE file);
void offerWriteRetry(const FCString& name, DWORD error);
