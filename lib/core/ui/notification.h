// The header of a control's notification, at an address that suits it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

/// The key presses of lists, trees and tabs come in packed structures, which a control may pass at any address. Such
/// a notification is read from a copy, whose header is aligned; its handlers only read it and answer through the
/// result. Every other notification is used where it lies.
class NotificationHeader {
public:
    explicit NotificationHeader(LPARAM lParam);
    NotificationHeader(const NotificationHeader&) = delete;
    NotificationHeader& operator=(const NotificationHeader&) = delete;

    NMHDR& operator*() const { return *header_; }
    NMHDR* get() const { return header_; }

private:
    static_assert(sizeof(NMLVKEYDOWN) == sizeof(NMTVKEYDOWN) && sizeof(NMLVKEYDOWN) == sizeof(NMTCKEYDOWN));

    alignas(NMHDR) std::byte copy_[sizeof(NMLVKEYDOWN)];
    NMHDR* header_;
};
