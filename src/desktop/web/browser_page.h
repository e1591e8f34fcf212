#pragma once
// What the front end asks of the web page around it in the browser build: the canvas's size at
// the device's pixel ratio, and the page's own text element for the phone's keyboard, since
// SDL opens no on-screen keyboard in a browser.

#include <SDL.h>

namespace ih::desktop::web {

// At the start of every frame: sizes the window to the canvas as the page lays it out, counted
// in device pixels (so the picture is sharp and the UI, the pointer and the renderer still count
// the same pixels), and lets go of a key the page pressed in the frame before.
void BeginFrame(SDL_Window* window);
// Presses a key for the page; it is let go of at the start of the next frame.
void PressKey(SDL_Keycode key);
// The device's pixel ratio: the UI's density in the browser.
float DevicePixelRatio();
// Focuses the page's off-screen text element (which opens the keyboard), or blurs it.
void ShowKeyboard(bool shown);

}  // namespace ih::desktop::web
