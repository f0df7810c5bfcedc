// The one palette of the wizard's pictures and images.
#pragma once

#include <windows.h>

namespace tarvo::palette {

constexpr COLORREF kNight = RGB(9, 27, 54);
constexpr COLORREF kNavy = RGB(16, 56, 104);
constexpr COLORREF kBlue = RGB(30, 108, 178);
constexpr COLORREF kSky = RGB(96, 172, 232);
constexpr COLORREF kTeal = RGB(34, 188, 174);
constexpr COLORREF kAmber = RGB(246, 168, 38);
constexpr COLORREF kAmberDark = RGB(196, 118, 14);
constexpr COLORREF kInk = RGB(38, 47, 58);  // outlines
constexpr COLORREF kSlate = RGB(86, 100, 116);
constexpr COLORREF kSteel = RGB(168, 180, 192);
constexpr COLORREF kSilver = RGB(226, 231, 236);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kScreen = RGB(214, 242, 234);
constexpr COLORREF kScreenShade = RGB(160, 216, 202);
constexpr COLORREF kGlass = RGB(28, 36, 46);
constexpr COLORREF kRed = RGB(222, 62, 62);
constexpr COLORREF kRedDark = RGB(146, 28, 28);
constexpr COLORREF kGreen = RGB(64, 204, 96);

}  // namespace tarvo::palette
