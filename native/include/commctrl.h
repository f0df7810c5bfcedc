// The hot key modifiers of a link, for the native build (see windows.h here).
#pragma once

constexpr unsigned char HOTKEYF_SHIFT = 0x01;
constexpr unsigned char HOTKEYF_CONTROL = 0x02;
constexpr unsigned char HOTKEYF_ALT = 0x04;
