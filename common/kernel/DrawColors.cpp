/*
 * Keeps the shared colours as writable globals with constant start values, so they exist before
 * any dynamic initialisation, and gives them their values in one function. A copy taken before
 * that call stays 0.
 */
#include "kernel/DrawColors.h"

COLORREF ColorGrey244 = 0;
COLORREF ColorGrey192 = 0;
COLORREF ColorGrey160 = 0;
COLORREF ColorGrey128 = 0;
COLORREF ColorWhite = 0;
COLORREF ColorGrey50 = 0;
COLORREF ColorBlack = 0;
COLORREF ColorOrange = 0;
COLORREF ColorSkyBlue = 0;
COLORREF ColorLightGreen = 0;
COLORREF ColorRed = 0;
COLORREF ColorBlue = 0;
COLORREF ColorGreen = 0;
COLORREF ColorGrey247 = 0;

void InitDrawColors() {
    ColorGrey244 = RGB(244, 244, 244);
    ColorGrey192 = RGB(192, 192, 192);
    ColorGrey160 = RGB(160, 160, 160);
    ColorGrey128 = RGB(128, 128, 128);
    ColorWhite = RGB(255, 255, 255);
    ColorGrey50 = RGB(50, 50, 50);
    ColorBlack = RGB(0, 0, 0);
    // Red fills the low byte: 235 + 60 * 256 = 15595, or 0x003CEB.
    ColorOrange = RGB(235, 60, 0);
    ColorSkyBlue = RGB(0, 128, 255);
    ColorLightGreen = RGB(111, 255, 111);
    ColorRed = RGB(255, 0, 0);
    ColorBlue = RGB(0, 0, 255);
    ColorGreen = RGB(0, 155, 0);
    ColorGrey247 = RGB(247, 247, 247);
}
